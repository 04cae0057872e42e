#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/input/input_source.h"
#include "platform/window/mouse_event.h"

namespace engine {

class ScreenMapping;
class UiButton;
class UiScrollView;
class UiSelectable;
class UiSlider;
class SceneObject;
class World;

// The mouse as the player's hand on the screen. The left button put down on a widget operates it
// through the UI layer the bot uses: a button is pressed while held (so the HUD's fire button and
// look area act as under a finger) and clicked when let go over it, a toggle flips, a slider follows
// the pointer. Put down over no widget it fires: "Fire1" is held until it is let go. The right
// button holds "Fire2" (the turn). The pointer is the frame's mouse position on the virtual screen.
//
// Over a scroll view the wheel scrolls it, and a press there that moves more than `drag_threshold`
// before it is let go drags the content along with the pointer instead: the button it went down on
// lets go without a click. A press on the scroll view between its items does not fire.
class MouseInput : public InputSource {
 public:
  // What the left button does when put down at a window point.
  // Virtual-screen pixels a press may move and still be a press.
  static constexpr float drag_threshold = 12.0f;
  // Virtual-screen pixels a scroll view scrolls by at a notch of the wheel.
  static constexpr float wheel_step = 80.0f;

  enum class Press {
    // Off the virtual screen (a letterbox bar): nothing.
    nothing,
    // A widget or a scroll view is there and takes it.
    widget,
    // No widget is there: it fires.
    fire,
  };
  static Press press_at(World& world, const ScreenMapping& mapping, Vec2 window_point);

  // Takes the pointer for the coming frame, which reports it to the game.
  void point(const ScreenMapping& mapping, Vec2 pointer);
  // Acts on the buttons' presses and releases polled with that pointer, once the frame that
  // reported it has run: a press is made between two frames (as the bot makes its presses) and what
  // it starts reads the pointer where the press was (the look area takes its first point from it).
  void apply(World& world, const ScreenMapping& mapping, const std::vector<MouseEvent>& events);
  // Scrolls the scroll view under the pointer by the wheel's turns (notches, positive y up).
  void turn_wheel(World& world, Vec2 turns) const;
  void fill(InputFrame& frame, std::int64_t frame_index) override;

  bool firing() const { return firing_; }
  bool turning() const { return turning_; }
  // The widget under the pointer, which the window shows as selected; none while a press drags a
  // scroll view's content, fires or turns.
  const SceneObject* hovered(World& world) const;

 private:
  void press_left(World& world, const ScreenMapping& mapping, Vec2 window_point);
  void release_left(World& world, const ScreenMapping& mapping, Vec2 window_point);
  // Ends what the left button's press began; the button it held, released, or null.
  UiButton* let_go();
  static void drag(UiSlider& slider, Vec2 virtual_point);
  // Moves a press begun over a scroll view to a virtual point: once past the threshold, the content
  // follows it.
  void follow(Vec2 virtual_point);

  // The pointer on the virtual screen, from the top-left.
  Vec2 pointer_{0.0f, 0.0f};
  bool firing_ = false;
  bool turning_ = false;
  Ref<UiButton> held_button_;
  Ref<UiSlider> dragged_slider_;
  // The scroll view the held press began over, where it began and where the content last followed it.
  Ref<UiScrollView> scrolled_;
  Vec2 scroll_from_{0.0f, 0.0f};
  Vec2 scroll_last_{0.0f, 0.0f};
  bool scrolling_ = false;
};

}  // namespace engine
