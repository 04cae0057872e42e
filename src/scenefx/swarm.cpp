/*
 * Places the birds once at start, then moves the parent object up and down along a sine wave so
 * that the birds follow as its children. One generator, made from the object, gives first the
 * starting phase and then the bird positions, so changing the order of the draws changes the
 * layout.
 */
#include "scenefx/swarm.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "scenefx/dressing_random.h"

namespace fivezones {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void Swarm::describe(engine::Fields& fields) {
  fields.field("bird", bird);
  fields.field("birdsCount", birdsCount);
  fields.field("swarmRadius", swarmRadius);
  fields.field("birdsDistance", birdsDistance);
  fields.field("amplitude", amplitude);
  fields.field("speed", speed);
}

void Swarm::on_start() {
  engine::Random chance = DressingRandom(object());
  phase = chance.range(0.0f, 360.0f);
  // Counts the starting offset as already applied, so the first physics step does not jump. It
  // needs the phase drawn above.
  lastOffset = computeOffset();
  spawnBirds(chance);
}

void Swarm::spawnBirds(engine::Random& chance) {
  if (birdsCount <= 0) return;
  if (!bird) {
    engine::log::warn("Swarm on '{}' has no bird template to copy", object().path());
    return;
  }
  // With no spacing the box has no size: every bird starts at the swarm's position.
  const float n = birdsDistance != 0.0f ? swarmRadius / birdsDistance : 0.0f;
  const engine::Vec3 origin = transform().position();
  const engine::Quat rotation = transform().rotation();
  for (int i = 0; i < birdsCount; ++i) {
    // Separate statements fix the order of the draws, which C++ leaves open for function
    // arguments. With radius 10 and distance 2, n is 5, and a draw of 3.5 lands 7 units along its
    // axis.
    const float a = chance.range(0.0f, n);
    const float b = chance.range(0.0f, n);
    const float c = chance.range(0.0f, n);
    const engine::Vec3 place = origin + engine::Vec3(a, b, c) * birdsDistance;
    // A missing template is reported by the instancing itself, once per try; one try says it.
    if (!world().instantiate(bird, place, rotation, &object())) return;
  }
}

void Swarm::on_physics_step() {
  const engine::Vec3 o = computeOffset();
  transform().translate(o - lastOffset, engine::Space::world);
  lastOffset = o;
  // The absolute value makes a negative speed bob just like the positive one.
  phase += std::abs(speed * world().time().delta());
}

engine::Vec3 Swarm::computeOffset() const {
  return {0.0f, amplitude * std::sin(phase * kDegreesToRadians), 0.0f};
}

}  // namespace fivezones
