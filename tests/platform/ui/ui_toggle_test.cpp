/*
 * Checks when a toggle reports a change and how a group ties its toggles together. Each toggle
 * writes the states it reports into a list owned by the test, so a silent change shows as a
 * missing entry. In a group, switching one toggle on switches the other off, and the last one on
 * stays on until the group allows none.
 */
#include "platform/ui/ui_toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/ui_toggle_group.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UiToggleTest : public ::testing::Test {
 protected:
  // The listener stores the pointer, so the list must live for as long as the toggle may still
  // change.
  engine::UiToggle& toggle(const char* name, std::vector<bool>* heard) {
    auto* t = world->create_object(name).add_component<engine::UiToggle>();
    t->on_value_changed().add_listener([heard](bool on) { heard->push_back(on); });
    return *t;
  }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
};

TEST_F(UiToggleTest, WithoutNotifyCallsNothingAndSetIsOnCallsOncePerChange) {
  std::vector<bool> heard;
  engine::UiToggle& t = toggle("OptOut", &heard);
  t.set_is_on_without_notify(true);
  EXPECT_TRUE(t.is_on());
  EXPECT_THAT(heard, IsEmpty());
  t.set_is_on(true);  // no change
  t.set_is_on(false);
  t.set_is_on(false);
  t.set_is_on(true);
  // Of the four calls only the second and the fourth change the state: on to off, then off to on.
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(UiToggleTest, GroupKeepsOneOnUnlessItAllowsNone) {
  auto* group = world->create_object("Modes").add_component<engine::UiToggleGroup>();
  std::vector<bool> a_heard, b_heard;
  engine::UiToggle& a = toggle("Easy", &a_heard);
  engine::UiToggle& b = toggle("Hard", &b_heard);
  a.set_group(group);
  b.set_group(group);
  a.set_is_on(true);

  b.set_is_on(true);
  EXPECT_FALSE(a.is_on());
  EXPECT_THAT(a_heard, ElementsAre(true, false));
  EXPECT_THAT(b_heard, ElementsAre(true));

  b.set_is_on(false);  // the last one on stays on
  EXPECT_TRUE(b.is_on());
  a.set_is_on_without_notify(true);  // switches the other off silently
  EXPECT_FALSE(b.is_on());
  // Still the single entry from switching on: neither the refused switch-off nor the silent one
  // was reported.
  EXPECT_THAT(b_heard, ElementsAre(true));

  group->set_allow_switch_off(true);
  a.set_is_on(false);
  EXPECT_FALSE(group->any_on());
}

}  // namespace
}  // namespace fivezones::testing
