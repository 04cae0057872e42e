/*
 * Checks an analytics service that keeps its calls in memory, writes events to the log and, if
 * given a path, to a file with one JSON object per line. The key passed to start may appear in the
 * memory record but in neither the log nor the file. Timed events stay open from log_event until
 * end_timed_event, even across a second start. A file that can't be opened costs one warning and
 * no events.
 */
#include "platform/services/analytics_stand_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

using fivezones::testing::TempDir;

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A fresh directory per test, removed with everything in it.
std::string read_file(const fs::path& path) {
  // A file that can't be opened gives an empty text and no error, so a check that something is
  // absent needs another one that the file has content.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line must be a complete JSON value: parse throws on a broken or blank one, which fails the
// test.
std::vector<nlohmann::json> read_lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Searched for in the file and the log, so it has to be text that nothing else there contains.
constexpr const char* secret_key = "AK-7f3e9c-SECRET";

TEST(AnalyticsStandIn, EventFileHoldsOneLinePerEventAndNeverTheKey) {
  TempDir dir;
  const fs::path file = dir.path() / "events.jsonl";
  // Created before the service, so that lines logged from its first call on are searched for the
  // key as well.
  LogCapture cap;
  AnalyticsStandIn analytics;
  analytics.set_event_file(file);
  analytics.start(secret_key, true);
  analytics.log_event("level_start");
  analytics.log_event("boss_fight", true);
  analytics.log_event("weapon_bought", {{"weapon", "shotgun"}, {"price", "250"}});
  analytics.end_timed_event("boss_fight");

  using nlohmann::json;
  // The service is still alive here, so the lines must reach the file without waiting for its
  // destructor. Events are numbered from 1 in "seq"; the line that ends a timed event has no
  // number.
  EXPECT_THAT(
      read_lines(file),
      ElementsAre(json{{"event", "level_start"}, {"timed", false}, {"params", json::object()}, {"seq", 1}},
                  json{{"event", "boss_fight"}, {"timed", true}, {"params", json::object()}, {"seq", 2}},
                  json{{"event", "weapon_bought"},
                       {"timed", false},
                       {"params", {{"price", "250"}, {"weapon", "shotgun"}}},
                       {"seq", 3}},
                  json{{"end_timed", "boss_fight"}}));
  EXPECT_THAT(read_file(file), Not(HasSubstr(secret_key)));
  EXPECT_THAT(cap.text(), Not(HasSubstr(secret_key)));
  EXPECT_TRUE(cap.contains("analytics event: weapon_bought")) << cap.text();

  // The in-memory record keeps the key and every argument as text, for tests like this one.
  ASSERT_NE(analytics.call_log().last("start"), nullptr);
  EXPECT_THAT(analytics.call_log().last_args("start"), ElementsAre(secret_key, "true"));
  // The parameters are recorded as compact JSON with sorted keys, so price comes before weapon
  // although the call gave weapon first.
  EXPECT_THAT(analytics.call_log().last_args("log_event"),
              ElementsAre("weapon_bought", R"({"price":"250","weapon":"shotgun"})"));
  EXPECT_TRUE(analytics.started());
}

TEST(AnalyticsStandIn, UnopenableEventFileWarnsOnceAndEventsGoOn) {
  TempDir dir;
  // Opening a file for writing does not create its parent folder, so this path is bound to fail.
  const fs::path file = dir.path() / "no_such_folder" / "events.jsonl";
  LogCapture cap;
  AnalyticsStandIn analytics;
  analytics.set_event_file(file);
  analytics.log_event("a");
  analytics.log_event("b", true);
  analytics.end_timed_event("b");

  // The path may appear once in the whole log, although three calls follow the failed opening.
  EXPECT_EQ(cap.count(file.string()), 1) << cap.text();
  EXPECT_FALSE(analytics.has_event_file());
  // Ending a timed event is not an event itself: two log_event calls count, the third call does
  // not.
  EXPECT_EQ(analytics.event_count(), 2);
  EXPECT_EQ(analytics.call_log().count("log_event"), 2);
  EXPECT_FALSE(fs::exists(file));
}

TEST(AnalyticsStandIn, TimedEventsStayOpenUntilEnded) {
  AnalyticsStandIn analytics;
  analytics.log_event("match", true);
  analytics.log_event("round", true);
  analytics.log_event("kill", false);
  // Only the two timed events are open, in the order they began; "kill" was logged as untimed.
  EXPECT_THAT(analytics.open_timed_events(), ElementsAre("match", "round"));

  analytics.end_timed_event("round");
  EXPECT_FALSE(analytics.is_timed_event_open("round"));
  EXPECT_TRUE(analytics.is_timed_event_open("match"));

  LogCapture cap;
  analytics.end_timed_event("round");
  EXPECT_TRUE(cap.contains("'round' that is not open")) << cap.text();
  EXPECT_THAT(analytics.open_timed_events(), ElementsAre("match"));
  // The second end changed nothing but a warning, yet it is recorded like the first.
  EXPECT_EQ(analytics.call_log().count("end_timed_event"), 2);
}

TEST(AnalyticsStandIn, ASecondStartGoesOnWithTheSessionQuietly) {
  AnalyticsStandIn analytics;
  analytics.start("FIRSTKEY", true);
  analytics.log_event("match", true);
  // Starts after the first start and its event, so only what the second start logs is judged
  // below.
  LogCapture cap;
  analytics.start("SECONDKEY", false);

  EXPECT_TRUE(analytics.started());
  // The later call's logging flag wins, while the open match is carried over.
  EXPECT_FALSE(analytics.logging_enabled());
  EXPECT_TRUE(analytics.is_timed_event_open("match"));
  EXPECT_EQ(analytics.call_log().count("start"), 2);
  EXPECT_THAT(analytics.call_log().last_args("start"), ElementsAre("SECONDKEY", "false"));
  for (const LogCapture::Line& line : cap.lines())
    EXPECT_EQ(line.lvl, log::Level::debug) << line.text;
}

}  // namespace
}  // namespace engine
