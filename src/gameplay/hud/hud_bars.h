#pragma once

#include "model/weapon_type.h"

namespace engine {
class SceneObject;
class UiSlider;
}  // namespace engine

namespace fivezones {

// What both play HUDs share about their bars.
class HudBars {
 public:
  HudBars() = delete;

  // The name of a bar slider's child object that holds its fill rectangle.
  static constexpr const char* FillAreaName = "Fill Area";

  // Share of the weapon's pickup ammo that `ammo` is, clamped to 0..1 as the bar shows it; 0 for a
  // weapon whose pickup gives no ammo (None, the pistols, Sniper) and for a value that is not a number.
  static float AmmoShare(float ammo, WeaponType weapon);

  // The slider's fill-area child, or null when the content gives none.
  static engine::SceneObject* FillArea(const engine::UiSlider& bar);
};

}  // namespace fivezones
