#include "platform/ui/ui_driver.h"

#include <string>

#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selection.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"

namespace engine::ui {
namespace {

bool name_matches(const SceneObject& object, std::string_view name) {
  if (name.find('/') == std::string_view::npos) return object.name() == name;
  const std::string path = object.path();
  if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0)
    return false;
  return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

// The first widget of type T on an active object of that name that can take input; failing that, the
// first one at all (so the caller can say why it refused), or null.
template <typename T>
T* find_widget(World& world, std::string_view name) {
  T* fallback = nullptr;
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy() || !name_matches(*object, name)) continue;
    T* widget = object->get_component<T>();
    if (!widget) continue;
    if (widget->can_interact()) return widget;
    if (!fallback) fallback = widget;
  }
  return fallback;
}

// Logs why the widget (or its absence) refused input; true when it takes input.
bool usable(const UiSelectable* widget, std::string_view what, std::string_view name) {
  if (!widget) {
    log::warn("ui: no active {} named '{}'", what, name);
    return false;
  }
  if (widget->can_interact()) return true;
  const char* why = !widget->interactable() ? "it is not interactable"
                    : !widget->enabled()    ? "it is disabled"
                                            : "a panel above it is not interactable";
  log::warn("ui: {} '{}' takes no input: {}", what, widget->object().path(), why);
  return false;
}

// The button of that name when it takes input and no finger holds it; else logs why and gives null.
UiButton* free_button(World& world, std::string_view name) {
  UiButton* button = find_widget<UiButton>(world, name);
  if (!usable(button, "button", name)) return nullptr;
  if (button->is_held()) {
    log::warn("ui: button '{}' takes no input: it is held already", button->object().path());
    return nullptr;
  }
  return button;
}

// Of the components of type T that `takes` accepts, the one drawn on top: on the canvas of the
// highest sort order, the later object among equals; null for none.
template <typename T, typename Takes>
T* drawn_on_top(World& world, Takes takes) {
  T* hit = nullptr;
  int hit_order = 0;
  for (T* component : world.find_all<T>()) {
    if (!takes(*component) || !UiPanel::raycasts_allowed(component->object())) continue;
    const int order = UiCanvas::sort_order_of(component->object());
    if (!hit || order >= hit_order) {
      hit = component;
      hit_order = order;
    }
  }
  return hit;
}

}  // namespace

bool press(World& world, std::string_view name) {
  UiButton* button = free_button(world, name);
  return button && button->press();
}

bool press_down(World& world, std::string_view name) {
  UiButton* button = free_button(world, name);
  return button && button->press_down();
}

bool release(World& world, std::string_view name) {
  // Inactive objects count: a button hidden while held still gets its release.
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !name_matches(*object, name)) continue;
    UiButton* button = object->get_component<UiButton>();
    if (button && button->is_held()) return button->release();
  }
  log::warn("ui: no held button named '{}' to release", name);
  return false;
}

bool set_toggle(World& world, std::string_view name, bool on) {
  UiToggle* toggle = find_widget<UiToggle>(world, name);
  if (!usable(toggle, "toggle", name)) return false;
  toggle->set_is_on(on);
  return true;
}

bool set_slider(World& world, std::string_view name, float value) {
  UiSlider* slider = find_widget<UiSlider>(world, name);
  if (!usable(slider, "slider", name)) return false;
  slider->set_value(value);
  return true;
}

bool select(World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy() || !name_matches(*object, name)) continue;
    world.system<UiSelection>()->set_selected(object.get());
    return true;
  }
  log::warn("ui: no active object named '{}' to select", name);
  return false;
}

void click_gui(World& world, std::string_view label) {
  world.system<ImmediateGui>()->click_next_frame(std::string(label));
}

UiSelectable* widget_at(World& world, const Vec2& point) {
  return drawn_on_top<UiSelectable>(
      world, [&](const UiSelectable& widget) { return widget.can_interact() && widget.hit_by(point); });
}

UiScrollView* scroll_view_at(World& world, const Vec2& point) {
  return drawn_on_top<UiScrollView>(world, [&](const UiScrollView& view) {
    return view.is_active_and_enabled() && view.content() && UiScrollView::in_view(view.object(), point) &&
           !view.rect().empty();
  });
}

bool scroll(World& world, const Vec2& point, const Vec2& pixels) {
  UiScrollView* view = scroll_view_at(world, point);
  if (!view) return false;
  view->scroll_by(pixels);
  return true;
}

bool tap(World& world, const Vec2& point) {
  UiSelectable* widget = widget_at(world, point);
  if (auto* button = dynamic_cast<UiButton*>(widget)) return button->press();
  if (auto* toggle = dynamic_cast<UiToggle*>(widget)) {
    toggle->set_is_on(!toggle->is_on());
    return true;
  }
  return false;
}

}  // namespace engine::ui
