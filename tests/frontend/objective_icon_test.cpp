#include "frontend/objective_icon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/game_model.h"
#include "model/objective_type.h"
#include "objective_fixture.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_label.h"

namespace fivezones {
namespace {

constexpr const char* kCounter = "Game/ObjectiveIcon/Count";

// The mission HUD of the content, placed for a mission, with its first frame run.
class ObjectiveIconTest : public testing::ObjectiveFixture {
 protected:
  void PlaceHud(const Mission* mission) {
    if (hud) world().destroy(hud);
    GameModel::CurrentMission = mission;
    hud = world().instantiate("UI/MissionHud", {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(hud, nullptr);
    world().tick();
  }
  // The counter's text after one more frame.
  std::string Text() {
    world().tick();
    return hud->find_child(kCounter)->get_component<engine::UiLabel>()->text();
  }

  engine::SceneObject* hud = nullptr;
};

TEST_F(ObjectiveIconTest, ShowsProgressAgainstTheTarget) {
  const struct {
    const char* mission;
    int melee_kills, gun_kills;
    float seconds, gold;
    const char* text;
  } cases[] = {
      {"0_3", 7, 4, 0.0f, 0.0f, "7/20"},    // other kinds' kills do not move it
      {"0_3", 21, 0, 0.0f, 0.0f, "21/20"},  // no clamping at the target
      {"0_5", 0, 0, 0.0f, 0.0f, "0/45"},
      {"0_5", 0, 0, 12.6f, 0.0f, "13/45"},  // nearest whole second
      {"0_5", 0, 0, 12.4f, 0.0f, "12/45"},
      {"1_3", 0, 0, 0.0f, 1.34f, "1.3/4.5"},
      {"1_3", 0, 0, 0.0f, 1.36f, "1.4/4.5"},  // rounded, not cut
      {"1_3", 0, 0, 0.0f, 0.0f, "0.0/4.5"},
      {"2_4", 0, 0, 0.0f, 0.0f, "0.0/5"},  // a whole target amount shows no point
      {"0_1", 0, 0, 0.0f, 2.1f, "2.1/2.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    GameModel::ResetPlayState();
    PlaceHud(MissionById(c.mission));
    GameModel::KillsByEnemyType[EnemyType::Melee] = c.melee_kills;
    GameModel::KillsByEnemyType[EnemyType::Gun] = c.gun_kills;
    GameModel::TimeSurvived = c.seconds;
    GameModel::GoldCollected = c.gold;
    EXPECT_EQ(Text(), c.text);
  }
}

// Every counter of the play state holds a number of its own, so each objective type shows which
// counter it reads.
TEST_F(ObjectiveIconTest, EachObjectiveTypeReadsItsOwnCounter) {
  const struct {
    const char* mission;
    ObjectiveType type;
    const char* text;
  } cases[] = {
      {"0_0", ObjectiveType::KillEnemyStickmenMelee, "2/5"},
      {"1_1", ObjectiveType::KillEnemyStickmenGun, "1/3"},
      {"1_0", ObjectiveType::KillEnemyStickmenZombie, "3/9"},
      {"0_1", ObjectiveType::CollectGold, "10.0/2.1"},
      {"0_2", ObjectiveType::SaveKittens, "7/3"},
      {"0_4", ObjectiveType::EatFood, "8/5"},
      {"0_5", ObjectiveType::SurviveForTime, "9/45"},
      {"2_0", ObjectiveType::SaveHamsters, "7/5"},
      {"1_2", ObjectiveType::SavePenguins, "7/4"},
      {"2_1", ObjectiveType::KillEnemyStickmenMeleeSword, "4/40"},
      {"2_3", ObjectiveType::KillEnemyStickmenMeleeKnight, "5/7"},
      {"3_0", ObjectiveType::KillAlien, "6/15"},
      {"3_4", ObjectiveType::SaveAlienKittens, "7/6"},
  };
  std::set<ObjectiveType> covered;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    const Mission* mission = MissionById(c.mission);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->Objective.Type(), c.type);
    covered.insert(c.type);
    PlaceHud(mission);
    GameModel::KillsByEnemyType = {{EnemyType::Gun, 1},         {EnemyType::Melee, 2},
                                   {EnemyType::Zombie, 3},      {EnemyType::MeleeSword, 4},
                                   {EnemyType::MeleeKnight, 5}, {EnemyType::Alien, 6}};
    GameModel::AnimalsSaved = 7;
    GameModel::FoodEaten = 8;
    GameModel::TimeSurvived = 9.4f;
    GameModel::GoldCollected = 10.0f;
    EXPECT_EQ(Text(), c.text);
  }
  EXPECT_EQ(covered.size(), std::size(kAllObjectiveTypes));
}

TEST_F(ObjectiveIconTest, FollowsTheCountEveryFrame) {
  PlaceHud(MissionById("0_4"));
  EXPECT_EQ(Text(), "0/5");
  GameModel::FoodEaten = 1;
  EXPECT_EQ(Text(), "1/5");
  GameModel::FoodEaten = 6;
  EXPECT_EQ(Text(), "6/5");
}

// The refresh is chosen once, at the start: a mission chosen later is not picked up, and without one
// the counter keeps the text the content gives it.
TEST_F(ObjectiveIconTest, WithoutAMissionAtTheStartTheTextStays) {
  engine::LogCapture log;
  PlaceHud(nullptr);
  EXPECT_TRUE(log.contains("ObjectiveIcon on 'MissionHud/Game/ObjectiveIcon': no current mission"))
      << log.text();
  GameModel::CurrentMission = MissionById("0_0");
  GameModel::KillsByEnemyType[EnemyType::Melee] = 3;
  EXPECT_EQ(Text(), "0/0");
}

// The counter stands in the shipped mission play scene, inside its HUD.
TEST_F(ObjectiveIconTest, CountsInTheMissionPlayScene) {
  GameModel::CurrentMission = MissionById("0_3");
  world().load_scene("Survival");
  world().run_frames(2);
  engine::SceneObject* scene_hud = world().find_object("MissionHud");
  ASSERT_NE(scene_hud, nullptr);
  GameModel::KillsByEnemyType[EnemyType::Melee] = 7;
  world().tick();
  EXPECT_EQ(scene_hud->find_child(kCounter)->get_component<engine::UiLabel>()->text(), "7/20");
}

}  // namespace
}  // namespace fivezones
