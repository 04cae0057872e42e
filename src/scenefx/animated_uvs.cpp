/*
 * Binds the named material once at start, then adds rate times frame time to a running offset each
 * late update and writes it to the material's texture slot.
 */
#include "scenefx/animated_uvs.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void AnimatedUVs::describe(engine::Fields& fields) {
  fields.field("uvAnimationRate", uvAnimationRate);
  fields.field("textureName", textureName);
  fields.field("_material", _material);
}

void AnimatedUVs::on_start() {
  material_.Bind(*this, _material);
}

void AnimatedUVs::on_late_update() {
  uvOffset += uvAnimationRate * world().time().delta();
  material_.SetTextureOffset(MaterialSlot(textureName), uvOffset);
}

}  // namespace fivezones
