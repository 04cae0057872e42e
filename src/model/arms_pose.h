#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// How a stickman's arms hold its weapon; "Arms" + the value name is the arms child object a weapon
// view shows ("ArmsNoWeapon", "ArmsRifle", "ArmsMachineGun", "ArmsPistol").
enum class ArmsPose : std::int32_t {
  NoWeapon = 0,
  Rifle = 1,
  MachineGun = 2,
  Pistol = 3,
};

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::ArmsPose> {
  static std::span<const std::pair<std::string_view, fivezones::ArmsPose>> entries() {
    using fivezones::ArmsPose;
    static constexpr std::pair<std::string_view, ArmsPose> names[] = {
        {"NoWeapon", ArmsPose::NoWeapon},
        {"Rifle", ArmsPose::Rifle},
        {"MachineGun", ArmsPose::MachineGun},
        {"Pistol", ArmsPose::Pistol},
    };
    return names;
  }
};
