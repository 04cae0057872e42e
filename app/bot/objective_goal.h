#pragma once

#include <string>
#include <string_view>

namespace fivezones::bot {

// What a mission asks of the player, as the bot reads it from the objective sentence (the map's
// mission panel, the objective card) or from the objective icon the HUD shows.
struct ObjectiveGoal {
  // `finish`: a numbered level, won on reaching its finish (or by clearing it of enemies).
  enum class Seek { unknown, enemies, gold, animals, food, survive, finish };

  Seek seek = Seek::unknown;
  // For `enemies`: the name the enemies of the asked kind carry before their spawn index
  // ("EnemyMelee", "EnemyGun", ...).
  std::string enemy_kind;

  // "Kill 5 Melee Stickmen", "Collect  2.1 KG of Gold", "Save  3 Kittens", "Eat  5 snacks",
  // "Survive for  45 seconds", ...; unknown for anything else.
  static ObjectiveGoal from_sentence(std::string_view sentence);
  // "ObjectiveIcons/" + an objective type's name, maybe with a number after it
  // ("ObjectiveIcons/KillEnemyStickmenMelee1"); unknown for anything else.
  static ObjectiveGoal from_icon(std::string_view sprite);

  // Whether an enemy object of this name is of the asked kind (always false unless seeking enemies).
  bool wants_enemy(std::string_view object_name) const;
};

}  // namespace fivezones::bot
