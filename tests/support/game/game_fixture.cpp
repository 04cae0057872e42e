/*
 * Prepares a world for the game's tests and reads back the analytics calls it recorded. SetUp
 * resets the process state before making and binding the world, and the accessors work only
 * between SetUp and TearDown.
 */
#include "support/game/game_fixture.h"

#include <cassert>

#include "game/game_components.h"
#include "game/process_state.h"
#include "model/game_world.h"
#include "platform/engine_components.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"

namespace fivezones::testing {

void GameFixture::SetUp() {
  ResetProcessStateForTests();
  world_ = engine::make_world();
  RegisterGameComponents(world_->registry());
  GameWorld::Bind(world_.get());
}

void GameFixture::TearDown() {
  // Unbound first, so that GameWorld is not left bound to a destroyed world.
  GameWorld::Bind(nullptr);
  world_.reset();
}

engine::AnalyticsStandIn& GameFixture::analytics() {
  engine::AnalyticsStandIn* stand_in = world_->services().analytics_stand_in();
  assert(stand_in && "the world's analytics service was replaced");
  return *stand_in;
}

int GameFixture::EventsNamed(const std::string& name) {
  int count = 0;
  for (const auto& call : analytics().call_log().calls()) {
    // The empty check guards args[0], which holds the event's name.
    if (call.method == "log_event" && !call.args.empty() && call.args[0] == name) ++count;
  }
  return count;
}

}  // namespace fivezones::testing
