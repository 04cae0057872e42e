#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// Which impact effect the player's hits on an enemy spawn at its blood point.
enum class BloodType : std::int32_t {
  None = 0,
  RedBlood = 1,
  ZombieBlood = 2,
};

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::BloodType> {
  static std::span<const std::pair<std::string_view, fivezones::BloodType>> entries() {
    using fivezones::BloodType;
    static constexpr std::pair<std::string_view, BloodType> names[] = {
        {"None", BloodType::None},
        {"RedBlood", BloodType::RedBlood},
        {"ZombieBlood", BloodType::ZombieBlood},
    };
    return names;
  }
};
