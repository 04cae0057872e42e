#include "bot/menu_walker.h"

#include "bot/scene_reading.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_toggle.h"

namespace fivezones::bot {
namespace {

// Frames between taps: panels open with animations and delayed calls.
constexpr int tap_pause = 15;
constexpr int zone_count = 5;
constexpr int max_missions_in_zone = 7;
constexpr int level_count = 15;

std::string mission_button(int zone, int index) {
  return "Mission" + std::to_string(zone) + "_" + std::to_string(index);
}

bool has_checkmark(const engine::SceneObject& button) {
  for (const engine::SceneObject* child : button.children()) {
    if (child->name() == "Checkmark" && child->active_in_hierarchy()) return true;
  }
  return false;
}

bool toggle_on(const engine::World& world, std::string_view name) {
  const engine::SceneObject* object = shown(world, name);
  const auto* toggle = object ? object->get_component<engine::UiToggle>() : nullptr;
  return toggle && toggle->is_on();
}

}  // namespace

bool MenuWalker::tap(engine::World& world, const std::string& name) {
  if (!engine::ui::press(world, name)) return false;
  wait_frames_ = tap_pause;
  return true;
}

void MenuWalker::step_in_level(engine::World& world) {
  if (world.active_scene_id() != scene_id_) {
    scene_id_ = world.active_scene_id();
    wait_frames_ = tap_pause;
  }
  if (wait_frames_ > 0) {
    --wait_frames_;
    return;
  }
  for (const char* button : {"GameWin/NextLevel", "GameComplete/Menu", "GameOver/Restart"}) {
    if (button_ready(world, button)) {
      tap(world, button);
      return;
    }
  }
}

void MenuWalker::step(engine::World& world) {
  if (world.active_scene_id() != scene_id_) {
    scene_id_ = world.active_scene_id();
    mission_chosen_ = false;
    started_ = false;
    sweep_zone_ = 0;
    wait_frames_ = tap_pause;
  }
  if (wait_frames_ > 0) {
    --wait_frames_;
    return;
  }
  if (answer_popups(world)) return;
  if (world.active_scene_name() == "Map" && mode_ == Mode::missions) walk_map(world);
  if (world.active_scene_name() == "Menu" && mode_ == Mode::levels) walk_menu(world);
}

bool MenuWalker::answer_popups(engine::World& world) {
  // The consent panel: its accept button takes taps only once the box is ticked.
  if (shown(world, "AcceptStartPolicy")) {
    if (!toggle_on(world, "StartPolicyToggle")) {
      wait_frames_ = tap_pause;
      return engine::ui::set_toggle(world, "StartPolicyToggle", true);
    }
    if (button_ready(world, "AcceptStartPolicy")) return tap(world, "AcceptStartPolicy");
    return true;
  }
  if (shown(world, "Window") && button_ready(world, "NotificationOk")) return tap(world, "NotificationOk");
  return false;
}

void MenuWalker::walk_map(engine::World& world) {
  // A zone change or a start is under way behind the fade.
  if (started_ || shown(world, "Fade")) return;
  if (mission_chosen_ && button_ready(world, "StartMission")) {
    objective_sentence_ = label_text(world, "MissionObjectiveText");
    started_ = tap(world, "StartMission");
    return;
  }
  // Missions go in map order: the zones from the first, and in each the missions in turn. The map
  // opens on the zone played last (or one just opened), so the walk first browses to the zone it is
  // looking through.
  const int on_screen = zone_on_screen(world);
  if (on_screen < 0) return;
  if (on_screen != sweep_zone_) {
    // The arrows wrap, so the shorter way round is taken.
    const int ahead = (sweep_zone_ - on_screen + zone_count) % zone_count;
    tap(world, ahead <= zone_count / 2 ? "NextZone" : "PreviousZone");
    return;
  }
  // The mission buttons of the zone on screen: an open mission has one, and a won one its checkmark.
  for (int index = 0; index < max_missions_in_zone; ++index) {
    const std::string name = mission_button(on_screen, index);
    const engine::SceneObject* button = shown(world, name);
    if (!button || has_checkmark(*button) || !button_ready(world, name)) continue;
    mission_chosen_ = tap(world, name);
    if (mission_chosen_) return;
  }
  if (++sweep_zone_ >= zone_count) nothing_left_ = true;
}

int MenuWalker::zone_on_screen(const engine::World& world) {
  for (int zone = 0; zone < zone_count; ++zone) {
    if (shown(world, "MapZone" + std::to_string(zone))) return zone;
  }
  return -1;
}

void MenuWalker::walk_menu(engine::World& world) {
  if (started_) return;
  if (!shown(world, "LevelsUI")) {
    tap(world, "LevelsButton");
    return;
  }
  for (int level = level_count; level >= 1; --level) {
    const std::string name = "Level" + std::to_string(level);
    if (button_ready(world, name)) {
      started_ = tap(world, name);
      return;
    }
  }
}

}  // namespace fivezones::bot
