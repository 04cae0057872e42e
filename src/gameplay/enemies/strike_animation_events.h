#pragma once

#include <string_view>

namespace fivezones {

// Answers the animation events a striking enemy's clips may call: "ShootAttack" (the enemy goes
// idle) and "PauseFiring" (nothing to pause for a hand weapon). False for any other name.
template <typename Enemy>
bool AnswerStrikeAnimationEvent(Enemy& enemy, std::string_view function) {
  if (function == "ShootAttack") {
    enemy.ShootAttack();
    return true;
  }
  if (function == "PauseFiring") {
    enemy.PauseFiring();
    return true;
  }
  return false;
}

}  // namespace fivezones
