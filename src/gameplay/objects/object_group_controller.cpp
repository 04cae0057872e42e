/*
 * Finds groups by object name and switches them through SetObjectGroupEnabled, so each group's
 * stored flag changes along with its members.
 */
#include "gameplay/objects/object_group_controller.h"

#include "platform/core/fields.h"

namespace fivezones {

void ObjectGroupController::describe(engine::Fields& fields) {
  fields.field("_objects", _objects);
  fields.field("_enableOnlyOne", _enableOnlyOne);
}

void ObjectGroupController::SetObjectActive(std::string_view name) {
  // Turning off must come before turning on, or the chosen group would end up off. A name that
  // matches nothing leaves all groups off.
  if (_enableOnlyOne) {
    for (const auto& group : _objects) {
      if (ObjectGroup* g = group.get()) g->SetObjectGroupEnabled(false);
    }
  }
  // Every group of that name, not only the first.
  for (const auto& group : _objects) {
    ObjectGroup* g = group.get();
    if (g && g->object().name() == name) g->SetObjectGroupEnabled(true);
  }
}

}  // namespace fivezones
