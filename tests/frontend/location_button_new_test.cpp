// The plain mission button: no lock, no stars, and its press opens the map's first panel.
#include "frontend/location_button_new.h"

#include <gtest/gtest.h>

#include "frontend/map_fixture.h"
#include "platform/ui/ui_driver.h"

namespace fivezones::testing {
namespace {

// Plain0_0 stands at (4, 5, 0) so that the later check of the circle's position cannot pass by
// both objects resting at the origin. It names a lock and stars to hide, while the other two
// buttons leave those fields out and must work without them.
constexpr const char* kPlainButtons = R"({"objects": [
  {"name": "Plain", "children": [
    {"name": "Plain0_0", "position": [4, 5, 0], "components": [
      {"type": "Button", "on_click": [{"target": ".", "method": "OnPress"}]},
      {"type": "LocationButtonNew", "_zoneIndex": 0, "_locationIndex": 0, "_lockImage": "./Lock", "_stars": "./Stars"}],
     "children": [{"name": "Lock"}, {"name": "Stars"}]},
    {"name": "Plain0_3", "components": [
      {"type": "Button", "on_click": [{"target": ".", "method": "OnPress"}]},
      {"type": "LocationButtonNew", "_zoneIndex": 0, "_locationIndex": 3}]},
    {"name": "Plain1_0", "components": [
      {"type": "Button", "on_click": [{"target": ".", "method": "OnPress"}]},
      {"type": "LocationButtonNew", "_zoneIndex": 1, "_locationIndex": 0}]}]}]})";

class PlainMissionButtons : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // The map comes first, so its controller is running when the extra buttons are added to the
    // world. The single frame afterwards runs their starts, which hide the lock and stars.
    LoadMap();
    ASSERT_TRUE(world().load_objects(kPlainButtons, "plain buttons"));
    world().run_frames(1);
  }
};

TEST_F(PlainMissionButtons, HideLockAndStarsAndOpenTheFirstPanel) {
  const engine::SceneObject* open = world().find_object("Plain0_0");
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->find_child("Lock")->active_self());
  EXPECT_FALSE(open->find_child("Stars")->active_self());

  ASSERT_TRUE(engine::ui::press(world(), "Plain0_0"));
  EXPECT_TRUE(Shown("ObjectivesView"));
  EXPECT_FALSE(Shown("NeedMoreStars"));
  EXPECT_FALSE(Shown("PolicyBanner"));
  EXPECT_EQ(Map().SelectedMission(), MissionDatabase::GetMission(0, 0));
  EXPECT_EQ(world().find_object("SelectCircle")->transform().position(), open->transform().position());

  // Mission 0_3 is still locked in an open zone, so the press swaps the objectives panel for the
  // one asking for more stars.
  ASSERT_TRUE(engine::ui::press(world(), "Plain0_3"));
  EXPECT_FALSE(Shown("ObjectivesView"));
  EXPECT_TRUE(Shown("NeedMoreStars"));
}

// With no wins stored zone 1 is locked, and the press is dropped before a mission is selected,
// unlike the locked mission in zone 0, which does get an answer.
TEST_F(PlainMissionButtons, APressInALockedZoneIsIgnored) {
  ASSERT_TRUE(engine::ui::press(world(), "Plain1_0"));
  EXPECT_EQ(Map().SelectedMission(), nullptr);
  EXPECT_FALSE(Shown("ObjectivesView"));
  EXPECT_FALSE(Shown("NeedMoreStars"));
}

}  // namespace
}  // namespace fivezones::testing
