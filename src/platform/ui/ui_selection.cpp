/*
 * Moves the selection from one object to another and tells the selectables of both.
 */
#include "platform/ui/ui_selection.h"

#include "platform/base/log.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

void UiSelection::set_selected(SceneObject* object) {
  // A destroyed object counts as null, so passing one clears the selection.
  if (object && object->is_destroyed()) object = nullptr;
  SceneObject* previous = selected_.get();
  if (object == previous) return;
  if (changing_) {
    log::warn("ui: selecting '{}' while the selection is changing; ignored",
              object ? object->path() : "nothing");
    return;
  }
  changing_ = true;
  // Replaced before the callbacks run, so current_selected() read in on_deselect already gives the
  // new object.
  selected_ = object;
  if (previous) {
    for (UiSelectable* s : previous->get_components<UiSelectable>())
      s->notify_selected(false);
  }
  if (object) {
    for (UiSelectable* s : object->get_components<UiSelectable>())
      s->notify_selected(true);
  }
  changing_ = false;
}

void UiSelection::set_selected(UiSelectable& selectable) {
  set_selected(&selectable.object());
}

}  // namespace engine
