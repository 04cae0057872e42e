// The trace of a play by the bot in the shipped mission scene names every kill the game reported, at
// the place it happened, and reads back from the picture it writes.
#include "trace/play_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/trace/svg_reader.h"
#include "bot/bot.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/enemy_stickman_zombie.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/base/enum_names.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/game/mission_icon.h"
#include "support/game/play_scene_fixture.h"
#include "trace/trace_svg.h"

namespace fivezones::testing {
namespace {

struct PlayCase {
  int zone;
  int mission;
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info) {
  return "Mission" + std::to_string(info.param.zone) + "_" + std::to_string(info.param.mission);
}

// Where an enemy was dying when the game raised a kill.
struct ReportedKill {
  float x;
  float z;
};

class TracedPlay : public PlaySceneFixture, public ::testing::WithParamInterface<PlayCase> {
 protected:
  // Plays the mission with the bot until it ends, or 40 s of play, and returns its trace. Every
  // kill the game raises is noted with where the enemy dying then stood.
  trace::MissionTrace Play() {
    GameModel::SetEasyMode(true);
    GameModel::SetDifficultyModeSet(true);
    MissionDatabase::Init();
    const Mission* mission = MissionDatabase::GetMission(GetParam().zone, GetParam().mission);
    GameModel::SelectedMissionIcon = MissionIconPath(*mission);
    bot::Bot bot(bot::MenuWalker::Mode::missions, bot::Bot::Hands::play);
    world().set_input_source(&bot);
    trace::PlayTrace trace(world());
    GameModel::EnemyKilled.Subscribe(this, "Reported", [this] {
      ++raised;
      for (const EnemyBase* enemy : world().find_all<EnemyBase>()) {
        if (!enemy->IsDying() || enemy->object().is_destroyed()) continue;
        const engine::Vec3 at = enemy->transform().position();
        reported.push_back({at.x, at.z});
      }
    });
    LoadPlay("Survival", GetParam().zone, std::pair{GetParam().zone, GetParam().mission});
    trace.observe();
    for (int frame = 0; frame < 40 * 60; ++frame) {
      bot.before_frame(world());
      world().tick();
      trace.observe();
      const auto* controller = world().find_first<GameController>();
      if (controller != nullptr && (controller->IsWon() || controller->IsLost())) break;
    }
    GameModel::EnemyKilled.Unsubscribe(this, "Reported");
    world().set_input_source(nullptr);
    const auto traces = trace.traces();
    EXPECT_EQ(traces.size(), 1u);
    return traces.front();
  }

  int raised = 0;
  std::vector<ReportedKill> reported;
};

class TraceKills : public TracedPlay {};

TEST_P(TraceKills, NamesEveryKillAtThePlaceItHappened) {
  const trace::MissionTrace played = Play();
  ASSERT_GT(GameModel::KilledEnemiesCount, 0) << "the bot killed nothing: nothing to check";
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(played));
  ASSERT_EQ(svg.error, "");

  const auto kills = svg.with_class("kill");
  EXPECT_EQ(static_cast<int>(kills.size()), GameModel::KilledEnemiesCount);
  EXPECT_EQ(static_cast<int>(kills.size()), raised);
  std::vector<bool> matched(reported.size(), false);
  for (const SvgElement* kill : kills) {
    const float x = kill->number("data-x");
    const float z = kill->number("data-z");
    // Drawn where it says, north up.
    char drawn[64];
    std::snprintf(drawn, sizeof drawn, "translate(%.2f %.2f)", x, 0.0f - z);
    EXPECT_EQ(kill->attributes.at("transform"), drawn);
    // A kill the game counted removed far away has no dying enemy to compare with.
    if (kill->attributes.at("data-by") == "despawned") continue;
    EXPECT_EQ(kill->attributes.at("data-by"), "player");
    bool found = false;
    for (std::size_t i = 0; i < reported.size() && !found; ++i) {
      if (!matched[i] && std::hypot(reported[i].x - x, reported[i].z - z) < 0.25f) matched[i] = found = true;
    }
    EXPECT_TRUE(found) << kill->attributes.at("data-kind") << " kill marked at " << x << ", " << z
                       << " where no enemy was dying";
  }
  // Counted by kind as the game counts them.
  for (const EnemyType kind : kAllEnemyTypes) {
    const auto of_kind = std::count_if(kills.begin(), kills.end(), [&](const SvgElement* k) {
      return k->attributes.at("data-kind") == engine::enum_name(kind) &&
             k->attributes.at("data-by") == "player";
    });
    EXPECT_EQ(of_kind, GameModel::GetKills(kind)) << engine::enum_name(kind);
  }
  // Every enemy killed was seen before, where its path starts.
  EXPECT_GE(svg.with_class("spawn").size(), kills.size());
}

// The player's path is kept a metre at a time from the spawn point on, and what the player took lies
// on it.
class TracePath : public TracedPlay {};

TEST_P(TracePath, FollowsThePlayerAMetreAtATimeFromItsSpawn) {
  const trace::MissionTrace played = Play();
  ASSERT_EQ(played.lives.size(), 1u);
  const auto& path = played.lives[0].path;
  ASSERT_GT(path.size(), 1u);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float step = std::hypot(path[i].x - path[i - 1].x, path[i].z - path[i - 1].z);
    EXPECT_GE(step, 1.0f) << "point " << i;
    // A frame's walk past a metre at most, never the jump to the spawn point.
    EXPECT_LT(step, 1.5f) << "point " << i;
  }
  for (const trace::TracePickup& pickup : played.pickups) {
    float nearest = 1e9f;
    for (const trace::TracePoint& p : path)
      nearest = std::min(nearest, std::hypot(p.x - pickup.at.x, p.z - pickup.at.z));
    EXPECT_LT(nearest, 1.5f) << pickup.kind << " " << pickup.detail << " at " << pickup.time << " s";
  }
}

class TracePickups : public TracedPlay {};

// Gold, animals and food as the game counted them, one mark a frame that took some.
TEST_P(TracePickups, MarksWhatThePlayerTookAsTheGameCountedIt) {
  const trace::MissionTrace played = Play();
  float gold = 0.0f;
  int animals = 0;
  int food = 0;
  for (const trace::TracePickup& pickup : played.pickups) {
    if (pickup.kind == "gold") gold += std::stof(pickup.detail);
    animals += pickup.kind == "animal" ? 1 : 0;
    food += pickup.kind == "food" ? 1 : 0;
  }
  EXPECT_GT(GameModel::GoldCollected + static_cast<float>(GameModel::AnimalsSaved + GameModel::FoodEaten),
            0.0f)
      << "the bot took nothing: nothing to check";
  // Each mark's kilograms are rounded to a tenth.
  EXPECT_NEAR(gold, GameModel::GoldCollected, 0.05f * static_cast<float>(played.pickups.size()) + 0.001f);
  EXPECT_EQ(animals, GameModel::AnimalsSaved);
  EXPECT_EQ(food, GameModel::FoodEaten);
}

class TraceDeaths : public PlaySceneFixture {};

// Two enemies of the opening wave die where they stand, one by the player's hand and one not: the
// first is a kill, the second a death that is none.
TEST_F(TraceDeaths, OnlyThePlayersKillsAreKillsAndEachLiesWhereItsEnemyFell) {
  trace::PlayTrace trace(world());
  LoadPlay("Survival", 0, std::pair{0, 0});
  for (int frame = 0; frame < 60 && !(GameModel::Enemies && GameModel::Enemies->size() >= 2); ++frame) {
    world().tick();
    trace.observe();
  }
  ASSERT_TRUE(GameModel::Enemies && GameModel::Enemies->size() >= 2);
  // A second more: the two have walked on from where they were first seen.
  for (int frame = 0; frame < 60; ++frame) {
    world().tick();
    trace.observe();
  }
  EnemyBase* by_player = (*GameModel::Enemies)[0].get();
  EnemyBase* by_other = (*GameModel::Enemies)[1].get();
  ASSERT_TRUE(by_player && by_other);
  const engine::Vec3 player_kill = by_player->transform().position();
  const engine::Vec3 other_death = by_other->transform().position();
  by_player->GetDamage(100.0f, true);
  by_other->GetDamage(100.0f, false);
  world().tick();
  trace.observe();

  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(trace.traces().front()));
  ASSERT_EQ(svg.error, "");
  ASSERT_EQ(svg.with_class("kill").size(), 1u);
  ASSERT_EQ(svg.with_class("death").size(), 1u);
  const SvgElement& kill = *svg.with_class("kill")[0];
  const SvgElement& death = *svg.with_class("death")[0];
  EXPECT_EQ(kill.attributes.at("data-by"), "player");
  EXPECT_EQ(death.attributes.at("data-by"), "other");
  EXPECT_NEAR(kill.number("data-x"), player_kill.x, 0.01f);
  EXPECT_NEAR(kill.number("data-z"), player_kill.z, 0.01f);
  EXPECT_NEAR(death.number("data-x"), other_death.x, 0.01f);
  EXPECT_NEAR(death.number("data-z"), other_death.z, 0.01f);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
}

// A zombie that strays past its despawn distance goes without dying, and the game counts a kill:
// the trace marks it where that zombie went.
TEST_F(TraceDeaths, AZombieRemovedFarAwayIsMarkedWhereItWent) {
  trace::PlayTrace trace(world());
  LoadPlay("Survival", 1, std::pair{1, 0});
  EnemyStickmanZombie* zombie = nullptr;
  for (int frame = 0; frame < 120 && zombie == nullptr; ++frame) {
    world().tick();
    trace.observe();
    if (GameModel::Enemies) {
      for (const auto& entry : *GameModel::Enemies) {
        if (auto* z = dynamic_cast<EnemyStickmanZombie*>(entry.get()); z && GameModel::Player.get())
          zombie = z;
      }
    }
  }
  ASSERT_NE(zombie, nullptr);
  // Held far off until its despawn check, 10 to 11 s after it started.
  const engine::Vec3 far =
      GameModel::Player.get()->transform().position() + engine::Vec3(160.0f, 0.0f, 160.0f);
  const engine::Ref<EnemyStickmanZombie> held = zombie;
  for (int frame = 0; frame < 12 * 60 && GameModel::KilledEnemiesCount == 0; ++frame) {
    zombie->transform().set_position(far);
    world().tick();
    trace.observe();
  }
  ASSERT_EQ(GameModel::KilledEnemiesCount, 1);
  // It was this zombie that went.
  EXPECT_TRUE(held.empty());
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(trace.traces().front()));
  ASSERT_EQ(svg.with_class("kill").size(), 1u);
  const SvgElement& kill = *svg.with_class("kill")[0];
  EXPECT_EQ(kill.attributes.at("data-by"), "despawned");
  EXPECT_EQ(kill.attributes.at("data-kind"), "Zombie");
  EXPECT_NEAR(kill.number("data-x"), far.x, 0.5f);
  EXPECT_NEAR(kill.number("data-z"), far.z, 0.5f);
}

// The player dies: its life ends there, the mission starts again in the same trace with a new life,
// and the plays' seconds add up.
TEST_F(TraceDeaths, EachLifeIsALineOfItsOwnAndAMissionPlayedAgainKeepsOneTrace) {
  trace::PlayTrace trace(world());
  LoadPlay("Survival", 0, std::pair{0, 0});
  const auto run = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      world().tick();
      trace.observe();
    }
  };
  // Two plays lost, each after a second; the loss reloads the scene after 3 s and the next play
  // starts in it.
  std::vector<engine::Vec3> fell;
  float lost_seconds = 0.0f;
  for (int play = 0; play < 2; ++play) {
    run(1.0f);
    ASSERT_NE(GameModel::Player.get(), nullptr);
    fell.push_back(GameModel::Player.get()->transform().position());
    lost_seconds += GameModel::TimeSurvived;
    GameModel::DamagePlayer(5.0f);
    run(4.0f);
  }
  auto traces = trace.traces();
  ASSERT_EQ(traces.size(), 1u);
  ASSERT_EQ(traces[0].lives.size(), 3u);
  EXPECT_EQ(traces[0].plays, 3);
  for (std::size_t life = 0; life < 2; ++life) {
    EXPECT_TRUE(traces[0].lives[life].died);
    EXPECT_NEAR(traces[0].lives[life].path.back().x, fell[life].x, 0.01f);
    EXPECT_NEAR(traces[0].lives[life].path.back().z, fell[life].z, 0.01f);
  }
  EXPECT_FALSE(traces[0].lives[2].died);
  EXPECT_EQ(traces[0].result, "unfinished");
  // The lost plays counted their seconds up to the loss; the one running, those so far.
  EXPECT_NEAR(traces[0].game_seconds, lost_seconds + GameModel::TimeSurvived, 0.05);
  const SvgDocument svg = ReadSvg(trace::TraceSvg::write(traces[0]));
  EXPECT_EQ(svg.with_class("life").size(), 3u);
  EXPECT_EQ(svg.with_class("player-death").size(), 2u);
}

// Melee stickmen only; zombies with a gunman.
// Gold, kittens, food.
INSTANTIATE_TEST_SUITE_P(ShippedMissions, TracePickups,
                         ::testing::Values(PlayCase{0, 1}, PlayCase{0, 2}, PlayCase{0, 4}), CaseName);
INSTANTIATE_TEST_SUITE_P(ShippedMissions, TracePath,
                         ::testing::Values(PlayCase{0, 0}, PlayCase{0, 1}, PlayCase{0, 2}), CaseName);
INSTANTIATE_TEST_SUITE_P(ShippedMissions, TraceKills, ::testing::Values(PlayCase{0, 0}, PlayCase{1, 0}),
                         CaseName);

}  // namespace
}  // namespace fivezones::testing
