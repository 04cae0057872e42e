/*
 * Runs HudBars::AmmoShare over a table of weapons and ammo counts and checks the share that each
 * pair gives.
 */
#include "gameplay/hud/hud_bars.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/process_state.h"

namespace fivezones {
namespace {

TEST(HudBars, AmmoShareIsZeroWithoutPickupAmmoAndClampedOtherwise) {
  ResetProcessStateForTests();
  // The MachineGun rows put a full bar at 350 rounds, so 175 gives 175 / 350 = 0.5; 10 Shotgun
  // rounds giving 0.25 put its full bar at 40.
  const struct {
    WeaponType weapon;
    float ammo;
    float share;
  } cases[] = {
      {WeaponType::None, 10.0f, 0.0f},
      {WeaponType::Pistol1, 10.0f, 0.0f},
      {WeaponType::Pistol2, 10.0f, 0.0f},
      {WeaponType::Sniper, 5.0f, 0.0f},
      {WeaponType::MachineGun, 175.0f, 0.5f},
      {WeaponType::MachineGun, 350.0f, 1.0f},
      {WeaponType::Ak47, 600.0f, 1.0f},
      {WeaponType::Shotgun, 10.0f, 0.25f},
      {WeaponType::Uzi, -5.0f, 0.0f},
      {WeaponType::M16, 0.0f, 0.0f},
      {WeaponType::M16, std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const auto& c : cases) {
    // EXPECT_FLOAT_EQ fails on NaN, so the last row passes only if a NaN count really comes out as
    // 0.
    EXPECT_FLOAT_EQ(HudBars::AmmoShare(c.ammo, c.weapon), c.share)
        << static_cast<int>(c.weapon) << " with " << c.ammo;
  }
}

}  // namespace
}  // namespace fivezones
