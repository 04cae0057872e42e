#pragma once

#include <map>

#include "model/arms_pose.h"
#include "model/shoot_animation_kind.h"
#include "model/weapon_type.h"

namespace fivezones {

// What each weapon means to the rest of the game: the arms pose that holds it, its firing-clip kind,
// the ammo a pickup gives and the damage of one second of fire. Built once per process and never
// changed afterwards.
class WeaponTables {
 public:
  WeaponTables() = delete;

  // Builds the tables if they are not built yet. The weapon view, every enemy kind and the main menu
  // call it when they start; any of them may come first.
  static void Init();

  // The firing-clip kind of `weapon`; None until the first Init of the process.
  static ShootAnimationKind GetShootKind(WeaponType weapon);

  // The tables themselves, built on first read if no Init has run yet. Every WeaponType value has an
  // entry in each.
  static const std::map<WeaponType, ArmsPose>& ArmsPoseByWeapon();
  static const std::map<WeaponType, ShootAnimationKind>& ShootKindByWeapon();
  // Rounds of ammo that picking the weapon up gives; 0 for the pistols, which use none.
  static const std::map<WeaponType, int>& AmmoByWeapon();
  // Damage of one second of fire; callers multiply it by the frame time of each fire tick.
  static const std::map<WeaponType, float>& DamageByWeapon();

  // Single-entry lookups. A value outside the enumeration is logged and reads NoWeapon / 0.
  static ArmsPose GetArmsPose(WeaponType weapon);
  static int GetAmmo(WeaponType weapon);
  static float GetDamage(WeaponType weapon);

  // Tests only: back to a fresh process, tables not built and Init not run.
  static void ResetForTests();

 private:
  static void Build();
};

}  // namespace fivezones
