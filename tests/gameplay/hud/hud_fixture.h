#pragma once

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "platform/scene_object.h"
#include "platform/ui_slider.h"
#include "platform/world.h"
#include "support/game_fixture.h"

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
  float Value(const char* path) const { return Child(path)->template get_component<engine::UiSlider>()->value(); }

  engine::SceneObject* root = nullptr;
  View* hud = nullptr;

 private:
  const char* template_path_;
};

}  // namespace fivezones::testing
