#include "platform/window/mouse_input.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_system.h"
#include "platform/window/screen_mapping.h"

namespace engine {

namespace {

bool inside(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* at = &object; at; at = at->parent())
    if (at == &ancestor) return true;
  return false;
}

}  // namespace

MouseInput::Press MouseInput::press_at(World& world, const ScreenMapping& mapping, Vec2 window_point) {
  if (!mapping.on_screen(window_point)) return Press::nothing;
  const Vec2 point = mapping.to_virtual(window_point);
  const bool taken = ui::widget_at(world, point) != nullptr || ui::scroll_view_at(world, point) != nullptr;
  return taken ? Press::widget : Press::fire;
}

const SceneObject* MouseInput::hovered(World& world) const {
  if (scrolling_ || firing_ || turning_) return nullptr;
  const UiSelectable* widget = ui::widget_at(world, pointer_);
  return widget != nullptr ? &widget->object() : nullptr;
}

void MouseInput::point(const ScreenMapping& mapping, Vec2 pointer) {
  pointer_ = mapping.to_virtual(pointer);
}

void MouseInput::apply(World& world, const ScreenMapping& mapping, const std::vector<MouseEvent>& events) {
  for (const MouseEvent& event : events) {
    if (event.button == MouseEvent::Button::right) {
      turning_ = event.down;
    } else if (event.down) {
      press_left(world, mapping, event.position);
    } else {
      release_left(world, mapping, event.position);
    }
  }
  if (UiSlider* slider = dragged_slider_.get()) drag(*slider, pointer_);
  follow(pointer_);
}

void MouseInput::turn_wheel(World& world, Vec2 turns) const {
  if (turns == Vec2(0.0f, 0.0f)) return;
  ui::scroll(world, pointer_, turns * wheel_step);
}

void MouseInput::follow(Vec2 virtual_point) {
  UiScrollView* list = scrolled_.get();
  if (!list) return;
  if (!scrolling_) {
    if (glm::length(virtual_point - scroll_from_) <= drag_threshold) return;
    scrolling_ = true;
    // A drag is a scroll, not a press: the button it went down on lets go without its click.
    if (UiButton* button = held_button_.get()) {
      held_button_.reset();
      button->release();
    }
  }
  const Vec2 moved = virtual_point - scroll_last_;
  scroll_last_ = virtual_point;
  // The content goes where the pointer goes: right shows more of the left end, down more of the top.
  list->scroll_by({-moved.x, moved.y});
}

void MouseInput::press_left(World& world, const ScreenMapping& mapping, Vec2 window_point) {
  // A press without the release before it (lost outside the window) ends what the last one began.
  let_go();
  if (press_at(world, mapping, window_point) == Press::nothing) return;
  const Vec2 point = mapping.to_virtual(window_point);
  UiSelectable* widget = ui::widget_at(world, point);
  UiScrollView* list = ui::scroll_view_at(world, point);
  // A widget over the list that is not one of its items (a slider, or one from elsewhere drawn over
  // it) keeps the press to itself.
  if (list && widget && (dynamic_cast<UiSlider*>(widget) || !inside(widget->object(), list->object())))
    list = nullptr;
  if (list) {
    scrolled_ = list;
    scroll_from_ = point;
    scroll_last_ = point;
  }
  if (!widget) {
    firing_ = list == nullptr;
  } else if (auto* button = dynamic_cast<UiButton*>(widget)) {
    if (button->press_down()) held_button_ = button;
  } else if (auto* slider = dynamic_cast<UiSlider*>(widget)) {
    dragged_slider_ = slider;
    drag(*slider, point);
  } else {
    ui::tap(world, point);
  }
}

UiButton* MouseInput::let_go() {
  firing_ = false;
  dragged_slider_.reset();
  scrolled_.reset();
  scrolling_ = false;
  UiButton* button = held_button_.get();
  held_button_.reset();
  return button && button->release() ? button : nullptr;
}

void MouseInput::release_left(World& world, const ScreenMapping& mapping, Vec2 window_point) {
  // A slider ends where it was let go.
  if (UiSlider* slider = dragged_slider_.get()) drag(*slider, mapping.to_virtual(window_point));
  follow(mapping.to_virtual(window_point));
  UiButton* button = let_go();
  if (!button) return;
  // A click only when let go over the button it went down on, as on a touch screen.
  if (mapping.on_screen(window_point) && ui::widget_at(world, mapping.to_virtual(window_point)) == button)
    button->click();
}

void MouseInput::drag(UiSlider& slider, Vec2 virtual_point) {
  const ScreenRect rect = slider.screen_rect();
  if (rect.empty() || !slider.can_interact()) return;
  slider.set_normalized_value(std::clamp((virtual_point.x - rect.x) / rect.width, 0.0f, 1.0f));
}

void MouseInput::fill(InputFrame& frame, std::int64_t /*frame_index*/) {
  if (firing_) frame.buttons_held.insert("Fire1");
  if (turning_) frame.buttons_held.insert("Fire2");
  // The frame's pointer has its origin at the bottom-left of the virtual screen.
  frame.mouse_position = {pointer_.x, static_cast<float>(UiSystem::default_height) - pointer_.y};
}

}  // namespace engine
