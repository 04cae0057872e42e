// The five shipped zone views of the map: a mission button per mission of the zone, each bound to its
// mission and its press, and every objective icon the buttons load is in the sprite list.
#include <gtest/gtest.h>

#include <string>

#include "frontend/location_button.h"
#include "frontend/map_screen_controller.h"
#include "frontend/map_zone_buttons.h"
#include "frontend/map_zone_ui.h"
#include "model/mission_database.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Compares the shipped map content with the mission database, which is filled before a scene
// loads. One test instantiates the zone views directly and follows their references from view to
// button holder to button. The other opens the real map with the missions completed, switches
// through the zones and looks the buttons up by name. Both rely on a button being named "Mission"
// followed by its mission's id.
class MapZones : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MissionDatabase::Init();
  }
};

TEST_F(MapZones, EachZoneViewHasOneBoundButtonPerMissionInOrder) {
  world().load_scene("Game");
  world().run_frames(1);
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    SCOPED_TRACE(zone);
    engine::SceneObject* view = world().instantiate("MenuMap/ZonesNewUI/MapZone" + std::to_string(zone));
    ASSERT_NE(view, nullptr);
    const MapZoneUI* ui = view->get_component<MapZoneUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->_canvas.get(), nullptr);
    ASSERT_NE(ui->_buttons.get(), nullptr);
    const MapZoneButtons* holder = ui->_buttons.get()->get_component<MapZoneButtons>();
    ASSERT_NE(holder, nullptr);
    // Equal sizes make the indexing below valid, and they also catch surplus buttons, which the
    // loop over the missions would never reach.
    ASSERT_EQ(static_cast<int>(holder->_locationButtons.size()), MissionDatabase::MissionCount(zone));
    for (int index = 0; index < MissionDatabase::MissionCount(zone); ++index) {
      const LocationButton* button = holder->_locationButtons[static_cast<std::size_t>(index)].get();
      ASSERT_NE(button, nullptr) << index;
      EXPECT_EQ(button->_zoneIndex, zone);
      // The place in the holder's list is the mission's index in its zone, so reordering the list
      // breaks the binding even if every button is present.
      EXPECT_EQ(button->_locationIndex, index);
      EXPECT_EQ(button->object().name(), "Mission" + MissionDatabase::GetMission(zone, index)->Id);
      EXPECT_NE(button->_checkmark.get(), nullptr);
      engine::UiButton* press = button->object().get_component<engine::UiButton>();
      ASSERT_NE(press, nullptr);
      // Exactly one call means a press is handled once, and it makes reading the first entry
      // valid.
      ASSERT_EQ(press->on_click_calls().calls().size(), 1u);
      EXPECT_EQ(press->on_click_calls().calls()[0].method, "OnPress");
      // The press is sent to the button's own object, so a button copied from another and still
      // aimed at it fails here.
      EXPECT_EQ(press->on_click_calls().calls()[0].target.get(), &button->object());
    }
  }
  // Checked after the loop, so a content error from any of the views counts.
  EXPECT_EQ(world().content_error_count(), 0);
}

TEST_F(MapZones, EveryOpenMissionButtonShowsAnIconOfTheSpriteList) {
  for (const auto& zone : MissionDatabase::Zones()) {
    // Completed before the map loads, so the buttons are set up as open and with their checkmarks
    // on.
    for (const Mission& mission : zone)
      mission.SetCompleted(true);
  }
  world().load_scene("Map");
  world().run_frames(3);
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    SCOPED_TRACE(zone);
    // The switch gets a frame to take effect before the zone's buttons are looked up by name.
    world().find_first<MapScreenController>()->ShowZone(zone);
    world().run_frames(1);
    for (const Mission& mission : MissionDatabase::Zones()[static_cast<std::size_t>(zone)]) {
      const engine::SceneObject* button = world().find_object("Mission" + mission.Id);
      ASSERT_NE(button, nullptr) << mission.Id;
      const std::string& sprite = button->find_child("Face")->get_component<engine::UiImage>()->sprite();
      EXPECT_EQ(sprite, LocationButton::IconPath(mission.IconName, mission.Objective)) << mission.Id;
      // The comparison above only shows that the button uses the path built from the mission's
      // icon name and objective; this shows that the content has a picture at that path.
      EXPECT_TRUE(world().content().has_sprite(sprite)) << sprite;
      EXPECT_TRUE(button->find_child("Checkmark")->active_self()) << mission.Id;
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
