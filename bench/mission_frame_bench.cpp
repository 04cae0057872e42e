// A mission frame under fire: the player stands on the 200 x 200 m arena firing an Ak47 while
// turning slowly, and N live enemies of every kind (gunmen, melee fighters, zombies, aliens) chase and
// fight it on the nav mesh. Enemies killed are replaced at once on a ring 20 to 80 m out, the player
// is healed and its ammo refilled each frame, so the crowd stays at N. Reports microseconds per frame
// at 30 and 300 enemies.
#include <array>
#include <cmath>
#include <vector>

#include "chase_scene.h"
#include "game_bench_world.h"
#include "gameplay/player/stickman_controller.h"
#include "model/enemy_type.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/spawn_factory.h"
#include "model/weapon_type.h"
#include "platform/nav/navigation.h"

namespace {

using engine::Vec3;
using fivezones::EnemyType;
using fivezones::GameModel;

constexpr std::array kKinds = {EnemyType::Gun,        EnemyType::Melee,       EnemyType::Zombie,
                               EnemyType::MeleeSword, EnemyType::MeleeKnight, EnemyType::Alien};

// Keeps the play going: the crowd topped up to its size, the player alive, armed and firing.
class PlayKeeper : public engine::Component {
 public:
  PlayKeeper(int crowd, std::mt19937& rng) : crowd_(crowd), rng_(rng) {}
  void on_update() override {
    std::erase_if(spawned_, [](const engine::Ref<engine::SceneObject>& enemy) { return enemy.empty(); });
    while (static_cast<int>(spawned_.size()) < crowd_)
      Spawn();
    GameModel::HealPlayer(1.0f);
    GameModel::WeaponAmmo = 300.0f;
    if (fivezones::StickmanController* player = GameModel::Player.get()) {
      player->transform().rotate({0.0f, 30.0f * world().time().delta(), 0.0f});
      if (!player->IsShooting()) player->ShootShart();
    }
  }

 private:
  void Spawn() {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> radius(20.0f, 80.0f);
    const float a = angle(rng_);
    const float r = radius(rng_);
    spawned_.emplace_back(fivezones::SpawnFactory::SpawnEnemy({std::sin(a) * r, 0.0f, std::cos(a) * r},
                                                              kKinds[next_++ % kKinds.size()]));
  }

  int crowd_;
  std::mt19937& rng_;
  std::size_t next_ = 0;
  std::vector<engine::Ref<engine::SceneObject>> spawned_;
};

void BM_MissionFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto owned_world = bench::MakeGameWorld();
    engine::World& world = *owned_world;
    GameModel::ResetPlayState();
    std::mt19937 rng(7);
    chase::BuildArena(world, rng);
    world.system<engine::Navigation>()->rebuild();
    world.instantiate("Game/Player", {0.0f, 0.0f, 0.0f}, engine::quat_identity);
    GameModel::EquipWeapon(fivezones::WeaponType::Ak47);
    GameModel::CurrentWeapon = fivezones::WeaponType::Ak47;
    world.create_object("PlayKeeper").add_component<PlayKeeper>(crowd, rng);
    chase::Chase chase;
    chase::TimeFrames(world, chase, state);
    state.counters.erase("ray_hits");
    state.counters["kills"] = GameModel::KilledEnemiesCount;
    state.counters["objects"] = static_cast<double>(world.objects().size());
    state.counters["bodies"] = static_cast<double>(world.system<engine::PhysicsWorld>()->body_count());
    state.counters["player_alive"] = GameModel::Player ? 1 : 0;
    fivezones::GameWorld::Bind(nullptr);
  }
}
BENCHMARK(BM_MissionFrame)->Arg(30)->Arg(300)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
