#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// Every weapon of the game. The value names are content: weapon-view child objects, the pickup
// templates ("Game/WeaponPickups/Pickup" + name) and the "Pickup Weapon " analytics text.
enum class WeaponType : std::int32_t {
  None = 0,
  Pistol1 = 1,
  Pistol2 = 2,
  MachineGun = 3,
  Sniper = 4,
  Shotgun = 5,
  Ak47 = 6,
  Uzi = 7,
  M16 = 8,
};

// Every value, in enumeration order.
inline constexpr WeaponType kAllWeaponTypes[] = {
    WeaponType::None,    WeaponType::Pistol1, WeaponType::Pistol2, WeaponType::MachineGun, WeaponType::Sniper,
    WeaponType::Shotgun, WeaponType::Ak47,    WeaponType::Uzi,     WeaponType::M16};

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::WeaponType> {
  static std::span<const std::pair<std::string_view, fivezones::WeaponType>> entries() {
    using fivezones::WeaponType;
    static constexpr std::pair<std::string_view, WeaponType> names[] = {
        {"None", WeaponType::None},       {"Pistol1", WeaponType::Pistol1},
        {"Pistol2", WeaponType::Pistol2}, {"MachineGun", WeaponType::MachineGun},
        {"Sniper", WeaponType::Sniper},   {"Shotgun", WeaponType::Shotgun},
        {"Ak47", WeaponType::Ak47},       {"Uzi", WeaponType::Uzi},
        {"M16", WeaponType::M16},
    };
    return names;
  }
};
