#pragma once

#include <optional>
#include <string_view>

#include "platform/input/input_frame.h"
#include "platform/ui/screen_rect.h"

namespace engine {
class World;
}  // namespace engine

namespace fivezones::bot {

// The finger that turns the player by dragging across the HUD's look area, as a person aims on a
// phone: the player turns with the finger at once, by a set angle per screen width, with no turning
// speed to wait for. The finger goes down in the area's middle and is pressed on the frame after, so
// the press starts the drag from where the finger already is; near an edge it lifts and goes down in
// the middle again, which costs two frames without turning.
class LookDrag {
 public:
  // A drag across the whole screen's width turns the player this many degrees.
  static constexpr float degrees_per_screen_width = 400.0f;
  // The widget the finger holds.
  static constexpr std::string_view area_name = "LookArea";

  // What the hand does on one frame: before it, a press or release of the look area; during it, the
  // finger where it lies on the screen (none while lifted).
  struct Hand {
    bool press = false;
    bool release = false;
    std::optional<engine::RawTouch> finger;
  };

  // Where the area lies on a screen of that size (pixels); the finger stays within it.
  void set_area(const engine::ScreenRect& area, const engine::Vec2& screen);
  // Nothing held and no finger down: a new scene, whose buttons know nothing of the old finger.
  void reset();
  // The hand for a frame that turns the player `degrees` to the right. A turn that reaches past the
  // area's edge turns as far as the edge; the finger then goes back to the middle.
  const Hand& turn(float degrees);
  // Lifts the finger, releasing the area when it holds it.
  const Hand& lift();

  // Presses or releases the look area as this frame's hand says; false when the area refused.
  bool apply(engine::World& world) const;
  // Puts the finger on the frame's screen.
  void fill(engine::InputFrame& frame) const;

  bool held() const { return phase_ == Phase::dragging; }
  const Hand& hand() const { return hand_; }

 private:
  enum class Phase { lifted, touching, dragging };

  float pixels_per_degree() const { return screen_width_ / degrees_per_screen_width; }
  float middle() const { return (left_ + right_) * 0.5f; }
  const Hand& put_finger();

  // The reach of the finger across the area, pixels, and its height on the screen (from the bottom,
  // as touches are told).
  float left_ = 0.0f;
  float right_ = 0.0f;
  float y_ = 0.0f;
  float screen_width_ = 1.0f;
  Phase phase_ = Phase::lifted;
  float x_ = 0.0f;
  int finger_id_ = 0;
  Hand hand_;
};

}  // namespace fivezones::bot
