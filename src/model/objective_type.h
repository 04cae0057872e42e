/*
 * Names the kinds of mission objective and offers them in two forms: an array for code that walks
 * every kind, and a table of name and value pairs for code that converts between the two. The
 * enumeration, the array and the table are separate lists with nothing here that ties them
 * together, so a new kind has to be added to all three. Both lists are compile-time constants, so
 * they can be read at any moment, static initialisation included.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// What a mission asks of the player. Stored as a 32-bit integer; the value names are content too:
// a mission without an icon name of its own shows "ObjectiveIcons/" + the value name.
enum class ObjectiveType : std::int32_t {
  KillEnemyStickmenMelee = 0,
  KillEnemyStickmenGun = 1,
  KillEnemyStickmenZombie = 2,
  CollectGold = 3,
  SaveKittens = 4,
  EatFood = 5,
  SurviveForTime = 6,
  SaveHamsters = 7,
  SavePenguins = 8,
  // The numbers do not group the kinds: kills are 0 to 2 and 9 to 11, so code that asks whether an
  // objective is a kill cannot test a single range.
  KillEnemyStickmenMeleeSword = 9,
  KillEnemyStickmenMeleeKnight = 10,
  KillAlien = 11,
  SaveAlienKittens = 12,
};

// Every value, in enumeration order.
inline constexpr ObjectiveType kAllObjectiveTypes[] = {ObjectiveType::KillEnemyStickmenMelee,
                                                       ObjectiveType::KillEnemyStickmenGun,
                                                       ObjectiveType::KillEnemyStickmenZombie,
                                                       ObjectiveType::CollectGold,
                                                       ObjectiveType::SaveKittens,
                                                       ObjectiveType::EatFood,
                                                       ObjectiveType::SurviveForTime,
                                                       ObjectiveType::SaveHamsters,
                                                       ObjectiveType::SavePenguins,
                                                       ObjectiveType::KillEnemyStickmenMeleeSword,
                                                       ObjectiveType::KillEnemyStickmenMeleeKnight,
                                                       ObjectiveType::KillAlien,
                                                       ObjectiveType::SaveAlienKittens};

}  // namespace fivezones

// Written at global scope because a specialisation must stand in the template's own namespace or
// one that encloses it, and fivezones is neither.
template <>
struct engine::EnumNames<fivezones::ObjectiveType> {
  static std::span<const std::pair<std::string_view, fivezones::ObjectiveType>> entries() {
    using fivezones::ObjectiveType;
    // Static, because the returned span only points at the array and would dangle if the array
    // ended with the call.
    static constexpr std::pair<std::string_view, ObjectiveType> names[] = {
        {"KillEnemyStickmenMelee", ObjectiveType::KillEnemyStickmenMelee},
        {"KillEnemyStickmenGun", ObjectiveType::KillEnemyStickmenGun},
        {"KillEnemyStickmenZombie", ObjectiveType::KillEnemyStickmenZombie},
        {"CollectGold", ObjectiveType::CollectGold},
        {"SaveKittens", ObjectiveType::SaveKittens},
        {"EatFood", ObjectiveType::EatFood},
        {"SurviveForTime", ObjectiveType::SurviveForTime},
        {"SaveHamsters", ObjectiveType::SaveHamsters},
        {"SavePenguins", ObjectiveType::SavePenguins},
        {"KillEnemyStickmenMeleeSword", ObjectiveType::KillEnemyStickmenMeleeSword},
        {"KillEnemyStickmenMeleeKnight", ObjectiveType::KillEnemyStickmenMeleeKnight},
        {"KillAlien", ObjectiveType::KillAlien},
        {"SaveAlienKittens", ObjectiveType::SaveAlienKittens},
    };
    return names;
  }
};
