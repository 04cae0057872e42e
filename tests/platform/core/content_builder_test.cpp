/*
 * Builds worlds from JSON scenes and templates and checks the objects, fields and references that
 * result, along with the reports for bad content and the limits on size and depth. The usual path
 * is to register texts in the fixture's content, make a world that knows Probe, load a scene and
 * tick before looking at the result; instantiate() hands back its object at once. Errors show up
 * both in the captured log and in the world's error count. Recorder components write their hook
 * calls to a shared journal, which reveals whether an object came to life.
 */
#include "platform/core/content_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "support/engine/recorder.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {

// Content does not use these identifiers but the spellings listed in the table below.
enum class Mood { calm, angry };

}  // namespace fivezones::testing

// Links the names "Calm" and "Angry" to the values of Mood. The specialisation has to stand before
// Probe::describe(), whose _mood field relies on it.
template <>
struct engine::EnumNames<fivezones::testing::Mood> {
  static std::span<const std::pair<std::string_view, fivezones::testing::Mood>> entries() {
    // Static because the returned span merely points at the array; an ordinary local would be gone
    // by the time the caller reads it.
    static constexpr std::pair<std::string_view, fivezones::testing::Mood> names[] = {
        {"Calm", fivezones::testing::Mood::calm}, {"Angry", fivezones::testing::Mood::angry}};
    return names;
  }
};

namespace fivezones::testing {
namespace {

// A component with a field of every kind content can set.
struct Probe : engine::Component {
  // The defaults differ from the values the full scene sets, so a field that was skipped during
  // loading cannot pass for a loaded one.
  float speed = 1.0f;
  int count = 2;
  bool flag = false;
  std::string text = "default";
  engine::Vec3 offset{0.0f};
  engine::Color tint{};
  Mood mood = Mood::calm;
  std::vector<int> numbers;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Recorder> recorder;
  std::vector<engine::Ref<engine::SceneObject>> points;
  engine::TemplateRef spawn;

  // Ties each content key to a member by name. A key in the content that is not listed here is an
  // error, as the "_sped" case shows, so a new member needs a line here before content can set it.
  void describe(engine::Fields& f) override {
    f.field("_speed", speed);
    f.field("_count", count);
    f.field("_flag", flag);
    f.field("_text", text);
    f.field("_offset", offset);
    f.field("_tint", tint);
    f.field("_mood", mood);
    f.field("_numbers", numbers);
    f.field("_target", target);
    f.field("_recorder", recorder);
    f.field("_points", points);
    f.field("_spawn", spawn);
  }
};

class ContentLoading : public ::testing::Test {
 protected:
  // The journal is shared by all recorders and outlasts a test, so entries from an earlier test
  // would otherwise turn up in the comparisons.
  void SetUp() override { Recorder::journal()->clear(); }
  std::unique_ptr<engine::World> make() {
    auto world = content.make_world();
    // Must come before any load that mentions Probe, since a type the registry does not know is
    // reported as an unknown component.
    world->registry().add<Probe>("Probe");
    return world;
  }
  // Each test keeps its world in a local variable, so the world is destroyed before this content.
  TestContent content;
};

TEST_F(ContentLoading, EveryFieldKindAndReferenceLoads) {
  // Nothing instantiates the coin, but the file must exist: a "@" path with no template behind it
  // counts as a content error.
  content.template_file("Game/Coin", R"({"name": "Coin"})");
  content.scene("Full", R"({"objects": [
    // comments are allowed in content
    {"name": "Player", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "children": [{"name": "Camera", "components": [{"type": "Recorder"}]}]},
    {"name": "Spot", "components": [{"type": "Probe", "_speed": 2.5, "_count": 7, "_flag": true,
      "_text": "hi", "_offset": [1, 0, -1], "_tint": "#FF000080", "_mood": "Angry", "_numbers": [3, 4],
      "_target": "Player/Camera", "_recorder": "Player/Camera", "_points": ["Player", "Spot"],
      "_spawn": "@Game/Coin"}]}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Full");
  world->tick();
  EXPECT_EQ(world->content_error_count(), 0) << log.text();
  auto* probe = world->find_first<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_EQ(probe->count, 7);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->text, "hi");
  EXPECT_EQ(probe->offset, engine::Vec3(1, 0, -1));
  EXPECT_FLOAT_EQ(probe->tint.r, 1.0f);
  // The fourth pair of digits is the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(probe->tint.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(probe->mood, Mood::angry);
  EXPECT_THAT(probe->numbers, ::testing::ElementsAre(3, 4));
  EXPECT_EQ(probe->target.get(), world->find_object("Camera"));
  // The same path "Player/Camera" gives the object for one field and its Recorder for the other;
  // the type of the Ref decides which.
  EXPECT_EQ(probe->recorder.get(), world->find_object("Camera")->get_component<Recorder>());
  ASSERT_EQ(probe->points.size(), 2u);
  // "Spot" is the object that carries this very Probe, so a path may lead back to its own holder.
  EXPECT_EQ(probe->points[1].get(), &probe->object());
  EXPECT_EQ(probe->spawn.path, "Game/Coin");
  engine::SceneObject* player = world->find_object("Player");
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(player->layer(), 8);
  EXPECT_EQ(player->transform().position(), engine::Vec3(1, 2, 3));
  // A turn of 90 degrees about y points forward along +x. The tolerance absorbs the rounding in
  // the rotation.
  EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-5f);
}

// Holds plain pointers and owns no text, so whatever is passed in must last until the tests have
// run.
struct BadContentCase {
  const char* name;
  const char* scene;
  const char* message;  // a fragment of the logged line
};

class BadContent : public ContentLoading, public ::testing::WithParamInterface<BadContentCase> {};

// Each bad entry is reported with file, object and field, skipped, and the object "Good" still loads.
TEST_P(BadContent, IsReportedAndTheRestLoads) {
  const BadContentCase c = GetParam();
  content.scene("Bad", c.scene);
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Bad");
  world->tick();
  EXPECT_GE(world->content_error_count(), 1);
  EXPECT_TRUE(log.contains("scenes/Bad.json")) << log.text();
  EXPECT_TRUE(log.contains(c.message)) << log.text();
  // Stops here when the object is missing, because the next check dereferences it.
  ASSERT_NE(world->find_object("Good"), nullptr) << log.text();
  EXPECT_NE(world->find_object("Good")->get_component<Recorder>(), nullptr);
}

constexpr const char* good = R"({"name": "Good", "components": [{"type": "Recorder"}]})";

// Places the bad entry first, so a loader that gave up at it would lose "Good" as well and fail
// the test. The text in good is a compile-time constant and thus ready when the strings below are
// built at start-up.
std::string with_good(const std::string& bad) {
  return R"({"objects": [)" + bad + ", " + good + "]}";
}

// Strings at namespace scope in one file are initialised in order and live until the program ends,
// so the c_str() pointers stored in the cases below stay valid. They must not be modified.
const std::string unknown_component = with_good(R"({"name": "X", "components": [{"type": "Nope"}]})");
const std::string wrong_type =
    with_good(R"({"name": "X", "components": [{"type": "Probe", "_speed": "fast"}]})");
const std::string missing_ref =
    with_good(R"({"name": "X", "components": [{"type": "Probe", "_target": "Nobody/Here"}]})");
const std::string missing_template = with_good(R"({"template": "Game/Missing"})");
// The object "X" exists but has just a Probe. The path therefore resolves and the failure comes
// one step later, at the component, unlike in missing_ref.
const std::string ref_without_component = with_good(R"({"name": "X", "components": [{"type": "Probe",
  "_recorder": "X"}]})");
const std::string bad_enum =
    with_good(R"({"name": "X", "components": [{"type": "Probe", "_mood": "Sleepy"}]})");
// A misspelt key has to be reported; if it were ignored, speed would quietly keep its default.
const std::string unknown_field =
    with_good(R"({"name": "X", "components": [{"type": "Probe", "_sped": 3}]})");
const std::string bad_template_ref =
    with_good(R"({"name": "X", "components": [{"type": "Probe", "_spawn": "@Game/None"}]})");
const std::string bad_position = with_good(R"({"name": "X", "position": [1, 2]})");

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadContent,
    ::testing::Values(
        BadContentCase{"UnknownComponent", unknown_component.c_str(),
                       "object 'X': unknown component \"Nope\""},
        BadContentCase{"WrongType", wrong_type.c_str(), "object 'X': Probe._speed: expected a number"},
        BadContentCase{"MissingReference", missing_ref.c_str(),
                       "Probe._target: missing reference \"Nobody/Here\""},
        BadContentCase{"MissingTemplate", missing_template.c_str(), "missing template \"Game/Missing\""},
        BadContentCase{"RefWithoutComponent", ref_without_component.c_str(), "Probe._recorder: \"X\" has no"},
        BadContentCase{"UnknownEnumName", bad_enum.c_str(), "unknown enum name \"Sleepy\""},
        BadContentCase{"UnknownField", unknown_field.c_str(), "Probe._sped: unknown field"},
        BadContentCase{"MissingTemplateRef", bad_template_ref.c_str(), "missing template \"Game/None\""},
        BadContentCase{"BadPosition", bad_position.c_str(), "\"position\" must be [x, y, z]"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ContentLoading, InvalidJsonSceneIsReportedAndTheCurrentSceneStays) {
  content.scene("Ok", R"({"objects": [{"name": "Here"}]})");
  // Breaks off where the value of "name" should follow. The old scene must survive this, so it
  // cannot be torn down before the new text has parsed.
  content.scene("Broken", R"({"objects": [ {"name": )");
  auto world = make();
  world->load_scene("Ok");
  world->tick();
  engine::LogCapture log;
  world->load_scene("Broken");
  world->tick();
  EXPECT_TRUE(log.contains("content error in scenes/Broken.json: invalid JSON")) << log.text();
  EXPECT_EQ(world->active_scene_name(), "Ok");
  EXPECT_NE(world->find_object("Here"), nullptr);
}

TEST_F(ContentLoading, TemplatesInstantiateWithOverridesAndInternalReferences) {
  // "Enemy/Hand" starts at the template's own root. The path must still work when the scene entry
  // renames that root to "Boss".
  content.template_file("Game/Enemy", R"({"name": "Enemy", "tag": "Enemy", "components": [
      {"type": "Probe", "_speed": 3, "_target": "Enemy/Hand"}],
    "children": [{"name": "Hand"}]})");
  // The Probe entry here adjusts the template's Probe: _speed stays 3 and _count becomes 9. "Goal"
  // is looked up in the scene, while "./Hand" starts at the object that holds the component.
  content.scene("Arena", R"({"objects": [
    {"name": "Goal"},
    {"template": "Game/Enemy", "name": "Boss", "position": [5, 0, 0],
     "components": [{"type": "Probe", "_count": 9, "_points": ["Goal", "./Hand"]}]}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Arena");
  world->tick();
  EXPECT_EQ(world->content_error_count(), 0) << log.text();
  auto* boss = world->find_object("Boss");
  ASSERT_NE(boss, nullptr);
  auto* probe = boss->get_component<Probe>();
  EXPECT_FLOAT_EQ(probe->speed, 3.0f);  // from the template
  EXPECT_EQ(probe->count, 9);           // from the scene entry
  EXPECT_EQ(probe->target.get(), boss->find_child("Hand"));
  ASSERT_EQ(probe->points.size(), 2u);
  EXPECT_EQ(probe->points[0].get(), world->find_object("Goal"));
  EXPECT_EQ(probe->points[1].get(), boss->find_child("Hand"));

  engine::SceneObject* copy = world->instantiate("Game/Enemy", {0, 0, 9}, engine::quat_identity);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), engine::Vec3(0, 0, 9));
  // Boss and its own Hand are in the world at the same time, so this fails if references inside a
  // template were resolved by a search of the whole world.
  EXPECT_EQ(copy->get_component<Probe>()->target.get(), copy->find_child("Hand"));
}

TEST_F(ContentLoading, UnknownTemplatePathIsLoggedOncePerPath) {
  auto world = make();
  engine::LogCapture log;
  EXPECT_EQ(world->instantiate("Game/Nothing"), nullptr);
  // The repeat still returns null but adds no line, so code that spawns from a wrong path again
  // and again does not flood the log.
  EXPECT_EQ(world->instantiate("Game/Nothing"), nullptr);
  EXPECT_EQ(log.count("no template at resource path \"Game/Nothing\""), 1);
}

TEST_F(ContentLoading, TemplateThatContainsItselfStops) {
  // With one copy per level this is a single chain. The depth limit cuts it, and what was built up
  // to there is kept, so the result is not null; the branching template below runs into the object
  // budget instead and yields nothing.
  content.template_file("Loop", R"({"name": "L", "children": [{"template": "Loop"}]})");
  auto world = make();
  engine::LogCapture log;
  EXPECT_NE(world->instantiate("Loop"), nullptr);
  EXPECT_TRUE(log.contains("nests too deep")) << log.text();
}

int living_objects(const engine::World& world) {
  int count = 0;
  // Destroyed objects can stay in the list until the next tick, so its size alone would count too
  // many.
  for (const auto& o : world.objects())
    count += o->is_destroyed() ? 0 : 1;
  return count;
}

// Three copies of itself in each: unbounded, the build would reach 3^16 objects.
constexpr const char* exploding = R"({"name": "L",
  "children": [{"template": "Loop"}, {"template": "Loop"}, {"template": "Loop"}]})";

TEST_F(ContentLoading, InstantiateStopsAtTheObjectBudgetAndKeepsNothingOfIt) {
  content.template_file("Loop", exploding);
  auto world = make();
  engine::LogCapture log;
  EXPECT_EQ(world->instantiate("Loop"), nullptr);
  EXPECT_EQ(
      log.count("content error in templates/Loop.json: object 'L/L/L/L/L/L/L/L/L/L/L/L/L/L/L': template "
                "\"Loop\" goes past 100000 objects in one build"),
      1)
      << log.text();
  // Reached first on the way down, once.
  EXPECT_EQ(log.count("template \"Loop\" nests too deep"), 1);
  // One error for the nesting limit and one for the budget. The many branches that are given up
  // afterwards add none.
  EXPECT_EQ(world->content_error_count(), 2);
  // The objects already built must count as destroyed right away, before a tick; the tick then
  // takes them out of the list.
  EXPECT_EQ(living_objects(*world), 0);
  world->tick();
  EXPECT_TRUE(world->objects().empty());
  EXPECT_TRUE(Recorder::journal()->empty());
}

TEST_F(ContentLoading, SceneLoadStopsAtTheObjectBudgetKeepingTheRootsBuiltBefore) {
  content.template_file("Loop", exploding);
  // Three roots: one finished before the budget runs out, one that exceeds it and one that comes
  // after. Spawner's "_target" names no object, so resolving it would raise the error count from 2
  // to 3.
  content.scene("Arena", R"({"objects": [
    {"name": "Before", "components": [{"type": "Recorder"}, {"type": "Probe", "_target": "Before/Child"}],
     "children": [{"name": "Child"}]},
    {"name": "Spawner", "components": [{"type": "Probe", "_target": "Nobody"}], "children": [{"template": "Loop"}]},
    {"name": "After", "components": [{"type": "Recorder"}]}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Arena");
  world->tick();
  // The nesting and the budget report both name the template's file, but give the object path from
  // the scene's root, "Spawner".
  EXPECT_EQ(log.count("content error in templates/Loop.json: object 'Spawner/L/"), 2) << log.text();
  EXPECT_EQ(log.count("goes past 100000 objects"), 1) << log.text();
  // The dropped root's own references are not resolved, so they add no reports.
  EXPECT_EQ(world->content_error_count(), 2);
  EXPECT_EQ(world->find_object("Spawner"), nullptr);
  // The load ends at the budget, so a later root is not built even though it is small and valid.
  EXPECT_EQ(world->find_object("After"), nullptr);
  engine::SceneObject* before = world->find_object("Before");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->get_component<Probe>()->target.get(), before->find_child("Child"));
  // Before and its Child are the two that remain.
  EXPECT_EQ(living_objects(*world), 2);
  // Only Before's recorder lives: nothing of the dropped root runs a hook.
  EXPECT_EQ(*Recorder::journal(), (Recorder::Journal{"r.create", "r.enable"}));
}

// Objects nested `levels` deep: {"name": "N", "children": [{"name": "N", ...}]}.
std::string nested(int levels) {
  // Writes all the openings first and then as many closings, so nested(2) is an N holding one N
  // whose children list is empty. Zero levels give an empty text.
  std::string text;
  for (int i = 0; i < levels; ++i)
    text += R"({"name": "N", "children": [)";
  for (int i = 0; i < levels; ++i)
    text += "]}";
  return text;
}

int depth_of_deepest(const engine::World& world) {
  int deepest = 0;
  for (const auto& o : world.objects()) {
    // A root counts as level 1, the same way max_depth counts. A world without objects gives 0.
    int depth = 1;
    for (const engine::SceneObject* p = o->parent(); p; p = p->parent())
      ++depth;
    deepest = std::max(deepest, depth);
  }
  return deepest;
}

TEST_F(ContentLoading, ChildrenNestedPastTheDepthLimitAreReportedAndSkipped) {
  // 20000 levels is far beyond the limit, so a builder that recursed all the way down would risk
  // using up the stack.
  content.scene("Deep", with_good(nested(20000)));
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Deep");
  world->tick();
  // One report at the cut, not one for each of the 19744 levels left out.
  EXPECT_EQ(log.count("content error in scenes/Deep.json: object 'N/N/N/"), 1);
  EXPECT_EQ(log.count("children nest deeper than 256 levels; the ones below this object are skipped"), 1);
  EXPECT_EQ(depth_of_deepest(*world), engine::ContentBuilder::max_depth);
  EXPECT_NE(world->find_object("Good"), nullptr);
}

TEST_F(ContentLoading, NestingCountsThroughTemplatesAndTheLimitItselfLoads) {
  content.template_file("Game/Tower", nested(255));
  // Base is level 1 and its 255 nested objects fill levels 2 to 256, exactly the limit. Top and A
  // take levels 1 and 2, so the tower would span levels 3 to 257 and is one too deep. If depth
  // started afresh inside a template, no error would appear.
  content.scene(
      "Towers",
      R"({"objects": [{"name": "Base", "children": [)" + nested(255) +
          R"(]}, {"name": "Top", "children": [{"name": "A", "children": [{"template": "Game/Tower"}]}]}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Towers");
  world->tick();
  // The object path in the report has hundreds of parts, so the log is shortened before it is
  // printed.
  EXPECT_EQ(world->content_error_count(), 1) << log.text().substr(0, 2000);
  // Base and 255 levels below it load; the tower placed two levels down loses its last level.
  EXPECT_EQ(log.count("content error in templates/Game/Tower.json: object 'Top/A/N/"), 1)
      << log.text().substr(0, 2000);
  EXPECT_EQ(depth_of_deepest(*world), engine::ContentBuilder::max_depth);
  int base_depth = 0;
  // Each object here has at most one child, so following the first child visits the whole chain,
  // Base included.
  for (const engine::SceneObject* o = world->find_object("Base"); o;
       o = o->children().empty() ? nullptr : o->children().front())
    ++base_depth;
  EXPECT_EQ(base_depth, 256);
}

TEST_F(ContentLoading, SingleLoadReplacesScenesExceptKeptObjectsAdditiveAdds) {
  content.scene("Menu", R"({"objects": [{"name": "MenuThing"}, {"name": "Music"}]})");
  content.scene("Zone0", R"({"objects": [{"name": "Ground"}]})");
  content.scene("Map", R"({"objects": [{"name": "MapThing"}]})");
  auto world = make();
  world->load_scene("Menu");
  world->tick();
  // Exempts Music from the single load of "Map" further down, which removes the other objects of
  // both loaded scenes.
  world->keep_alive(*world->find_object("Music"));
  world->load_scene_additive("Zone0");
  world->tick();
  EXPECT_NE(world->find_object("Ground"), nullptr);
  EXPECT_NE(world->find_object("MenuThing"), nullptr);
  // An additive load adds its objects but leaves the first scene as the active one.
  EXPECT_EQ(world->active_scene_name(), "Menu");
  EXPECT_TRUE(world->is_scene_loaded("Zone0"));
  world->load_scene("Map");
  world->tick();
  EXPECT_EQ(world->find_object("Ground"), nullptr);
  EXPECT_EQ(world->find_object("MenuThing"), nullptr);
  EXPECT_NE(world->find_object("Music"), nullptr);
  EXPECT_NE(world->find_object("MapThing"), nullptr);
  EXPECT_FALSE(world->is_scene_loaded("Zone0"));
  // The new name marks the old object: had the reload kept it, "Renamed" would still be found and
  // "MapThing" would be missing.
  world->find_object("MapThing")->set_name("Renamed");
  world->reload_scene();
  world->tick();
  EXPECT_NE(world->find_object("MapThing"), nullptr);
  EXPECT_EQ(world->find_object("Renamed"), nullptr);
}

TEST_F(ContentLoading, SceneNotInTheBuildIsRefused) {
  auto world = make();
  engine::LogCapture log;
  // The name was not registered through content.scene(), so it is missing from the scene list. The
  // load is refused with a report and no scene becomes active.
  world->load_scene("Secret");
  world->tick();
  EXPECT_TRUE(log.contains("scene \"Secret\" is not in the build's scene list")) << log.text();
  EXPECT_EQ(world->active_scene_name(), "");
}

}  // namespace
}  // namespace fivezones::testing
