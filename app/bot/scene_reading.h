#pragma once

#include <string>
#include <string_view>

#include "platform/base/math_types.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// What the bot may read of a scene: what a player sees on the screen (shown widgets, their texts and
// bars) and where things stand in the world. Nothing here changes the world.
namespace fivezones::bot {

// The first active object of that name, or of a path ending so ("GameWin/NextLevel"), or null.
const engine::SceneObject* shown(const engine::World& world, std::string_view name);
// An active button of that name that takes a tap now.
bool button_ready(const engine::World& world, std::string_view name);
// The text of the active label of that name; empty when none is shown.
std::string label_text(const engine::World& world, std::string_view name);
// The value (0..1) of the active bar of that name, or `fallback` when none is shown.
float bar_value(const engine::World& world, std::string_view name, float fallback);
// The sprite of the active image of that name; empty when none is shown.
std::string image_sprite(const engine::World& world, std::string_view name);

// A weapon lying in the world: "Pickup" + a weapon name ("PickupAk47"), maybe with a suffix.
bool is_weapon_pickup(std::string_view name);
// Food lying in the world: "Pickup" + a food name ("PickupTaco").
bool is_food_pickup(std::string_view name);
// A pistol pickup, which is no better than the pistol the player may already hold.
bool is_pistol_pickup(std::string_view name);

// Distance on the ground plane, metres.
float ground_distance(const engine::Vec3& a, const engine::Vec3& b);
// Turn (radians, positive to the right) from `forward` to `direction` on the ground plane.
float turn_to(const engine::Vec3& forward, const engine::Vec3& direction);

}  // namespace fivezones::bot
