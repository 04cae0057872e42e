/*
 * Finds, moves and submits the UI selection, holding no state of its own: the selected object
 * lives in the world's UiSelection. Both move and submit start from selected, which treats a
 * widget that can no longer be used as no selection, so a stale one is neither pressed nor
 * navigated from.
 */
#include "platform/window/selection_navigation.h"

#include <cmath>
#include <limits>

#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selection.h"
#include "platform/ui/ui_toggle.h"

namespace engine {

namespace {

bool selectable(const UiSelectable& widget) {
  return widget.can_interact() && !widget.rect().empty() && UiPanel::raycasts_allowed(widget.object());
}

Vec2 centre(const UiSelectable& widget) {
  const ScreenRect r = widget.screen_rect();
  return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

}  // namespace

UiSelectable* SelectionNavigation::selected(World& world) {
  auto* selection = world.system<UiSelection>();
  SceneObject* object = selection ? selection->current_selected() : nullptr;
  auto* widget = object ? object->get_component<UiSelectable>() : nullptr;
  return widget && selectable(*widget) ? widget : nullptr;
}

bool SelectionNavigation::move(World& world, Vec2 direction) {
  auto* selection = world.system<UiSelection>();
  if (!selection) return false;
  const UiSelectable* from = selected(world);
  UiSelectable* best = nullptr;
  float best_score = std::numeric_limits<float>::max();
  for (UiSelectable* widget : world.find_all<UiSelectable>()) {
    if (widget == from || !selectable(*widget)) continue;
    // With nothing to measure from, the first usable widget in find_all's order is taken, whatever
    // the direction.
    if (!from) {
      best = widget;
      break;
    }
    const Vec2 offset = centre(*widget) - centre(*from);
    const float along = offset.x * direction.x + offset.y * direction.y;
    // Widgets behind, exactly level or sharing the same centre are out.
    if (along <= 0.0f) continue;
    // Off the line counts double, so the widget straight ahead wins over a nearer one aside.
    const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
    // Going right, a widget at offset (100, 0) scores 100 and beats one at (60, 30), which scores
    // 60 + 2 * 30 = 120. On a tie the first found stays.
    if (const float score = along + 2.0f * aside; score < best_score) {
      best_score = score;
      best = widget;
    }
  }
  if (!best) return false;
  selection->set_selected(*best);
  // A widget scrolled out of sight comes into view, as far as its scroll views can go.
  UiScrollView::reveal(best->object(), best->rect());
  return true;
}

bool SelectionNavigation::submit(World& world) {
  UiSelectable* widget = selected(world);
  // With no selection the widget is null, both casts give null and the result is false.
  if (auto* button = dynamic_cast<UiButton*>(widget)) return button->press();
  if (auto* toggle = dynamic_cast<UiToggle*>(widget)) {
    toggle->set_is_on(!toggle->is_on());
    return true;
  }
  return false;
}

}  // namespace engine
