/*
 * Draws a random vector from the world's random source and applies it once, at start, as a force
 * relative to the body.
 */
#include "gameplay/pickups/add_random_force.h"

#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace fivezones {

void AddRandomForce::describe(engine::Fields& fields) {
  fields.required("_rigidbody", _rigidbody);
  fields.field("_force", _force);
}

engine::Vec3 AddRandomForce::DrawForce(int force, engine::Random& random) {
  // The ranges below are empty or reversed for F <= 0, where they would give a stray push.
  if (force <= 0) return {0.0f, 0.0f, 0.0f};
  // The upper bound is left out: for F = 10, x and y run from -10 to 9 and z from -19 to -10.
  const int x = random.range(-force, force);
  const int y = random.range(-force, force);
  const int z = random.range(-2 * force + 1, -force + 1);
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void AddRandomForce::on_start() {
  // Drawn before the body is checked, so a missing body does not change how many random numbers
  // are used.
  const engine::Vec3 push = DrawForce(_force, world().random());
  if (engine::Rigidbody* body = _rigidbody.get()) body->add_relative_force(push, engine::ForceMode::force);
}

}  // namespace fivezones
