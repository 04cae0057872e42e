#pragma once

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/core/template_ref.h"

namespace engine {
class Random;
}

namespace fivezones {

// Fills a box of space with copies of a bird template, as its children, and bobs the whole flock up
// and down on the physics step. The box runs from the swarm's position to `swarmRadius` along +x, +y
// and +z (world axes). Only the change of the bobbing offset is applied, so a swarm moved by anything
// else (its circling parent) keeps that move.
class Swarm : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_physics_step() override;

  engine::TemplateRef bird;
  int birdsCount = 0;
  // Edge of the box the birds are placed in.
  float swarmRadius = 0.0f;
  // Spacing unit of the placement; 0 places every bird at the swarm's position.
  float birdsDistance = 0.0f;
  // Height of the bobbing.
  float amplitude = 0.0f;
  // Degrees of bobbing phase per second.
  float speed = 0.0f;

  float BobbingPhase() const { return phase; }

 private:
  engine::Vec3 computeOffset() const;
  void spawnBirds(engine::Random& chance);

  // Degrees; it grows without wrapping.
  float phase = 0.0f;
  engine::Vec3 lastOffset{0.0f};
};

}  // namespace fivezones
