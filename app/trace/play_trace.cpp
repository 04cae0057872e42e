#include "trace/play_trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/enemy_spider.h"
#include "gameplay/enemies/enemy_stickman.h"
#include "gameplay/enemies/enemy_stickman_melee.h"
#include "gameplay/enemies/enemy_stickman_zombie.h"
#include "gameplay/enemies/training_enemy.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_controller_levels.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "platform/base/enum_names.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "trace/ground_scan.h"

namespace fivezones::trace {
namespace {

// A rise in health smaller than this is rounding, not a pickup.
constexpr float least_heal = 1e-4f;
constexpr const char* handler_key = "PlayTrace";
// The play controller puts the player at its spawn point 0.15 s into a play: a weapon equipped
// before is the start weapon, given rather than taken, and the move there, farther than this
// (metres) in one frame, is no walk.
constexpr float placed_after = 0.15f;
constexpr float placed_jump = 3.0f;

TracePoint flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

float distance(const TracePoint& a, const TracePoint& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Adds the point to the path once it is a step away from the last one kept.
void extend(std::vector<TracePoint>& path, const TracePoint& at) {
  if (path.empty() || distance(path.back(), at) >= PlayTrace::path_step) path.push_back(at);
}

std::string kind_of(const EnemyBase& enemy) {
  if (const auto* melee = dynamic_cast<const EnemyStickmanMelee*>(&enemy))
    return std::string(engine::enum_name(melee->Kind()));
  if (const auto* zombie = dynamic_cast<const EnemyStickmanZombie*>(&enemy))
    return std::string(engine::enum_name(zombie->Kind()));
  if (dynamic_cast<const EnemyStickman*>(&enemy) != nullptr) return "Gun";
  if (dynamic_cast<const EnemySpider*>(&enemy) != nullptr) return "Spider";
  if (dynamic_cast<const TrainingEnemy*>(&enemy) != nullptr) return "Dummy";
  return "Enemy";
}

// The scenes a play runs in: the play scene and, in missions, the zone added to it.
std::string scenes_of(const engine::World& world) {
  std::string scenes = world.active_scene_name();
  const std::string zone = SpawnFactory::ZoneSceneName(GameModel::LastPlayedZone());
  if (zone != scenes && world.is_scene_loaded(zone)) scenes += " + " + zone;
  return scenes;
}

}  // namespace

PlayTrace::PlayTrace(engine::World& world) : world_(world) {
  GameModel::EnemyKilled.Subscribe(this, handler_key, [this] { on_enemy_killed(); });
  GameModel::PlayerDied.Subscribe(this, handler_key, [this] { on_player_died(); });
  GameModel::WeaponChanged.Subscribe(this, handler_key,
                                     [this](WeaponType weapon) { on_weapon_changed(weapon); });
}

PlayTrace::~PlayTrace() {
  GameModel::EnemyKilled.Unsubscribe(this, handler_key);
  GameModel::PlayerDied.Unsubscribe(this, handler_key);
  GameModel::WeaponChanged.Unsubscribe(this, handler_key);
}

MissionTrace* PlayTrace::playing() {
  return playing_ ? &missions_[*playing_] : nullptr;
}

void PlayTrace::observe() {
  // The play controller comes with its scene: looked for once a scene load, not every frame.
  if (world_.active_scene_id() != searched_scene_id_) {
    searched_scene_id_ = world_.active_scene_id();
    levels_ = world_.find_first<GameControllerLevels>();
    controller_ = levels_ ? nullptr : world_.find_first<GameController>();
  }
  const GameControllerLevels* levels = levels_.get();
  const GameController* controller = controller_.get();
  const bool is_playing = levels ? levels->IsPlaying() : controller && controller->IsPlaying();
  const bool won = levels ? levels->IsWon() : controller && controller->IsWon();
  const bool lost = levels ? levels->IsLost() : controller && controller->IsLost();
  // A play ends at its win or loss; one left any other way (its scene gone) did not finish.
  if (playing_ && world_.active_scene_id() != play_scene_id_) end_play("unfinished");
  if (!playing_ && is_playing && world_.active_scene_id() != play_scene_id_) {
    if (levels) {
      start_play(fmt::format("level {}", GameModel::PlayedLevelIndex), "");
    } else {
      const Mission* mission = GameModel::CurrentMission;
      start_play(mission ? mission->Id : std::string("?"),
                 mission ? MissionDatabase::ObjectiveText(mission->Objective) : std::string());
    }
  }
  if (!playing_) return;
  follow_player();
  follow_enemies();
  watch_pickups();
  if (won || lost) {
    if (won) {
      playing()->objective_at = player_at_;
      playing()->objective_time = GameModel::TimeSurvived;
    }
    end_play(won ? "won" : "lost");
  }
}

void PlayTrace::start_play(const std::string& mission, const std::string& objective) {
  auto found = std::find_if(missions_.begin(), missions_.end(),
                            [&](const MissionTrace& m) { return m.mission == mission; });
  if (found == missions_.end()) {
    missions_.push_back(MissionTrace{mission, scenes_of(world_), objective});
    found = missions_.end() - 1;
  }
  playing_ = static_cast<std::size_t>(found - missions_.begin());
  play_scene_id_ = world_.active_scene_id();
  found->plays += 1;
  GroundScan::add_static_colliders(world_, found->shapes);
  followed_.clear();
  player_ = nullptr;
  new_life_ = true;
  health_ = GameModel::PlayerHealth();
  gold_ = GameModel::GoldCollected;
  food_ = GameModel::FoodEaten;
  animals_ = GameModel::AnimalsSaved;
}

void PlayTrace::end_play(const std::string& result) {
  MissionTrace& mission = *playing();
  mission.result = result;
  mission.game_seconds += GameModel::TimeSurvived;
  // What the play added since it started (a gate opened, a spot filled) shows too.
  if (world_.active_scene_id() == play_scene_id_) GroundScan::add_static_colliders(world_, mission.shapes);
  followed_.clear();
  playing_.reset();
}

void PlayTrace::follow_player() {
  StickmanController* player = GameModel::Player.get();
  if (player == nullptr) return;
  MissionTrace& mission = *playing();
  if (!(player_ == player)) {
    player_ = player;
    new_life_ = true;
  }
  if (new_life_) {
    mission.lives.emplace_back();
    new_life_ = false;
  }
  const TracePoint at = flat(player->transform().position());
  std::vector<TracePoint>& path = mission.lives.back().path;
  // Put at its spawn point: the life starts there.
  if (path.size() == 1 && distance(path.front(), at) > placed_jump) path.clear();
  player_at_ = at;
  extend(path, at);
}

PlayTrace::Followed& PlayTrace::follow(EnemyBase& enemy) {
  for (Followed& followed : followed_) {
    if (followed.enemy == &enemy) return followed;
  }
  MissionTrace& mission = *playing();
  const TracePoint at = flat(enemy.transform().position());
  mission.enemies.push_back(TraceEnemy{kind_of(enemy), enemy.object().name(), {at}});
  followed_.push_back(Followed{&enemy, mission.enemies.size() - 1, at});
  return followed_.back();
}

void PlayTrace::follow_enemies() {
  if (GameModel::Enemies) {
    for (const auto& entry : *GameModel::Enemies) {
      if (EnemyBase* enemy = entry.get(); enemy != nullptr && !enemy->object().is_destroyed()) follow(*enemy);
    }
  }
  MissionTrace& mission = *playing();
  std::erase_if(followed_, [&](Followed& followed) {
    TraceEnemy& seen = mission.enemies[followed.index];
    const EnemyBase* enemy = followed.enemy.get();
    if (seen.died) return true;
    if (enemy == nullptr || enemy->object().is_destroyed()) {
      // Gone without a kill the game counted: it died where it was last seen.
      if (distance(seen.path.back(), followed.last) > 0.0f) seen.path.push_back(followed.last);
      seen.died = true;
      seen.killed_by = "other";
      seen.death_time = GameModel::TimeSurvived;
      return true;
    }
    followed.last = flat(enemy->transform().position());
    extend(seen.path, followed.last);
    return false;
  });
}

void PlayTrace::add_pickup(const char* kind, std::string detail) {
  if (!player_at_) return;
  playing()->pickups.push_back(TracePickup{kind, std::move(detail), *player_at_, GameModel::TimeSurvived});
}

void PlayTrace::watch_pickups() {
  // Food that overflows the energy heals too: the rise in health is then the food's.
  const bool ate = GameModel::FoodEaten > food_;
  for (int i = food_; i < GameModel::FoodEaten; ++i)
    add_pickup("food", "");
  if (GameModel::PlayerHealth() > health_ + least_heal && !ate) add_pickup("health", "");
  if (GameModel::GoldCollected > gold_)
    add_pickup("gold", fmt::format("{:.1f} kg", GameModel::GoldCollected - gold_));
  for (int i = animals_; i < GameModel::AnimalsSaved; ++i)
    add_pickup("animal", "");
  health_ = GameModel::PlayerHealth();
  gold_ = GameModel::GoldCollected;
  food_ = GameModel::FoodEaten;
  animals_ = GameModel::AnimalsSaved;
}

void PlayTrace::on_enemy_killed() {
  if (!playing_) return;
  MissionTrace& mission = *playing();
  // The kill is raised from inside the enemy's death, before its object goes: the enemy dying and
  // not yet destroyed is the one killed. Those followed are looked at first; one killed before it
  // was listed is found in the world.
  EnemyBase* killed = nullptr;
  const auto dying_now = [&](const EnemyBase* enemy) {
    return enemy != nullptr && enemy->IsDying() && !enemy->object().is_destroyed();
  };
  for (const Followed& followed : followed_) {
    if (dying_now(followed.enemy.get()) && !mission.enemies[followed.index].died)
      killed = followed.enemy.get();
  }
  if (killed == nullptr) {
    for (EnemyBase* enemy : world_.find_all<EnemyBase>()) {
      if (dying_now(enemy)) killed = enemy;
    }
  }
  std::string by = "player";
  if (killed == nullptr) {
    // A zombie removed far from the player counts as a kill without dying: the farthest one.
    float farthest = -1.0f;
    for (const Followed& followed : followed_) {
      auto* zombie = dynamic_cast<EnemyStickmanZombie*>(followed.enemy.get());
      if (zombie == nullptr || mission.enemies[followed.index].died || !player_at_) continue;
      if (const float d = distance(flat(zombie->transform().position()), *player_at_); d > farthest) {
        farthest = d;
        killed = zombie;
      }
    }
    by = "despawned";
  }
  if (killed == nullptr) return;
  TraceEnemy& seen = mission.enemies[follow(*killed).index];
  seen.path.push_back(flat(killed->transform().position()));
  seen.died = true;
  seen.killed_by = by;
  seen.death_time = GameModel::TimeSurvived;
}

void PlayTrace::on_player_died() {
  MissionTrace* mission = playing();
  if (mission == nullptr || mission->lives.empty()) return;
  if (StickmanController* player = GameModel::Player.get()) player_at_ = flat(player->transform().position());
  if (player_at_) mission->lives.back().path.push_back(*player_at_);
  mission->lives.back().died = true;
  new_life_ = true;
}

void PlayTrace::on_weapon_changed(WeaponType weapon) {
  if (!playing_ || GameModel::TimeSurvived < placed_after) return;
  if (StickmanController* player = GameModel::Player.get()) player_at_ = flat(player->transform().position());
  add_pickup("weapon", std::string(engine::enum_name(weapon)));
}

std::vector<MissionTrace> PlayTrace::traces() const {
  std::vector<MissionTrace> traces = missions_;
  if (playing_) {
    traces[*playing_].result = "unfinished";
    traces[*playing_].game_seconds += GameModel::TimeSurvived;
  }
  if (traces.empty()) {
    MissionTrace scene;
    scene.scene = world_.active_scene_name();
    GroundScan::add_static_colliders(world_, scene.shapes);
    traces.push_back(std::move(scene));
  }
  return traces;
}

}  // namespace fivezones::trace
