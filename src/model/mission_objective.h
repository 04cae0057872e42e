#pragma once

#include <cstdint>

#include "model/objective_type.h"

namespace fivezones {

// The one objective of a mission: what to do and how much of it. Exactly one of the two targets is
// used; the other stays 0.
class MissionObjective {
 public:
  // An objective counted in kills, animals, snacks or seconds.
  static constexpr MissionObjective WithCount(ObjectiveType type, std::int32_t target_count) {
    return MissionObjective(type, target_count, 0.0f);
  }
  // An objective measured as a real amount: kilograms of gold for `CollectGold`.
  static constexpr MissionObjective WithAmount(ObjectiveType type, float target_amount) {
    return MissionObjective(type, 0, target_amount);
  }

  constexpr ObjectiveType Type() const { return type_; }
  // Kills, animals, snacks or seconds; 0 for `CollectGold`.
  constexpr std::int32_t TargetCount() const { return target_count_; }
  // Kilograms of gold for `CollectGold`; 0 for every other type.
  constexpr float TargetAmount() const { return target_amount_; }

 private:
  constexpr MissionObjective(ObjectiveType type, std::int32_t target_count, float target_amount)
      : type_(type), target_count_(target_count), target_amount_(target_amount) {}

  ObjectiveType type_;
  std::int32_t target_count_;
  float target_amount_;
};

}  // namespace fivezones
