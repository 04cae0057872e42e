#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace fivezones {

// The keys of a run inside the development editor, read once a frame has run.
class EditorKeys {
 public:
  // Saves a screenshot (ScreenShotMaker, which itself does nothing outside the editor).
  static constexpr std::string_view screenshot_key = "F12";

  static void after_frame(engine::World& world);
};

}  // namespace fivezones
