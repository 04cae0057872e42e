/*
 * Checks how ObjectGroupController switches named groups of objects on and off. Load builds the
 * arms scene from one JSON text with the only-one flag filled in, and the tests then switch by
 * name and read which models are active. The groups apply their defaults in their first frame, so
 * a test that wants its switches to last must tick once before making them.
 */
#include "gameplay/objects/object_group_controller.h"

#include <gtest/gtest.h>

#include "game/game_components.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// A weapon view's arms: three groups, two of them named "Rifle", each with one member.
constexpr const char* kArms = R"({"objects": [
  {"name": "Arms", "components": [{"type": "ObjectGroupController", "_enableOnlyOne": ONLY_ONE,
     "_objects": ["Arms/Rifle", "Arms/Pistol", "Arms/Extra/Rifle"]}],
   "children": [
     {"name": "Rifle", "components": [{"type": "ObjectGroup", "_objects": ["Models/RifleModel"]}]},
     {"name": "Pistol", "components": [{"type": "ObjectGroup", "_objects": ["Models/PistolModel"],
        "_onByDefault": true}]},
     {"name": "Extra", "children": [
       {"name": "Rifle", "components": [{"type": "ObjectGroup", "_objects": ["Models/SpareRifle"]}]}]}]},
  {"name": "Models", "children": [{"name": "RifleModel"}, {"name": "PistolModel"}, {"name": "SpareRifle"}]}]})";

class ObjectGroups : public ::testing::Test {
 protected:
  // ASSERT only leaves this helper, not the calling test, so after a failed load the test runs on
  // with controller and models still null.
  void Load(bool only_one) {
    std::string scene = kArms;
    // The placeholder is 8 characters long and stands unquoted in the JSON, so the flag is read as
    // a boolean. The search is case sensitive and passes over the _enableOnlyOne key.
    scene.replace(scene.find("ONLY_ONE"), 8, only_one ? "true" : "false");
    world = content.make_world();
    RegisterGameComponents(world->registry());
    ASSERT_TRUE(world->load_objects(scene, "arms"));
    ASSERT_EQ(world->content_error_count(), 0);
    controller = world->find_first<ObjectGroupController>();
    models = world->find_object("Models");
  }
  bool Shown(const char* model) const { return models->find_child(model)->active_self(); }

  testing::TestContent content;
  // Declared after content, so the world is destroyed before it. The two raw pointers below point
  // into this world and are valid only while it lives.
  std::unique_ptr<engine::World> world;
  ObjectGroupController* controller = nullptr;
  engine::SceneObject* models = nullptr;
};

TEST_F(ObjectGroups, DefaultsApplyAtStartAndOverwriteAnEarlierSwitch) {
  Load(true);
  controller->SetObjectActive("Rifle");  // before the groups' first frame
  world->tick();
  EXPECT_FALSE(Shown("RifleModel"));
  EXPECT_TRUE(Shown("PistolModel"));
  EXPECT_FALSE(Shown("SpareRifle"));
}

TEST_F(ObjectGroups, SwitchTurnsOnEveryGroupOfTheNameAndOnlyThose) {
  Load(true);
  world->tick();
  controller->SetObjectActive("Rifle");
  EXPECT_TRUE(Shown("RifleModel"));
  EXPECT_TRUE(Shown("SpareRifle"));
  EXPECT_FALSE(Shown("PistolModel"));
  // A name that no group has still counts as a switch: with only one allowed, every group goes
  // off.
  controller->SetObjectActive("Nobody");
  EXPECT_FALSE(Shown("RifleModel"));
  EXPECT_FALSE(Shown("SpareRifle"));
  EXPECT_FALSE(Shown("PistolModel"));
}

TEST_F(ObjectGroups, WithoutEnableOnlyOneEarlierSwitchesStayOn) {
  Load(false);
  world->tick();
  // PistolModel is on by default from the first frame, and without the flag neither this switch
  // nor the unknown name turns it off.
  controller->SetObjectActive("Rifle");
  controller->SetObjectActive("Nobody");
  EXPECT_TRUE(Shown("RifleModel"));
  EXPECT_TRUE(Shown("PistolModel"));
  // Names compare exactly.
  controller->SetObjectActive("rifle");
  EXPECT_TRUE(world->find_object("Rifle")->get_component<ObjectGroup>()->IsGroupEnabled());
}

}  // namespace
}  // namespace fivezones
