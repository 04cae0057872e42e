// The costume panel on the stickman's developer scene: the first costume at the start, one 30-pixel
// button per costume, a press dressing the renderers and showing only that costume's parts, and a
// costume list with nothing in it.
#include "scenefx/fairy_costumes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene_object.h"
#include "platform/render/renderer.h"
#include "support/game/dev_panel_fixture.h"

namespace fivezones::testing {
namespace {

// Loads the developer scene afresh for each test, so a costume pressed in one test cannot carry
// over into the next.
class FairyCostumesTest : public DevPanelFixture {
 protected:
  void SetUp() override {
    DevPanelFixture::SetUp();
    LoadScene("MainCharacter");
  }
  // Looks only at the direct children of the Stickman. `ADD_FAILURE` marks the test as failed
  // without leaving the function, so a reference must still be returned: the Stickman's own
  // renderer stands in.
  engine::Renderer& Part(const std::string& name) {
    for (engine::SceneObject* child : world().find_object("Stickman")->children())
      if (child->name() == name) return *child->get_component<engine::Renderer>();
    ADD_FAILURE() << "no part " << name;
    return *world().find_object("Stickman")->get_component<engine::Renderer>();
  }
  // The costume's material on the body and head, and which special parts show.
  void ExpectDressed(const std::string& material, bool cape, bool crown, const std::string& when) {
    EXPECT_EQ(Part("Body").material()->name(), material) << when;
    EXPECT_EQ(Part("Head").material()->name(), material) << when;
    // A special part is shown or hidden through its renderer's enabled flag, so that flag is read
    // here, not the object's active flag.
    EXPECT_EQ(Part("Cape").enabled(), cape) << when;
    EXPECT_EQ(Part("Crown").enabled(), crown) << when;
  }
};

TEST_F(FairyCostumesTest, TheFirstCostumeIsOnAtTheStartAndEachHasAButton) {
  ExpectDressed("CostumeRed", false, false, "start");
  const char* costumes[] = {"Red", "Blue", "Gold"};
  for (int b = 0; b < 3; ++b) {
    const auto* button = Drawn(costumes[b]);
    // `Drawn` gives null when no button has that caption; stopping here keeps the next check from
    // reading through it.
    ASSERT_NE(button, nullptr) << costumes[b];
    EXPECT_EQ(button->rect,
              (engine::ScreenRect{1000.0f, 5.0f + 30.0f * static_cast<float>(b), 250.0f, 30.0f}))
        << costumes[b];
  }
}

TEST_F(FairyCostumesTest, APressDressesInThatCostumeAndShowsOnlyItsParts) {
  struct Case {
    const char* pressed;
    const char* material;
    bool cape;
    bool crown;
  };
  // Gold then Blue: the crown Gold showed is hidden again; the cape, on both lists, stays shown.
  for (const Case& c : {Case{"Gold", "CostumeGold", true, true}, Case{"Blue", "CostumeBlue", true, false},
                        Case{"Blue", "CostumeBlue", true, false}, Case{"Red", "CostumeRed", false, false}}) {
    // The presses follow one another on the same scene, so each case starts from the costume the
    // one before left on. The second Blue checks that pressing the worn costume again changes
    // nothing, and Red last checks that the cape is hidden too.
    Press(c.pressed);
    ExpectDressed(c.material, c.cape, c.crown, c.pressed);
  }
}

TEST_F(FairyCostumesTest, WithNoCostumesNothingIsDressedOrDrawn) {
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Bare", "components": [
      {"type": "FairyCostumes", "_renderers": ["Bare"], "_screenPos": [0, 600]},
      {"type": "Renderer", "materials": ["CostumeGold"]}]}]})",
                                   "no costumes"));
  world().run_frames(2);
  EXPECT_EQ(world().find_object("Bare")->get_component<engine::Renderer>()->material()->name(),
            "CostumeGold");
  // The stickman's own panel shares this GUI and still draws its buttons, so the list cannot
  // simply be expected empty. A button at y 600, the height in the `_screenPos` above, would
  // belong to the panel without costumes.
  for (const auto& button : gui().buttons_drawn())
    EXPECT_NE(button.rect.y, 600.0f) << button.label;
}

TEST_F(FairyCostumesTest, ACostumeNamingNoMaterialKeepsTheMaterialAndStillShowsItsParts) {
  // `OddCape` starts with its renderer disabled and nothing is pressed, so finding it enabled
  // shows that the costume was put on at the start. The unknown material must not cut that short:
  // the renderer keeps `CostumeGold`, and the parts are still handled.
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Odd", "components": [
      {"type": "FairyCostumes", "_renderers": ["Odd"], "_specialRenderers": ["OddCape"],
       "_costumes": ["Odd/Typo"], "_screenPos": [0, 600]},
      {"type": "Renderer", "materials": ["CostumeGold"]}], "children": [
      {"name": "Typo", "components": [{"type": "FairyCostumeSettings", "CostumeMaterial": "NoSuchMaterial",
        "SpecialRenderers": ["OddCape"]}]}]},
      {"name": "OddCape", "components": [{"type": "Renderer", "enabled": false}]}]})",
                                   "costume with an unknown material"));
  world().run_frames(2);
  EXPECT_EQ(world().find_object("Odd")->get_component<engine::Renderer>()->material()->name(), "CostumeGold");
  EXPECT_TRUE(world().find_object("OddCape")->get_component<engine::Renderer>()->enabled());
}

}  // namespace
}  // namespace fivezones::testing
