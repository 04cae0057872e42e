#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/world.h"

namespace engine {
class AnalyticsStandIn;
}

namespace fivezones::testing {

// A test case over the game's real content: each case starts from a fresh process state with a new
// world (in-memory settings store, recording stand-in services) that has the game components
// registered and is bound as the GameWorld; the binding is dropped when the case ends.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::World& world() { return *world_; }
  engine::SettingsStore& store() { return world_->settings(); }
  // The analytics stand-in the world starts with.
  engine::AnalyticsStandIn& analytics();
  // Analytics events sent so far whose name is exactly `name`, whatever the overload.
  int EventsNamed(const std::string& name);

  std::unique_ptr<engine::World> world_;
};

}  // namespace fivezones::testing
