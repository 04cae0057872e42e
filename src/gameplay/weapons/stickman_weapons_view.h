#pragma once

#include <string_view>
#include <vector>

#include "gameplay/objects/object_group_controller.h"
#include "gameplay/weapons/weapon_firing.h"
#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// Shows a stickman's held weapon model and the matching arm pose, and switches the weapon's firing
// effects. Shared by the player, the enemy gunmen and the main menu's stickman; only the player's
// view follows GameModel::WeaponChanged, and only while enabled.
class StickmanWeaponsView : public engine::Component {
 public:
  // Arm-pose children are named this + the ArmsPose name.
  static constexpr std::string_view ArmsPrefix = "Arms";

  void describe(engine::Fields& fields) override;
  // Builds the weapon tables; the player starts unarmed.
  void on_start() override;
  void on_enable() override;
  void on_disable() override;

  // Shows the model named after `weapon` (none for None) and its arm pose.
  void SetWeapon(WeaponType weapon);
  // Switches the last active effect off, then, when `on`, every effect of `weapon` on (the last
  // match stays active). Ignored entirely while the time scale is 0.
  void SetWeaponFiring(bool on, WeaponType weapon);

  engine::Ref<ObjectGroupController> _armsGroup;
  engine::Ref<ObjectGroupController> _weaponsGroup;
  std::vector<engine::Ref<WeaponFiring>> _weaponsFiringEffects;
  // The effect last switched on; none at first, and not cleared when firing stops.
  engine::Ref<WeaponFiring> _activeFiringEffect;
  bool _isPlayer = false;
};

}  // namespace fivezones
