// The bot reads every mission's objective, from its sentence and from its icon, as the kind of thing
// the mission asks for; enemies of a kind are told apart by the names their spawner gives them.
#include "bot/objective_goal.h"

#include <gtest/gtest.h>

#include <string>

#include "model/mission.h"
#include "model/mission_database.h"
#include "model/objective_type.h"
#include "support/game/mission_icon.h"

namespace fivezones::testing {
namespace {

using bot::ObjectiveGoal;
using Seek = ObjectiveGoal::Seek;

// Each objective type maps to one expected goal, and the sentence reader and the icon reader are
// both held to it, so the two must also agree with each other. The later tests cover texts that
// name no goal and the matching of a goal against enemy object names.
struct Expected {
  Seek seek;
  // Empty for every goal other than enemies, and compared in those cases too, so a gold or food
  // goal must not carry a kind.
  const char* enemy_kind;
};

Expected ExpectedFor(ObjectiveType type) {
  switch (type) {
    case ObjectiveType::KillEnemyStickmenMelee:
      return {Seek::enemies, "EnemyMelee"};
    case ObjectiveType::KillEnemyStickmenGun:
      return {Seek::enemies, "EnemyGun"};
    case ObjectiveType::KillEnemyStickmenZombie:
      return {Seek::enemies, "EnemyZombie"};
    case ObjectiveType::KillEnemyStickmenMeleeSword:
      return {Seek::enemies, "EnemyMeleeSword"};
    case ObjectiveType::KillEnemyStickmenMeleeKnight:
      return {Seek::enemies, "EnemyMeleeKnight"};
    case ObjectiveType::KillAlien:
      return {Seek::enemies, "EnemyAlien"};
    case ObjectiveType::CollectGold:
      return {Seek::gold, ""};
    case ObjectiveType::EatFood:
      return {Seek::food, ""};
    case ObjectiveType::SurviveForTime:
      return {Seek::survive, ""};
    // Any type without a case above is expected to be an animal rescue; a new objective of another
    // sort needs its own case here.
    default:
      return {Seek::animals, ""};
  }
}

TEST(ObjectiveGoal, EveryMissionReadsTheSameFromItsSentenceAndItsIcon) {
  MissionDatabase::Init();
  for (const auto& zone : MissionDatabase::Zones()) {
    for (const Mission& mission : zone) {
      const Expected expected = ExpectedFor(mission.Objective.Type());
      const std::string sentence = MissionDatabase::ObjectiveText(mission.Objective);
      const std::string icon = MissionIconPath(mission);
      for (const ObjectiveGoal& goal :
           {ObjectiveGoal::from_sentence(sentence), ObjectiveGoal::from_icon(icon)}) {
        EXPECT_EQ(goal.seek, expected.seek) << mission.Id << ": \"" << sentence << "\", " << icon;
        EXPECT_EQ(goal.enemy_kind, expected.enemy_kind) << mission.Id << ": \"" << sentence << "\", " << icon;
      }
    }
  }
}

TEST(ObjectiveGoal, UnknownTextsAskForNothing) {
  // Each text goes through both readers. The one ending in MeleeX extends a known type name by a
  // letter, so matching only the start of a name would fail here.
  for (const char* text :
       {"", "Kill 5", "ObjectiveIcons/", "ObjectiveIcons/KillEnemyStickmenMeleeX", "Icons/KillAlien"}) {
    EXPECT_EQ(ObjectiveGoal::from_sentence(text).seek, Seek::unknown) << text;
    EXPECT_EQ(ObjectiveGoal::from_icon(text).seek, Seek::unknown) << text;
  }
}

TEST(ObjectiveGoal, AnEnemyCountsOnlyForItsOwnKind) {
  const ObjectiveGoal melee = ObjectiveGoal::from_sentence("Kill 5 Melee Stickmen");
  EXPECT_TRUE(melee.wants_enemy("EnemyMelee"));
  EXPECT_TRUE(melee.wants_enemy("EnemyMeleeIndex 3 lastDist = 12.5(SpawnPoint4)"));
  // "EnemyMelee" also begins this name, so a plain prefix test would wrongly count it; what
  // follows the kind has to be checked, as "Index" is accepted above.
  EXPECT_FALSE(melee.wants_enemy("EnemyMeleeSwordIndex 4 lastDist = 30(SpawnPoint1)"));
  EXPECT_FALSE(melee.wants_enemy("EnemyMeleeKnight"));
  EXPECT_FALSE(melee.wants_enemy("EnemyGunIndex 1"));
  // A goal that is not about enemies wants none, whatever their kind.
  EXPECT_FALSE(ObjectiveGoal::from_sentence("Save  3 Kittens").wants_enemy("EnemyMelee"));
}

}  // namespace
}  // namespace fivezones::testing
