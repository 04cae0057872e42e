/*
 * Turns a weapon type into what is seen on a stickman: one child of the weapons group, one child
 * of the arms group, and the firing effects listed for that weapon. The player's view is driven by
 * GameModel::WeaponChanged between enable and disable; other views change when SetWeapon is called
 * on them. Firing is a separate path that remembers the last effect switched on, so the next
 * request can put it out.
 */
#include "gameplay/weapons/stickman_weapons_view.h"

#include <string>

#include "model/arms_pose.h"
#include "model/game_model.h"
#include "model/weapon_tables.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

namespace {
constexpr std::string_view kWeaponChangedKey = "SetWeapon";
}

void StickmanWeaponsView::describe(engine::Fields& fields) {
  fields.field("_armsGroup", _armsGroup);
  fields.field("_weaponsGroup", _weaponsGroup);
  fields.field("_weaponsFiringEffects", _weaponsFiringEffects);
  fields.field("_isPlayer", _isPlayer);
}

void StickmanWeaponsView::on_start() {
  // Comes before SetWeapon, which looks the arm pose up in these tables.
  WeaponTables::Init();
  if (_isPlayer) SetWeapon(WeaponType::None);
}

void StickmanWeaponsView::on_enable() {
  if (!_isPlayer) return;
  GameModel::WeaponChanged.Subscribe(this, kWeaponChangedKey,
                                     [this](WeaponType weapon) { SetWeapon(weapon); });
}

void StickmanWeaponsView::on_disable() {
  // Owner and key must equal those given in on_enable, or the handler stays subscribed with a
  // captured this.
  if (_isPlayer) GameModel::WeaponChanged.Unsubscribe(this, kWeaponChangedKey);
}

void StickmanWeaponsView::SetWeapon(WeaponType weapon) {
  if (ObjectGroupController* weapons = _weaponsGroup.get()) {
    weapons->SetObjectActive(engine::enum_name(weapon));
  } else {
    engine::log::warn("StickmanWeaponsView on '{}' has no _weaponsGroup", object().path());
  }
  const ArmsPose pose = WeaponTables::GetArmsPose(weapon);
  if (ObjectGroupController* arms = _armsGroup.get()) {
    arms->SetObjectActive(std::string(ArmsPrefix) + std::string(engine::enum_name(pose)));
  } else {
    engine::log::warn("StickmanWeaponsView on '{}' has no _armsGroup", object().path());
  }
}

void StickmanWeaponsView::SetWeaponFiring(bool on, WeaponType weapon) {
  // Paused: the request is dropped, nothing switches either way.
  if (world().time().time_scale() == 0.0f) return;
  // Runs for on requests too, so going from one weapon's fire straight to another's puts the first
  // effect out.
  if (WeaponFiring* active = _activeFiringEffect.get()) active->SetFiringEnabled(false);
  if (!on) return;
  for (const auto& ref : _weaponsFiringEffects) {
    WeaponFiring* effect = ref.get();
    if (!effect || effect->WeaponType != weapon) continue;
    effect->SetFiringEnabled(true);
    _activeFiringEffect = ref;
  }
}

}  // namespace fivezones
