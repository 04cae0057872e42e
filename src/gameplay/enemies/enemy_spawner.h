#pragma once

#include <vector>

#include "model/enemy_type.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// The mission play scene's one enemy spawner. Each spawn point keeps an enemy kind drawn from the
// current mission's weighted list for the whole play. Play opens with a wave of 14 enemies near the
// player; afterwards the spawner keeps at least 10 enemies registered (one spawn per frame below that)
// and adds one per delay up to 30, always at a point within a distance band around the player.
// Enemies register themselves a moment after they start, so the count lags behind the spawns and a
// few more than the threshold appear.
class EnemySpawner : public engine::Component {
 public:
  // The scene's spawner, set when it starts; reads none once it is destroyed. The missions-mode
  // controller switches it off at game over, which stops the per-frame spawning.
  static inline engine::Ref<EnemySpawner> Instance;

  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // (Re)starts the sequence: the opening band, the wave 0.01 s later and one purge of destroyed
  // enemy entries 1 to 2 s later.
  void StartSpawn();

  // Tests only: forgets the instance.
  static void ResetForTests();

 private:
  void drawPointKinds();
  void chooseSpawnPoint();
  void spawnOne();
  void setNextDelay();
  void spawnOpeningWave();
  void purgeEnemyListLater();

  // Seconds to the next timed spawn.
  float timer = 0.0f;
  // The spawn points, set in the scene; an entry that reads none is never spawned at.
  std::vector<engine::Ref<engine::SceneObject>> _positions;
  // The point chosen last; the scene may preset it. Spawns go here when no point lies in the band.
  engine::Ref<engine::SceneObject> _pointToSpawn;
  // Tries made for the current spawn.
  int attempts = 0;
  // Distance bands from the player, metres, bounds excluded.
  static constexpr float kOpeningMinDistance = 10.0f;
  static constexpr float kOpeningMaxDistance = 80.0f;
  static constexpr float kLaterMinDistance = 80.0f;
  static constexpr float kLaterMaxDistance = 160.0f;
  float minSpawnDistance = kOpeningMinDistance;
  float maxSpawnDistance = kOpeningMaxDistance;
  // The kind of each point, drawn when the spawner starts.
  std::vector<EnemyType> _positionEnemyTypes;
  // Distance from the player of the point chosen last, metres.
  float lastSpawnDistance = 0.0f;
  // Index of the point tried last, and its kind.
  int chosenPointIndex = 0;
  EnemyType chosenEnemyType = EnemyType::Gun;
  // A spawn found no point to go to; reported once.
  bool reportedNoPoint = false;
};

}  // namespace fivezones
