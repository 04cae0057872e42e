/*
 * Checks that a spawned objective card fills its label and image from two static GameModel fields,
 * CurrentMission and SelectedMissionIcon. The tests set what they need of these before SpawnCard,
 * because the card has read them by the end of its first tick, and then read the ObjectiveText and
 * ObjectiveImage children back. SetObjective is the second way in and writes the same children
 * directly. The last test repeats the spawn with the Survival scene already loaded.
 */
#include "frontend/full_screen_objective_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "objective_fixture.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace fivezones {
namespace {

class FullScreenObjectiveUITest : public testing::ObjectiveFixture {
 protected:
  // The card spawned as the map and the missions-mode controller spawn it, with its first frame run.
  engine::SceneObject* SpawnCard() {
    engine::SceneObject* card = SpawnFactory::Spawn("FullScreenObjectiveUI", {100, 100, 100});
    // A fatal ASSERT_NE needs a void function, so a failed spawn is only recorded here and the
    // null goes back to the caller, which must assert before it uses the card.
    EXPECT_NE(card, nullptr);
    world().tick();
    return card;
  }
  static std::string Text(engine::SceneObject* card) {
    return card->find_child("ObjectiveText")->get_component<engine::UiLabel>()->text();
  }
  static std::string Icon(engine::SceneObject* card) {
    return card->find_child("ObjectiveImage")->get_component<engine::UiImage>()->sprite();
  }
};

TEST_F(FullScreenObjectiveUITest, ShowsThePressedIconAndTheObjectiveSentence) {
  const struct {
    const char* mission;
    const char* icon;
    // Compared character for character, so the double space in five of the rows counts, as does
    // the single one in the melee row.
    const char* text;
  } cases[] = {
      {"4_4", "ObjectiveIcons/SaveKittens", "Save  8 Kittens"},
      {"0_3", "ObjectiveIcons/KillEnemyStickmenMelee1", "Kill 20 Melee Stickmen"},
      {"1_3", "ObjectiveIcons/CollectGold", "Collect  4.5 KG of Gold"},
      {"2_4", "ObjectiveIcons/CollectGold", "Collect  5 KG of Gold"},
      {"0_5", "ObjectiveIcons/SurviveForTime", "Survive for  45 seconds"},
      {"3_6", "ObjectiveIcons/KillAlien1", "Kill  70 Aliens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    GameModel::CurrentMission = MissionById(c.mission);
    GameModel::SelectedMissionIcon = c.icon;
    // Starts capturing before the spawn, since the card logs its sentence while SpawnCard runs.
    engine::LogCapture log;
    engine::SceneObject* card = SpawnCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->active_self());
    EXPECT_EQ(Text(card), c.text);
    EXPECT_EQ(Icon(card), c.icon);
    EXPECT_TRUE(log.contains(std::string("objectiveText=  ") + c.text)) << log.text();
    world().destroy(card);
  }
}

TEST_F(FullScreenObjectiveUITest, SetObjectiveShowsAndActivatesTheCard) {
  GameModel::CurrentMission = MissionById("0_0");
  engine::SceneObject* card = SpawnCard();
  ASSERT_NE(card, nullptr);
  // Hidden first, so that the active state checked below can come only from SetObjective; no frame
  // runs in between, so the call must act at once.
  card->set_active(false);
  card->get_component<FullScreenObjectiveUI>()->SetObjective("ObjectiveIcons/EatFood1", "Eat  6 snacks");
  EXPECT_TRUE(card->active_self());
  EXPECT_EQ(Text(card), "Eat  6 snacks");
  EXPECT_EQ(Icon(card), "ObjectiveIcons/EatFood1");
}

TEST_F(FullScreenObjectiveUITest, WithoutAMissionTheCardShowsTheIconAndNoSentence) {
  GameModel::SelectedMissionIcon = "ObjectiveIcons/KillEnemyStickmenMelee";
  engine::LogCapture log;
  engine::SceneObject* card = SpawnCard();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(log.contains("FullScreenObjectiveUI on 'FullScreenObjectiveUI': no current mission"))
      << log.text();
  EXPECT_TRUE(card->active_self());
  EXPECT_EQ(Text(card), "");
  EXPECT_EQ(Icon(card), "ObjectiveIcons/KillEnemyStickmenMelee");
}

// After a loss the missions-mode controller spawns the card over the mission play scene.
TEST_F(FullScreenObjectiveUITest, ShowsOverTheMissionPlayScene) {
  GameModel::CurrentMission = MissionById("4_4");
  GameModel::SelectedMissionIcon = "ObjectiveIcons/SaveKittens";
  world().load_scene("Survival");
  world().run_frames(2);
  engine::SceneObject* card = SpawnCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Text(card), "Save  8 Kittens");
  // The lookup by name must give this very card, so the scene may not bring an object of the same
  // name that is found first.
  EXPECT_EQ(world().find_object("FullScreenObjectiveUI"), card);
}

}  // namespace
}  // namespace fivezones
