#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class ImmediateGui;
}

namespace fivezones {

// A developer aid: a column of immediate-mode buttons, one per name of SceneNames(), each loading the
// scene of its name in place of the current one. A name holding "{" is a green heading that loads
// nothing; an empty name gets no button. The drawing colour is left as the last name set it.
class ScenesMenu : public engine::Component {
 public:
  // Height of one button, in GUI pixels.
  static constexpr float kButtonHeight = 30.1f;
  // Gap before the first button and between buttons, and the extra left offset, in GUI pixels.
  static constexpr int kMargin = 5;
  static constexpr float kColumnX = 750.0f;
  static constexpr float kButtonWidth = 150.0f;

  void on_create() override;

  // One pass of the column.
  void OnGUI(engine::ImmediateGui& gui);

  // The names listed, in order; one list for every menu of the process.
  static std::vector<std::string>& SceneNames() { return scene_names_; }

  // Tests only: the list as a fresh process has it.
  static void ResetForTests();

 private:
  static inline std::vector<std::string> scene_names_ = {"MainCharacter", "BadGuy"};
};

}  // namespace fivezones
