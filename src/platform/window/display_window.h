#pragma once

#include <set>
#include <string>

struct SDL_Window;

namespace engine {

// A window on the desktop with an OpenGL 3.3 core context, over SDL2. It reports the keys held and
// whether the person closed it; what is drawn in it is the frame renderer's.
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

  // Takes the window's events; false once the person has closed it.
  bool poll();
  // Key names ("Left", "A", "Left Shift", "Escape", ...) held at the last poll.
  const std::set<std::string, std::less<>>& held_keys() const { return held_keys_; }

  // Drawable size in pixels.
  int width() const;
  int height() const;
  // Shows the frame drawn since the last one.
  void present();

 private:
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_started_ = false;
  std::string error_;
  std::set<std::string, std::less<>> held_keys_;
};

}  // namespace engine
