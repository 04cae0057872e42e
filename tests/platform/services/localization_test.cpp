/*
 * Checks a table of texts by language and key, filled from JSON or from a file. A lookup tries the
 * current language, then English, and at last returns the key itself. Missing keys and unknown
 * languages are warned about once each, and a failed load leaves the table empty.
 */
#include "platform/services/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/base/log_capture.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

using fivezones::testing::TempDir;

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A fresh directory per test, removed with everything in it.
const nlohmann::json texts = {
    {"EN", {{"menu.play", "Play"}, {"menu.quit", "Quit"}, {"menu.credits", "Credits"}}},
    {"DE", {{"menu.play", "Spielen"}, {"menu.quit", "Beenden"}}},
};

TEST(Localization, FallsBackFromLanguageToEnglishToTheKey) {
  struct Case {
    const char* language;
    const char* key;
    const char* expected;
    // True also when only English has the text: "menu.credits" is found under DE though German
    // lacks it.
    bool found;
  };
  const Case cases[] = {
      {"EN", "menu.play", "Play", true},
      {"DE", "menu.play", "Spielen", true},
      {"DE", "menu.credits", "Credits", true},
      {"DE", "menu.options", "menu.options", false},
      {"EN", "menu.options", "menu.options", false},
  };
  Localization loc;
  ASSERT_TRUE(loc.load_from_json(texts));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    // Choosing the language already in use succeeds too: the first case sets EN, which is current
    // after loading.
    ASSERT_TRUE(loc.set_language(c.language));
    EXPECT_EQ(loc.text(c.key), c.expected);
    EXPECT_EQ(loc.has_text(c.key), c.found);
  }
}

TEST(Localization, MissingKeyWarnsOncePerKey) {
  Localization loc;
  loc.load_from_json(texts);
  LogCapture cap;
  loc.text("menu.options");
  loc.text("menu.options");
  loc.text("menu.help");
  // Two lookups of the same key give one warning, while another key still gets its own.
  EXPECT_EQ(cap.count("'menu.options'"), 1) << cap.text();
  EXPECT_EQ(cap.count("'menu.help'"), 1) << cap.text();
}

TEST(Localization, UnknownLanguageWarnsOnceAndKeepsTheCurrentOne) {
  Localization loc;
  loc.load_from_json(texts);
  EXPECT_EQ(loc.language(), "EN");
  ASSERT_TRUE(loc.set_language("DE"));

  LogCapture cap;
  EXPECT_FALSE(loc.set_language("XX"));
  EXPECT_FALSE(loc.set_language("XX"));
  // A refused language changes nothing, so German stays and there is no return to English.
  EXPECT_EQ(loc.language(), "DE");
  EXPECT_EQ(loc.text("menu.quit"), "Beenden");
  EXPECT_EQ(cap.count("unknown language 'XX'"), 1) << cap.text();
  // The codes come in alphabetical order, though the texts list EN first.
  EXPECT_THAT(loc.languages(), ElementsAre("DE", "EN"));
}

TEST(Localization, LoadsTextsFromFile) {
  TempDir dir;
  const fs::path file = dir.path() / "texts.json";
  // The temporary stream closes at the end of the statement, so the file is complete before load
  // reads it.
  std::ofstream(file) << texts.dump();
  Localization loc;
  ASSERT_TRUE(loc.load(file));
  loc.set_language("DE");
  EXPECT_EQ(loc.text("menu.play"), "Spielen");
}

TEST(Localization, MissingOrBrokenFileWarnsWithPathAndReasonAndEmptiesTable) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // nullopt: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "No such file"},
      {"truncated", R"({"EN": {"menu.play": "Pl)", "parse error"},
      {"not json", "menu.play = Play", "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "texts.json";
    if (c.content) std::ofstream(file) << *c.content;
    Localization loc;
    // Fills the table first, so that the missing "menu.play" at the end proves that the failed
    // load emptied it.
    loc.load_from_json(texts);

    LogCapture cap;
    EXPECT_FALSE(loc.load(file));
    // Exactly one line is allowed, and the check is fatal because the next ones read the first
    // entry.
    ASSERT_EQ(cap.lines().size(), 1u) << cap.text();
    EXPECT_THAT(cap.lines()[0].text, ::testing::HasSubstr(file.string()));
    // For the missing file this relies on the system's own error wording, for the others on the
    // JSON library's.
    EXPECT_THAT(cap.lines()[0].text, ::testing::HasSubstr(c.reason));
    EXPECT_EQ(cap.lines()[0].lvl, log::Level::warn);
    EXPECT_FALSE(loc.has_text("menu.play"));
  }
}

TEST(Localization, EntriesOfTheWrongShapeAreSkippedWithAWarning) {
  Localization loc;
  LogCapture cap;
  // The two faults differ in reach: the number costs only its own key, while a language that is a
  // plain string is left out as a whole.
  loc.load_from_json({{"EN", {{"menu.play", "Play"}, {"menu.quit", 7}}}, {"DE", "Spielen"}});
  EXPECT_EQ(loc.text("menu.play"), "Play");
  EXPECT_FALSE(loc.has_text("menu.quit"));
  EXPECT_FALSE(loc.has_language("DE"));
  EXPECT_TRUE(cap.contains("'menu.quit' in 'EN' is not a string")) << cap.text();
  EXPECT_TRUE(cap.contains("language 'DE' is not an object")) << cap.text();
}

}  // namespace
}  // namespace engine
