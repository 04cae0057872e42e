// The objective checks of the missions mode, for every objective type: met once its own counter
// reaches the target, and not moved by the other counters.
#include "gameplay/flow/objective_checks.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Sets the counter an objective type is checked against.
using SetCounter = void (*)(float value);

// One row of the table-driven test: an objective type with the counter that alone should satisfy
// it.
struct CheckCase {
  ObjectiveType type;
  // A plain function pointer, so the lambdas in the table convert to it only while they capture
  // nothing.
  SetCounter set;
  // Whether the target is an amount (gold) rather than a count.
  bool by_amount;
};

// The cast drops any fraction, so kill counts are always whole numbers.
void SetKills(EnemyType kind, float value) {
  GameModel::KillsByEnemyType[kind] = static_cast<int>(value);
}

// Every counter of the play state set to `value`.
void SetEveryCounter(float value) {
  // An enemy kind with a row in kCases has to be listed here too; otherwise its counter stays low
  // and a check that wrongly reads it would go unnoticed.
  for (EnemyType kind : {EnemyType::Gun, EnemyType::Melee, EnemyType::Zombie, EnemyType::MeleeSword,
                         EnemyType::MeleeKnight, EnemyType::Alien}) {
    SetKills(kind, value);
  }
  GameModel::GoldCollected = value;
  GameModel::AnimalsSaved = static_cast<int>(value);
  GameModel::FoodEaten = static_cast<int>(value);
  GameModel::TimeSurvived = value;
}

// Four rescue rows write the same AnimalsSaved counter. SurviveForTime has a float counter but
// takes its target as a count, so only CollectGold is by amount.
const CheckCase kCases[] = {
    {ObjectiveType::KillEnemyStickmenMelee, [](float v) { SetKills(EnemyType::Melee, v); }, false},
    {ObjectiveType::KillEnemyStickmenGun, [](float v) { SetKills(EnemyType::Gun, v); }, false},
    {ObjectiveType::KillEnemyStickmenZombie, [](float v) { SetKills(EnemyType::Zombie, v); }, false},
    {ObjectiveType::CollectGold, [](float v) { GameModel::GoldCollected = v; }, true},
    {ObjectiveType::SaveKittens, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, false},
    {ObjectiveType::EatFood, [](float v) { GameModel::FoodEaten = static_cast<int>(v); }, false},
    {ObjectiveType::SurviveForTime, [](float v) { GameModel::TimeSurvived = v; }, false},
    {ObjectiveType::SaveHamsters, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, false},
    {ObjectiveType::SavePenguins, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, false},
    {ObjectiveType::KillEnemyStickmenMeleeSword, [](float v) { SetKills(EnemyType::MeleeSword, v); }, false},
    {ObjectiveType::KillEnemyStickmenMeleeKnight, [](float v) { SetKills(EnemyType::MeleeKnight, v); },
     false},
    {ObjectiveType::KillAlien, [](float v) { SetKills(EnemyType::Alien, v); }, false},
    {ObjectiveType::SaveAlienKittens, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, false},
};

class ObjectiveChecksTest : public GameFixture {};

TEST_F(ObjectiveChecksTest, EachTypeIsMetWhenItsOwnCounterReachesTheTarget) {
  // A type added to kAllObjectiveTypes without a row stops the test here. Only the lengths are
  // compared, so keep exactly one row per type.
  ASSERT_EQ(std::size(kCases), std::size(kAllObjectiveTypes));
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    const MissionObjective objective =
        c.by_amount ? MissionObjective::WithAmount(c.type, 4.5f) : MissionObjective::WithCount(c.type, 7);
    const float target = c.by_amount ? 4.5f : 7.0f;
    // For gold, 4.45 against 4.5 catches a check that cuts both to whole numbers: it would compare
    // 4 with 4 and report the objective as met.
    const float below = c.by_amount ? 4.45f : 6.0f;
    const ObjectiveChecks::Check check = ObjectiveChecks::For(c.type);

    GameModel::ResetPlayState();
    // Every other counter far past the target moves nothing.
    SetEveryCounter(100.0f);
    // Has to follow SetEveryCounter, which also put this type's own counter at 100. Now only the
    // others are high, so a check summing all kills would already be met.
    c.set(0.0f);
    EXPECT_FALSE(check(objective));
    c.set(below);
    EXPECT_FALSE(check(objective));
    c.set(target);
    EXPECT_TRUE(check(objective));
    // Overshooting, 8 of 7 or 5.5 of 4.5, still counts, so a check for equality fails here.
    c.set(target + 1.0f);
    EXPECT_TRUE(check(objective));
  }
}

TEST_F(ObjectiveChecksTest, TheFourRescuesShareTheAnimalCounter) {
  GameModel::ResetPlayState();
  GameModel::AnimalsSaved = 3;
  for (ObjectiveType type : {ObjectiveType::SaveKittens, ObjectiveType::SaveHamsters,
                             ObjectiveType::SavePenguins, ObjectiveType::SaveAlienKittens}) {
    EXPECT_TRUE(ObjectiveChecks::For(type)(MissionObjective::WithCount(type, 3))) << engine::enum_name(type);
    EXPECT_EQ(ObjectiveChecks::NameOf(type), "CheckAnimalsSaved");
  }
}

TEST_F(ObjectiveChecksTest, AnUnknownTypeIsNeverMet) {
  const auto corrupt = static_cast<ObjectiveType>(42);
  GameModel::ResetPlayState();
  SetEveryCounter(100.0f);
  // With a target of 0 and counters at 100, any real comparison would succeed, so false can only
  // come from how For treats an unknown type. For still has to return something callable, because
  // the result is invoked directly.
  EXPECT_FALSE(ObjectiveChecks::For(corrupt)(MissionObjective::WithCount(corrupt, 0)));
}

}  // namespace
}  // namespace fivezones::testing
