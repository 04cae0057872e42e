// The program as a user runs it: `fivezones play` from a fresh data folder walks the map, plays the
// missions the map opens one after another, and a second run goes on where the first stopped.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "e2e/program_run.h"
#include "platform/services/settings_store.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

std::string DifficultyName(const ::testing::TestParamInfo<bool>& param) {
  return param.param ? "Easy" : "Hard";
}

class PlayProgram : public ::testing::TestWithParam<bool> {};

TEST_P(PlayProgram, ThreeMissionsWinTheFirstThreeAndTheNextRunPlaysTheFourth) {
  const bool easy = GetParam();
  const std::string difficulty = easy ? "Easy" : "Hard";
  TempDir data;
  // Stored before the first run, so the difficulty in the summary is the one this case names and
  // not a drawn one.
  StoreDifficulty(data, easy);
  const std::string folder = "--data-dir " + data.path().string();

  const PlayRun first = Play("--missions 3 " + folder);
  EXPECT_EQ(first.code, 0) << first.output;
  // Each text stops after "won " because the rest of the line is not checked. The double spaces in
  // the titles belong to the printed text and must stay.
  for (const char* line : {"mission 1: zone 0 0_0 \"Kill 5 Melee Stickmen\" won ",
                           "mission 2: zone 0 0_1 \"Collect  2.1 KG of Gold\" won ",
                           "mission 3: zone 0 0_2 \"Save  3 Kittens\" won "}) {
    EXPECT_NE(first.output.find(line), std::string::npos) << line << " in:\n" << first.output;
  }
  // The colon ties this to a play's own line: a fourth play would have printed it.
  EXPECT_EQ(first.output.find("mission 4:"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("summary: 3 won, 0 lost; difficulty " + difficulty +
                              "; stars 3/6 0/7 0/7 0/7 0/7; zones open 1; levels open 1\n"),
            std::string::npos)
      << first.output;
  // It stopped once the map had loaded after the third win.
  EXPECT_NE(first.output.find("s of game time), scene \"Map\""), std::string::npos) << first.output;

  // The number after "mission" counts plays within one run, so it starts at 1 again. The id 0_3
  // shows that the progress came from the folder.
  const PlayRun second = Play("--missions 1 " + folder);
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("mission 1: zone 0 0_3 \"Kill 20 Melee Stickmen\" won "), std::string::npos)
      << second.output;
  // Wins are counted per run but stars are kept in the store: three from the first run and one
  // from this give 4/6, beside "1 won".
  EXPECT_NE(second.output.find("summary: 1 won, 0 lost; difficulty " + difficulty + "; stars 4/6 0/7"),
            std::string::npos)
      << second.output;
}

// DifficultyName turns true into Easy and false into Hard, so the test names tell the cases apart.
INSTANTIATE_TEST_SUITE_P(BothDifficulties, PlayProgram, ::testing::Values(true, false), DifficultyName);

// A lost mission uses up the one play asked for and still exits with 0; losing is a normal end of
// a run.
TEST(PlayProgramIdle, TheIdleBotLosesTheFirstMissionAndThatIsOnePlay) {
  TempDir data;
  StoreDifficulty(data, true);
  const PlayRun run = Play("--bot idle --missions 1 --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("mission 1: zone 0 0_0 \"Kill 5 Melee Stickmen\" lost "), std::string::npos)
      << run.output;
  // The leading comma and space keep a count such as 10 kills from matching.
  EXPECT_NE(run.output.find(", 0 kills\n"), std::string::npos) << run.output;
  EXPECT_NE(
      run.output.find("summary: 0 won, 1 lost; difficulty Easy; stars 0/6 0/7 0/7 0/7 0/7; zones open 1"),
      std::string::npos)
      << run.output;
  // The loss starts the mission again: the run ends in the reloaded mission scene.
  EXPECT_NE(run.output.find("s of game time), scene \"Survival\""), std::string::npos) << run.output;
}

// All missions asked for, a mission never won within its bound of game time ends the run: 5 melee
// kills are granted 120 s and 15 s a kill, all plays together.
TEST(PlayProgramIdle, AllMissionsStopAtTheFirstMissionPastItsBound) {
  TempDir data;
  StoreDifficulty(data, true);
  const PlayRun run = Play("--bot idle --missions all --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 1) << run.output;
  // The bound is 120 + 5 * 15 = 195 s, so it moves with the mission's kill count as well as with
  // the two allowances.
  EXPECT_NE(run.output.find("not all missions won: 0_0 not won within its bound of 195 s of game time"),
            std::string::npos)
      << run.output;
  // The play cut short at the bound is in the table with the others.
  EXPECT_NE(run.output.find("0     0_0       Kill 5 Melee Stickmen        PAST       195     195.0"),
            std::string::npos)
      << run.output;
  // The next mission's id may appear nowhere, neither as a play nor as a row of the table.
  EXPECT_EQ(run.output.find("0_1"), std::string::npos) << run.output;
}

TEST(PlayProgramIdle, AFrameCapHitBeforeThePlaysAreDoneIsSaidAndExits1) {
  TempDir data;
  // 300 frames are too few for the idle bot to finish even one play, hence 0 of 2. No difficulty
  // is stored, as none of the checks depends on it.
  const PlayRun run = Play("--bot idle --missions 2 --frames 300 --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("ran 300 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("stopped after 0 of 2 plays: the frame cap of 300 was reached"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace fivezones::testing

namespace fivezones::testing {
namespace {

TEST(PlayProgramLevels, TheBotStartsTheHighestOpenLevelFromTheMenuAndGoesOnAfterEachEnd) {
  TempDir data;
  {
    // The inner block ends this store's lifetime before the program opens the same file.
    auto store = engine::SettingsStore::open(data.path() / "settings.db");
    store->set_int("LEVEL_UNLOCKED", 3);
  }
  const PlayRun run = Play("--mode levels --levels 2 --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("from scene \"Menu\""), std::string::npos) << run.output;
  // The first number is the play within the run, the second the level played: play 1 is level 3,
  // the highest one unlocked.
  EXPECT_NE(run.output.find("level 1: level 3 "), std::string::npos) << run.output;
  // Which level the second play takes is left open here, as is the result of either play.
  EXPECT_NE(run.output.find("level 2: level "), std::string::npos) << run.output;
  // With its colon this means a third play; "level 3 " in the first play's line does not match it.
  EXPECT_EQ(run.output.find("level 3:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("s of game time), scene \"GameLevels\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace fivezones::testing

namespace fivezones::testing {
namespace {

// Reads a value after a run has ended; Play returns only once the program has exited. The fallback
// of -1 differs from every value the tests expect, so a missing key fails the comparison.
int StoredInt(const TempDir& data, const char* key) {
  auto store = engine::SettingsStore::open(data.path() / "settings.db");
  return store->get_int(key, -1);
}

TEST(PlayProgramLevels, FifteenPlaysFromAFreshInstallWinEveryLevelAndEndOnTheCompletePanel) {
  TempDir data;
  const std::string folder = "--data-dir " + data.path().string();
  const PlayRun run = Play("--mode levels --levels 15 " + folder);
  EXPECT_EQ(run.code, 0) << run.output;
  // Play and level numbers stay equal only while every play is won, since each win opens the next
  // level. One loss would shift all the later lines.
  for (int level = 1; level <= 15; ++level) {
    const std::string line = fmt::format("level {}: level {} zone 0 won ", level, level);
    EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
  }
  EXPECT_NE(run.output.find("summary: 15 won, 0 lost;"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("; levels open 15\n"), std::string::npos) << run.output;
  // Winning level 15 does not store 16: the value stops at the last level.
  EXPECT_EQ(StoredInt(data, "LEVEL_UNLOCKED"), 15);
  // After the fifteenth the complete panel showed, whose menu button the bot pressed.
  EXPECT_NE(run.output.find("s of game time), scene \"Menu\""), std::string::npos) << run.output;

  // A second run goes on from the stored level: the last, played again.
  const PlayRun second = Play("--mode levels --levels 1 " + folder);
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("level 1: level 15 zone 0 won "), std::string::npos) << second.output;
  EXPECT_EQ(StoredInt(data, "LEVEL_UNLOCKED"), 15);
}

TEST(PlayProgramLevels, ASecondRunPlaysTheLevelTheFirstOpened) {
  TempDir data;
  const std::string folder = "--data-dir " + data.path().string();
  const PlayRun first = Play("--mode levels --levels 2 " + folder);
  EXPECT_NE(first.output.find("level 2: level 2 zone 0 won "), std::string::npos) << first.output;
  // A fresh install starts at level 1, so two wins take the stored level from 1 to 2 to 3.
  EXPECT_EQ(StoredInt(data, "LEVEL_UNLOCKED"), 3);
  const PlayRun second = Play("--mode levels --levels 1 " + folder);
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("level 1: level 3 zone 0 won "), std::string::npos) << second.output;
  // The second run won level 3, which opens level 4.
  EXPECT_EQ(StoredInt(data, "LEVEL_UNLOCKED"), 4);
}

// Every zone's environment plays the same course: level 1 is won in each.
class PlayProgramLevelZone : public ::testing::TestWithParam<int> {};

// The zone is written as the last played one before the start, and the printed line must name it,
// so falling back to zone 0 would fail for the other zones.
TEST_P(PlayProgramLevelZone, TheFirstLevelIsWonInTheStoredZone) {
  const int zone = GetParam();
  TempDir data;
  {
    auto store = engine::SettingsStore::open(data.path() / "settings.db");
    store->set_int("LAST_PLAYED_ZONE", zone);
  }
  const PlayRun run = Play("--mode levels --levels 1 --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 0) << run.output;
  const std::string line = fmt::format("level 1: level 1 zone {} won ", zone);
  EXPECT_NE(run.output.find(line), std::string::npos) << line << " in:\n" << run.output;
  EXPECT_EQ(StoredInt(data, "LEVEL_UNLOCKED"), 2);
}

// Range leaves out its end: the zones are 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryZone, PlayProgramLevelZone, ::testing::Range(0, 5));

TEST(PlayProgramLevels, TheIdleBotLosesTheFirstLevelAndOpensNoOther) {
  TempDir data;
  const PlayRun run = Play("--bot idle --mode levels --levels 1 --data-dir " + data.path().string());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("level 1: level 1 zone 0 lost "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(", 0 kills\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("summary: 0 won, 1 lost;"), std::string::npos) << run.output;
  // The newline closes the number, so 10 to 15 open levels would not match.
  EXPECT_NE(run.output.find("; levels open 1\n"), std::string::npos) << run.output;
  // The game-over panel's restart loads the level again.
  EXPECT_NE(run.output.find("s of game time), scene \"GameLevels\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace fivezones::testing
