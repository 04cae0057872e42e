#include "window_runner.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

#include "editor/editor_keys.h"
#include "input_script.h"
#include "platform/core/world.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"
#include "platform/window/screen_mapping.h"
#include "platform/window/screenshot_writer.h"
#include "platform/window/window_input.h"
#include "play_world.h"
#include "trace/trace_key.h"

namespace fivezones {

namespace {

// Half the virtual screen, the same shape.
constexpr int window_width = 960;
constexpr int window_height = 540;
constexpr auto frame_period = std::chrono::microseconds(16667);

}  // namespace

int WindowRunner::run(std::ostream& out) {
  PlayWorld play(options_);
  engine::World& world = play.world();
  std::string first;
  if (const int code = play.choose_first_scene("", out, first); code != 0) return code;

  InputScript script;
  if (!options_.input_file.empty() && !script.load(options_.input_file, out)) return 1;

  engine::DisplayWindow window;
  if (!window.open("fivezones", window_width, window_height)) {
    out << "fivezones: " << window.error() << "\n";
    return 1;
  }
  engine::FrameRenderer renderer;
  if (!renderer.init()) {
    out << "fivezones: cannot draw: " << renderer.error() << "\n";
    return 1;
  }
  out << "fivezones: playing in a window from scene \"" << first << "\" (seed " << options_.seed << ")"
      << (window.vsync() ? "" : ", the display offers no vsync") << "\n";
  engine::WindowInput input;
  engine::ScreenshotWriter screenshots;
  world.set_input_source(&input);
  world.load_scene(first);
  trace::TraceKey trace_key(world, options_);

  std::int64_t frame = 0;
  auto& app = world.services().application();
  // The game runs in real time: one frame of 1/60 s per period, whether or not the display waits
  // for its vertical blank.
  auto next = std::chrono::steady_clock::now();
  while ((options_.frames == 0 || frame < options_.frames) && !app.quit_requested()) {
    // The UI is drawn stretched over the whole window; the pointer is read the same way.
    const engine::ScreenMapping mapping(window.window_width(), window.window_height());
    // A script's events arrive through the window's queue, as the person's own do.
    // The index is the one the coming frame samples input with, as a scripted source is asked.
    script.push(window, mapping, world.time().frame_count() + 1);
    if (!window.poll()) break;
    input.take(world, window, mapping);
    world.tick();
    input.after_frame(world, window, mapping);
    if (options_.editor) EditorKeys::after_frame(world);
    trace_key.after_frame(window.held_keys(), out);
    ++frame;
    renderer.draw(engine::FrameContents::gather(world, input.hovered(world)), window.width(),
                  window.height());
    screenshots.write_pending(window.width(), window.height());
    window.present();
    next += frame_period;
    std::this_thread::sleep_until(next);
    // After a stall (a slow load) the clock starts again instead of running frames back to back.
    if (const auto now = std::chrono::steady_clock::now(); now > next + frame_period) next = now;
  }
  world.set_input_source(nullptr);
  trace_key.finish(out);
  out << "fivezones: ran " << frame << " frames in the window, scene \"" << world.active_scene_name() << "\"";
  if (world.content_error_count() > 0) out << ", " << world.content_error_count() << " content errors";
  out << "\n";
  return world.content_error_count() > 0 ? 1 : 0;
}

}  // namespace fivezones
