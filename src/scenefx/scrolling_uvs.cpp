/*
 * Adds to a UV offset in each late step and writes the running total, not the step, to the chosen
 * material's texture slots. The start step only warns about an absent renderer; the late step
 * looks the renderer up again each time and so copes without one.
 */
#include "scenefx/scrolling_uvs.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "scenefx/shared_material.h"

namespace fivezones {

void ScrollingUVs::describe(engine::Fields& fields) {
  fields.field("materialIndex", materialIndex);
  fields.field("uvAnimationRate", uvAnimationRate);
  fields.field("textureName", textureName);
  fields.field("ScrollBump", ScrollBump);
  fields.field("bumpName", bumpName);
}

void ScrollingUVs::on_start() {
  if (!get_component<engine::Renderer>())
    engine::log::warn("ScrollingUVs on '{}' has no Renderer to scroll", object().path());
}

void ScrollingUVs::on_late_update() {
  // Grows before the early returns below, so a hidden renderer comes back at the offset it would
  // have reached.
  uvOffset += uvAnimationRate * world().time().delta();
  engine::Renderer* renderer = get_component<engine::Renderer>();
  if (!renderer || !renderer->enabled()) return;
  // A negative index is caught before the cast, which would turn -1 into a huge unsigned value.
  engine::Material* material =
      materialIndex < 0 ? nullptr : renderer->material(static_cast<std::size_t>(materialIndex));
  if (!material) {
    // Said once: the index comes from content and does not change.
    if (!reported_)
      engine::log::warn("ScrollingUVs on '{}': the renderer has no material {} (it has {})", object().path(),
                        materialIndex, renderer->materials().size());
    reported_ = true;
    return;
  }
  material->set_texture_offset(MaterialSlot(textureName), uvOffset);
  if (ScrollBump) material->set_texture_offset(MaterialSlot(bumpName), uvOffset);
}

}  // namespace fivezones
