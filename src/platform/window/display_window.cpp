#include "platform/window/display_window.h"

#include <SDL.h>

namespace engine {

DisplayWindow::~DisplayWindow() {
  close();
}

bool DisplayWindow::open(const std::string& title, int width, int height, bool vsync) {
  close();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  sdl_started_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    close();
    return false;
  }
  // Not every display offers vsync; without it the frames simply run unpaced.
  if (vsync) SDL_GL_SetSwapInterval(1);
  return true;
}

void DisplayWindow::close() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  sdl_started_ = false;
}

bool DisplayWindow::poll() {
  bool open = window_ != nullptr;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) open = false;
  }
  held_keys_.clear();
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int code = 0; code < count; ++code) {
    if (state[code] != 0) held_keys_.emplace(SDL_GetScancodeName(static_cast<SDL_Scancode>(code)));
  }
  return open;
}

int DisplayWindow::width() const {
  int w = 1;
  int h = 1;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DisplayWindow::height() const {
  int w = 1;
  int h = 1;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void DisplayWindow::present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
