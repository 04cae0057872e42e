#include "bot/objective_goal.h"

#include <array>

namespace fivezones::bot {
namespace {

using Seek = ObjectiveGoal::Seek;

struct Reading {
  // A word of the sentence that names the objective, and the icon's name for it.
  std::string_view sentence_word;
  std::string_view icon;
  Seek seek;
  std::string_view enemy_kind;
};

// Longer icon names first where one starts with another ("...Melee" and "...MeleeSword"), and the
// sentence words in an order in which none is found inside an earlier sentence ("Alien Kittens").
constexpr std::array<Reading, 13> readings = {{
    {"Sword Stickmen", "KillEnemyStickmenMeleeSword", Seek::enemies, "EnemyMeleeSword"},
    {"Knight Stickmen", "KillEnemyStickmenMeleeKnight", Seek::enemies, "EnemyMeleeKnight"},
    {"Melee Stickmen", "KillEnemyStickmenMelee", Seek::enemies, "EnemyMelee"},
    {"Shooter Stickmen", "KillEnemyStickmenGun", Seek::enemies, "EnemyGun"},
    {"zombies", "KillEnemyStickmenZombie", Seek::enemies, "EnemyZombie"},
    {"Alien Kittens", "SaveAlienKittens", Seek::animals, ""},
    {"Aliens", "KillAlien", Seek::enemies, "EnemyAlien"},
    {"KG of Gold", "CollectGold", Seek::gold, ""},
    {"Kittens", "SaveKittens", Seek::animals, ""},
    {"Hamsters", "SaveHamsters", Seek::animals, ""},
    {"Penguins", "SavePenguins", Seek::animals, ""},
    {"snacks", "EatFood", Seek::food, ""},
    {"seconds", "SurviveForTime", Seek::survive, ""},
}};

ObjectiveGoal goal_of(const Reading& reading) {
  return ObjectiveGoal{reading.seek, std::string(reading.enemy_kind)};
}

bool only_digits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

ObjectiveGoal ObjectiveGoal::from_sentence(std::string_view sentence) {
  for (const Reading& reading : readings) {
    if (sentence.find(reading.sentence_word) != std::string_view::npos) return goal_of(reading);
  }
  return {};
}

ObjectiveGoal ObjectiveGoal::from_icon(std::string_view sprite) {
  constexpr std::string_view folder = "ObjectiveIcons/";
  if (sprite.substr(0, folder.size()) != folder) return {};
  const std::string_view name = sprite.substr(folder.size());
  for (const Reading& reading : readings) {
    if (name.substr(0, reading.icon.size()) == reading.icon && only_digits(name.substr(reading.icon.size())))
      return goal_of(reading);
  }
  return {};
}

bool ObjectiveGoal::wants_enemy(std::string_view object_name) const {
  if (seek != Seek::enemies || object_name.substr(0, enemy_kind.size()) != enemy_kind) return false;
  // The spawner names its enemies kind + "Index " + a count; "EnemyMelee" must not take "EnemyMeleeSword".
  const std::string_view rest = object_name.substr(enemy_kind.size());
  return rest.empty() || rest.substr(0, 5) == "Index";
}

}  // namespace fivezones::bot
