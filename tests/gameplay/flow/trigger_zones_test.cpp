// The level's trigger volumes (finish, hazard, restart) react to the player's tag alone; the zone's
// hand-over to mission play acts only in a zone opened by itself.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/flow/game_controller_levels.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class TriggerZones : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
    GameModel::ResetPlayState();
    GameModel::FinishReached.Subscribe(this, "count", [this] { ++finishes; });
  }
  void TearDown() override {
    GameModel::FinishReached.Unsubscribe(this, "count");
    PlaySceneFixture::TearDown();
  }

  // The empty scene with a marker (gone once the scene restarts) and the volumes `json` lists.
  void LoadVolumes(const std::string& json) {
    world().load_scene("Game");
    world().tick();
    ASSERT_TRUE(
        world().load_objects(R"({"objects": [{"name": "Marker"}, )" + json + "]}", "trigger volumes"));
    world().tick();
  }

  // A box of `tag` into the middle of the volumes at the origin, then `frames` frames.
  void Enter(const std::string& tag, int frames) {
    ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Visitor", "tag": ")" + tag +
                                         R"(", "position": [0, 1, 0],
        "components": [{"type": "BoxCollider", "size": [0.6, 1.8, 0.6]}]}]})",
                                     "visitor"));
    world().run_frames(frames);
  }

  bool Restarted() { return world().find_object("Marker") == nullptr; }

  static std::string Volume(const char* component, float x = 0.0f) {
    return R"({"name": ")" + std::string(component) + R"(", "layer": 2, "position": [)" + std::to_string(x) +
           R"(, 1, 0], "components": [{"type": "BoxCollider", "size": [4, 2, 4], "is_trigger": true}, {"type": ")" +
           component + R"("}]})";
  }

  int finishes = 0;
};

TEST_F(TriggerZones, OnlyAColliderTaggedExactlyPlayerSetsThemOff) {
  struct Case {
    const char* tag;
    bool reacts;
  };
  const Case cases[] = {{"Player", true}, {"player", false}, {"Enemy", false}, {"Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    for (const char* component : {"GameFinishTrigger", "GameHealthDecreaseTrigger", "GameRestartTrigger"}) {
      SCOPED_TRACE(component);
      finishes = 0;
      GameModel::ResetPlayState();
      LoadVolumes(Volume(component));
      Enter(c.tag, 3);
      const std::string kind = component;
      const bool reacted = kind == "GameFinishTrigger"           ? finishes > 0
                           : kind == "GameHealthDecreaseTrigger" ? GameModel::PlayerHealth() < 1.0f
                                                                 : Restarted();
      EXPECT_EQ(reacted, c.reacts);
      if (kind == "GameFinishTrigger") {
        EXPECT_EQ(finishes, c.reacts ? 1 : 0);
      }
    }
  }
}

TEST_F(TriggerZones, ARagdollFallingThroughChangesNothing) {
  LoadVolumes(Volume("GameFinishTrigger") + ", " + Volume("GameHealthDecreaseTrigger") + ", " +
              Volume("GameRestartTrigger"));
  ASSERT_NE(world().instantiate("Game/Ragdoll", engine::Vec3{0.0f, 0.5f, 0.0f}, engine::quat_identity),
            nullptr);
  world().run_frames(30);
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
  EXPECT_FALSE(Restarted());
}

// Each physics step inside costs one step's worth of seconds; two overlapping volumes each take theirs.
TEST_F(TriggerZones, OverlappingHazardsEachDealTheirDamage) {
  constexpr int kFrames = 30;
  float one = 0.0f;
  for (const int hazards : {1, 2}) {
    SCOPED_TRACE(hazards);
    GameModel::ResetPlayState();
    LoadVolumes(hazards == 1 ? Volume("GameHealthDecreaseTrigger")
                             : Volume("GameHealthDecreaseTrigger", -0.5f) + ", " +
                                   Volume("GameHealthDecreaseTrigger", 0.5f));
    const double before = world().time().time();
    Enter("Player", kFrames);
    const float lost = 1.0f - GameModel::PlayerHealth();
    const auto seconds = static_cast<float>(world().time().time() - before);
    if (hazards == 1) {
      one = lost;
      // About one health per second, plus the step of the entry.
      EXPECT_NEAR(lost, seconds, 2.0f * world().time().fixed_delta());
    } else {
      // The frames may hold one physics step more or less than before.
      EXPECT_NEAR(lost, 2.0f * one, 2.5f * world().time().fixed_delta());
    }
  }
}

TEST_F(TriggerZones, AZoneOpenedByItselfHandsOverToMissionPlay) {
  GameModel::LevelIndex = 7;
  world().load_scene("Zone2");
  world().run_frames(2);
  EXPECT_EQ(world().active_scene_name(), "Survival");
  EXPECT_EQ(GameModel::LevelIndex, 1);
}

TEST_F(TriggerZones, AZoneBesideAPlayControllerStays) {
  GameModel::LevelIndex = 7;
  LoadPlay("GameLevels", 2);
  world().run_frames(2);
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
  EXPECT_TRUE(world().is_scene_loaded("Zone2"));
  EXPECT_EQ(GameModel::LevelIndex, 7);
  ASSERT_NE(world().find_first<GameControllerLevels>(), nullptr);
  EXPECT_TRUE(world().find_first<GameControllerLevels>()->IsPlaying());
}

}  // namespace
}  // namespace fivezones::testing
