#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_slider.h"

namespace fivezones {

// Small shows and hides shared by the play HUDs; each skips a reference the content left empty.
class HudPanels {
 public:
  HudPanels() = delete;

  static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
  // Shows or hides the slider's whole object.
  static void SetShown(const engine::Ref<engine::UiSlider>& bar, bool shown);
  // Shows or hides the slider's fill-area child.
  static void SetFillShown(const engine::Ref<engine::UiSlider>& bar, bool shown);
  static void SetValue(const engine::Ref<engine::UiSlider>& bar, float value);
  // "Survived", a line break, and `seconds` with one decimal.
  static std::string SurvivedText(float seconds);
  // Warns in the debug log that the HUD on `hud` has no object set for `field`.
  static void ReportMissing(const engine::SceneObject& hud, const char* type, const char* field);
};

}  // namespace fivezones
