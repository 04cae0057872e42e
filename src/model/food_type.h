/*
 * Defines the foods as numbered values and gives engine::EnumNames the table that links each value
 * to its name. A new food needs an enum value, a table entry and a higher kFoodTypeCount, as
 * nothing here derives one from another.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// The sixteen foods; the value names are part of the food pickups' resource paths
// ("Game/FoodPickups/Pickup" + name). Stored as a 32-bit integer.
enum class FoodType : std::int32_t {
  Cake = 0,
  Doughnut = 1,
  Hamburger = 2,
  // The names become resource paths, so HamEgg must keep this spelling to match its pickup.
  HamEgg = 3,
  IceCream = 4,
  Waffle = 5,
  Watermelon = 6,
  Taco = 7,
  Rice = 8,
  Pizza = 9,
  Omelette = 10,
  Burger = 11,
  Chicken = 12,
  Chips = 13,
  Fries = 14,
  Hotdog = 15,
};

// The values run from 0 to 15 without gaps, so each integer below this count is a valid FoodType.
inline constexpr int kFoodTypeCount = 16;

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::FoodType> {
  static std::span<const std::pair<std::string_view, fivezones::FoodType>> entries() {
    using fivezones::FoodType;
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr std::pair<std::string_view, FoodType> names[] = {
        {"Cake", FoodType::Cake},
        {"Doughnut", FoodType::Doughnut},
        {"Hamburger", FoodType::Hamburger},
        {"HamEgg", FoodType::HamEgg},
        {"IceCream", FoodType::IceCream},
        {"Waffle", FoodType::Waffle},
        {"Watermelon", FoodType::Watermelon},
        {"Taco", FoodType::Taco},
        {"Rice", FoodType::Rice},
        {"Pizza", FoodType::Pizza},
        {"Omelette", FoodType::Omelette},
        {"Burger", FoodType::Burger},
        {"Chicken", FoodType::Chicken},
        {"Chips", FoodType::Chips},
        {"Fries", FoodType::Fries},
        {"Hotdog", FoodType::Hotdog},
    };
    return names;
  }
};
