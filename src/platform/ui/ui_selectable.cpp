/*
 * Decides whether a widget takes input and where touches land on it, combining its own state with
 * that of the panels and scroll views above it.
 */
#include "platform/ui/ui_selectable.h"

#include "platform/core/fields.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"

namespace engine {

void UiSelectable::describe(Fields& f) {
  f.field("interactable", interactable_);
  f.field("rect", rect_);
  f.field("on_select", on_select_calls_);
  f.field("on_deselect", on_deselect_calls_);
}

bool UiSelectable::can_interact() const {
  return interactable_ && is_active_and_enabled() && UiPanel::interaction_allowed(object());
}

ScreenRect UiSelectable::screen_rect() const {
  return UiScrollView::placed(object(), rect());
}

// Looks at position only; can_interact() is a separate question.
bool UiSelectable::hit_by(const Vec2& point) const {
  return screen_rect().contains(point) && UiScrollView::in_view(object(), point);
}

void UiSelectable::notify_selected(bool selected) {
  // Set before the callbacks, so is_selected() read inside one already gives the new state.
  selected_ = selected;
  if (selected) {
    on_select_calls_.invoke(object());
    on_select_.invoke();
  } else {
    on_deselect_calls_.invoke(object());
    on_deselect_.invoke();
  }
}

}  // namespace engine
