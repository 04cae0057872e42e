/*
 * Checks how settings are read as string, bool or int, and which source wins: an environment
 * variable first, then the JSON data, then the default given by the caller. A value that does not
 * fit the requested type yields the default and a warning, and a file that cannot be loaded leaves
 * nothing but defaults. The log is captured in several tests because it is part of the contract:
 * it has to name the key or the file and the reason, but must not show a value. Environment
 * changes last for the scope of an EnvVar.
 */
#include "platform/core/build_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/base/log_capture.h"
#include "support/engine/env_var.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

using fivezones::testing::EnvVar;
using fivezones::testing::TempDir;

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A key no real environment sets, so the tests own its variable.
std::string unique_key(const char* base) {
  // In process 123 the base "ads_enabled" becomes "ads_enabled_test_123", and env_name() then
  // turns that into the name of the variable.
  return std::string(base) + "_test_" + std::to_string(::getpid());
}

TEST(BuildSettings, ReadsTypedValuesAndDefaults) {
  BuildSettings settings;
  ASSERT_TRUE(settings.from_json({{"name", "fivezones"},
                                  {"ads_enabled", true},
                                  {"ads_text", "0"},
                                  {"max_players", 4},
                                  {"negative", -3},
                                  {"count_text", "12"}}));
  EXPECT_EQ(settings.get_string("name", "x"), "fivezones");
  // Reads convert between types where the text allows it: the number 4 reads as "4" and true as
  // "true", while the texts "0" and "12" below read as false and 12.
  EXPECT_EQ(settings.get_string("max_players"), "4");
  EXPECT_EQ(settings.get_string("ads_enabled"), "true");
  EXPECT_EQ(settings.get_string("absent", "fallback"), "fallback");
  EXPECT_TRUE(settings.get_bool("ads_enabled", false));
  EXPECT_FALSE(settings.get_bool("ads_text", true));
  EXPECT_TRUE(settings.get_bool("absent", true));
  EXPECT_EQ(settings.get_int("max_players", 0), 4);
  EXPECT_EQ(settings.get_int("negative", 0), -3);
  EXPECT_EQ(settings.get_int("count_text", 0), 12);
  EXPECT_EQ(settings.get_int("absent", 9), 9);
}

TEST(BuildSettings, ValueOfTheWrongTypeWarnsAndGivesTheDefault) {
  BuildSettings settings;
  // 5000000000 exceeds the largest 32-bit int and 0.5 is not whole. Both must be refused, not cut
  // down to an int that looks plausible.
  settings.from_json({{"name", "fivezones"}, {"huge", 5000000000LL}, {"ratio", 0.5}});
  // Begins after the data is in, so the captured lines come from the typed reads below.
  LogCapture cap;
  EXPECT_TRUE(settings.get_bool("name", true));
  EXPECT_EQ(settings.get_int("huge", 1), 1);
  EXPECT_EQ(settings.get_int("ratio", 2), 2);
  EXPECT_TRUE(cap.contains("'name' is not a bool")) << cap.text();
  EXPECT_TRUE(cap.contains("'huge' is not an integer")) << cap.text();
  EXPECT_TRUE(cap.contains("'ratio' is not an integer")) << cap.text();
}

TEST(BuildSettings, EnvironmentOverridesTheFile) {
  const std::string key = unique_key("analytics_key_google");
  EXPECT_EQ(BuildSettings::env_name("analytics_key_google"), "FIVEZONES_ANALYTICS_KEY_GOOGLE");
  BuildSettings settings;
  settings.from_json({{key, "from-file"}});

  struct Case {
    const char* env;
    std::string as_string;
    bool as_bool;
    int as_int;
  };
  // The file value "from-file" is neither bool nor int, so those fall to the defaults (false, -1).
  const Case cases[] = {
      {"from-env", "from-env", false, -1}, {"1", "1", true, 1},
      {"true", "true", true, -1},          {"0", "0", false, 0},
      {"false", "false", false, -1},       {"42", "42", false, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    // Set after the settings were filled and gone at the end of each pass. The reads follow it
    // both ways, and the file's value is back after the loop, so the environment is looked up at
    // each read and not stored on load.
    EnvVar env(BuildSettings::env_name(key), c.env);
    EXPECT_EQ(settings.get_string(key, "default"), c.as_string);
    EXPECT_EQ(settings.get_bool(key, false), c.as_bool);
    EXPECT_EQ(settings.get_int(key, -1), c.as_int);
  }
  EXPECT_EQ(settings.get_string(key, "default"), "from-file");
}

TEST(BuildSettings, EnvironmentSetsKeysTheFileLacks) {
  const std::string key = unique_key("ads_enabled");
  BuildSettings settings;
  EXPECT_FALSE(settings.has(key));
  // No file data exists in this test, so the variable alone makes has() change its answer.
  EnvVar env(BuildSettings::env_name(key), "true");
  EXPECT_TRUE(settings.has(key));
  EXPECT_TRUE(settings.get_bool(key, false));
}

TEST(BuildSettings, MissingOrBrokenFileWarnsWithPathAndReasonAndGivesDefaults) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // nullopt: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "No such file"},
      {"truncated inside a secret", R"({"ads_enabled": true, "sdk_key": "s3cr3t-sdk-value)", "parse error"},
      {"stray token after a secret", R"({"sdk_key": "s3cr3t-sdk-value" "x"})", "parse error"},
      {"not an object", R"(["s3cr3t-sdk-value"])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "build.json";
    if (c.content) std::ofstream(file) << *c.content;
    BuildSettings settings;
    // Gives the failed load something to discard. ads_enabled is false here, yet reads as the
    // default true below, so a failed load also drops the values held before it.
    settings.from_json({{"ads_enabled", false}});

    LogCapture cap;
    EXPECT_FALSE(settings.load(file));
    // Stops the test on a mismatch, because the checks below index the first line.
    ASSERT_EQ(cap.lines().size(), 1u) << cap.text();
    EXPECT_THAT(cap.lines()[0].text, HasSubstr(file.string()));
    EXPECT_THAT(cap.lines()[0].text, HasSubstr(c.reason));
    // A parser's error text often quotes what it read last, which in these files is the secret, so
    // the logged reason must leave that part out.
    EXPECT_THAT(cap.text(), Not(HasSubstr("s3cr3t")));
    EXPECT_TRUE(settings.get_bool("ads_enabled", true));
    // The key comes before the error in the stray-token file, so this also shows that nothing read
    // up to the error is kept.
    EXPECT_EQ(settings.get_string("sdk_key", "none"), "none");
  }
}

TEST(BuildSettings, LoadingAndReadingNeverLogAValue) {
  TempDir dir;
  const fs::path file = dir.path() / "build.json";
  std::ofstream(file) << R"({"sdk_key": "s3cr3t-sdk-value", "app_id": "s3cr3t-app-id",
                            "nested": {"signature": "s3cr3t-signature"}})";
  LogCapture cap;
  BuildSettings settings;
  ASSERT_TRUE(settings.load(file));
  EXPECT_EQ(settings.get_string("sdk_key"), "s3cr3t-sdk-value");
  // Neither text is a bool or an integer, so both reads fail. The failing read is where a message
  // could be tempted to quote the value.
  settings.get_bool("sdk_key", false);
  settings.get_int("app_id", 0);
  {
    // Repeats the failing read with a value that comes from the environment, which must stay out
    // of the log as well.
    EnvVar env(BuildSettings::env_name(unique_key("app_id")), "s3cr3t-env-value");
    settings.get_bool(unique_key("app_id"), false);
  }
  // Proves that something was logged, and by key name, so the check after it does not pass merely
  // on an empty log.
  EXPECT_TRUE(cap.contains("'nested'")) << cap.text();
  EXPECT_THAT(cap.text(), Not(HasSubstr("s3cr3t")));
}

}  // namespace
}  // namespace engine
