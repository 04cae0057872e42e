// The player firing into a crowd: 30 standing enemies on the 200 x 200 m arena, and a player that runs
// one fire tick every frame (the most a frame can hold) through the auto-aim: 17 parallel rays, then
// the damage and impact of a hit or the miss ray with its bullet mark. Three cases:
//   miss:  no enemy in the aim column, so every tick casts all 17 rays and the miss ray, which marks a
//          wall 60 m ahead; the enemies stand just beside the column, where the rays pass close by.
//   hit:   the same crowd plus one enemy in the aim line, found by the rays at chest height.
//   idle:  the same world as miss without firing, so the tick's own cost is the difference.
//   search: the miss world running only the aim search (17 rays) each frame, without damage or marks.
// Reports microseconds per frame, the ticks that hit an enemy and the impacts alive at the end.
#include <string>

#include "chase_scene.h"
#include "game_bench_world.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/auto_aim.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"

namespace {

using engine::Vec3;

constexpr int kCrowd = 30;
// Damage per tick: an Ak47-like rate at 60 frames per second.
constexpr float kDamage = 25.0f / 60.0f;

enum class Case { miss = 0, hit = 1, idle = 2, search = 3 };

// A standing enemy that cannot die within the run.
class CrowdEnemy : public fivezones::EnemyBase {
 public:
  CrowdEnemy() {
    _health = 1e12f;
    BloodType = fivezones::BloodType::RedBlood;
  }
};

// Fires one tick a frame from its object, as the player's fire block does at 30 fps and slower, or
// only searches for the aimed enemy.
class FireEveryFrame : public engine::Component {
 public:
  FireEveryFrame(long& hits, bool search_only) : hits_(hits), search_only_(search_only) {}
  void on_late_update() override {
    using fivezones::AutoAim;
    const bool hit = search_only_ ? AutoAim::FindAimedEnemy(world(), transform()) != nullptr
                                  : AutoAim::FireTick(world(), transform(), kDamage) != nullptr;
    hits_ += hit ? 1 : 0;
  }

 private:
  long& hits_;
  bool search_only_;
};

int ImpactsAlive(const engine::World& world) {
  int count = 0;
  for (const auto& object : world.objects()) {
    const std::string& name = object->name();
    if (!object->is_destroyed() && (name == "BulletImpact" || name == "BloodImpact")) ++count;
  }
  return count;
}

void AddEnemy(engine::World& world, const Vec3& base) {
  engine::SceneObject& object = world.create_object("Enemy");
  object.set_tag("Enemy");
  object.transform().set_position(base);
  auto* capsule = object.add_component<engine::CapsuleCollider>();
  capsule->set_radius(0.4f);
  capsule->set_height(1.8f);
  capsule->set_center({0.0f, 0.9f, 0.0f});
  object.add_component<CrowdEnemy>();
}

// The player at the origin facing +z, with the body and controller the game gives it.
engine::SceneObject& AddPlayer(engine::World& world) {
  engine::SceneObject& player = world.create_object("Player");
  player.set_tag("Player");
  auto* body = player.add_component<engine::CharacterBody>();
  body->set_radius(0.4f);
  body->set_height(2.0f);
  body->set_center({0.0f, 1.0f, 0.0f});
  player.add_component<fivezones::StickmanController>();
  return player;
}

void BM_PlayerFire(benchmark::State& state) {
  const auto which = static_cast<Case>(state.range(0));
  for (auto _ : state) {
    auto owned_world = bench::MakeGameWorld();
    engine::World& world = *owned_world;
    fivezones::GameModel::ResetPlayState();
    chase::AddBox(world, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    chase::AddBox(world, {0.0f, 2.5f, 60.0f}, {40.0f, 7.0f, 1.0f});  // takes the miss marks
    engine::SceneObject& player = AddPlayer(world);
    // Beside the aim column, alternately left and right, 1.5 to 2.9 m off its axis.
    for (int i = 0; i < kCrowd; ++i) {
      const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (1.5f + 0.1f * static_cast<float>(i % 15));
      AddEnemy(world, {side, 0.0f, 4.0f + 1.8f * static_cast<float>(i)});
    }
    if (which == Case::hit) AddEnemy(world, {0.0f, 0.0f, 20.0f});
    long hits = 0;
    if (which != Case::idle) player.add_component<FireEveryFrame>(hits, which == Case::search);
    chase::Chase chase;
    chase::TimeFrames(world, chase, state);
    state.counters.erase("ray_hits");
    state.counters["enemy_hits"] = static_cast<double>(hits);
    state.counters["impacts"] = ImpactsAlive(world);
    fivezones::GameWorld::Bind(nullptr);
  }
}
BENCHMARK(BM_PlayerFire)
    ->ArgName("case")
    ->Arg(static_cast<int>(Case::miss))
    ->Arg(static_cast<int>(Case::hit))
    ->Arg(static_cast<int>(Case::idle))
    ->Arg(static_cast<int>(Case::search))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
