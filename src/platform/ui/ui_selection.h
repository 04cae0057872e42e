#pragma once

#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world_system.h"

namespace engine {

class UiSelectable;

// The widget that game-controller navigation has selected, one per world. Changing it raises
// on_deselect on the selectables of the old object, then on_select on those of the new one.
class UiSelection : public WorldSystem {
 public:
  // The selected object, or null (nothing selected, or it was destroyed).
  SceneObject* current_selected() const { return selected_.get(); }
  // Selects `object` (null clears). Selecting the selected object does nothing; so does a call made by
  // a select or deselect callback (logged), which would otherwise recurse.
  void set_selected(SceneObject* object);
  void set_selected(UiSelectable& selectable);
  void clear() { set_selected(static_cast<SceneObject*>(nullptr)); }

 private:
  Ref<SceneObject> selected_;
  bool changing_ = false;
};

}  // namespace engine
