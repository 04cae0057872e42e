/*
 * Adds a sine wobble to a bird and feeds its animator random animation numbers. Start draws the
 * phases and registers a handler for the animator's move step; each such step then picks an
 * animation if one is due, applies the change of the offset and advances the phases. Start and
 * step share lastOffset, which holds the wobble already contained in the position.
 */
#include "scenefx/bird.h"

#include <cmath>

#include "platform/anim/animator.h"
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

void Bird::describe(engine::Fields& fields) {
  fields.field("animCount", animCount);
  fields.field("speedX", speedX);
  fields.field("speedY", speedY);
  fields.field("speedZ", speedZ);
  fields.field("amplitudeX", amplitudeX);
  fields.field("amplitudeY", amplitudeY);
  fields.field("amplitudeZ", amplitudeZ);
}

void Bird::on_start() {
  chance_ = DressingRandom(object());
  engine::Animator* own = get_component<engine::Animator>();
  animator = own;
  // These draws come from the bird's own seeded generator, so their order decides which axis gets
  // which phase.
  phaseX = static_cast<float>(chance_.range(0, 360));
  phaseY = static_cast<float>(chance_.range(0, 360));
  phaseZ = static_cast<float>(chance_.range(0, 360));
  // Starting from the current offset keeps the first move step from jumping the bird by the whole
  // wobble.
  lastOffset = computeOffset();
  if (!own) {
    engine::log::warn("Bird on '{}' has no Animator: it neither wobbles nor picks animations",
                      object().path());
    return;
  }
  own->add_animator_move_handler(*this, [this] { onAnimatorMove(); });
}

void Bird::onAnimatorMove() {
  engine::Animator* own = animator.get();
  if (!own) return;
  pickAnimation(*own);
  const engine::Vec3 o = computeOffset();
  transform().translate(o - lastOffset, engine::Space::world);
  lastOffset = o;
  const float dt = world().time().delta();
  // The absolute value makes a negative speed act like a positive one.
  phaseX += std::abs(speedX * dt);
  phaseY += std::abs(speedY * dt);
  phaseZ += std::abs(speedZ * dt);
}

void Bird::pickAnimation(engine::Animator& own) {
  // One number per entry into "NewAnim": staying there does not pick again, and a bird that starts
  // there waits for its next entry.
  if (own.current_state(0) != "NewAnim") {
    canPickAnim = true;
    return;
  }
  if (!canPickAnim) return;
  // The upper end is exclusive for integers, hence the + 1: animCount 2 gives 0, 1 or 2.
  own.set_integer("AnimNum", chance_.range(0, animCount + 1));
  canPickAnim = false;
}

engine::Vec3 Bird::computeOffset() const {
  return {amplitudeX * std::sin(phaseX * kDegreesToRadians),
          amplitudeY * std::sin(phaseY * kDegreesToRadians),
          amplitudeZ * std::sin(phaseZ * kDegreesToRadians)};
}

}  // namespace fivezones
