#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "frontend/map_screen_controller.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/core/world.h"
#include "platform/ui/ui_label.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {

// The shipped "Map" scene over a fresh install, with helpers to store progress and read what the map
// shows by object name.
class MapFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MissionDatabase::Init();
  }

  // Stores the missions ("z_i") as won.
  static void Complete(std::initializer_list<std::string_view> ids) {
    for (std::string_view id : ids) {
      const Mission* mission = MissionDatabase::GetMission(id[0] - '0', id[2] - '0');
      ASSERT_NE(mission, nullptr) << id;
      mission->SetCompleted(true);
    }
  }
  // Loads "Map" and runs its first frames: the load, the map's start (which makes the zone view)
  // and the starts of the zone view's buttons.
  void LoadMap() {
    world().load_scene("Map");
    world().run_frames(3);
    ASSERT_EQ(world().active_scene_name(), "Map");
    ASSERT_EQ(world().content_error_count(), 0);
  }
  MapScreenController& Map() {
    MapScreenController* map = MapScreenController::Instance.get();
    EXPECT_NE(map, nullptr);
    return *map;
  }
  bool Shown(std::string_view name) { return world().find_object(name) != nullptr; }
  // The text of the active label of that name, or "<none>".
  std::string Text(std::string_view name) {
    const engine::SceneObject* object = world().find_object(name);
    const engine::UiLabel* label = object ? object->get_component<engine::UiLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // Mission buttons of the zone on screen that are shown, as "z_i" ids.
  std::string ShownMissionButtons(int zone) {
    std::string ids;
    for (int i = 0; i < MissionDatabase::MissionCount(zone); ++i) {
      const std::string id = std::to_string(zone) + "_" + std::to_string(i);
      if (Shown("Mission" + id)) ids += (ids.empty() ? "" : " ") + id;
    }
    return ids;
  }
  // Runs frames until `seconds` of game time have passed since the last call's start point.
  void RunSeconds(float seconds) { world().run_frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace fivezones::testing
