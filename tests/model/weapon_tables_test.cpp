#include "model/weapon_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/process_state.h"
#include "platform/base/log_capture.h"

namespace fivezones {
namespace {

class WeaponTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStateForTests(); }
};

struct WeaponRow {
  WeaponType weapon;
  const char* name;
  const char* arms_child;
  ShootAnimationKind shoot_kind;
  const char* shoot_clip;
  int ammo;
  float damage;
};

// The whole table, as content and balance rely on it.
const WeaponRow kGolden[] = {
    {WeaponType::None, "None", "ArmsNoWeapon", ShootAnimationKind::None, "ShootNone", 0, 0.0f},
    {WeaponType::Pistol1, "Pistol1", "ArmsPistol", ShootAnimationKind::Pistol, "ShootPistol", 0, 1.1f},
    {WeaponType::Pistol2, "Pistol2", "ArmsPistol", ShootAnimationKind::Pistol, "ShootPistol", 0, 0.8f},
    {WeaponType::MachineGun, "MachineGun", "ArmsMachineGun", ShootAnimationKind::MachineGun,
     "ShootMachineGun", 350, 1.45f},
    {WeaponType::Sniper, "Sniper", "ArmsRifle", ShootAnimationKind::Rifle, "ShootRifle", 0, 0.0f},
    {WeaponType::Shotgun, "Shotgun", "ArmsRifle", ShootAnimationKind::Rifle, "ShootRifle", 40, 6.0f},
    {WeaponType::Ak47, "Ak47", "ArmsMachineGun", ShootAnimationKind::MachineGun, "ShootMachineGun", 300,
     1.27f},
    {WeaponType::Uzi, "Uzi", "ArmsMachineGun", ShootAnimationKind::MachineGun, "ShootMachineGun", 250, 1.4f},
    {WeaponType::M16, "M16", "ArmsMachineGun", ShootAnimationKind::MachineGun, "ShootMachineGun", 400, 1.32f},
};

TEST_F(WeaponTablesTest, GoldenTable) {
  WeaponTables::Init();
  int value = 0;
  for (const WeaponRow& row : kGolden) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(row.weapon), value++);
    EXPECT_EQ(engine::enum_name(row.weapon), row.name);
    EXPECT_EQ("Arms" + std::string(engine::enum_name(WeaponTables::GetArmsPose(row.weapon))), row.arms_child);
    EXPECT_EQ(WeaponTables::GetShootKind(row.weapon), row.shoot_kind);
    EXPECT_EQ("Shoot" + std::string(engine::enum_name(WeaponTables::GetShootKind(row.weapon))),
              row.shoot_clip);
    EXPECT_EQ(WeaponTables::GetAmmo(row.weapon), row.ammo);
    EXPECT_EQ(WeaponTables::GetDamage(row.weapon), row.damage);  // the same single-precision value
    EXPECT_EQ(WeaponTables::ShootKindByWeapon().at(row.weapon), row.shoot_kind);
  }
  EXPECT_EQ(std::size(kAllWeaponTypes), std::size(kGolden));
}

TEST_F(WeaponTablesTest, PoseAndKindValuesAndNames) {
  const std::pair<ArmsPose, const char*> poses[] = {{ArmsPose::NoWeapon, "NoWeapon"},
                                                    {ArmsPose::Rifle, "Rifle"},
                                                    {ArmsPose::MachineGun, "MachineGun"},
                                                    {ArmsPose::Pistol, "Pistol"}};
  const std::pair<ShootAnimationKind, const char*> kinds[] = {{ShootAnimationKind::None, "None"},
                                                              {ShootAnimationKind::Pistol, "Pistol"},
                                                              {ShootAnimationKind::Rifle, "Rifle"},
                                                              {ShootAnimationKind::MachineGun, "MachineGun"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(static_cast<int>(poses[i].first), i);
    EXPECT_EQ(engine::enum_name(poses[i].first), poses[i].second);
    EXPECT_EQ(static_cast<int>(kinds[i].first), i);
    EXPECT_EQ(engine::enum_name(kinds[i].first), kinds[i].second);
  }
}

TEST_F(WeaponTablesTest, ShootKindIsNoneUntilInitEvenAfterOtherReads) {
  EXPECT_EQ(WeaponTables::GetShootKind(WeaponType::Uzi), ShootAnimationKind::None);
  // Ammo and damage readers before Init find the tables built.
  EXPECT_EQ(WeaponTables::AmmoByWeapon().at(WeaponType::Shotgun), 40);
  EXPECT_EQ(WeaponTables::DamageByWeapon().at(WeaponType::Shotgun), 6.0f);
  EXPECT_EQ(WeaponTables::ArmsPoseByWeapon().at(WeaponType::Uzi), ArmsPose::MachineGun);
  EXPECT_EQ(WeaponTables::GetShootKind(WeaponType::Uzi), ShootAnimationKind::None);

  WeaponTables::Init();
  EXPECT_EQ(WeaponTables::GetShootKind(WeaponType::Uzi), ShootAnimationKind::MachineGun);
}

TEST_F(WeaponTablesTest, InitTwiceKeepsTheSameTables) {
  WeaponTables::Init();
  const auto* ammo = &WeaponTables::AmmoByWeapon();
  WeaponTables::Init();
  EXPECT_EQ(&WeaponTables::AmmoByWeapon(), ammo);
  EXPECT_EQ(WeaponTables::ArmsPoseByWeapon().size(), 9u);
  EXPECT_EQ(WeaponTables::ShootKindByWeapon().size(), 9u);
  EXPECT_EQ(WeaponTables::AmmoByWeapon().size(), 9u);
  EXPECT_EQ(WeaponTables::DamageByWeapon().size(), 9u);
}

TEST_F(WeaponTablesTest, AValueOutsideTheEnumerationIsLoggedAndReadsEmpty) {
  WeaponTables::Init();
  const auto bogus = static_cast<WeaponType>(42);
  engine::LogCapture cap;
  EXPECT_EQ(WeaponTables::GetAmmo(bogus), 0);
  EXPECT_EQ(WeaponTables::GetDamage(bogus), 0.0f);
  EXPECT_EQ(WeaponTables::GetArmsPose(bogus), ArmsPose::NoWeapon);
  EXPECT_EQ(WeaponTables::GetShootKind(bogus), ShootAnimationKind::None);
  EXPECT_TRUE(cap.contains("WeaponTables: no ammo for weapon value 42"));
  EXPECT_TRUE(cap.contains("WeaponTables: no shoot kind for weapon value 42"));
}

}  // namespace
}  // namespace fivezones
