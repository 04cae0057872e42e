#pragma once

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/ui_call_list.h"
#include "platform/ui/ui_listeners.h"

namespace engine {

// The base of widgets the player operates (buttons, toggles, sliders): whether it takes input, where it
// sits on the screen for touches, and the select / deselect events of controller navigation (UiSelection
// raises them).
class UiSelectable : public Component {
 public:
  void describe(Fields& f) override;

  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  // Interactable, active and enabled, and no enclosing panel forbids interaction: player input reaches it.
  bool can_interact() const;

  // Virtual-screen pixels; empty (the default) for a widget that touches cannot hit.
  ScreenRect rect() const { return ScreenRect::from_vec4(rect_); }
  void set_rect(const ScreenRect& rect) { rect_ = rect.to_vec4(); }
  // The rect where it is drawn and touched now: moved with any scroll view's content it lies in.
  ScreenRect screen_rect() const;
  // Whether a touch at a virtual-screen point lands on it: inside its screen rect and inside the
  // viewports of the scroll views it lies in.
  bool hit_by(const Vec2& point) const;

  UiListeners<>& on_select() { return on_select_; }
  UiListeners<>& on_deselect() { return on_deselect_; }
  UiCallList& on_select_calls() { return on_select_calls_; }
  UiCallList& on_deselect_calls() { return on_deselect_calls_; }
  bool is_selected() const { return selected_; }

 private:
  friend class UiSelection;

  void notify_selected(bool selected);

  bool interactable_ = true;
  // [x, y, width, height], as content writes it.
  Vec4 rect_{0.0f, 0.0f, 0.0f, 0.0f};
  bool selected_ = false;
  UiListeners<> on_select_;
  UiListeners<> on_deselect_;
  UiCallList on_select_calls_;
  UiCallList on_deselect_calls_;
};

}  // namespace engine
