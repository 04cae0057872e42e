/*
 * Fades a panel's alpha and works out what the panels above an object do to it. The static queries
 * share one walk from the object up through its parents, in which disabled panels are skipped. A
 * fade is recorded by fade_to, handed to the UI system, and moved on by advance_fade until fading_
 * goes false, which is also how set_alpha ends one early.
 */
#include "platform/ui/ui_panel.h"

#include <algorithm>
#include <cassert>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// Calls `visit` with each enabled panel of the object and its parents until it returns false.
template <typename Visit>
void for_each_panel_above(const SceneObject& object, Visit&& visit) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (UiPanel* panel : o->get_components<UiPanel>()) {
      if (panel->enabled() && !visit(*panel)) return;
    }
  }
}

}  // namespace

void UiPanel::describe(Fields& f) {
  f.field("alpha", alpha_);
  f.field("interactable", interactable_);
  f.field("blocks_raycasts", blocks_raycasts_);
  f.field("unscaled_time", unscaled_time_);
}

void UiPanel::on_create() {
  if (alpha_ < 0.0f || alpha_ > 1.0f) {
    log::warn("ui: panel '{}' has alpha {} outside 0..1; clamped", object().path(), alpha_);
    alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
  }
}

void UiPanel::set_alpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  fading_ = false;
}

void UiPanel::fade_to(float target, float seconds) {
  target = std::clamp(target, 0.0f, 1.0f);
  // Leaving here keeps fade_duration_ above 0 for the division in advance_fade; set_alpha also
  // ends a fade already running.
  if (seconds <= 0.0f) {
    set_alpha(target);
    return;
  }
  fading_ = true;
  fade_from_ = alpha_;
  fade_target_ = target;
  fade_duration_ = seconds;
  fade_elapsed_ = 0.0f;
  UiSystem* ui = world().system<UiSystem>();
  assert(ui && "every world installs the UI system");
  if (ui) ui->start_fade(*this);
}

void UiPanel::advance_fade(float seconds) {
  if (!fading_) return;
  fade_elapsed_ += std::max(seconds, 0.0f);
  const float t = std::min(fade_elapsed_ / fade_duration_, 1.0f);
  // From 0.8 to 0.2 over 2 s, 0.5 s in: t = 0.25 and alpha = 0.8 - 0.6 * 0.25 = 0.65. The last
  // step assigns the target itself, so no rounding error stays.
  alpha_ = t >= 1.0f ? fade_target_ : fade_from_ + (fade_target_ - fade_from_) * t;
  if (t >= 1.0f) fading_ = false;
}

bool UiPanel::interaction_allowed(const SceneObject& object) {
  bool allowed = true;
  for_each_panel_above(object, [&](const UiPanel& p) {
    // The walk stops at the first false, so a panel further up cannot overwrite it with true.
    allowed = p.interactable_;
    return allowed;
  });
  return allowed;
}

bool UiPanel::raycasts_allowed(const SceneObject& object) {
  bool allowed = true;
  for_each_panel_above(object, [&](const UiPanel& p) {
    allowed = p.blocks_raycasts_;
    return allowed;
  });
  return allowed;
}

float UiPanel::effective_alpha(const SceneObject& object) {
  float alpha = 1.0f;
  for_each_panel_above(object, [&](const UiPanel& p) {
    alpha *= p.alpha_;
    return true;
  });
  return alpha;
}

}  // namespace engine
