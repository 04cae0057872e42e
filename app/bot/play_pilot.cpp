#include "bot/play_pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/hazard_detour.h"
#include "bot/look_drag.h"
#include "bot/scene_reading.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones::bot {
namespace {

using Seek = ObjectiveGoal::Seek;

// An enemy nearer than this (metres) is fought wherever the bot was going.
constexpr float fight_range = 9.0f;
// Within this distance (metres) of its goal the bot heads straight for it.
constexpr float direct_range = 5.0f;
// Enemies of the asked kind are fought from this far; nearer ones come to the player anyway.
constexpr float hunt_range = 16.0f;
// Gunmen shoot from afar: one this near (metres) is fought first.
constexpr float gunman_range = 30.0f;
// In a fight, the gunmen this near (metres) count for whom to face and which way to run: those
// farther off arrive later, but a run towards them meets them sooner.
constexpr float run_range = 60.0f;
const ObjectiveGoal gunmen{ObjectiveGoal::Seek::enemies, "EnemyGun"};
// Against a gunman the aim turns briskly, at full stick from this far off (radians): he falls in a
// few shots once held.
constexpr float gunman_full_turn = 0.25f;
// Nearer than this an enemy strikes: the bot steps back while it shoots.
constexpr float back_off_range = 3.0f;
// The aim's rays are parallel and the enemies slim: shoot when the enemy stands this close to the
// line ahead (metres), and no farther away than this.
constexpr float aim_width = 0.6f;
constexpr float shot_range = 60.0f;
// Below these HUD bar values the bot fetches health or food first, from wherever it lies: a hunt
// can take it far from the spots. Energy lasts about 110 s from full, so food is fetched early.
constexpr float low_health = 0.45f;
constexpr float low_energy = 0.3f;
constexpr float supply_range = std::numeric_limits<float>::max();
// With only a pistol, a better weapon this near is worth the walk.
constexpr float better_weapon_range = 35.0f;
// Frames of backing off after getting stuck, and of leaving the item it was stuck on.
constexpr int escape_length = 40;
constexpr int avoid_length = 600;
// The fire button is tapped again after this many frames: a pistol shot lasts 0.2 s per tap.
constexpr int fire_hold_frames = 12;
// Running for the finish, a weapon is fetched when that lengthens the way by no more than this
// (metres): one to the side of the start is, one behind it is not.
constexpr float weapon_detour = 15.0f;
// The finish is out of reach when the way planned to it ends farther than this from it (metres), or
// when the run got stuck this many times.
constexpr float finish_reach = 3.0f;
constexpr int finish_stall_limit = 3;
// What the bot does when the finish is out of reach: clear the level of enemies of any kind.
const ObjectiveGoal clearing{ObjectiveGoal::Seek::enemies, ""};

// `forward` turned on the ground plane by `radians` to the right.
engine::Vec3 turned(const engine::Vec3& forward, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {forward.x * c + forward.z * s, 0.0f, forward.z * c - forward.x * s};
}

bool is_health_pickup(std::string_view name) {
  return name == "HealthPickup";
}

bool is_better_weapon(std::string_view name) {
  return is_weapon_pickup(name) && !is_pistol_pickup(name);
}

}  // namespace

void PlayPilot::begin(ObjectiveGoal goal) {
  goal_ = std::move(goal);
  route_.clear();
  watch_.reset();
  avoided_.clear();
  escape_frames_ = 0;
  fire_frames_ = 0;
  finish_stalls_ = 0;
  gunfight_.reset();
}

bool PlayPilot::avoided(const engine::Vec3& position) const {
  return std::any_of(avoided_.begin(), avoided_.end(),
                     [&](const Avoided& a) { return ground_distance(a.position, position) < 1.5f; });
}

void PlayPilot::Nearest::consider(const engine::SceneObject& object) {
  const engine::Vec3 at = object.transform().position();
  const float distance = ground_distance(from, at);
  if (distance < best_distance) {
    best = Target{at, item, true};
    best_distance = distance;
  }
}

PlayPilot::Target PlayPilot::nearest_item(const engine::World& world, const engine::Vec3& from,
                                          bool (*wanted)(std::string_view), float within) const {
  Nearest nearest{from, true, within};
  for (const auto& object : world.objects()) {
    if (!object->is_destroyed() && object->active_in_hierarchy() && wanted(object->name()) &&
        !avoided(object->transform().position())) {
      nearest.consider(*object);
    }
  }
  return nearest.best;
}

PlayPilot::Target PlayPilot::nearest_tagged(const engine::World& world, const engine::Vec3& from,
                                            const char* tag) const {
  Nearest nearest{from, true};
  for (const engine::SceneObject* object : world.find_objects_with_tag(tag)) {
    if (!avoided(object->transform().position())) nearest.consider(*object);
  }
  return nearest.best;
}

PlayPilot::Target PlayPilot::nearest_enemy(const engine::World& world, const engine::Vec3& from,
                                           const ObjectiveGoal* kind) const {
  Nearest nearest{from, false};
  for (const engine::SceneObject* object : world.find_objects_with_tag("Enemy")) {
    if (!kind || kind->wants_enemy(object->name())) nearest.consider(*object);
  }
  return nearest.best;
}

std::vector<engine::Vec3> PlayPilot::gunmen_near(const engine::World& world, const engine::Vec3& at) const {
  std::vector<engine::Vec3> near;
  for (const engine::SceneObject* object : world.find_objects_with_tag("Enemy")) {
    const engine::Vec3 position = object->transform().position();
    if (gunmen.wants_enemy(object->name()) && ground_distance(at, position) < run_range)
      near.push_back(position);
  }
  return near;
}

std::optional<engine::Vec3> PlayPilot::animal_lure(const engine::World& world, const engine::Vec3& at,
                                                   const Target& target) const {
  if (goal_.seek != Seek::animals || target.urgent) return std::nullopt;
  for (const engine::SceneObject* object : world.find_objects_with_tag("Enemy")) {
    if (!gunmen.wants_enemy(object->name()) &&
        ground_distance(at, object->transform().position()) < gunman_range)
      return std::nullopt;
  }
  const Target animal = nearest_tagged(world, at, "Kitten");
  return animal.found ? std::optional<engine::Vec3>(animal.position) : std::nullopt;
}

PlayPilot::Target PlayPilot::objective_target(const engine::World& world, const engine::Vec3& from) const {
  switch (goal_.seek) {
    case Seek::enemies: {
      const Target wanted = nearest_enemy(world, from, &goal_);
      return wanted.found ? wanted : nearest_enemy(world, from, nullptr);
    }
    case Seek::gold:
      return nearest_tagged(world, from, "Coins");
    case Seek::animals:
      return nearest_tagged(world, from, "Kitten");
    case Seek::food:
      return nearest_item(world, from, is_food_pickup, std::numeric_limits<float>::max());
    case Seek::survive:
    case Seek::finish:
    case Seek::unknown:
      break;
  }
  return {};
}

PlayPilot::Target PlayPilot::choose_target(const engine::World& world, const engine::Vec3& from) const {
  // The HUD shows the fire button only while a weapon is held, and the ammo bar only for one that
  // uses ammo (not the pistols).
  const bool armed = shown(world, "FireButton") != nullptr;
  const bool pistol_only = armed && bar_value(world, "AmmoBar", 0.0f) <= 0.0f;
  // Unarmed there is nothing else to do; armed, health and food come before a better weapon.
  if (!armed) {
    const Target weapon = nearest_item(world, from, is_weapon_pickup, std::numeric_limits<float>::max());
    if (weapon.found) return weapon;
  }
  if (bar_value(world, "HealthBar", 1.0f) < low_health) {
    Target health = nearest_item(world, from, is_health_pickup, supply_range);
    health.urgent = true;
    if (health.found) return health;
  }
  if (bar_value(world, "FoodBar", 1.0f) < low_energy) {
    Target food = nearest_item(world, from, is_food_pickup, supply_range);
    food.urgent = true;
    if (food.found) return food;
  }
  if (pistol_only) {
    const Target weapon = nearest_item(world, from, is_better_weapon, better_weapon_range);
    if (weapon.found) return weapon;
  }
  return objective_target(world, from);
}

PilotCommand PlayPilot::steer(const engine::Vec3& forward, const engine::Vec3& direction, bool walk,
                              float full_turn) {
  const float turn = turn_to(forward, direction);
  PilotCommand command;
  // Full stick from `full_turn` off; nearer, in proportion, so the turn settles without swinging.
  command.horizontal = std::clamp(turn / full_turn, -1.0f, 1.0f);
  if (walk) command.vertical = std::fabs(turn) < 0.6f ? 1.0f : std::fabs(turn) < 1.4f ? 0.3f : 0.0f;
  return command;
}

bool PlayPilot::pulse_fire() {
  // Held for a pistol shot's length, then let go for one frame so the next frame taps again.
  const bool held = fire_frames_ < fire_hold_frames;
  fire_frames_ = held ? fire_frames_ + 1 : 0;
  return held;
}

PlayPilot::Target PlayPilot::weapon_on_the_way(const engine::World& world, const engine::Vec3& from,
                                               const engine::Vec3& goal) const {
  if (shown(world, "FireButton") != nullptr) return {};
  const float straight = ground_distance(from, goal);
  Target best;
  float best_length = straight + weapon_detour;
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy() || !is_weapon_pickup(object->name()))
      continue;
    const engine::Vec3 spot = object->transform().position();
    if (avoided(spot)) continue;
    const float length = ground_distance(from, spot) + ground_distance(spot, goal);
    if (length < best_length) {
      best = Target{spot, true, true};
      best_length = length;
    }
  }
  return best;
}

PilotCommand PlayPilot::run_for_finish(const engine::World& world, const engine::Vec3& at,
                                       const engine::Vec3& forward, const engine::Vec3& finish) {
  // Gunmen hurt a running player far less than one who stops to fight: it never stops, and shoots
  // only those that come into its line on the way.
  const Target weapon = weapon_on_the_way(world, at, finish);
  const Target target = weapon.found ? weapon : Target{finish, false, true};
  const float target_distance = ground_distance(at, target.position);
  PilotCommand command;
  if (escape_frames_ > 0) {
    --escape_frames_;
    command.vertical = -1.0f;
    command.horizontal = escape_turn_;
  } else {
    const engine::Vec3 next =
        target_distance < direct_range ? target.position : route_.next_point(world, at, target.position);
    if (!weapon.found && !route_.reaches(finish_reach)) goal_ = clearing;
    command = steer(forward, around_hazards(world, at, next) - at, true);
  }
  if (check_stalled(at, target, target_distance, command) && !weapon.found &&
      ++finish_stalls_ >= finish_stall_limit)
    goal_ = clearing;
  command.fire = fire_in_line(world, at, forward, shown(world, "FireButton") != nullptr);
  return command;
}

PilotCommand PlayPilot::fight_gunmen(const engine::World& world, const engine::Vec3& at,
                                     const engine::Vec3& forward, const Target& target) {
  PilotCommand command;
  const std::vector<engine::Vec3> near = gunmen_near(world, at);
  const std::optional<engine::Vec3> lure = animal_lure(world, at, target);
  if (shown(world, LookDrag::area_name) != nullptr) {
    // The look area turns the player at once: the facing is where the gunfight wants it this frame.
    const Gunfight::Move move = gunfight_.plan_instant(at, forward, near, lure);
    command.look_turn = glm::degrees(turn_to(forward, move.aim));
    command.vertical = move.vertical;
    command.fire = move.fire;
    return command;
  }
  const Gunfight::Move move = gunfight_.plan(at, forward, near, lure);
  command = steer(forward, move.aim, false, gunman_full_turn);
  command.turn_around = move.turn_around;
  command.vertical = move.vertical;
  return command;
}

bool PlayPilot::check_stalled(const engine::Vec3& at, const Target& target, float target_distance,
                              const PilotCommand& command) {
  if (escape_frames_ > 0 || !watch_.stalled(at, target_distance, command.vertical > 0.5f)) return false;
  escape_frames_ = escape_length;
  escape_turn_ = -escape_turn_;
  if (target.item) avoided_.push_back(Avoided{target.position, frame_ + avoid_length});
  route_.clear();
  return true;
}

bool PlayPilot::fire_in_line(const engine::World& world, const engine::Vec3& at, const engine::Vec3& forward,
                             bool armed) {
  bool in_line = false;
  if (armed) {
    for (const engine::SceneObject* enemy : world.find_objects_with_tag("Enemy")) {
      const engine::Vec3 offset = enemy->transform().position() - at;
      const float along = offset.x * forward.x + offset.z * forward.z;
      const float across = std::fabs(offset.x * forward.z - offset.z * forward.x);
      if (along > 0.0f && along < shot_range && across < aim_width) {
        in_line = true;
        break;
      }
    }
  }
  if (!in_line) fire_frames_ = 0;
  return in_line && pulse_fire();
}

PilotCommand PlayPilot::step(const engine::World& world) {
  ++frame_;
  std::erase_if(avoided_, [&](const Avoided& a) { return a.until_frame < frame_; });
  const engine::SceneObject* player = world.find_object_with_tag("Player");
  if (!player) return {};
  const engine::Vec3 at = player->transform().position();
  const engine::Vec3 forward = player->transform().forward();
  const bool armed = shown(world, "FireButton") != nullptr;
  if (goal_.seek == Seek::finish) {
    const engine::SceneObject* finish = shown(world, "LevelFinish");
    if (finish) return run_for_finish(world, at, forward, finish->transform().position());
    goal_ = clearing;
  }

  const Target target = choose_target(world, at);
  Target threat = nearest_enemy(world, at, nullptr);
  float threat_distance = threat.found ? ground_distance(at, threat.position) : 1e9f;
  // A gunman in range shoots from afar: unless another enemy is about to strike, he is the threat,
  // whatever the bot was doing.
  const Target gunman = nearest_enemy(world, at, &gunmen);
  const float gunman_distance = gunman.found ? ground_distance(at, gunman.position) : 1e9f;
  const bool gunman_threat = gunman_distance < gunman_range &&
                             (threat_distance > back_off_range || gunman_distance <= threat_distance);
  if (gunman_threat) {
    threat = gunman;
    threat_distance = gunman_distance;
  }
  const float target_distance = target.found ? ground_distance(at, target.position) : 0.0f;
  // With gunmen in range an enemy about to strike holds the bot where they shoot it: it is fought
  // first, whatever the bot was going for.
  const bool gunmen_striking = gunman_distance < gunman_range && threat_distance < back_off_range;

  // In a mission about enemies a detour for supplies is no reason to let them strike; in one about
  // items, stopping for every enemy that follows would never reach the items.
  // Fetching health or food it fights only what is about to strike.
  const bool fights_on_the_way =
      (goal_.seek == Seek::enemies || goal_.seek == Seek::survive) && !target.urgent;
  PilotCommand command;
  if (escape_frames_ > 0) {
    --escape_frames_;
    if (armed && gunman_threat && shown(world, LookDrag::area_name) != nullptr) {
      // Stuck among gunmen, the finger keeps the aim on them while it backs off.
      command = fight_gunmen(world, at, forward, target);
    } else {
      command.horizontal = escape_turn_;
    }
    command.vertical = -1.0f;
  } else if (armed && threat.found &&
             (gunman_threat || gunmen_striking ||
              ((!target.item || fights_on_the_way) &&
               (threat_distance < fight_range || (target.found && target_distance < hunt_range))))) {
    // Face and shoot: the enemy nearest is the one that strikes first. Gunmen are fought on the run:
    // their shots hurt a running target far less.
    if (gunman_threat) {
      command = fight_gunmen(world, at, forward, target);
    } else {
      command = steer(forward, threat.position - at, false);
      // It steps back from a striking enemy, and from any melee enemy it fights, so a crowd of them
      // closes on it from the front, where it aims, and not around it.
      if (threat_distance < fight_range) command.vertical = -0.6f;
    }
    route_.clear();
  } else if (target.found) {
    // Near, straight at it: an animal on the move is caught by running at it, not at where it was.
    const engine::Vec3 next =
        target_distance < direct_range ? target.position : route_.next_point(world, at, target.position);
    command = steer(forward, next - at, true);
  }

  check_stalled(at, target, target_distance, command);
  // Fire at whatever enemy stands in the line ahead. With the look area the shot goes where this
  // frame's turn leaves the player facing, and a frame that faces the way to run holds fire.
  const bool may_fire = !command.look_turn || command.fire;
  const engine::Vec3 facing = command.look_turn ? turned(forward, glm::radians(*command.look_turn)) : forward;
  command.fire = may_fire && fire_in_line(world, at, facing, armed);
  return command;
}

}  // namespace fivezones::bot
