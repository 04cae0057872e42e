#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// The kind of an enemy, for kill counts, spawn lists and templates ("Game/Enemy" + value name).
// Stored as a 32-bit integer; the values and names are part of content and stored data.
enum class EnemyType : std::int32_t {
  Gun = 0,
  Melee = 1,
  Zombie = 2,
  MeleeSword = 3,
  MeleeKnight = 4,
  Alien = 5,
};

// Every value, in enumeration order.
inline constexpr EnemyType kAllEnemyTypes[] = {EnemyType::Gun,         EnemyType::Melee,
                                               EnemyType::Zombie,      EnemyType::MeleeSword,
                                               EnemyType::MeleeKnight, EnemyType::Alien};

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::EnemyType> {
  static std::span<const std::pair<std::string_view, fivezones::EnemyType>> entries() {
    using fivezones::EnemyType;
    static constexpr std::pair<std::string_view, EnemyType> names[] = {
        {"Gun", EnemyType::Gun},
        {"Melee", EnemyType::Melee},
        {"Zombie", EnemyType::Zombie},
        {"MeleeSword", EnemyType::MeleeSword},
        {"MeleeKnight", EnemyType::MeleeKnight},
        {"Alien", EnemyType::Alien},
    };
    return names;
  }
};
