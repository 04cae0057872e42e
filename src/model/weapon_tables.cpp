/*
 * Holds the weapon data as one constant list of rows and spreads it, on first need, into four maps
 * keyed by weapon. The map getters call Build themselves, so they work in any order, and the
 * single-value getters for pose, ammo and damage read through them. GetShootKind differs: it
 * depends on Init having run, not merely on the maps being there.
 */
#include "model/weapon_tables.h"

#include <string_view>

#include "platform/base/log.h"

namespace fivezones {
namespace {

struct Tables {
  std::map<WeaponType, ArmsPose> arms_pose;
  std::map<WeaponType, ShootAnimationKind> shoot_kind;
  std::map<WeaponType, int> ammo;
  std::map<WeaponType, float> damage;
  bool built = false;
  // Set by Init only: GetShootKind answers None until then, even when a read built the tables.
  bool init_run = false;
};

// Created on the first call, so the tables are usable even from another static object's
// constructor.
Tables& SharedTables() {
  static Tables t;
  return t;
}

struct Row {
  WeaponType weapon;
  ArmsPose arms_pose;
  ShootAnimationKind shoot_kind;
  int ammo;
  float damage;
};

constexpr Row kRows[] = {
    {WeaponType::Ak47, ArmsPose::MachineGun, ShootAnimationKind::MachineGun, 300, 1.27f},
    {WeaponType::M16, ArmsPose::MachineGun, ShootAnimationKind::MachineGun, 400, 1.32f},
    {WeaponType::MachineGun, ArmsPose::MachineGun, ShootAnimationKind::MachineGun, 350, 1.45f},
    {WeaponType::Pistol1, ArmsPose::Pistol, ShootAnimationKind::Pistol, 0, 1.1f},
    {WeaponType::Pistol2, ArmsPose::Pistol, ShootAnimationKind::Pistol, 0, 0.8f},
    {WeaponType::Sniper, ArmsPose::Rifle, ShootAnimationKind::Rifle, 0, 0.0f},
    {WeaponType::Shotgun, ArmsPose::Rifle, ShootAnimationKind::Rifle, 40, 6.0f},
    {WeaponType::Uzi, ArmsPose::MachineGun, ShootAnimationKind::MachineGun, 250, 1.4f},
    {WeaponType::None, ArmsPose::NoWeapon, ShootAnimationKind::None, 0, 0.0f},
};

// A missing weapon is logged on each call and answered with the fallback; the lookup never adds an
// entry, as operator[] would.
template <typename V>
V Lookup(const std::map<WeaponType, V>& table, WeaponType weapon, V fallback, std::string_view what) {
  const auto it = table.find(weapon);
  if (it != table.end()) return it->second;
  engine::log::warn("WeaponTables: no {} for weapon value {}", what, static_cast<int>(weapon));
  return fallback;
}

}  // namespace

void WeaponTables::Build() {
  Tables& t = SharedTables();
  // Makes repeated calls cheap and keeps references handed out earlier valid, since the maps are
  // not refilled.
  if (t.built) return;
  for (const Row& row : kRows)
    t.arms_pose.emplace(row.weapon, row.arms_pose);
  for (const Row& row : kRows)
    t.shoot_kind.emplace(row.weapon, row.shoot_kind);
  for (const Row& row : kRows)
    t.ammo.emplace(row.weapon, row.ammo);
  for (const Row& row : kRows)
    t.damage.emplace(row.weapon, row.damage);
  t.built = true;
}

void WeaponTables::Init() {
  Build();
  SharedTables().init_run = true;
}

// Before Init this answers None without a warning, while ShootKindByWeapon would already show the
// real kind.
ShootAnimationKind WeaponTables::GetShootKind(WeaponType weapon) {
  if (!SharedTables().init_run) return ShootAnimationKind::None;
  return Lookup(SharedTables().shoot_kind, weapon, ShootAnimationKind::None, "shoot kind");
}

const std::map<WeaponType, ArmsPose>& WeaponTables::ArmsPoseByWeapon() {
  Build();
  return SharedTables().arms_pose;
}

const std::map<WeaponType, ShootAnimationKind>& WeaponTables::ShootKindByWeapon() {
  Build();
  return SharedTables().shoot_kind;
}

const std::map<WeaponType, int>& WeaponTables::AmmoByWeapon() {
  Build();
  return SharedTables().ammo;
}

const std::map<WeaponType, float>& WeaponTables::DamageByWeapon() {
  Build();
  return SharedTables().damage;
}

ArmsPose WeaponTables::GetArmsPose(WeaponType weapon) {
  return Lookup(ArmsPoseByWeapon(), weapon, ArmsPose::NoWeapon, "arms pose");
}

int WeaponTables::GetAmmo(WeaponType weapon) {
  return Lookup(AmmoByWeapon(), weapon, 0, "ammo");
}

float WeaponTables::GetDamage(WeaponType weapon) {
  return Lookup(DamageByWeapon(), weapon, 0.0f, "damage");
}

void WeaponTables::ResetForTests() {
  // The maps are emptied in place: a reference from a getter still names the same map, which stays
  // empty until the next Build.
  SharedTables() = Tables{};
}

}  // namespace fivezones
