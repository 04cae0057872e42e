/*
 * Captures a screenshot in each frame whose input reports the screenshot key as going down.
 */
#include "editor/editor_keys.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "services/screen_shot_maker.h"

namespace fivezones {

void EditorKeys::after_frame(engine::World& world) {
  if (world.input().get_key_down(screenshot_key)) ScreenShotMaker::CaptureScreenshot();
}

}  // namespace fivezones
