#include "gameplay/enemies/level_enemy_spawner.h"

#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

// Delays never drop below this many seconds; a shorter draw becomes kFloorDelay + 1.
constexpr int kFloorDelay = 10;

}  // namespace

void LevelEnemySpawner::on_update() {
  timer -= world().time().delta();
  if (timer < 0.0f) {
    setNextDelay();
    SpawnFactory::SpawnEnemy(transform().position(), EnemyType::Gun);
  }
}

void LevelEnemySpawner::setNextDelay() {
  const int a = world().random().range(kFloorDelay, kFloorDelay + 10) - GameModel::KilledEnemiesCount;
  timer = static_cast<float>(a >= kFloorDelay ? a : kFloorDelay + 1);
}

}  // namespace fivezones
