// Cost of drawing one frame of a level in play into a window: reading the render and UI state,
// drawing it, and waiting for the drawing to finish (a pixel read back). The game's own frame is not
// counted. Run it under a display, e.g. `xvfb-run -a build/release/bench/window_frame_bench` for
// Mesa's software OpenGL; without one it says so and measures nothing.
#include <benchmark/benchmark.h>

#include "game_bench_world.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"

namespace {

void BM_WindowFrame(benchmark::State& state) {
  engine::DisplayWindow window;
  if (!window.open("fivezones bench", 960, 540, false)) {
    state.SkipWithError(("no window: " + window.error()).c_str());
    return;
  }
  engine::FrameRenderer renderer;
  if (!renderer.init()) {
    state.SkipWithError(renderer.error().c_str());
    return;
  }
  std::unique_ptr<engine::World> world = bench::MakeLevelsWorld(0, 1.0f / 60.0f);
  std::size_t shapes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.poll();
    world->tick();
    state.ResumeTiming();
    const engine::FrameContents frame = engine::FrameContents::gather(*world);
    shapes = frame.shapes.size();
    renderer.draw(frame, window.width(), window.height());
    benchmark::DoNotOptimize(renderer.read_pixel(0, 0, window.height()));
    window.present();
  }
  state.counters["shapes"] = static_cast<double>(shapes);
  fivezones::GameWorld::Bind(nullptr);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
