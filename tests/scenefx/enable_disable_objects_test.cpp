// The object panel on the stickman's developer scene: a row of 20 pixels per listed object captioned
// with the object's own active flag, and a press switching that flag over and back.
#include "scenefx/enable_disable_objects.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene_object.h"
#include "support/game/dev_panel_fixture.h"

namespace fivezones::testing {
namespace {

class EnableDisableObjectsTest : public DevPanelFixture {
 protected:
  void SetUp() override {
    DevPanelFixture::SetUp();
    LoadScene("MainCharacter");
    stickman = world().find_object("Stickman");
    ASSERT_NE(stickman, nullptr);
  }
  void ExpectRow(const std::string& label, int row) {
    const auto* button = Drawn(label);
    ASSERT_NE(button, nullptr) << label;
    EXPECT_EQ(button->rect,
              (engine::ScreenRect{210.0f, 5.0f + 20.0f * static_cast<float>(row), 190.0f, 20.0f}))
        << label;
  }

  engine::SceneObject* stickman = nullptr;
};

TEST_F(EnableDisableObjectsTest, EachListedObjectHasARowTellingItsOwnFlag) {
  ExpectRow("Stickman = True", 0);
  ExpectRow("Model = True", 1);
  ExpectRow("Ground = True", 2);
}

TEST_F(EnableDisableObjectsTest, APressSwitchesTheObjectOffAndTheNextOnAgain) {
  engine::SceneObject* model = stickman->children().back();
  ASSERT_EQ(model->name(), "Model");
  Press("Stickman = True");
  EXPECT_FALSE(stickman->active_self());
  ExpectRow("Stickman = False", 0);
  // The child's own flag is still on, though it no longer shows.
  ExpectRow("Model = True", 1);
  EXPECT_FALSE(model->active_in_hierarchy());
  Press("Stickman = False");
  EXPECT_TRUE(stickman->active_self());
  EXPECT_TRUE(model->active_in_hierarchy());
  ExpectRow("Stickman = True", 0);
}

TEST_F(EnableDisableObjectsTest, AnObjectGoneLeavesItsRowEmpty) {
  world().destroy(stickman);
  world().run_frames(2);
  EXPECT_EQ(Drawn("Stickman = True"), nullptr);
  EXPECT_EQ(Drawn("Model = True"), nullptr);
  ExpectRow("Ground = True", 2);
}

}  // namespace
}  // namespace fivezones::testing
