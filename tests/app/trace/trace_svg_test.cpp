// The picture of a trace is well-formed SVG whatever the content names, and a play with nothing in
// it still shows its ground.
#include "trace/trace_svg.h"

#include <gtest/gtest.h>

#include <string>

#include "app/trace/svg_reader.h"
#include "support/game/game_fixture.h"
#include "trace/play_trace.h"

namespace fivezones::testing {
namespace {

// Names as content may write them: every character XML gives a meaning.
const std::string awkward = "Crate <big> & \"heavy\" 'one'";

trace::MissionTrace AwkwardTrace() {
  trace::MissionTrace t;
  t.mission = "0_0";
  t.scene = "Survival + " + awkward;
  t.objective = "Kill 5 " + awkward;
  t.result = "won";
  t.plays = 1;
  t.shapes.push_back({awkward, {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {2, 1}, 0.0f, 2.0f});
  t.shapes.push_back({"Rock & roll", {}, {-6, 3}, 1.5f, 1.0f});
  t.lives.push_back({{{1, 1}, {5, -3}, {9, -3}}, true});
  t.enemies.push_back({"Melee", awkward, {{10, 10}, {8, 6}}, true, "player", 4.5f});
  t.enemies.push_back({"Spider", "Spider<1>", {{-10, 4}}, true, "other", 6.0f});
  t.enemies.push_back({"Zombie", "Zombie \"far\"", {{30, 30}}, false, "", 0.0f});
  t.pickups.push_back({"gold", "1.5 kg <&>", {3, 3}, 2.0f});
  t.objective_at = trace::TracePoint{9, -3};
  t.objective_time = 7.25f;
  return t;
}

TEST(TraceSvg, IsWellFormedAndKeepsEveryNameAsWritten) {
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(AwkwardTrace()));
  ASSERT_EQ(svg.error, "");
  ASSERT_FALSE(svg.named("title").empty());
  EXPECT_EQ(svg.named("title").front()->text, "fivezones trace: mission 0_0 \"Kill 5 " + awkward + "\", won");
  bool shape_named = false;
  bool enemy_named = false;
  for (const SvgElement* title : svg.named("title")) {
    shape_named = shape_named || title->text == awkward;
    enemy_named = enemy_named || title->text.find("Melee " + awkward + " killed by the player") == 0;
  }
  EXPECT_TRUE(shape_named);
  EXPECT_TRUE(enemy_named);
}

TEST(TraceSvg, MarksWhatHappenedWhereItHappenedNorthUp) {
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(AwkwardTrace()));
  ASSERT_EQ(svg.error, "");
  const auto kills = svg.with_class("kill");
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0]->attributes.at("data-kind"), "Melee");
  EXPECT_EQ(kills[0]->attributes.at("transform"), "translate(8.00 -6.00)");
  EXPECT_EQ(kills[0]->attributes.at("data-time"), "4.5");
  // A death the player did not cause is no kill; an enemy still alive has no mark of its end.
  ASSERT_EQ(svg.with_class("death").size(), 1u);
  EXPECT_EQ(svg.with_class("death")[0]->attributes.at("data-kind"), "Spider");
  EXPECT_EQ(svg.with_class("spawn").size(), 3u);
  ASSERT_EQ(svg.with_class("objective").size(), 1u);
  EXPECT_EQ(svg.with_class("objective")[0]->attributes.at("data-time"), "7.2");
  ASSERT_EQ(svg.with_class("player-death").size(), 1u);
  EXPECT_EQ(svg.with_class("life")[0]->attributes.at("points"), "1.0,-1.0 5.0,3.0 9.0,3.0");
  // The map shows everything recorded, the far zombie too (x -10 to 30, z -3 to 30), with 5 m
  // around it; the ground beyond is left out.
  const auto map = svg.with_class("map");
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map[0]->attributes.at("viewBox"), "-15.00 -35.00 50.00 43.00");
}

class TraceOfNoPlay : public GameFixture {};

// A zone of the shipped content with no play in it: its ground and cover, and no marks.
TEST_F(TraceOfNoPlay, ShowsTheGroundOfTheScene) {
  trace::PlayTrace trace(world());
  world().load_scene("Zone0");
  world().tick();
  trace.observe();
  const auto traces = trace.traces();
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(traces[0].mission, "");
  EXPECT_EQ(traces[0].scene, "Zone0");
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(traces[0]));
  ASSERT_EQ(svg.error, "");
  EXPECT_EQ(svg.named("title").front()->text, "fivezones trace: scene Zone0, no mission played");
  int ground = 0;
  int houses = 0;
  for (const SvgElement* title : svg.named("title")) {
    ground += title->text == "Ground" ? 1 : 0;
    houses += title->text.starts_with("House") ? 1 : 0;
  }
  EXPECT_EQ(ground, 1);
  EXPECT_EQ(houses, 12);
  EXPECT_TRUE(svg.with_class("kill").empty());
  EXPECT_TRUE(svg.with_class("spawn").empty());
  EXPECT_TRUE(svg.with_class("life").empty());
  // Nothing happened: the map fits the ground and its walls, 402 m square, with a twentieth of
  // that around.
  float x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(
      std::sscanf(svg.with_class("map")[0]->attributes.at("viewBox").c_str(), "%f %f %f %f", &x, &y, &w, &h),
      4);
  EXPECT_NEAR(x, -221.1f, 0.05f);
  EXPECT_NEAR(w, 442.2f, 0.1f);
}

}  // namespace
}  // namespace fivezones::testing
