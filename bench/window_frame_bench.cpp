// Cost of drawing one frame of play into a window: reading the render and UI state, drawing it, and
// waiting for the drawing to finish (a pixel read back). The game's own frame is not counted. Two
// plays: level 1 of "GameLevels", and a mission of Sticktown with 30 enemies of every kind around the
// player. Run it under a display, e.g. `xvfb-run -a build/release/bench/window_frame_bench` for
// Mesa's software OpenGL; without one it says so and measures nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "game_bench_world.h"
#include "model/enemy_type.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"

namespace {

using fivezones::EnemyType;
using fivezones::GameModel;

constexpr std::array kKinds = {EnemyType::Gun,        EnemyType::Melee,       EnemyType::Zombie,
                               EnemyType::MeleeSword, EnemyType::MeleeKnight, EnemyType::Alien};
constexpr int kCrowd = 30;

// Mission 1 of Sticktown in play, its first frames run.
std::unique_ptr<engine::World> MakeMissionWorld() {
  std::unique_ptr<engine::World> world = bench::MakeGameWorld();
  fivezones::MissionDatabase::Init();
  GameModel::CurrentMission = fivezones::MissionDatabase::GetMission(0, 0);
  GameModel::ResetPlayState();
  GameModel::SetLastPlayedZone(0);
  world->load_scene("Survival");
  world->run_frames(30);
  return world;
}

// Keeps `crowd` enemies of every kind on a ring 8 to 40 m round the player, and the player alive.
void TopUpCrowd(std::vector<engine::Ref<engine::SceneObject>>& crowd, std::size_t& next) {
  std::erase_if(crowd, [](const engine::Ref<engine::SceneObject>& enemy) { return enemy.empty(); });
  const fivezones::StickmanController* player = GameModel::Player.get();
  const engine::Vec3 centre = player ? player->transform().position() : engine::Vec3(0.0f);
  while (static_cast<int>(crowd.size()) < kCrowd) {
    const float a = static_cast<float>(next) * 2.39996f;
    const float r = 8.0f + static_cast<float>(next % 9) * 4.0f;
    crowd.emplace_back(fivezones::SpawnFactory::SpawnEnemy(
        centre + engine::Vec3{std::sin(a) * r, 0.0f, std::cos(a) * r}, kKinds[next % kKinds.size()]));
    ++next;
  }
  GameModel::HealPlayer(1.0f);
}

// Draws `world` each iteration, the game's own frame (and `between`) untimed.
template <typename Between>
void DrawFrames(benchmark::State& state, engine::World& world, Between between) {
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
  std::size_t shapes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.poll();
    between();
    world.tick();
    state.ResumeTiming();
    const engine::FrameContents frame = engine::FrameContents::gather(world);
    shapes = frame.shapes.size();
    renderer.draw(frame, window.width(), window.height());
    benchmark::DoNotOptimize(renderer.read_pixel(0, 0, window.height()));
    window.present();
  }
  state.counters["shapes"] = static_cast<double>(shapes);
}

void BM_WindowFrame(benchmark::State& state) {
  std::unique_ptr<engine::World> world = bench::MakeLevelsWorld(0, 1.0f / 60.0f);
  DrawFrames(state, *world, [] {});
  fivezones::GameWorld::Bind(nullptr);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

void BM_WindowMissionFrame(benchmark::State& state) {
  std::unique_ptr<engine::World> world = MakeMissionWorld();
  std::vector<engine::Ref<engine::SceneObject>> crowd;
  std::size_t next = 0;
  DrawFrames(state, *world, [&] { TopUpCrowd(crowd, next); });
  state.counters["enemies"] = static_cast<double>(bench::LiveEnemies());
  fivezones::GameWorld::Bind(nullptr);
}
BENCHMARK(BM_WindowMissionFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
