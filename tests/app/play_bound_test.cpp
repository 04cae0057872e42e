// The bound of game time a whole play of the game grants each shipped mission: a start of 120 s and
// an allowance per unit of the objective; a kill of the asked kind is allowed as many kills as the
// mission's spawns hold enemies per one of that kind.
#include "play_bound.h"

#include <gtest/gtest.h>

#include "model/mission_database.h"

namespace fivezones::testing {
namespace {

struct BoundCase {
  int zone;
  int index;
  float seconds;
};

TEST(PlayBound, EachObjectiveGrantsItsStartAndAllowance) {
  MissionDatabase::Init();
  const BoundCase cases[] = {
      {0, 0, 120.0f + 15.0f * 5},          // 5 melee kills, every spawn a melee stickman
      {1, 6, 120.0f + 15.0f * 7 / 3 * 6},  // 6 gunmen, 3 of the 7 spawns
      {2, 6, 120.0f + 15.0f * 2 * 12},     // 12 knights, one spawn in two
      {0, 1, 120.0f + 30.0f * 2.1f},       // 2.1 kg of gold
      {4, 4, 120.0f + 20.0f * 8},          // 8 kittens
      {2, 5, 120.0f + 30.0f * 6},          // 6 snacks
      {4, 2, 120.0f + 60.0f},              // survive 60 s
  };
  for (const BoundCase& c : cases) {
    const Mission* mission = MissionDatabase::GetMission(c.zone, c.index);
    ASSERT_NE(mission, nullptr);
    EXPECT_NEAR(PlayBound::for_mission(*mission), c.seconds, 0.01f) << mission->Id;
  }
  EXPECT_EQ(PlayBound::for_level, 120.0f);
}

}  // namespace
}  // namespace fivezones::testing
