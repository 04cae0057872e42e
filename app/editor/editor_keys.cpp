#include "editor/editor_keys.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "services/screen_shot_maker.h"

namespace fivezones {

void EditorKeys::AfterFrame(engine::World& world) {
  if (world.input().get_key_down(kScreenshotKey)) ScreenShotMaker::CaptureScreenshot();
}

}  // namespace fivezones
