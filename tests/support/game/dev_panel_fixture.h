#pragma once

#include <string>

#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_driver.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {

// A developer panel on screen: what its last pass drew, and presses by caption.
class DevPanelFixture : public GameFixture {
 protected:
  engine::ImmediateGui& gui() { return *world().system<engine::ImmediateGui>(); }
  // The button of that caption drawn in the last pass, or null.
  const engine::ImmediateGui::DrawnButton* Drawn(const std::string& label) {
    for (const auto& button : gui().buttons_drawn())
      if (button.label == label) return &button;
    return nullptr;
  }
  // Presses the button in the next pass and lets the frame after it run too.
  void Press(const std::string& label) {
    engine::ui::click_gui(world(), label);
    world().run_frames(2);
  }
  void LoadScene(const std::string& name) {
    world().load_scene(name);
    world().run_frames(2);
    ASSERT_EQ(world().active_scene_name(), name);
    ASSERT_EQ(world().content_error_count(), 0);
  }
};

}  // namespace fivezones::testing
