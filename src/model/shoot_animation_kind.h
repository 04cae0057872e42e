#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// The firing-clip kind of a weapon; "Shoot" + the value name is a stickman's shooting clip. Pistol and
// Rifle fire stop by themselves shortly after a press, MachineGun fire runs until released.
enum class ShootAnimationKind : std::int32_t {
  None = 0,
  Pistol = 1,
  Rifle = 2,
  MachineGun = 3,
};

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::ShootAnimationKind> {
  static std::span<const std::pair<std::string_view, fivezones::ShootAnimationKind>> entries() {
    using fivezones::ShootAnimationKind;
    static constexpr std::pair<std::string_view, ShootAnimationKind> names[] = {
        {"None", ShootAnimationKind::None},
        {"Pistol", ShootAnimationKind::Pistol},
        {"Rifle", ShootAnimationKind::Rifle},
        {"MachineGun", ShootAnimationKind::MachineGun},
    };
    return names;
  }
};
