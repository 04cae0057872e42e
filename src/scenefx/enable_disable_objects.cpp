/*
 * Draws a button for each listed object that still exists and flips its active flag on a press.
 * The drawer is registered once at creation, and each pass reads the flags directly, so changes
 * made elsewhere show up too.
 */
#include "scenefx/enable_disable_objects.h"

#include <string>

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"

namespace fivezones {

void EnableDisableObjects::describe(engine::Fields& fields) {
  fields.field("_gameObjects", _gameObjects);
  fields.field("_screenPos", _screenPos);
}

void EnableDisableObjects::on_create() {
  if (auto* gui = world().system<engine::ImmediateGui>())
    gui->add_drawer(*this, [this](engine::ImmediateGui& pass) { OnGUI(pass); });
}

void EnableDisableObjects::OnGUI(engine::ImmediateGui& gui) {
  for (std::size_t i = 0; i < _gameObjects.size(); ++i) {
    engine::SceneObject* target = _gameObjects[i].get();
    if (!target) continue;
    // The row follows the list index: with _screenPos.y at 100, entry 2 is at y = 140.
    const engine::ScreenRect rect{_screenPos.x, _screenPos.y + kButtonHeight * static_cast<float>(i),
                                  kButtonWidth, kButtonHeight};
    // Built before the press is handled, so a flipped flag shows in the caption from the next
    // pass.
    const std::string label = target->name() + " = " + (target->active_self() ? "True" : "False");
    if (gui.button(rect, label)) target->set_active(!target->active_self());
  }
}

}  // namespace fivezones
