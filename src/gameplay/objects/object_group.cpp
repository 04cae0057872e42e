/*
 * Keeps one flag and pushes it onto the listed objects, at start and at each later call.
 */
#include "gameplay/objects/object_group.h"

#include "platform/core/fields.h"

namespace fivezones {

void ObjectGroup::describe(engine::Fields& fields) {
  fields.field("_objects", _objects);
  fields.field("_onByDefault", _onByDefault);
}

void ObjectGroup::on_start() {
  SetObjectGroupEnabled(_onByDefault);
}

void ObjectGroup::SetObjectGroupEnabled(bool enabled) {
  groupEnabled = enabled;
  // Runs even when the flag is unchanged, which brings members switched individually back in line.
  for (const auto& member : _objects) {
    if (engine::SceneObject* object = member.get()) object->set_active(enabled);
  }
}

}  // namespace fivezones
