// The bot's walk through the shipped "Map": from the progress stored before, it answers the consent
// and the zone-unlock notice, browses to the first zone with an open mission not yet won, presses that
// mission and the start button, and "Survival" opens with that mission.
#include "bot/menu_walker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

struct WalkCase {
  const char* name;
  std::vector<const char*> won;
  int last_played_zone;
  // Zones whose unlock notice was shown already.
  std::vector<int> notified;
  const char* started;
  const char* sentence;
};

class MenuWalk : public GameFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MenuWalk, StartsTheFirstOpenMissionNotYetWonInMapOrder) {
  const WalkCase& c = GetParam();
  MissionDatabase::Init();
  for (const char* id : c.won)
    MissionDatabase::GetMission(id[0] - '0', id[2] - '0')->SetCompleted(true);
  for (int zone : c.notified)
    MissionDatabase::MarkZoneUnlockNotified(zone);
  GameModel::SetLastPlayedZone(c.last_played_zone);

  bot::MenuWalker walker(bot::MenuWalker::Mode::missions);
  world().load_scene("Map");
  for (int frame = 0; frame < 30 * 60 && world().active_scene_name() != "Survival"; ++frame) {
    walker.step(world());
    world().tick();
  }
  ASSERT_EQ(world().active_scene_name(), "Survival") << c.name;
  ASSERT_NE(GameModel::CurrentMission, nullptr);
  EXPECT_EQ(GameModel::CurrentMission->Id, c.started);
  EXPECT_EQ(walker.objective_sentence(), c.sentence);
  EXPECT_FALSE(walker.nothing_left());
  // The consent was given on the way (a fresh install asks for it first).
  EXPECT_EQ(store().get_int("AGREED_START_POLICY", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StoredProgress, MenuWalk,
    ::testing::Values(
        WalkCase{"FreshInstall", {}, 0, {}, "0_0", "Kill 5 Melee Stickmen"},
        WalkCase{"ThreeWon", {"0_0", "0_1", "0_2"}, 0, {}, "0_3", "Kill 20 Melee Stickmen"},
        // The fifth win opens zone 1: the notice is closed, and from zone 1, where the map has moved
        // on, the walk goes back for the last mission of zone 0.
        WalkCase{
            "NoticeOfZoneOne", {"0_0", "0_1", "0_2", "0_3", "0_4"}, 0, {}, "0_5", "Survive for  45 seconds"},
        // Zone 1 half won, zone 2 on screen (as after a win there): back to zone 1, its first open one.
        WalkCase{"BackToTheFirstZoneNotDone",
                 {"0_0", "0_1", "0_2", "0_3", "0_4", "0_5", "1_0", "1_1", "1_2"},
                 2,
                 {1},
                 "1_3",
                 "Collect  4.5 KG of Gold"},
        // Zone 0 is all won and its notice long gone: the arrows lead to zone 1.
        WalkCase{
            "ZoneWonBrowsesOn", {"0_0", "0_1", "0_2", "0_3", "0_4", "0_5"}, 0, {1}, "1_0", "Kill 9 zombies"},
        // A later zone on screen: the walk goes back round to zone 0's last one.
        WalkCase{
            "WrapsRound", {"0_0", "0_1", "0_2", "0_3", "0_4"}, 2, {1}, "0_5", "Survive for  45 seconds"}),
    [](const ::testing::TestParamInfo<WalkCase>& walk) { return std::string(walk.param.name); });

class MenuWalkAllWon : public GameFixture {};

TEST_F(MenuWalkAllWon, SaysNothingIsLeftAndStaysOnTheMap) {
  MissionDatabase::Init();
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    for (int index = 0; index < MissionDatabase::MissionCount(zone); ++index)
      MissionDatabase::GetMission(zone, index)->SetCompleted(true);
    MissionDatabase::MarkZoneUnlockNotified(zone);
  }
  bot::MenuWalker walker(bot::MenuWalker::Mode::missions);
  world().load_scene("Map");
  for (int frame = 0; frame < 20 * 60 && !walker.nothing_left(); ++frame) {
    walker.step(world());
    world().tick();
  }
  EXPECT_TRUE(walker.nothing_left());
  world().run_frames(300);
  EXPECT_EQ(world().active_scene_name(), "Map");
}

class MenuWalkLevels : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MenuWalkLevels, OpensTheLevelsListAndStartsTheHighestOpenLevel) {
  const int unlocked = GetParam();
  GameModel::SetLevelUnlocked(unlocked);
  bot::MenuWalker walker(bot::MenuWalker::Mode::levels);
  world().load_scene("Menu");
  for (int frame = 0; frame < 20 * 60 && world().active_scene_name() != "GameLevels"; ++frame) {
    walker.step(world());
    world().tick();
  }
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
  EXPECT_EQ(GameModel::LevelIndex, unlocked);
}

INSTANTIATE_TEST_SUITE_P(LevelUnlocked, MenuWalkLevels, ::testing::Values(1, 4, 15));

}  // namespace
}  // namespace fivezones::testing
