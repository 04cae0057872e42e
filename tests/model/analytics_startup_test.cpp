/*
 * Checks how analytics is started: once per process, with the key that the build settings hold for
 * the current store flavour, and with a warning when that key is missing or malformed. Tests that
 * need other settings write their own build.json, make a world from it and bind it, after which
 * the static AnalyticsStartup calls work on that world's service. A log capture runs beside the
 * call log, because what is written to the log matters as much as what is sent: key text must stay
 * out of it.
 */
#include "model/analytics_startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/core/build_settings.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "support/engine/test_world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class AnalyticsStartupTest : public testing::GameFixture {
 protected:
  // Binds a world whose build settings are `build_json` instead of the real content's.
  engine::AnalyticsStandIn& BindWorldWithBuild(const std::string& build_json) {
    // The file has to exist before the world is made from the content, or the settings under test
    // would not be in it.
    std::ofstream(content_.root() / "build.json") << build_json;
    custom_ = content_.make_world();
    // AnalyticsStartup is static and finds its services through the bound world, so without this
    // Init would start the fixture's service instead.
    GameWorld::Bind(custom_.get());
    // The reference points into custom_, so it is valid only until the next call replaces that
    // world.
    return *custom_->services().analytics_stand_in();
  }

  // Declared before custom_ so that it is destroyed after it: the world goes first, then the
  // content it was made from.
  testing::TestContent content_;
  std::unique_ptr<engine::World> custom_;
};

TEST_F(AnalyticsStartupTest, StartsOnceWithTheGooglePlayKeyAndServiceLoggingOff) {
  const std::string key = world().build_settings().get_string(AnalyticsStartup::kGooglePlayKeySetting);
  // Fatal on failure, since the comparisons and the log search below mean little without a
  // well-formed key.
  ASSERT_EQ(key.size(), 20u) << "the content's build settings carry a key of the service's form";
  engine::LogCapture cap;

  EXPECT_FALSE(AnalyticsStartup::Started());
  AnalyticsStartup::Init();  // the map screen
  AnalyticsStartup::Init();  // then the missions-mode controller

  EXPECT_TRUE(AnalyticsStartup::Started());
  EXPECT_EQ(analytics().call_log().count("start"), 1);
  EXPECT_THAT(analytics().call_log().last_args("start"), ::testing::ElementsAre(key, "false"));
  EXPECT_FALSE(cap.contains(key));
  EXPECT_EQ(cap.count("AnalyticsStartup"), 0) << cap.text();
}

TEST_F(AnalyticsStartupTest, TheAmazonFlavourStartsWithItsOwnKey) {
  const std::string google_key(20, 'G');
  const std::string amazon_key(20, '7');
  // Both keys are present and differ, so the argument of "start" shows which one was chosen.
  engine::AnalyticsStandIn& service =
      BindWorldWithBuild(R"({"is_amazon_build": true, "analytics_key_google_play": ")" + google_key +
                         R"(", "analytics_key_amazon": ")" + amazon_key + R"("})");
  AnalyticsStartup::Init();
  EXPECT_THAT(service.call_log().last_args("start"), ::testing::ElementsAre(amazon_key, "false"));
}

TEST_F(AnalyticsStartupTest, AMissingOrMalformedKeyIsReportedByNameAndTheServiceStillStarts) {
  struct Case {
    const char* build_json;
    const char* warning;  // empty: none expected
  };
  const Case cases[] = {
      {R"({})",
       "AnalyticsStartup: build setting 'analytics_key_google_play' is missing; analytics starts without a "
       "key"},
      {R"({"analytics_key_google_play": "short-badkey"})",
       "AnalyticsStartup: build setting 'analytics_key_google_play' is not 20 upper-case letters and digits"},
      {R"({"analytics_key_google_play": "lowercaseletters1234"})",
       "AnalyticsStartup: build setting 'analytics_key_google_play' is not 20 upper-case letters and digits"},
      {R"({"analytics_key_google_play": "ABCDEFGHIJ0123456789"})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build_json);
    // The started state is static and outlives a world; without the reset, Init would do nothing
    // from the second row on and the new service would record no "start".
    AnalyticsStartup::ResetForTests();
    engine::AnalyticsStandIn& service = BindWorldWithBuild(c.build_json);
    engine::LogCapture cap;
    AnalyticsStartup::Init();
    EXPECT_EQ(service.call_log().count("start"), 1);
    EXPECT_TRUE(AnalyticsStartup::Started());
    // Tests the first character: an empty warning starts with the terminator and takes the else
    // branch.
    if (*c.warning) {
      EXPECT_EQ(cap.count(c.warning), 1) << cap.text();
    } else {
      EXPECT_EQ(cap.count("AnalyticsStartup"), 0) << cap.text();
    }
    // Holds a piece of each key in the table. A warning may name the setting but must not quote
    // its value, whether the key is good or bad.
    EXPECT_FALSE(cap.contains("badkey") || cap.contains("lowercaseletters") || cap.contains("ABCDEFGHIJ"));
  }
}

TEST_F(AnalyticsStartupTest, LogEventSendsTheBareNameWithoutALogLine) {
  engine::LogCapture cap;
  AnalyticsStartup::LogEvent("Loaded Map Screen");
  // Matches exactly one call with exactly one argument, so an added prefix, parameter or second
  // event would fail. The event is recorded although this test never calls Init.
  EXPECT_THAT(analytics().call_log().calls(),
              ::testing::ElementsAre(
                  ::testing::Field(&engine::ServiceCall::args, ::testing::ElementsAre("Loaded Map Screen"))));
  EXPECT_EQ(analytics().call_log().calls()[0].method, "log_event");
  for (const auto& line : cap.lines()) {
    EXPECT_EQ(line.lvl, engine::log::Level::debug) << "only the service stand-in's own trace: " << line.text;
  }
}

}  // namespace
}  // namespace fivezones
