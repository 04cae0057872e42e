#pragma once

#include "platform/base/math_types.h"
#include "platform/base/random.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
}

namespace fivezones {

// Sits on a bird template: wobbles the bird on three axes, each with its own speed, amplitude and
// random phase, and picks one of its animations each time its animator enters the state "NewAnim"
// (by the integer parameter "AnimNum"). The wobble runs in the animator's move step, so a bird without
// an animator does not wobble; only the change of the wobble is applied, so the bird keeps every
// other move (its swarm's).
class Bird : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  // Highest animation number to pick.
  int animCount = 2;
  // Degrees of phase per second on each axis.
  float speedX = 0.0f;
  float speedY = 0.0f;
  float speedZ = 0.0f;
  // Wobble size on each axis.
  float amplitudeX = 0.0f;
  float amplitudeY = 0.0f;
  float amplitudeZ = 0.0f;

 private:
  engine::Vec3 computeOffset() const;
  void onAnimatorMove();
  void pickAnimation(engine::Animator& own);

  engine::Ref<engine::Animator> animator;
  bool canPickAnim = false;
  // Degrees; they grow without wrapping.
  float phaseX = 0.0f;
  float phaseY = 0.0f;
  float phaseZ = 0.0f;
  engine::Vec3 lastOffset{0.0f};
  // Its own generator, drawn at start and for each pick.
  engine::Random chance_{0};
};

}  // namespace fivezones
