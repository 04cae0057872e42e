/*
 * Runs an SDL window with its OpenGL context and turns SDL's event queue into per-frame input
 * state. open() starts the subsystems, the window and the context in that order, and close()
 * undoes whatever part of that was reached. Each poll() drains the queue through take(), which
 * updates keys, mouse and the list of controllers, and then reads the controllers' sticks and
 * buttons directly. The push methods only queue events, so their effect shows after the next
 * poll().
 */
#include "platform/window/display_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace engine {

namespace {

float axis_value(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / 32767.0f;
}

bool button_held(SDL_GameController* controller, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(controller, button) != 0;
}

// Sizes of a window that is not open are 1 x 1, never a division by zero.
glm::ivec2 drawable_size(SDL_Window* window) {
  glm::ivec2 size{1, 1};
  if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

glm::ivec2 window_size(SDL_Window* window) {
  glm::ivec2 size{1, 1};
  if (window) SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

}  // namespace

DisplayWindow::~DisplayWindow() {
  close();
}

bool DisplayWindow::open(const std::string& title, int width, int height, bool vsync) {
  // Lets an open window be opened anew: the old one and its context go first.
  close();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  sdl_started_ = true;
  // A game controller is a welcome extra: without the subsystem the keyboard and mouse still play.
  controllers_started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllers_started_) log::info("window: no game controllers: {}", SDL_GetError());
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    // Comes after the message is stored, as the SDL calls in close() could replace the error text.
    close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    close();
    return false;
  }
  // Not every display offers vsync; without it the frames simply run unpaced by the display.
  vsync_ = vsync && SDL_GL_SetSwapInterval(1) == 0;
  closed_ = false;
  return true;
}

// Takes things down in the reverse order of open(): controllers before their subsystem, context
// before window, window before video. Each step checks its own pointer or flag and resets it, so
// this works after a half-finished open() and when called twice.
void DisplayWindow::close() {
  for (const int id : controllers_)
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  controllers_.clear();
  gamepads_.clear();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (controllers_started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllers_started_ = false;
  // SDL counts the starts of a subsystem, so this gives back only the start made by open().
  if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  sdl_started_ = false;
}

bool DisplayWindow::poll() {
  if (!window_) return false;
  // Clicks and wheel turns belong to one poll, and take() adds to them, so they are emptied before
  // the queue is read. The pointer position and the keys that are down carry over.
  mouse_events_.clear();
  wheel_ = {0.0f, 0.0f};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0)
    take(event);
  // Keys down now, and every key pressed since the poll before, count as held for this frame.
  held_keys_ = down_keys_;
  held_keys_.insert(pressed_keys_.begin(), pressed_keys_.end());
  // Emptied only after the merge, so a tap lasts one poll: "A" pressed and released in between is
  // gone from `down_keys_` but still here, is held now, and is no longer held at the next poll.
  pressed_keys_.clear();
  // After the event loop, so that controllers added or removed in this poll are already accounted
  // for.
  read_gamepads();
  return !closed_;
}

void DisplayWindow::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Only noted here: the rest of the queue is still taken, and the window stays until close().
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      // Repeats are left out; otherwise a key held down would count as newly pressed again and
      // again.
      if (event.key.repeat == 0) {
        // A scancode names the key's place on the keyboard, whatever the layout. Keys without a
        // name are not followed.
        const std::string name = SDL_GetScancodeName(event.key.keysym.scancode);
        if (!name.empty()) {
          down_keys_.insert(name);
          pressed_keys_.insert(name);
        }
      }
      break;
    case SDL_KEYUP:
      // `pressed_keys_` keeps the name, which is how a quick tap survives its own release.
      down_keys_.erase(std::string(SDL_GetScancodeName(event.key.keysym.scancode)));
      break;
    case SDL_MOUSEMOTION:
      mouse_position_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Taken from the button event itself, so a click lands in the right place even with no
      // motion event before it. Other buttons update the position too but are not recorded.
      mouse_position_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
      const auto button =
          event.button.button == SDL_BUTTON_LEFT ? MouseEvent::Button::left : MouseEvent::Button::right;
      mouse_events_.push_back({button, event.type == SDL_MOUSEBUTTONDOWN, mouse_position_});
      break;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel (natural scrolling) reports its turns the other way round.
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Summed, as several wheel events may arrive between two polls.
      wheel_ += Vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * sign;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id in the removal event below; the two
      // numbers are not interchangeable.
      add_gamepad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      remove_gamepad(event.cdevice.which);
      break;
    default:
      break;
  }
}

void DisplayWindow::add_gamepad(int device_index) {
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) {
    log::warn("window: cannot open game controller {}: {}", device_index, SDL_GetError());
    return;
  }
  // The instance id stays with a controller while it is connected, whereas device indices can
  // shift as others come and go.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // A controller present at start-up may be announced twice; it is opened once.
  if (std::find(controllers_.begin(), controllers_.end(), id) != controllers_.end()) {
    // SDL counts the opens of a controller, so this undoes the second one and leaves the first in
    // use.
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_.push_back(id);
  const char* name = SDL_GameControllerName(controller);
  log::info("window: game controller '{}' plugged in", name ? name : "");
}

void DisplayWindow::remove_gamepad(int instance_id) {
  const auto found = std::find(controllers_.begin(), controllers_.end(), instance_id);
  if (found == controllers_.end()) return;
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance_id);
  const char* name = controller ? SDL_GameControllerName(controller) : nullptr;
  // Logged before the close, since the name belongs to the open controller.
  log::info("window: game controller '{}' unplugged", name ? name : "");
  if (controller) SDL_GameControllerClose(controller);
  controllers_.erase(found);
}

void DisplayWindow::read_gamepads() {
  gamepads_.clear();
  for (const int id : controllers_) {
    SDL_GameController* c = SDL_GameControllerFromInstanceID(id);
    // A controller SDL no longer finds is skipped, so a place in `gamepads_` need not match the
    // one in `controllers_`.
    if (!c) continue;
    GamepadState pad;
    const char* name = SDL_GameControllerName(c);
    pad.name = name ? name : "";
    // The device's y grows towards the player; the state's grows away from them.
    pad.left_stick = {axis_value(c, SDL_CONTROLLER_AXIS_LEFTX), -axis_value(c, SDL_CONTROLLER_AXIS_LEFTY)};
    pad.right_trigger = axis_value(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    pad.a = button_held(c, SDL_CONTROLLER_BUTTON_A);
    pad.b = button_held(c, SDL_CONTROLLER_BUTTON_B);
    pad.x = button_held(c, SDL_CONTROLLER_BUTTON_X);
    pad.left_shoulder = button_held(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    pad.start = button_held(c, SDL_CONTROLLER_BUTTON_START);
    pad.back = button_held(c, SDL_CONTROLLER_BUTTON_BACK);
    pad.dpad_up = button_held(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.dpad_down = button_held(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.dpad_left = button_held(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.dpad_right = button_held(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    gamepads_.push_back(std::move(pad));
  }
}

int DisplayWindow::width() const {
  return drawable_size(window_).x;
}

int DisplayWindow::height() const {
  return drawable_size(window_).y;
}

int DisplayWindow::window_width() const {
  return window_size(window_).x;
}

int DisplayWindow::window_height() const {
  return window_size(window_).y;
}

void DisplayWindow::present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

bool DisplayWindow::push_key(std::string_view name, bool down) {
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
  if (!window_ || code == SDL_SCANCODE_UNKNOWN) return false;
  // Zeroed, so `repeat` is 0 and take() counts the event as a fresh press.
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = SDL_GetWindowID(window_);
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = SDL_GetKeyFromScancode(code);
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // an error.
  return SDL_PushEvent(&event) == 1;
}

bool DisplayWindow::push_mouse_button(MouseEvent::Button button, Vec2 position, bool down) {
  if (!window_) return false;
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SDL_GetWindowID(window_);
  event.button.button = button == MouseEvent::Button::left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  // Mouse events carry whole units, so the point is rounded: 10.4 becomes 10 and 10.5 becomes 11.
  event.button.x = static_cast<int>(std::lround(position.x));
  event.button.y = static_cast<int>(std::lround(position.y));
  return SDL_PushEvent(&event) == 1;
}

bool DisplayWindow::push_mouse_motion(Vec2 position) {
  if (!window_) return false;
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(window_);
  event.motion.x = static_cast<int>(std::lround(position.x));
  event.motion.y = static_cast<int>(std::lround(position.y));
  return SDL_PushEvent(&event) == 1;
}

bool DisplayWindow::push_mouse_wheel(Vec2 turns) {
  if (!window_) return false;
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = SDL_GetWindowID(window_);
  // The normal direction keeps take() from turning the sign round.
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  // Rounded to whole notches: 0.4 of a turn arrives as 0.
  event.wheel.x = static_cast<int>(std::lround(turns.x));
  event.wheel.y = static_cast<int>(std::lround(turns.y));
  return SDL_PushEvent(&event) == 1;
}

}  // namespace engine
