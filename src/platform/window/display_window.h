#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/window/gamepad_state.h"
#include "platform/window/mouse_event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// A window on the desktop with an OpenGL 3.3 core context, over SDL2. It reports what the person
// does at it between two polls (keys, mouse, game controllers plugged in or out) and whether they
// closed it; what is drawn in it is the frame renderer's.
//
// The keys, the mouse and the controllers' connections are followed through the window's events
// rather than read from the devices at the poll: a key tapped between two polls then still counts
// for one frame, and events put in the queue by a script arrive as the person's own do.
class DisplayWindow {
 public:
  DisplayWindow() = default;
  ~DisplayWindow();
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;

  // Opens the window and makes its context current; false with `error()` saying why (no display,
  // no OpenGL 3.3). With vsync the display paces the frames where it offers it.
  bool open(const std::string& title, int width, int height, bool vsync = true);
  const std::string& error() const { return error_; }
  bool is_open() const { return window_ != nullptr; }
  // Whether the display waits for its vertical blank at each frame shown.
  bool vsync() const { return vsync_; }

  // Takes the window's events; false once the person has closed it.
  bool poll();
  // Key names ("Left", "A", "Left Shift", "Escape", ...) held at the last poll, and those pressed
  // and let go again since the poll before.
  const std::set<std::string, std::less<>>& held_keys() const { return held_keys_; }
  // The pointer in window units (see `window_width`), from the top-left.
  Vec2 mouse_position() const { return mouse_position_; }
  // The mouse buttons' presses and releases since the poll before, in order.
  const std::vector<MouseEvent>& mouse_events() const { return mouse_events_; }
  // The mouse wheel's turns since the poll before, in notches: positive y away from the person (up),
  // positive x to the right.
  Vec2 mouse_wheel() const { return wheel_; }
  // The game controllers plugged in, as read at the last poll, in the order they came.
  const std::vector<GamepadState>& gamepads() const { return gamepads_; }

  // Drawable size in pixels.
  int width() const;
  int height() const;
  // The window's size in the units of mouse positions (smaller than the drawable on a dense display).
  int window_width() const;
  int window_height() const;
  // Shows the frame drawn since the last one.
  void present();

  // Puts a key press or release into the window's event queue, as the keyboard would: `name` as
  // `held_keys` spells it. False for a name no key has, or with no window.
  bool push_key(std::string_view name, bool down);
  // Puts a mouse button's press or release at a window point into the event queue.
  bool push_mouse_button(MouseEvent::Button button, Vec2 position, bool down);
  // Puts a move of the pointer to a window point into the event queue.
  bool push_mouse_motion(Vec2 position);
  // Puts a turn of the mouse wheel (notches, as `mouse_wheel` counts them) into the event queue.
  bool push_mouse_wheel(Vec2 turns);

 private:
  void close();
  void take(const SDL_Event& event);
  void add_gamepad(int device_index);
  void remove_gamepad(int instance_id);
  void read_gamepads();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_started_ = false;
  bool controllers_started_ = false;
  bool vsync_ = false;
  bool closed_ = false;
  std::string error_;
  // Keys down now, and keys pressed since the last poll (some perhaps let go again).
  std::set<std::string, std::less<>> down_keys_;
  std::set<std::string, std::less<>> pressed_keys_;
  std::set<std::string, std::less<>> held_keys_;
  Vec2 mouse_position_{0.0f, 0.0f};
  std::vector<MouseEvent> mouse_events_;
  Vec2 wheel_{0.0f, 0.0f};
  // The instance ids of the open controllers (their events carry them), in the order plugged in.
  std::vector<int> controllers_;
  std::vector<GamepadState> gamepads_;
};

}  // namespace engine
