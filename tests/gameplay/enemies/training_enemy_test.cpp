// The training dummy of the shipped "Arena": asleep and out of the aim's reach until something walks
// into its square, then shootable, broken past 0.2 damage without counting anything.
#include "gameplay/enemies/training_enemy.h"

#include <gtest/gtest.h>

#include "gameplay/enemies/training_enemy_activate_trigger.h"
#include "gameplay/player/auto_aim.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// The dummy stands at (-18, 0, -18); its square reaches 5 m each way from it.
const engine::Vec3 kDummyAt{-18, 0, -18};

// Loads the scene anew for each test and looks up its dummy, hit box and player, which the tests
// then move by hand. The pointers are raw and do not follow what happens to the objects: when the
// dummy breaks, its TrainingEnemy component goes while the object stays, so from then on only
// `dummy_object` may be used to look at it.
class ArenaDummy : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameModel::ResetPlayState();
    GameModel::EnemyKilled.Subscribe(this, "killed", [this] { ++killed_events; });
    world().load_scene("Arena");
    world().run_frames(2);
    dummy_object = world().find_object("TrainingDummy");
    ASSERT_NE(dummy_object, nullptr);
    dummy = dummy_object->get_component<TrainingEnemy>();
    ASSERT_NE(dummy, nullptr);
    hit_box = dummy_object->find_child("HitBox")->get_component<engine::BoxCollider>();
    ASSERT_NE(hit_box, nullptr);
    player = GameModel::Player.get();
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be gone before the fixture is.
    GameModel::EnemyKilled.Unsubscribe(this, "killed");
    GameFixture::TearDown();
  }

  // The player stands `metres` south of the dummy (north of it in the yard), facing it.
  void StandBefore(float metres) {
    // The distance is added to z, so 3 m puts the player at (-18, 0, -15), inside the 5 m square,
    // and 10 m puts it at z = -8, outside.
    player->transform().set_position(kDummyAt + engine::Vec3{0, 0, metres});
    player->transform().look_at(kDummyAt);
  }
  EnemyBase* Aimed() { return AutoAim::FindAimedEnemy(world(), player->transform()); }
  // Goes through `dummy_object`, so it also works after the dummy has broken and its component is
  // gone.
  const std::string& State() { return dummy_object->get_component<engine::Animator>()->current_state(); }
  // True only when both parts are off. Its negation would accept a half-woken dummy, so the tests
  // for waking check each part by itself.
  bool Asleep() { return !dummy->enabled() && !hit_box->enabled(); }

  engine::SceneObject* dummy_object = nullptr;
  TrainingEnemy* dummy = nullptr;
  engine::BoxCollider* hit_box = nullptr;
  StickmanController* player = nullptr;
  int killed_events = 0;
};

TEST_F(ArenaDummy, AsleepItCannotBeAimedAtThePlayerWalkingInWakesItAndItBreaksPastAFifth) {
  StandBefore(10.0f);
  world().run_frames(3);
  EXPECT_TRUE(Asleep());
  EXPECT_EQ(Aimed(), nullptr);

  StandBefore(3.0f);
  world().run_frames(3);
  EXPECT_TRUE(dummy->enabled());
  EXPECT_TRUE(hit_box->enabled());
  EXPECT_EQ(State(), "Start");
  EXPECT_EQ(world().find_object("TrainingDummyTrigger"), nullptr);
  ASSERT_EQ(Aimed(), dummy);

  // 0.2 in all leaves it standing at 0; any more breaks it.
  AutoAim::FireTick(world(), player->transform(), 0.2f);
  EXPECT_FLOAT_EQ(dummy->Health(), 0.0f);
  world().tick();
  EXPECT_NE(dummy_object->get_component<TrainingEnemy>(), nullptr);
  AutoAim::FireTick(world(), player->transform(), 0.01f);
  world().tick();
  // Breaking removes only the component. The object stays in the scene to show its "Death" state,
  // with the hit box off so that it cannot be aimed at any more.
  EXPECT_EQ(dummy_object->get_component<TrainingEnemy>(), nullptr);
  EXPECT_FALSE(dummy_object->is_destroyed());
  EXPECT_EQ(State(), "Death");
  EXPECT_FALSE(hit_box->enabled());
  EXPECT_EQ(Aimed(), nullptr);
  // A training target counts for nothing.
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  EXPECT_EQ(killed_events, 0);
  // A missing list and an empty one both mean that the dummy was never entered as an enemy.
  EXPECT_TRUE(!GameModel::Enemies || GameModel::Enemies->empty());
}

TEST_F(ArenaDummy, TwoLooseCratesWakeItWithoutThePlayer) {
  // At 10 m the player stays outside the square, so the waking below can only come from the
  // crates.
  StandBefore(10.0f);
  world().run_frames(3);
  ASSERT_TRUE(Asleep());
  // Both crates lie 2 m from the dummy along each axis, well inside the square, so the trigger may
  // meet them in the same frame. It must still wake the dummy and go away.
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "CrateA", "position": [-20, 0.6, -20],
       "components": [{"type": "Rigidbody", "mass": 5}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
      {"name": "CrateB", "position": [-16, 0.6, -20],
       "components": [{"type": "Rigidbody", "mass": 5}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]})",
                                   "crates"));
  world().run_frames(3);
  EXPECT_TRUE(dummy->enabled());
  EXPECT_TRUE(hit_box->enabled());
  EXPECT_EQ(State(), "Start");
  EXPECT_EQ(world().find_object("TrainingDummyTrigger"), nullptr);
}

TEST_F(ArenaDummy, ATriggerWithNothingWiredStillTakesTheFirstContactAndGoes) {
  // The box reaches from y = 0.1 to 2.1, just clear of y = 0, and is 18 m from the dummy along x,
  // outside the dummy's own square.
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "BareTrigger", "layer": 2, "position": [0, 1.1, -24],
       "components": [{"type": "BoxCollider", "size": [2, 2, 2], "is_trigger": true},
                      {"type": "TrainingEnemyActivateTrigger"}]}]})",
                                   "bare trigger"));
  world().run_frames(2);
  // It is still there while nothing touches it, so its disappearance later is the crate's doing.
  ASSERT_NE(world().find_object("BareTrigger"), nullptr);
  // The crate spans y = 0.35 to 0.85 at the trigger's centre, so it overlaps the trigger from its
  // first frame and does not have to fall in.
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "Crate", "position": [0, 0.6, -24],
       "components": [{"type": "Rigidbody", "mass": 5}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]})",
                                   "crate"));
  world().run_frames(3);
  EXPECT_EQ(world().find_object("BareTrigger"), nullptr);
  // With nothing wired to it, this trigger must not wake the dummy elsewhere in the scene.
  EXPECT_TRUE(Asleep());
}

}  // namespace
}  // namespace fivezones::testing
