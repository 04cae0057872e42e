#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace fivezones {

class EnemyBase;

// The player's hit-scan aim: a column of parallel rays straight ahead, forgiving in height only.
class AutoAim {
 public:
  AutoAim() = delete;

  // Rays are cast from the shooter's origin raised by k metres, k from LowestRay to HighestRay.
  static constexpr int LowestRay = -9;
  static constexpr int HighestRay = 7;
  // Metres.
  static constexpr float Range = 400.0f;
  // Physics layer of objects that take no bullet marks.
  static constexpr int NoMarksLayer = 10;

  // The enemy met by the lowest ray that meets one ("Enemy" on its own object, "EnemyHitZone" on a
  // collider under it), or null when no ray meets one or the one met is disabled. Rays run along the
  // shooter's forward, Range metres, and stop at the first collider of any kind.
  static EnemyBase* FindAimedEnemy(engine::World& world, const engine::Transform& shooter);
  // One fire tick: the aimed enemy bleeds by its blood type (when GameModel::Player is set) and takes
  // `damage` as the player's; with none aimed, the first thing straight ahead takes a bullet mark
  // facing back, unless it is on NoMarksLayer. Returns the enemy hit (for this frame only: the damage
  // may have killed it), or null.
  static EnemyBase* FireTick(engine::World& world, const engine::Transform& shooter, float damage);
};

}  // namespace fivezones
