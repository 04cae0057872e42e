/*
 * Resolves each reference first and acts only when it yields an object, so HUD code can call these
 * helpers without checking. The fill switch goes through HudBars::FillArea, so a slider without
 * that child is left unchanged.
 */
#include "gameplay/hud/hud_panels.h"

#include "gameplay/hud/decimal_text.h"
#include "gameplay/hud/hud_bars.h"
#include "platform/base/log.h"

namespace fivezones {

void HudPanels::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->set_active(shown);
}

void HudPanels::SetShown(const engine::Ref<engine::UiSlider>& bar, bool shown) {
  if (engine::UiSlider* slider = bar.get()) slider->object().set_active(shown);
}

// The slider's own object keeps its active state; only the filled part appears or disappears.
void HudPanels::SetFillShown(const engine::Ref<engine::UiSlider>& bar, bool shown) {
  engine::UiSlider* slider = bar.get();
  if (!slider) return;
  if (engine::SceneObject* fill = HudBars::FillArea(*slider)) fill->set_active(shown);
}

void HudPanels::SetValue(const engine::Ref<engine::UiSlider>& bar, float value) {
  if (engine::UiSlider* slider = bar.get()) slider->set_value(value);
}

std::string HudPanels::SurvivedText(float seconds) {
  return "Survived\n" + DecimalText::OneDecimal(seconds);
}

void HudPanels::ReportMissing(const engine::SceneObject& hud, const char* type, const char* field) {
  // The path tells which HUD object in the scene lacks the reference.
  engine::log::warn("{} on '{}': no object set for {}; that part of the HUD stays as it is", type, hud.path(),
                    field);
}

}  // namespace fivezones
