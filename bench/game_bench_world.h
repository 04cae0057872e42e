#pragma once

#include <memory>

#include "game/game_components.h"
#include "game/process_state.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace bench {

// A world as the program makes one, from a fresh process state: every module and game component
// installed, bound as the GameWorld. Unbind it (GameWorld::Bind(nullptr)) before it goes.
inline std::unique_ptr<engine::World> MakeGameWorld() {
  fivezones::ResetProcessStateForTests();
  std::unique_ptr<engine::World> world = engine::make_world();
  fivezones::RegisterGameComponents(world->registry());
  fivezones::GameWorld::Bind(world.get());
  return world;
}

// A fresh world playing level 1 of "GameLevels" over the given zone, its first frame run.
inline std::unique_ptr<engine::World> MakeLevelsWorld(int zone, float first_frame) {
  std::unique_ptr<engine::World> world = MakeGameWorld();
  fivezones::GameModel::LevelIndex = 1;
  fivezones::GameModel::SetLastPlayedZone(zone);
  world->load_scene("GameLevels");
  world->tick(first_frame);
  return world;
}

// Enemies listed that are still there.
inline int LiveEnemies() {
  int live = 0;
  if (fivezones::GameModel::Enemies) {
    for (const auto& enemy : *fivezones::GameModel::Enemies)
      live += enemy ? 1 : 0;
  }
  return live;
}

// The player of a benchmark keeps going: healed, fed, armed with a full Ak47, firing while it turns
// slowly (30 degrees a second of `delta`).
inline void KeepPlayerFiring(float delta) {
  using fivezones::GameModel;
  GameModel::HealPlayer(1.0f);
  GameModel::SetPlayerEnergy(1.0f);
  GameModel::WeaponAmmo = 300.0f;
  GameModel::CurrentWeapon = fivezones::WeaponType::Ak47;
  if (fivezones::StickmanController* player = GameModel::Player.get()) {
    player->transform().rotate({0.0f, 30.0f * delta, 0.0f});
    if (!player->IsShooting()) player->ShootShart();
  }
}

}  // namespace bench
