/*
 * Checks that the world keeps one UI selection and tells the widgets about each change in a fixed
 * order. The fixture builds named widgets whose select and deselect callbacks write to one shared
 * journal, so a test compares the whole sequence of calls at once. Selections are made both
 * through the selection system and by object name, and they also have to cope with a destroyed
 * object and with a callback that tries to select again.
 */
#include "platform/ui/ui_selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_toggle.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UiSelectionTest : public ::testing::Test {
 protected:
  template <typename W>
  W& widget(const char* name) {
    // The callbacks keep the bare name pointer, so callers pass string literals, which outlive the
    // world.
    auto* w = world->create_object(name).add_component<W>();
    w->on_select().add_listener([this, name] { journal.push_back(std::string(name) + ".select"); });
    w->on_deselect().add_listener([this, name] { journal.push_back(std::string(name) + ".deselect"); });
    return *w;
  }
  engine::UiSelection& selection() { return *world->system<engine::UiSelection>(); }

  TestContent content;
  // Built from content, so it must stay declared after it; members are also destroyed in reverse,
  // the world first.
  std::unique_ptr<engine::World> world = content.make_world();
  std::vector<std::string> journal;
};

TEST_F(UiSelectionTest, ChangingTheSelectionDeselectsTheOldBeforeSelectingTheNew) {
  auto& zone0 = widget<engine::UiButton>("Zone0");
  auto& sound = widget<engine::UiToggle>("Sound");
  EXPECT_EQ(selection().current_selected(), nullptr);

  selection().set_selected(zone0);
  selection().set_selected(zone0);  // already selected: nothing
  EXPECT_TRUE(engine::ui::select(*world, "Sound"));
  EXPECT_EQ(selection().current_selected(), &sound.object());
  EXPECT_TRUE(sound.is_selected());
  EXPECT_FALSE(zone0.is_selected());
  selection().clear();
  EXPECT_THAT(journal, ElementsAre("Zone0.select", "Zone0.deselect", "Sound.select", "Sound.deselect"));
}

TEST_F(UiSelectionTest, DestroyedSelectionReadsEmptyWithoutCallbacks) {
  auto& zone0 = widget<engine::UiButton>("Zone0");
  selection().set_selected(zone0);
  // Drops the "Zone0.select" entry, so whatever is found later came from the destruction.
  journal.clear();
  world->destroy(&zone0.object());
  EXPECT_EQ(selection().current_selected(), nullptr);
  // The selection already reads null before this tick; the tick gives a late callback its chance
  // to show.
  world->tick();
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UiSelectionTest, SelectingFromASelectCallbackIsIgnoredAndLogged) {
  auto& first = widget<engine::UiButton>("First");
  auto& second = widget<engine::UiButton>("Second");
  // Runs inside set_selected(first), while that change is still under way.
  first.on_select().add_listener([&] { selection().set_selected(second); });
  engine::LogCapture cap;
  selection().set_selected(first);
  EXPECT_EQ(selection().current_selected(), &first.object());
  EXPECT_TRUE(cap.contains("selecting 'Second' while the selection is changing")) << cap.text();
}

}  // namespace
}  // namespace fivezones::testing
