/*
 * Copies the configured order to the renderer once, at start, so a later change of the field does
 * not reach the renderer through this component; an absent renderer gives a warning.
 */
#include "scenefx/set_sorting_order.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"

namespace fivezones {

void SetSortingOrder::describe(engine::Fields& fields) {
  fields.field("_setSortingOrderLayer", _setSortingOrderLayer);
}

void SetSortingOrder::on_start() {
  engine::Renderer* renderer = get_component<engine::Renderer>();
  if (!renderer) {
    engine::log::warn("SetSortingOrder on '{}' has no Renderer to order", object().path());
    return;
  }
  renderer->set_sorting_order(_setSortingOrderLayer);
}

}  // namespace fivezones
