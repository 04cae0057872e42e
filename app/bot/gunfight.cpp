#include "bot/gunfight.h"

#include <cmath>
#include <limits>

#include "bot/scene_reading.h"

namespace fivezones::bot {
namespace {

// A gunman shoots from at most 11 m and goes on until the player is 2 m beyond that: nearer than
// this (metres) he may be shooting.
constexpr float shooting_range = 13.0f;
// An animal this near (metres) and more than `lure_off_line` along the aim line, ahead or behind,
// decides the run's direction: running either way keeps the player as hard to hit.
constexpr float lure_range = 20.0f;
constexpr float lure_off_line = 0.5f;
// A gunman more than this far round (radians) is faced with the turn-around button; the stick
// turns 180 degrees a second.
constexpr float turn_around_angle = 2.3f;
// Frames between two presses of the turn-around button.
constexpr int turn_around_pause = 20;
// The gunmen stand all round when the ways to them, as unit vectors, add up to less than this: the
// run then backs away from the one it shoots.
constexpr float balanced = 0.5f;
// A way to run this near the aim line (radians), either way, is run along it without turning away.
constexpr float run_on_line = 0.35f;
// With the look area the facing goes back and forth as a finger would drag it, a few times a
// second: this many frames on the gunman, firing, then this many the way to an animal.
constexpr int aim_frames = 6;
constexpr int run_frames = 6;

engine::Vec3 flat(const engine::Vec3& from, const engine::Vec3& to) {
  return {to.x - from.x, 0.0f, to.z - from.z};
}

// The ways to the gunmen as unit vectors, added up: where they stand as a whole. Each counts the same
// however far: the far ones are those that arrive later, and a run towards them meets them sooner.
engine::Vec3 toward_all(const engine::Vec3& at, const std::vector<engine::Vec3>& gunmen) {
  engine::Vec3 all{0.0f};
  for (const engine::Vec3& gunman : gunmen) {
    const engine::Vec3 to = flat(at, gunman);
    const float distance = std::hypot(to.x, to.z);
    if (distance > 0.0f) all += to / distance;
  }
  return all;
}

}  // namespace

void Gunfight::reset() {
  since_turn_around_ = turn_around_pause;
  phase_frame_ = 0;
}

engine::Vec3 Gunfight::choose_aim(const engine::Vec3& at, const engine::Vec3& forward,
                                  const std::vector<engine::Vec3>& gunmen) {
  engine::Vec3 nearest{0.0f};
  float nearest_distance = std::numeric_limits<float>::max();
  engine::Vec3 easiest{0.0f};
  float least_turn = std::numeric_limits<float>::max();
  for (const engine::Vec3& gunman : gunmen) {
    const engine::Vec3 to = flat(at, gunman);
    const float distance = std::hypot(to.x, to.z);
    if (distance < nearest_distance) {
      nearest_distance = distance;
      nearest = to;
    }
    // Behind is as near as ahead: the turn-around button faces it at once.
    float turn = std::fabs(turn_to(forward, to));
    if (turn > turn_around_angle) turn = static_cast<float>(M_PI) - turn;
    if (distance < shooting_range && turn < least_turn) {
      least_turn = turn;
      easiest = to;
    }
  }
  return least_turn < std::numeric_limits<float>::max() ? easiest : nearest;
}

float Gunfight::away_from_most(const engine::Vec3& at, const engine::Vec3& aim,
                               const std::vector<engine::Vec3>& gunmen) {
  // Where they stand as a whole, along the aim line, says on which side of the player most of them are.
  const engine::Vec3 all = toward_all(at, gunmen);
  return all.x * aim.x + all.z * aim.z > 0.0f ? -1.0f : 1.0f;
}

Gunfight::Move Gunfight::plan_instant(const engine::Vec3& at, const engine::Vec3& forward,
                                      const std::vector<engine::Vec3>& gunmen,
                                      const std::optional<engine::Vec3>& lure) {
  Move move;
  if (gunmen.empty()) return move;
  const engine::Vec3 aim = choose_aim(at, forward, gunmen);
  const engine::Vec3 all = toward_all(at, gunmen);
  engine::Vec3 run = std::hypot(all.x, all.z) < balanced ? -aim : -all;
  const bool to_lure = lure && ground_distance(at, *lure) < lure_range;
  if (to_lure) run = flat(at, *lure);
  // This frame's run goes along the facing the last frame left.
  const float run_along = forward.x * run.x + forward.z * run.z;
  move.vertical = run_along < 0.0f ? -1.0f : 1.0f;
  // The way to run, or straight away from it, whichever lies nearer the aim.
  const engine::Vec3 run_facing = run.x * aim.x + run.z * aim.z < 0.0f ? -run : run;
  // Among gunmen alone it runs along the aim line, away from most of them, and never looks away:
  // each look away is shots not fired while they close in. An animal to catch off the line is worth
  // the look. A way to run near the aim line needs no turn away: its phase aims as well.
  const bool facing_run =
      to_lure && phase_frame_ >= aim_frames && std::fabs(turn_to(aim, run_facing)) > run_on_line;
  phase_frame_ = (phase_frame_ + 1) % (aim_frames + run_frames);
  move.aim = facing_run ? run_facing : aim;
  move.fire = !facing_run;
  return move;
}

Gunfight::Move Gunfight::plan(const engine::Vec3& at, const engine::Vec3& forward,
                              const std::vector<engine::Vec3>& gunmen,
                              const std::optional<engine::Vec3>& lure) {
  Move move;
  ++since_turn_around_;
  if (gunmen.empty()) return move;
  move.aim = choose_aim(at, forward, gunmen);
  const float distance = std::hypot(move.aim.x, move.aim.z);
  move.vertical = away_from_most(at, move.aim, gunmen);
  if (lure && distance > 0.0f && ground_distance(at, *lure) < lure_range) {
    const float along = ((lure->x - at.x) * move.aim.x + (lure->z - at.z) * move.aim.z) / distance;
    if (std::fabs(along) > lure_off_line) move.vertical = along > 0.0f ? 1.0f : -1.0f;
  }
  if (std::fabs(turn_to(forward, move.aim)) > turn_around_angle && since_turn_around_ >= turn_around_pause) {
    move.turn_around = true;
    since_turn_around_ = 0;
  }
  return move;
}

}  // namespace fivezones::bot
