/*
 * Checks how content text becomes usable data, first through parse_json on numbers too large for a
 * double, then through ContentLibrary over a folder of scene, template and sprite files. The
 * library tests write their files into a TempDir before building the library on its content
 * folder. Where messages matter, a LogCapture is started before the library is constructed, so
 * that it hears what construction reports. A bad entry is expected to cost only itself: it is
 * logged and its neighbours stay usable.
 */
#include "platform/core/content_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

struct NumberCase {
  const char* name;
  const char* text;
  // For example, "/n/1" is the second element of the array under "n".
  const char* marked;  // a JSON pointer to the value that reads as out of range
};

class OutOfRangeNumbers : public ::testing::TestWithParam<NumberCase> {};

// The number is marked where it stands; every other value of the file, numbers that merely look
// alike inside strings and comments included, parses as written.
TEST_P(OutOfRangeNumbers, AreMarkedAndTheRestOfTheFileParses) {
  const NumberCase c = GetParam();
  nlohmann::json j;
  std::string error;
  ASSERT_TRUE(engine::parse_json(c.text, j, error)) << error;
  const nlohmann::json::json_pointer marked(c.marked);
  // Checked before the lookup because operator[] with a pointer on a non-const json can create a
  // missing value instead of failing.
  ASSERT_TRUE(j.contains(marked)) << j.dump();
  EXPECT_TRUE(engine::is_out_of_range_number(j[marked])) << j.dump();
  EXPECT_EQ(j["after"], 2) << j.dump();
  // Cases without a "text" key get the default back and pass; NextToLookalikes is the one that
  // really compares a parsed string here.
  EXPECT_EQ(j.value("text", std::string("1e400 \"q\" 7")), "1e400 \"q\" 7");
}

// 400 nines are close to 1e400, while a double ends near 1.8e308. The string has static lifetime
// because NumberCase keeps just the pointer from c_str().
const std::string long_digits = R"({"n": )" + std::string(400, '9') + R"(, "after": 2})";

INSTANTIATE_TEST_SUITE_P(
    Forms, OutOfRangeNumbers,
    ::testing::Values(NumberCase{"Exponent", R"({"n": 1e400, "after": 2})", "/n"},
                      NumberCase{"Negative", R"({"n": -2.5E+999, "after": 2})", "/n"},
                      NumberCase{"LongInteger", long_digits.c_str(), "/n"},
                      NumberCase{"InAList", R"({"list": [1, 2], "n": [0, 1e999], "after": 2})", "/n/1"},
                      NumberCase{"NextToLookalikes",
                                 R"({"text": "1e400 \"q\" 7", /* 1e400 */ "n": 1e400, // 1e999
                                     "after": 2})",
                                 "/n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ParseJson, OutOfRangeMarkerNamesTheNumberAndFailsAsAnyOtherType) {
  nlohmann::json j;
  std::string error;
  // The second number is 100 sevens followed by e900, long enough to show that the message quotes
  // its first 24 characters and then "...".
  ASSERT_TRUE(engine::parse_json(R"([1e400, )" + std::string(100, '7') + "e900]", j, error)) << error;
  EXPECT_EQ(engine::out_of_range_message(j[0]), "number 1e400 is out of range");
  EXPECT_EQ(engine::out_of_range_message(j[1]), "number " + std::string(24, '7') + "... is out of range");
  // The marker is no number, string, array or object, so a reader that checks for one of those
  // types turns it down without knowing about markers.
  EXPECT_FALSE(j[0].is_number() || j[0].is_string() || j[0].is_structured());
  EXPECT_FALSE(engine::is_out_of_range_number(nlohmann::json("1e400")));
}

TEST(ParseJson, SyntaxErrorsStillFailWithAMessage) {
  nlohmann::json j;
  std::string error;
  // The object is never closed. The out-of-range number ahead of the break must not hide the
  // syntax error.
  EXPECT_FALSE(engine::parse_json(R"({"n": 1e400, )", j, error));
  EXPECT_THAT(error, ::testing::HasSubstr("parse error"));
}

TEST(ContentLibrary, SceneIndexRefusesNamesThatLeaveTheFolderAndKeepsTheOthers) {
  TempDir dir;
  // In the raw string, the double backslash is a JSON escape for one backslash, the same name that
  // the ordinary literal in the loop below spells.
  dir.write("content/scenes/index.json",
            R"({"scenes": ["Menu", "../secret", "/etc/passwd", "Zones\\Zone0", "", 1e400, 7, "Zone1"]})");
  engine::LogCapture log;
  engine::ContentLibrary library(dir.path() / "content");
  EXPECT_THAT(library.scene_names(), ::testing::ElementsAre("Menu", "Zone1"));
  for (const char* name : {"../secret", "/etc/passwd", "Zones\\Zone0", ""}) {
    EXPECT_EQ(
        log.count("content error in scenes/index.json: scene name \"" + std::string(name) + "\" is refused"),
        1)
        << name << "\n"
        << log.text();
  }
  EXPECT_TRUE(log.contains("content error in scenes/index.json: scenes: number 1e400 is out of range"))
      << log.text();
  EXPECT_TRUE(log.contains("content error in scenes/index.json: scene names must be strings")) << log.text();
  EXPECT_FALSE(library.has_scene("../secret"));
}

TEST(ContentLibrary, TemplatePathsThatLeaveTheFolderAreNotTemplates) {
  TempDir dir;
  dir.write("content/scenes/index.json", R"({"scenes": []})");
  dir.write("content/templates/Game/Coin.json", R"({"name": "Coin"})");
  // This file really exists one level above templates, so "../outside" and "Game/../../outside"
  // would find it if the path were simply joined. A false answer therefore comes from the refusal,
  // not from an absent file.
  dir.write("content/outside.json", R"({"name": "Outside"})");
  engine::ContentLibrary library(dir.path() / "content");
  EXPECT_TRUE(library.has_template("Game/Coin"));
  for (const char* path : {"../outside", "Game/../../outside", "Game\\Coin", "/Game/Coin", ""}) {
    EXPECT_FALSE(library.has_template(path)) << path;
  }
}

TEST(ContentLibrary, SpritesAreNamesOrNamesWithTheColourTheyAreDrawnIn) {
  TempDir dir;
  dir.write("content/scenes/index.json", R"({"scenes": []})");
  dir.write("content/sprites/index.json", R"({"sprites": ["Plain", {"name": "Red", "color": "#FF000080"},
      {"name": "Faded", "color": "red"}, {"color": "#FFFFFF"}, 7, {"name": "Opaque", "color": "#00FF00"}]})");
  engine::LogCapture log;
  engine::ContentLibrary library(dir.path() / "content");
  // Names come back sorted, not in file order, and Faded stays listed although its colour cannot
  // be read.
  EXPECT_THAT(library.sprite_names(), ::testing::ElementsAre("Faded", "Opaque", "Plain", "Red"));
  EXPECT_EQ(library.sprite_color("Plain"), std::nullopt);
  // Eight digits carry alpha last: 80 in hex is 128, so alpha is 128/255. Six digits, as in
  // Opaque, mean alpha 1.
  EXPECT_EQ(library.sprite_color("Red"), (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_EQ(library.sprite_color("Opaque"), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
  // A colour that does not read leaves the sprite plain and says where.
  EXPECT_EQ(library.sprite_color("Faded"), std::nullopt);
  // The index counts entries of the file from zero, bad ones included, so Faded, the third entry,
  // is sprites[2].
  EXPECT_TRUE(log.contains("sprites/index.json: sprites[2].color: expected a colour")) << log.text();
  EXPECT_TRUE(log.contains("sprites/index.json: sprites[3] must be a name")) << log.text();
  EXPECT_TRUE(log.contains("sprites/index.json: sprites[4] must be a name")) << log.text();
}

}  // namespace
}  // namespace fivezones::testing
