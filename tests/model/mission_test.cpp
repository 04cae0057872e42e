#include "model/mission.h"

#include <gtest/gtest.h>

#include <string>

#include "game/process_state.h"
#include "model/game_world.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/settings_store.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class MissionTest : public testing::GameFixture {
 protected:
  int AllEvents() { return analytics().call_log().count("log_event"); }

  const Mission mission_{"2_4",
                         3,
                         MissionObjective::WithAmount(ObjectiveType::CollectGold, 5.0f),
                         {EnemyType::MeleeSword, EnemyType::MeleeKnight}};
};

TEST_F(MissionTest, CompletionIsStoredAsOneOrZeroUnderIdPlusComplete) {
  EXPECT_FALSE(mission_.IsCompleted());
  EXPECT_FALSE(store().has_key("2_4COMPLETE"));

  mission_.SetCompleted(true);
  EXPECT_EQ(store().get_int("2_4COMPLETE", -1), 1);
  EXPECT_TRUE(mission_.IsCompleted());

  mission_.SetCompleted(false);
  EXPECT_EQ(store().get_int("2_4COMPLETE", -1), 0);
  EXPECT_FALSE(mission_.IsCompleted());
}

TEST_F(MissionTest, OnlyAStoredOneReadsAsCompleted) {
  for (int stored : {0, 2, -1, 100}) {
    store().set_int("2_4COMPLETE", stored);
    EXPECT_FALSE(mission_.IsCompleted()) << "stored " << stored;
  }
  store().set_float("2_4COMPLETE", 1.0f);  // not an int: the default applies
  EXPECT_FALSE(mission_.IsCompleted());
}

TEST_F(MissionTest, CompletionEventGoesOutBareOncePerInstall) {
  // Winning the same mission twice, as the missions-mode controller does on each win.
  for (int win = 0; win < 2; ++win) {
    mission_.SetCompleted(true);
    mission_.LogCompletedOnce();
  }
  EXPECT_EQ(EventsNamed("Completed 2_4"), 1);
  EXPECT_EQ(AllEvents(), 1);
  EXPECT_EQ(store().get_int("LOG_COMPLETE2_4", -1), 1);
  EXPECT_TRUE(mission_.IsCompleted());

  // A later process over the same store sends nothing either.
  ResetProcessStateForTests();
  GameWorld::Bind(world_.get());
  mission_.LogCompletedOnce();
  EXPECT_EQ(AllEvents(), 1);
}

TEST_F(MissionTest, CompletionEventFlagOtherThanOneReadsAsNotSent) {
  store().set_int("LOG_COMPLETE2_4", 2);
  mission_.LogCompletedOnce();
  EXPECT_EQ(EventsNamed("Completed 2_4"), 1);
  EXPECT_EQ(store().get_int("LOG_COMPLETE2_4", -1), 1);
  EXPECT_FALSE(mission_.IsCompleted());  // the event flag is not the completion flag
}

}  // namespace
}  // namespace fivezones
