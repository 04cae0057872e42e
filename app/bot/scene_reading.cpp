/*
 * Turns the live scene into the plain values the bot decides on. HUD reads all go through one name
 * lookup and then ask the object found for its widget component; a missing object or component
 * yields false, an empty string or the caller's fallback. Pickups are told apart by object name
 * alone, and distances and turns ignore height. No state is kept, so a lookup is repeated on each
 * call.
 */
#include "bot/scene_reading.h"

#include <array>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace fivezones::bot {
namespace {

constexpr std::string_view pickup_prefix = "Pickup";
// The weapons a pickup can carry, by the name its object bears after "Pickup".
constexpr std::array<std::string_view, 8> weapon_names = {"Pistol1", "Pistol2", "MachineGun", "Sniper",
                                                          "Shotgun", "Ak47",    "Uzi",        "M16"};

std::string_view after_prefix(std::string_view name) {
  if (name.substr(0, pickup_prefix.size()) != pickup_prefix) return {};
  return name.substr(pickup_prefix.size());
}

// Matches by prefix, so a suffix does no harm: "Uzi2" still counts as "Uzi". An empty `rest`
// matches nothing.
bool starts_with_weapon(std::string_view rest) {
  for (std::string_view weapon : weapon_names) {
    if (rest.substr(0, weapon.size()) == weapon) return true;
  }
  return false;
}

}  // namespace

const engine::SceneObject* shown(const engine::World& world, std::string_view name) {
  if (name.find('/') == std::string_view::npos) return world.find_object(name);
  // The end of a path, where a name repeats ("GameWin/Restart", "GameOver/Restart").
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy()) continue;
    const std::string path = object->path();
    // The match must begin at a whole path segment: "GameOver/Restart" fits "Hud/GameOver/Restart"
    // but not "Hud/MyGameOver/Restart". Testing for equal sizes first keeps the index from
    // wrapping below zero.
    if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
        (path.size() == name.size() || path[path.size() - name.size() - 1] == '/')) {
      return object.get();
    }
  }
  return nullptr;
}

bool button_ready(const engine::World& world, std::string_view name) {
  const engine::SceneObject* object = shown(world, name);
  if (!object) return false;
  const auto* button = object->get_component<engine::UiButton>();
  return button && button->can_interact() && !button->is_held();
}

std::string label_text(const engine::World& world, std::string_view name) {
  const engine::SceneObject* object = shown(world, name);
  const auto* label = object ? object->get_component<engine::UiLabel>() : nullptr;
  return label ? label->text() : std::string();
}

// The fallback decides what a hidden bar means: `choose_target` passes 1 for health, so no bar
// reads as full, and 0 for ammo, so no bar reads as a pistol.
float bar_value(const engine::World& world, std::string_view name, float fallback) {
  const engine::SceneObject* object = shown(world, name);
  const auto* slider = object ? object->get_component<engine::UiSlider>() : nullptr;
  return slider ? slider->value() : fallback;
}

std::string image_sprite(const engine::World& world, std::string_view name) {
  const engine::SceneObject* object = shown(world, name);
  const auto* image = object ? object->get_component<engine::UiImage>() : nullptr;
  return image ? image->sprite() : std::string();
}

bool is_weapon_pickup(std::string_view name) {
  return starts_with_weapon(after_prefix(name));
}

// Food is whatever follows the prefix and is no listed weapon, so a weapon missing from
// `weapon_names` would be fetched as food. "HealthPickup" lacks the prefix and is neither.
bool is_food_pickup(std::string_view name) {
  const std::string_view rest = after_prefix(name);
  return !rest.empty() && !starts_with_weapon(rest);
}

bool is_pistol_pickup(std::string_view name) {
  return after_prefix(name).substr(0, 6) == "Pistol";
}

float ground_distance(const engine::Vec3& a, const engine::Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Radians from -pi to pi, positive to the right: forward (0,0,1) and direction (1,0,0) give
// atan2(1, 0), a quarter turn right. Neither vector needs unit length.
float turn_to(const engine::Vec3& forward, const engine::Vec3& direction) {
  return std::atan2(forward.z * direction.x - forward.x * direction.z,
                    forward.x * direction.x + forward.z * direction.z);
}

}  // namespace fivezones::bot
