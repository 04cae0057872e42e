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
  static constexpr std::string_view kScreenshotKey = "F12";

  static void AfterFrame(engine::World& world);
};

}  // namespace fivezones
