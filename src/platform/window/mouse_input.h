#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/input/input_source.h"
#include "platform/window/mouse_event.h"

namespace engine {

class ScreenMapping;
class UiButton;
class UiSelectable;
class UiSlider;
class World;

// The mouse as the player's hand on the screen. The left button put down on a widget operates it
// through the UI layer the bot uses: a button is pressed while held (so the HUD's fire button and
// look area act as under a finger) and clicked when let go over it, a toggle flips, a slider follows
// the pointer. Put down over no widget it fires: "Fire1" is held until it is let go. The right
// button holds "Fire2" (the turn). The pointer is the frame's mouse position on the virtual screen.
class MouseInput : public InputSource {
 public:
  // What the left button does when put down at a window point.
  enum class Press {
    // Off the virtual screen (a letterbox bar): nothing.
    nothing,
    // A widget is there and takes it.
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
  void fill(InputFrame& frame, std::int64_t frame_index) override;

  bool firing() const { return firing_; }
  bool turning() const { return turning_; }

 private:
  void press_left(World& world, const ScreenMapping& mapping, Vec2 window_point);
  void release_left(World& world, const ScreenMapping& mapping, Vec2 window_point);
  // Ends what the left button's press began; the button it held, released, or null.
  UiButton* let_go();
  static void drag(UiSlider& slider, Vec2 virtual_point);

  // The pointer on the virtual screen, from the top-left.
  Vec2 pointer_{0.0f, 0.0f};
  bool firing_ = false;
  bool turning_ = false;
  Ref<UiButton> held_button_;
  Ref<UiSlider> dragged_slider_;
};

}  // namespace engine
