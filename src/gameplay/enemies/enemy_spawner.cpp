/*
 * Fills a mission scene with enemies around the player. Starting draws a kind for each spawn point
 * and schedules the opening wave; after that the frame update decides from the registered count
 * and a timer when to add another. Both routes go through spawnOne, which picks a point, restarts
 * the timer and asks the factory for the enemy. The kinds must be drawn before any spawn, because
 * the point index also indexes the kinds.
 */
#include "gameplay/enemies/enemy_spawner.h"

#include <charconv>
#include <glm/geometric.hpp>
#include <string>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/spawn_factory.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

// Enemies in the opening wave.
constexpr int kOpeningWaveSize = 14;
// Below this many registered enemies one is spawned every frame.
constexpr int kKeepAtLeast = 10;
// From this many registered enemies on, the timer spawns nothing.
constexpr int kTimedCap = 30;
// Points tried per spawn before it falls back to the point chosen before.
constexpr int kMaxAttempts = 15;

// The shortest decimal that reads back as the same float ("37.25", "80").
std::string ShortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  return std::string(buffer, result.ptr);
}

int RandomDelay(engine::Random& random, int lo, int hi_inclusive) {
  // The upper bound of range is exclusive, hence the plus one: 5 and 8 give 5, 6, 7 or 8.
  return random.range(lo, hi_inclusive + 1);
}

}  // namespace

void EnemySpawner::describe(engine::Fields& fields) {
  fields.field("_positions", _positions);
  fields.field("_pointToSpawn", _pointToSpawn);
}

void EnemySpawner::on_start() {
  if (_positions.empty()) {
    engine::log::warn("EnemySpawner \"{}\" has no spawn points; it spawns nothing", object().path());
  }
  drawPointKinds();
  Instance = this;
  StartSpawn();
}

void EnemySpawner::drawPointKinds() {
  const Mission* mission = GameModel::CurrentMission;
  std::vector<EnemyType> kinds;
  if (mission) kinds = mission->EnemyTypes;
  if (kinds.empty() && !_positions.empty()) {
    if (mission) {
      engine::log::warn("EnemySpawner \"{}\": mission \"{}\" lists no enemy kinds; spawning gunmen",
                        object().path(), mission->Id);
    } else {
      engine::log::warn("EnemySpawner \"{}\": no current mission; spawning gunmen", object().path());
    }
  }
  // Keeps the list non-empty, since the draw below needs at least one kind to index.
  if (kinds.empty()) kinds.push_back(EnemyType::Gun);
  engine::Random& random = world().random();
  _positionEnemyTypes.clear();
  for (std::size_t i = 0; i < _positions.size(); ++i) {
    // Repeated kinds act as weights: a list of Gun, Gun, Zombie makes a point a gunman's two times
    // in three.
    _positionEnemyTypes.push_back(kinds[random.range(0, static_cast<int>(kinds.size()))]);
  }
}

void EnemySpawner::StartSpawn() {
  minSpawnDistance = kOpeningMinDistance;
  maxSpawnDistance = kOpeningMaxDistance;
  // Created only when absent, so enemies already registered stay in the list.
  if (!GameModel::Enemies) GameModel::Enemies.emplace();
  if (_positions.empty()) return;
  invoke("spawnOpeningWave", 0.01f, [this] { spawnOpeningWave(); });
  invoke("purgeEnemyListLater", 1.0f + world().random().range(0.0f, 1.0f), [this] { purgeEnemyListLater(); });
}

void EnemySpawner::on_update() {
  if (_positions.empty()) return;
  timer -= world().time().delta();
  const int n = GameModel::Enemies ? static_cast<int>(GameModel::Enemies->size()) : 0;
  // The timer keeps falling while the count is at the cap, so once it is below zero, a drop from
  // 30 to 29 spawns in that same frame. With 9 registered the timer is not consulted at all.
  if ((timer < 0.0f && n < kTimedCap) || n < kKeepAtLeast) spawnOne();
}

void EnemySpawner::spawnOpeningWave() {
  for (int i = 0; i < kOpeningWaveSize; ++i)
    spawnOne();
  // Changed only after the whole wave is placed, so the wave itself uses the near band.
  minSpawnDistance = kLaterMinDistance;
  maxSpawnDistance = kLaterMaxDistance;
}

void EnemySpawner::purgeEnemyListLater() {
  GameModel::PurgeDestroyedEnemies();
}

void EnemySpawner::spawnOne() {
  attempts = 0;
  chooseSpawnPoint();
  // Runs before the point is checked, so a skipped spawn also restarts the timer.
  setNextDelay();
  engine::SceneObject* point = _pointToSpawn.get();
  if (!point) {
    // No point in the band, and none chosen before (or it is gone): this spawn cannot take place.
    if (!reportedNoPoint) {
      if (GameModel::Player) {
        engine::log::warn(
            "EnemySpawner \"{}\": no spawn point lies {}..{} from the player and none was "
            "chosen before; spawn skipped",
            object().path(), minSpawnDistance, maxSpawnDistance);
      } else {
        engine::log::warn(
            "EnemySpawner \"{}\": no player to measure from and no point chosen before; "
            "spawn skipped",
            object().path());
      }
      reportedNoPoint = true;
    }
    return;
  }
  engine::SceneObject* enemy =
      SpawnFactory::SpawnEnemy(point->transform().position(), _positionEnemyTypes[chosenPointIndex]);
  if (!enemy) return;  // no template; the factory has said so
  GameModel::EnemySpawnCounter += 1;
  // An enemy named Zombie, third to spawn at point P2, 37.25 m away, becomes "ZombieIndex 3
  // lastDist = 37.25(P2)".
  enemy->set_name(enemy->name() + "Index " + std::to_string(GameModel::EnemySpawnCounter) +
                  " lastDist = " + ShortestDecimal(lastSpawnDistance) + "(" + point->name() + ")");
}

void EnemySpawner::chooseSpawnPoint() {
  const StickmanController* player = GameModel::Player.get();
  engine::Random& random = world().random();
  while (true) {
    attempts += 1;
    // Needs at least one position; on_start's schedule and on_update both stop short when there
    // are none.
    const int i = random.range(0, static_cast<int>(_positions.size()));
    chosenPointIndex = i;
    chosenEnemyType = _positionEnemyTypes[i];
    // Without a player nothing can be measured: the spawn goes to the point chosen before.
    if (!player) return;
    // An entry that reads none still uses up one of the tries.
    if (const engine::SceneObject* point = _positions[i].get()) {
      const float d = glm::distance(point->transform().position(), player->transform().position());
      if (minSpawnDistance < d && d < maxSpawnDistance) {
        lastSpawnDistance = d;
        _pointToSpawn = _positions[i];
        return;
      }
    }
    // After 15 misses _pointToSpawn is left as it was, which is what makes the earlier point the
    // fallback.
    if (attempts >= kMaxAttempts) return;
  }
}

void EnemySpawner::setNextDelay() {
  engine::Random& random = world().random();
  // With no kills this gives 1 or 2 seconds; from the first kill on, the floor below makes it 1.
  // The melee kinds keep this value, while the others replace it with their own draw.
  const int a = RandomDelay(random, 1, 2) - GameModel::KilledEnemiesCount;
  timer = static_cast<float>(a >= 1 ? a : 1);
  switch (chosenEnemyType) {
    case EnemyType::Gun:
      timer = static_cast<float>(RandomDelay(random, 5, 8));
      break;
    case EnemyType::Zombie:
    case EnemyType::Alien:
      timer = static_cast<float>(RandomDelay(random, 1, 8));
      break;
    case EnemyType::Melee:
    case EnemyType::MeleeSword:
    case EnemyType::MeleeKnight:
      break;
  }
}

void EnemySpawner::ResetForTests() {
  Instance.reset();
}

}  // namespace fivezones
