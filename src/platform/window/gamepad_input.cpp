/*
 * Turns controller states into moves of the UI selection and into the frame's held axes, buttons
 * and keys. apply has to run before fill in a frame: it stores the pads fill reads and settles
 * whether A still counts as a jump. Presses are found by comparing the pads with those of the
 * previous apply.
 */
#include "platform/window/gamepad_input.h"

#include <algorithm>
#include <cmath>

#include "platform/window/selection_navigation.h"

namespace engine {

Vec2 GamepadInput::stick(Vec2 raw) {
  const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
  // Also keeps a centred stick from dividing by a length of 0. Past the zone, 0.6 becomes (0.6 -
  // 0.2) / 0.8 = 0.5.
  if (length <= dead_zone) return {0.0f, 0.0f};
  const float travel = (std::min(length, 1.0f) - dead_zone) / (1.0f - dead_zone);
  return raw * (travel / length);
}

bool GamepadInput::went_down(std::size_t index, bool GamepadState::*button) const {
  // Pads are matched by index; one with no predecessor counts as having had nothing held.
  const bool before = index < previous_.size() && previous_[index].*button;
  return pads_[index].*button && !before;
}

void GamepadInput::apply(World& world, std::vector<GamepadState> pads) {
  previous_ = std::move(pads_);
  pads_ = std::move(pads);
  bool a_held = false;
  for (std::size_t i = 0; i < pads_.size(); ++i) {
    // The virtual screen's y grows downwards.
    if (went_down(i, &GamepadState::dpad_up)) SelectionNavigation::move(world, {0.0f, -1.0f});
    if (went_down(i, &GamepadState::dpad_down)) SelectionNavigation::move(world, {0.0f, 1.0f});
    if (went_down(i, &GamepadState::dpad_left)) SelectionNavigation::move(world, {-1.0f, 0.0f});
    if (went_down(i, &GamepadState::dpad_right)) SelectionNavigation::move(world, {1.0f, 0.0f});
    if (went_down(i, &GamepadState::a) && SelectionNavigation::selected(world) != nullptr) {
      SelectionNavigation::submit(world);
      a_to_ui_ = true;
    }
    a_held = a_held || pads_[i].a;
  }
  // The flag is shared by all pads, so it clears only once none of them holds A.
  if (!a_held) a_to_ui_ = false;
}

void GamepadInput::fill(InputFrame& frame, std::int64_t /*frame_index*/) {
  Vec2 move{0.0f, 0.0f};
  for (const GamepadState& pad : pads_) {
    move += stick(pad.left_stick);
    if (pad.a && !a_to_ui_) frame.buttons_held.insert("Jump");
    if (pad.right_trigger > trigger_pull || pad.x) frame.buttons_held.insert("Fire1");
    if (pad.b || pad.left_shoulder) frame.buttons_held.insert("Fire2");
    if (pad.start || pad.back) frame.keys_held.insert("Escape");
    frame.controllers.push_back(pad.name);
  }
  // An axis at rest is left out, as a source with nothing to say leaves it.
  if (move.x != 0.0f) frame.axes["Horizontal"] = std::clamp(move.x, -1.0f, 1.0f);
  // Two sticks at 0.7 add up to 1.4, which is cut to 1.
  if (move.y != 0.0f) frame.axes["Vertical"] = std::clamp(move.y, -1.0f, 1.0f);
}

}  // namespace engine
