/*
 * Checks how JSON values reach the members that a component binds in describe, and what is
 * reported when a value does not fit or a required reference stays unset. Each test writes its
 * scene or template into content, builds a world with make() and starts a LogCapture before
 * loading. Scene tests call load_scene and then tick once before they look at objects; template
 * tests use the object instantiate returns. Most checks pair the error count with the exact place
 * named in the log, so an extra report fails as surely as a lost one.
 */
#include "platform/core/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/log_capture.h"
#include "support/engine/recorder.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

// Numbers of every width content can set.
struct Gauge : engine::Component {
  // The defaults of the fields under test are not zero, so a field that kept its default can be
  // told from one that was cleared or overwritten.
  int count = 2;
  std::uint32_t mask = 3;
  std::int64_t big = 4;
  float speed = 1.0f;
  engine::Vec3 offset{5.0f};
  engine::Color tint{0.5f, 0.5f, 0.5f, 0.5f};
  int other = 0;

  // Each key is bound to its member by reference; the member's type decides which range applies,
  // so "_count" is held to int and "_mask" to 32 unsigned bits.
  void describe(engine::Fields& f) override {
    f.field("_count", count);
    f.field("_mask", mask);
    f.field("_big", big);
    f.field("_speed", speed);
    f.field("_offset", offset);
    f.field("_tint", tint);
    f.field("_other", other);
  }
};

// A component that cannot work without its target and recorder.
struct Guard : engine::Component {
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Recorder> recorder;
  engine::Ref<engine::SceneObject> optional;

  void describe(engine::Fields& f) override {
    f.required("_target", target);
    f.required("_recorder", recorder);
    // Bound with field, not required, so leaving it out is no error. The scenes below never set
    // it, and their exact error counts would show a report about it.
    f.field("_optional", optional);
  }
};

class FieldsTest : public ::testing::Test {
 protected:
  // Scenes name components by their "type" string, so both types are registered before a test
  // loads anything. The tests write their content files before calling this.
  std::unique_ptr<engine::World> make() {
    auto world = content.make_world();
    world->registry().add<Gauge>("Gauge");
    world->registry().add<Guard>("Guard");
    return world;
  }
  TestContent content;
};

struct RangeCase {
  const char* name;
  const char* field;  // "_count": <value>
  // The text expected right after "Gauge."; it may stop early, as the log is searched for it as a
  // part of a line.
  const char* message;
};

class NumbersOutOfRange : public FieldsTest, public ::testing::WithParamInterface<RangeCase> {};

// The field is reported with file, object and field and keeps its default; the other fields of the
// same entry, and the rest of the file, load.
TEST_P(NumbersOutOfRange, AreReportedAndTheFieldKeepsItsDefault) {
  const RangeCase c = GetParam();
  // The case's field is spliced in ahead of "_other", giving for example {"type": "Gauge",
  // "_count": -1e30, "_other": 9}. Reading 9 afterwards shows that the bad field did not end the
  // entry.
  content.scene("Bad", std::string(R"({"objects": [{"name": "X", "components": [{"type": "Gauge", )") +
                           c.field + R"(, "_other": 9}]}, {"name": "Good"}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Bad");
  world->tick();
  EXPECT_EQ(world->content_error_count(), 1) << log.text();
  EXPECT_EQ(log.count(std::string("content error in scenes/Bad.json: object 'X': Gauge.") + c.message), 1)
      << log.text();
  ASSERT_NE(world->find_object("Good"), nullptr);
  const Gauge* gauge = world->find_first<Gauge>();
  ASSERT_NE(gauge, nullptr);
  // All fields are checked in every case, so a bad value that spilled into a neighbouring member
  // would show as well.
  EXPECT_EQ(gauge->count, 2);
  EXPECT_EQ(gauge->mask, 3u);
  EXPECT_EQ(gauge->big, 4);
  EXPECT_EQ(gauge->speed, 1.0f);
  // One bad element rejects the whole vector: [1, 1e400, 0] must leave 5, 5, 5 and not a mix of
  // old and new parts.
  EXPECT_EQ(gauge->offset, engine::Vec3(5.0f));
  EXPECT_EQ(gauge->tint.b, 0.5f);
  EXPECT_EQ(gauge->other, 9);
}

// The values sit where a plain cast would go wrong quietly. 4294967312 is 2^32 + 16 and would
// become 16 in 32 bits; 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer
// but would turn into -1 in a signed one. 1e39 fits a double but not a float, which ends near
// 3.4e38, so its message differs from that of 1e400, which no double holds.
INSTANTIATE_TEST_SUITE_P(
    Fields, NumbersOutOfRange,
    ::testing::Values(
        RangeCase{"IntAboveRange", R"("_count": 4294967312)",
                  "_count: whole number out of range -2147483648..2147483647"},
        RangeCase{"IntBelowRange", R"("_count": -2147483649)", "_count: whole number out of range"},
        RangeCase{"HugeFloatIntoInt", R"("_count": -1e30)", "_count: whole number out of range"},
        RangeCase{"FloatJustPastInt", R"("_count": 2147483648.0)", "_count: whole number out of range"},
        RangeCase{"NegativeIntoUnsigned", R"("_mask": -1)", "_mask: whole number out of range 0..4294967295"},
        RangeCase{"BeyondSixtyFourBits", R"("_big": 18446744073709551615)",
                  "_big: whole number out of range"},
        RangeCase{"BeyondDoubleIntoInt", R"("_count": 1e400)", "_count: number 1e400 is out of range"},
        RangeCase{"BeyondDoubleIntoFloat", R"("_speed": -1e400)", "_speed: number -1e400 is out of range"},
        RangeCase{"BeyondFloat", R"("_speed": 1e39)", "_speed: number out of range for a float"},
        RangeCase{"BeyondDoubleInAVector", R"("_offset": [1, 1e400, 0])",
                  "_offset: number 1e400 is out of range"},
        RangeCase{"BeyondFloatInAColour", R"("_tint": [1, 1, 1e300])",
                  "_tint: number out of range for a float"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The limits themselves are valid. 2147483647.0 is written with a fraction part but is whole, so
// an int field accepts it.
TEST_F(FieldsTest, WholeNumbersAtTheEdgesOfTheirRangeLoad) {
  content.scene("Edges", R"({"objects": [{"name": "X", "components": [{"type": "Gauge",
      "_count": -2147483648, "_mask": 4294967295, "_big": -9223372036854775808, "_speed": 3.0e38}]},
    {"name": "Y", "components": [{"type": "Gauge", "_count": 2147483647.0, "_mask": 0}]}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Edges");
  world->tick();
  EXPECT_EQ(world->content_error_count(), 0) << log.text();
  const Gauge* x = world->find_object("X")->get_component<Gauge>();
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is applied
  // only after the literal has its type.
  EXPECT_EQ(x->count, -2147483647 - 1);
  EXPECT_EQ(x->mask, 4294967295u);
  EXPECT_EQ(x->big, INT64_MIN);
  EXPECT_FLOAT_EQ(x->speed, 3.0e38f);
  EXPECT_EQ(world->find_object("Y")->get_component<Gauge>()->count, 2147483647);
}

TEST_F(FieldsTest, NumberBeyondDoubleRangeInATemplateIsReportedThere) {
  content.template_file("Game/Bad", R"({"name": "Bad", "position": [0, 1e400, 0],
    "components": [{"type": "Gauge", "_speed": 7}]})");
  auto world = make();
  engine::LogCapture log;
  // The object is returned at once, so no tick is needed. A bad position is reported against the
  // template file and does not stop the object or its components from being made.
  engine::SceneObject* bad = world->instantiate("Game/Bad");
  ASSERT_NE(bad, nullptr) << log.text();
  EXPECT_TRUE(
      log.contains("content error in templates/Game/Bad.json: object 'Bad': \"position\": number 1e400 "
                   "is out of range"))
      << log.text();
  EXPECT_EQ(bad->get_component<Gauge>()->speed, 7.0f);
}

// Each object has one bad key and gives one error, four in all. The tag is text, yet 1e400 there
// is reported as an out-of-range number.
TEST_F(FieldsTest, ObjectKeysOutOfRangeAreReportedAndTheObjectLoads) {
  content.scene("Keys", R"({"objects": [
    {"name": "Layer", "layer": 4294967296}, {"name": "Negative", "layer": -1},
    {"name": "Scale", "scale": 1e39}, {"name": "Named", "tag": 1e400}]})");
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Keys");
  world->tick();
  EXPECT_EQ(world->content_error_count(), 4) << log.text();
  EXPECT_TRUE(log.contains("object 'Layer': \"layer\" must be a whole number 0..31")) << log.text();
  EXPECT_TRUE(log.contains("object 'Negative': \"layer\" must be a whole number 0..31")) << log.text();
  EXPECT_TRUE(log.contains("object 'Scale': \"scale\": number out of range for a float")) << log.text();
  EXPECT_TRUE(log.contains("object 'Named': \"tag\": number 1e400 is out of range")) << log.text();
  // 4294967296 is 2^32 and would also give 0 if cut to 32 bits, so the log line above is what
  // tells a refusal from a truncation.
  EXPECT_EQ(world->find_object("Layer")->layer(), 0);
  EXPECT_EQ(world->find_object("Scale")->transform().local_scale(), engine::Vec3(1.0f));
}

struct RequiredCase {
  const char* name;
  const char* scene;
  std::vector<std::string> messages;  // each logged once; nothing else is reported
};

class RequiredReferences : public FieldsTest, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(RequiredReferences, AreReportedOnceWhenNoEntrySetsThem) {
  const RequiredCase& c = GetParam();
  // The template sets _recorder by a path that starts at its own root, to the child Eyes, and
  // leaves _target unset. An entry that places it has to supply the target.
  content.template_file("Game/Guard", R"({"name": "Guard", "components": [
      {"type": "Guard", "_recorder": "Guard/Eyes"}], "children": [{"name": "Eyes", "components": [{"type": "Recorder"}]}]})");
  content.scene("Post", c.scene);
  auto world = make();
  engine::LogCapture log;
  world->load_scene("Post");
  world->tick();
  // The count must equal the number of listed messages, so an empty list means that the scene
  // loads without any error.
  EXPECT_EQ(world->content_error_count(), static_cast<int>(c.messages.size())) << log.text();
  for (const std::string& message : c.messages) {
    EXPECT_EQ(log.count("content error in scenes/Post.json: object " + message), 1) << message << "\n"
                                                                                    << log.text();
  }
  // Every case's scene has a Goal, which must load whatever happens to the guard.
  EXPECT_NE(world->find_object("Goal"), nullptr);
}

// A null counts as unset, while a path that finds nothing gives the missing-reference message
// alone, not both. An override is merged field by field: setting _target keeps the template's
// _recorder, and the requirement is judged on the combined result. Reports use the object's final
// name, so an unnamed placement is 'Guard' from the template and a renamed one is 'Boss'.
INSTANTIATE_TEST_SUITE_P(
    Entries, RequiredReferences,
    ::testing::Values(
        RequiredCase{"Absent",
                     R"({"objects": [{"name": "Goal"}, {"name": "G", "components": [{"type": "Guard"}]}]})",
                     {"'G': Guard._target: required reference is not set",
                      "'G': Guard._recorder: required reference is not set"}},
        RequiredCase{"SetToNull",
                     R"({"objects": [{"name": "Goal", "components": [{"type": "Recorder"}]},
                       {"name": "G", "components": [{"type": "Guard", "_target": null, "_recorder": "Goal"}]}]})",
                     {"'G': Guard._target: required reference is not set"}},
        RequiredCase{"GivenButMissingIsReportedOnlyAsMissing",
                     R"({"objects": [{"name": "Goal", "components": [{"type": "Recorder"}]},
                       {"name": "G", "components": [{"type": "Guard", "_target": "Nobody", "_recorder": "Goal"}]}]})",
                     {"'G': Guard._target: missing reference \"Nobody\""}},
        RequiredCase{"TemplateAndOverrideTogetherSetBoth",
                     R"({"objects": [{"name": "Goal"},
                       {"template": "Game/Guard", "components": [{"type": "Guard", "_target": "Goal"}]}]})",
                     {}},
        RequiredCase{"OverrideGivesAPathThatIsMissing",
                     R"({"objects": [{"name": "Goal"},
                       {"template": "Game/Guard", "components": [{"type": "Guard", "_target": "Nobody"}]}]})",
                     {"'Guard': Guard._target: missing reference \"Nobody\""}},
        RequiredCase{"TemplateLacksOneAndThePlacingEntryToo",
                     R"({"objects": [{"name": "Goal"}, {"template": "Game/Guard", "name": "Boss"}]})",
                     {"'Boss': Guard._target: required reference is not set"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The path "." means the object itself, which carries no Recorder. That field fails by lookup and
// _target by being unset, each with its own message.
TEST_F(FieldsTest, RequiredReferenceLeftUnsetByATemplateIsReportedWhenItIsInstantiated) {
  content.template_file("Game/Lone",
                        R"({"name": "Lone", "components": [{"type": "Guard", "_recorder": "."}]})");
  auto world = make();
  engine::LogCapture log;
  ASSERT_NE(world->instantiate("Game/Lone"), nullptr);
  EXPECT_EQ(
      log.count("content error in templates/Game/Lone.json: object 'Lone': Guard._recorder: \".\" has no"), 1)
      << log.text();
  EXPECT_EQ(log.count("content error in templates/Game/Lone.json: object 'Lone': Guard._target: required "
                      "reference is not set"),
            1)
      << log.text();
  // Two and no more: the failed _recorder is not reported a second time as unset.
  EXPECT_EQ(world->content_error_count(), 2);
}

}  // namespace
}  // namespace fivezones::testing
