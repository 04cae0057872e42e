/*
 * Runs one load step and a few frames in a newly made game world, then checks that counted content
 * errors were also reported under the fuzzed file's name. The log capture opens before the world
 * is made, so it covers the whole run.
 */
#include "fuzz_play.h"

#include <cstdio>
#include <cstdlib>

#include "fuzz_content.h"
#include "game/game_components.h"
#include "game/process_state.h"
#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace fivezones::fuzz {

namespace {

// Enough for a load requested at the end of one frame to build, start and update.
constexpr int frames_after_load = 4;

}  // namespace

void PlayAfter(const std::function<void(engine::World&)>& load, const std::string& file) {
  engine::LogCapture log;
  ResetProcessStateForTests();
  engine::WorldConfig config;
  config.content_dir = FuzzContent::instance().root();
  auto world = engine::make_world(std::move(config));
  RegisterGameComponents(world->registry());
  GameWorld::Bind(world.get());
  load(*world);
  for (int frame = 0; frame < frames_after_load; ++frame)
    world->tick();
  // Read while the world still exists; one matching message is enough, however many errors were
  // counted.
  const bool unexplained = world->content_error_count() > 0 && !log.contains("content error in " + file);
  // Unbound first, so the game's world pointer never refers to a destroyed world.
  GameWorld::Bind(nullptr);
  world.reset();
  if (unexplained) {
    std::fprintf(stderr, "a content error was counted with no message naming %s:\n%s\n", file.c_str(),
                 log.text().c_str());
    std::abort();
  }
}

}  // namespace fivezones::fuzz
