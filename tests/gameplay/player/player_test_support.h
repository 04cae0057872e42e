#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "gameplay/player/stickman_controller.h"
#include "platform/anim/clip_animation.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {

// The content's player on the fixture's ground, driven by scripted input.
class PlayerTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    world().set_input_source(&input);
  }
  void TearDown() override {
    world().set_input_source(nullptr);
    PlayFixture::TearDown();
  }

  // Places "Game/Player" and lets it settle on the ground.
  StickmanController& SpawnPlayer(const engine::Vec3& position = {0.0f, 0.0f, 0.0f}) {
    engine::SceneObject& object = Place("Game/Player", position);
    world().run_frames(10);
    player = object.get_component<StickmanController>();
    EXPECT_NE(player, nullptr);
    return *player;
  }
  // The input frame index of the next tick.
  std::int64_t Next() const { return world_->time().frame_count() + 1; }
  // Degrees of turn to the right of +Z, -180..180.
  float Yaw() const {
    const engine::Vec3 forward = player->transform().forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }
  engine::ClipAnimation* Top() const { return player->_characterAnimationTop.get(); }
  engine::ClipAnimation* Legs() const { return player->_characterAnimationLegs.get(); }
  // The clip a layer plays; "" for none, "several" when more than one plays.
  static std::string Playing(engine::ClipAnimation* layer) {
    std::string found;
    for (std::size_t i = 0; i < layer->clip_count(); ++i) {
      if (layer->clip_at(i).enabled()) found = found.empty() ? layer->clip_at(i).name() : "several";
    }
    return found;
  }

  engine::ScriptedInput input;
  StickmanController* player = nullptr;
};

}  // namespace fivezones::testing
