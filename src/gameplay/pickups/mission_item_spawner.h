#pragma once

#include <string_view>

#include "model/objective_type.h"
#include "platform/core/component.h"

namespace fivezones {

// A place in a zone scene for the current mission's collectable: when it starts it places, once, gold
// for a gold mission or the animal to rescue for a rescue mission. Other missions, and no mission at
// all, place nothing. The player collects both by trigger contact ("Coins", "Kitten").
class MissionItemSpawner : public engine::Component {
 public:
  void on_start() override;

  // The template placed for an objective type: "Game/GoldCoins", "Game/Kitten", "Game/Hamster",
  // "Game/Penguin" or "Game/AlienKitten"; empty for the types without an item.
  static std::string_view ItemPath(ObjectiveType type);
};

}  // namespace fivezones
