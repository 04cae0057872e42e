#include "model/analytics_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/tracking_consent.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "platform/services/usage_tracking_stand_in.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

struct Send {
  const char* name;
  std::function<void()> send;
};

class AnalyticsGateTest : public testing::GameFixture, public ::testing::WithParamInterface<Send> {};

// Every way the game sends: GameModel's prefixed operations, the bare sends, and the levels-mode and
// main-menu events that go to the service under names of their own.
const Send kSends[] = {
    {"Prefixed", [] { GameModel::LogEvent("StartGame"); }},
    {"Bare", [] { AnalyticsStartup::LogEvent("Loaded Map Screen"); }},
    {"TimedStart", [] { GameModel::LogTimedEventStart("GameProgress"); }},
    {"TimedEnd", [] { GameModel::LogTimedEventEnd("GameProgress"); }},
    {"Parameterised",
     [] {
       GameModel::LogEventWithParams("LaunchAppCount = ", {{"LaunchAppCount", "2"}});
     }},
    {"BareWithParameters",
     [] {
       GameWorld::Analytics().log_event("TimeSurvived", {{"TimeSurvived", "37.25"}});
     }},
    {"Levels",
     [] { GameWorld::Analytics().log_event(std::string(GameModel::VersionPrefix) + " Level 3 StartGame"); }},
    {"LevelsTimed", [] { GameWorld::Analytics().log_event("v1.01  Level 3 GameProgress", true); }},
    {"Menu",
     [] {
       // VersionPrefix already ends in a space, so the name sent is "v1.01 MAIN MENU
       // OnButtonSurvival".
       GameWorld::Analytics().log_event(std::string(GameModel::VersionPrefix) + "MAIN MENU OnButtonSurvival");
     }},
};

TEST_P(AnalyticsGateTest, PassesWithConsentAndDropsWhileTrackingIsLimited) {
  AnalyticsStartup::Init();
  // Init itself records "start" and "set_logging_enabled"; left in the log, they would be counted
  // along with the one send under test.
  analytics().clear_calls();
  GetParam().send();
  EXPECT_EQ(analytics().call_log().calls().size(), 1u) << "with nothing stored, consent is in force";

  TrackingConsent::SetStoredOptOut(true);
  // The send that passed above is still in the log and would fail the emptiness check below.
  analytics().clear_calls();
  GetParam().send();
  EXPECT_TRUE(analytics().call_log().calls().empty());

  // Written straight to the store to get the value 2. The log was just seen empty, so it needs no
  // clearing before this send.
  store().set_int("OPT_OUT_TOGGLE", 2);
  GetParam().send();
  EXPECT_TRUE(analytics().call_log().calls().empty()) << "any stored value but 0 limits tracking";
}

INSTANTIATE_TEST_SUITE_P(EverySend, AnalyticsGateTest, ::testing::ValuesIn(kSends),
                         [](const ::testing::TestParamInfo<Send>& row) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs each name to be unique, which limits what Send::name may hold.
                           return std::string(row.param.name);
                         });

class AnalyticsStartupConsentTest : public testing::GameFixture {};

TEST_F(AnalyticsStartupConsentTest, StartAndTheLoggingSwitchPassTheGateWhileLimited) {
  TrackingConsent::SetStoredOptOut(true);
  // Calls the service directly rather than through Init, so the result shows what the gate itself
  // lets through.
  GameWorld::Analytics().start("KEY", false);
  GameWorld::Analytics().set_logging_enabled(true);
  EXPECT_THAT(analytics().call_log().methods(), ::testing::ElementsAre("start", "set_logging_enabled"));
}

TEST_F(AnalyticsStartupConsentTest, TheStoredOptOutIsAppliedRightAfterTheServiceStarts) {
  TrackingConsent::SetStoredOptOut(true);
  AnalyticsStartup::Init();
  EXPECT_THAT(analytics().call_log().methods(), ::testing::ElementsAre("start", "set_logging_enabled"));
  // The switch is the opt-out negated: a stored opt-out of true arrives as logging "false".
  EXPECT_THAT(analytics().call_log().last_args("set_logging_enabled"), ::testing::ElementsAre("false"));
  EXPECT_TRUE(analytics().started());
  EXPECT_TRUE(world().services().usage_tracking_stand_in()->limit_user_tracking());
}

TEST_F(AnalyticsStartupConsentTest, AFreshInstallStartsWithConsent) {
  AnalyticsStartup::Init();
  EXPECT_THAT(analytics().call_log().last_args("set_logging_enabled"), ::testing::ElementsAre("true"));
  EXPECT_FALSE(world().services().usage_tracking_stand_in()->limit_user_tracking());
  GameModel::LogEvent("Installed App");
  // With no easy mode stored the difficulty reads as Hard, which gives the "( Hard )" part of the
  // name.
  EXPECT_EQ(EventsNamed("v1.01  ( Hard ) Installed App"), 1);
}

}  // namespace
}  // namespace fivezones
