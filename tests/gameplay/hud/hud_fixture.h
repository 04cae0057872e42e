#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "model/game_model.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_slider.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {

// A HUD template of the content placed in a fresh play state, with its first frame run.
template <typename View>
class HudFixture : public GameFixture {
 protected:
  explicit HudFixture(const char* template_path) : template_path_(template_path) {}

  void SetUp() override {
    GameFixture::SetUp();
    GameModel::ResetPlayState();
  }
  void Place() {
    root = world().instantiate(template_path_, {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(root, nullptr);
    hud = root->template get_component<View>();
    ASSERT_NE(hud, nullptr);
    world().tick();
  }
  engine::SceneObject* Child(const char* path) const { return root->find_child(path); }
  bool Shown(const char* path) const { return Child(path)->active_self(); }
  // Shows every panel and the banner, sends `method` as a button would, and expects only `shown` to
  // stay shown ("*": all of them, "": none) and the banner as `banner`.
  void ExpectPanelSwitch(std::initializer_list<const char*> panels, const char* method, const char* shown,
                         bool banner) {
    SCOPED_TRACE(method);
    for (const char* panel : panels)
      Child(panel)->set_active(true);
    Child("BannerPrivacy")->set_active(true);
    EXPECT_TRUE(hud->on_ui_message(method, ""));
    for (const char* panel : panels) {
      EXPECT_EQ(Shown(panel), std::string(shown) == "*" || std::string(shown) == panel) << panel;
    }
    EXPECT_EQ(Shown("BannerPrivacy"), banner);
  }
  float Value(const char* path) const {
    return Child(path)->template get_component<engine::UiSlider>()->value();
  }

  engine::SceneObject* root = nullptr;
  View* hud = nullptr;

 private:
  const char* template_path_;
};

}  // namespace fivezones::testing
