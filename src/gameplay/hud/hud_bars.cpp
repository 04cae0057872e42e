/*
 * Turns an ammo count into a bar fraction and finds a slider's fill child by name, keeping no
 * state of its own.
 */
#include "gameplay/hud/hud_bars.h"

#include <algorithm>

#include "model/weapon_tables.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_slider.h"

namespace fivezones {

float HudBars::AmmoShare(float ammo, WeaponType weapon) {
  const auto& table = WeaponTables::AmmoByWeapon();
  const auto it = table.find(weapon);
  const int pickup_ammo = it == table.end() ? 0 : it->second;
  // Also keeps a zero divisor out of the division below.
  if (pickup_ammo <= 0) return 0.0f;
  // If the table gives 30, ammo 15 yields 0.5 and ammo 45 is cut to 1.
  const float share = ammo / static_cast<float>(pickup_ammo);
  if (!(share > 0.0f)) return 0.0f;  // also NaN
  return std::min(share, 1.0f);
}

engine::SceneObject* HudBars::FillArea(const engine::UiSlider& bar) {
  return bar.object().find_child(FillAreaName);
}

}  // namespace fivezones
