#include "platform/window/keyboard_input.h"

namespace engine {

bool KeyboardInput::any_held(std::initializer_list<const char*> keys) const {
  for (const char* key : keys) {
    if (held_.contains(std::string_view(key))) return true;
  }
  return false;
}

std::string KeyboardInput::key_name(std::string_view window_name) {
  std::string name(window_name);
  std::erase(name, ' ');
  return name;
}

float KeyboardInput::axis(std::initializer_list<const char*> negative,
                          std::initializer_list<const char*> positive) const {
  return (any_held(positive) ? 1.0f : 0.0f) - (any_held(negative) ? 1.0f : 0.0f);
}

void KeyboardInput::fill(InputFrame& frame, std::int64_t /*frame_index*/) {
  // An axis at rest is left out, as a source with nothing to say leaves it.
  if (const float h = axis({"Left", "A"}, {"Right", "D"}); h != 0.0f) frame.axes["Horizontal"] = h;
  if (const float v = axis({"Down", "S"}, {"Up", "W"}); v != 0.0f) frame.axes["Vertical"] = v;
  if (any_held({"Left Shift", "Z"})) frame.buttons_held.insert("Fire1");
  if (any_held({"Left Ctrl", "X"})) frame.buttons_held.insert("Fire2");
  if (any_held({"Space"})) frame.buttons_held.insert("Jump");
  // Every key held also reaches the game by its own name, the way the game spells keys.
  for (const std::string& key : held_)
    frame.keys_held.insert(key_name(key));
}

}  // namespace engine
