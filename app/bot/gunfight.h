#pragma once

#include <optional>
#include <vector>

#include "platform/base/math_types.h"

namespace fivezones::bot {

// How the bot fights gunmen. They run faster than the player (7 to 9 m/s against 6) and shoot from 2
// to 11 m away, a quarter as hard at a player running faster than 2 m/s. So the player never
// stands or slows in a fight: it runs at full pace along the aim line away from the side where most
// gunmen stand, so they reach it one by one, and turns first to the gunman that can shoot it and
// takes the least turning.
// One behind it is faced at once with the turn-around button. An animal to catch that lies along the
// aim line, ahead or behind, decides which way it runs instead: the facing stays on the gunman.
class Gunfight {
 public:
  struct Move {
    // Where to face, on the ground plane, from the player.
    engine::Vec3 aim{0.0f};
    // Full stick forward (1) or back (-1): never still.
    float vertical = 0.0f;
    // Press the turn-around button this frame.
    bool turn_around = false;
    // Hold the fire button this frame: not while facing the way to run.
    bool fire = true;
  };

  void reset();
  // `gunmen`: the positions of the gunmen near enough to count. None: no move (vertical 0). `lure`:
  // an animal to catch, if any.
  Move plan(const engine::Vec3& at, const engine::Vec3& forward, const std::vector<engine::Vec3>& gunmen,
            const std::optional<engine::Vec3>& lure = std::nullopt);
  // The same with an aim that turns at once (the look area). It faces the gunman and fires, running
  // along the aim line away from where the gunmen stand as a whole. With an animal to catch off that
  // line aiming and running part, in phases a finger could drag: a few frames face the gunman and
  // fire, the next few face the way to the animal, or straight away from it to run backwards, and
  // the run of the frame after goes that way.
  Move plan_instant(const engine::Vec3& at, const engine::Vec3& forward,
                    const std::vector<engine::Vec3>& gunmen,
                    const std::optional<engine::Vec3>& lure = std::nullopt);
  // The gunman to face: of those near enough to shoot the one the least turn away, else the nearest.
  static engine::Vec3 choose_aim(const engine::Vec3& at, const engine::Vec3& forward,
                                 const std::vector<engine::Vec3>& gunmen);
  // Full stick forward (1) or back (-1) along `aim`: away from the side where most gunmen stand.
  static float away_from_most(const engine::Vec3& at, const engine::Vec3& aim,
                              const std::vector<engine::Vec3>& gunmen);

 private:
  // Frames since the turn-around button was last pressed: a press needs the button up between.
  int since_turn_around_ = 0;
  // Frames into the cycle of aiming and running: the aim's frames come first.
  int phase_frame_ = 0;
};

}  // namespace fivezones::bot
