#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace engine {
class Camera;
class CharacterBody;
class ClipAnimation;
}  // namespace engine

namespace fivezones {

class EnemyBase;
class GameUIView;
class GameUIViewLevels;
class StickmanSounds;
class StickmanWeaponsView;

// The player's stickman in both play modes. The touch controls move and turn the body; this reads
// buttons, keys and touches, turns by drag and by half turns, lifts for jumps, drives the upper-body
// and legs clip layers, fires with auto-aim, collects gold and animals by trigger contact, and takes
// damage and dies into a ragdoll. It registers itself as GameModel::Player when it starts.
class StickmanController : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_physics_step() override;
  void on_late_update() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Starts firing with the current weapon (nothing without one).
  void ShootShart();
  void ShootStop();
  void OnRotate180();
  // Start and end of a touch-drag turn on the look area.
  void OnBeginPressLR();
  void OnEndPressLR();
  // In easy mode, arms the player with the first pistol.
  void TryAddStartWeapon();
  void StopAllAnimations();
  // Handler of GameModel::PlayerDamaged: the hurt sound, then the death test.
  void OnGetDamage(bool withSound);

  // "Shoot" + the shoot kind of the current weapon.
  std::string ShootAnimationName() const;
  // The enemy straight ahead within the column of aim rays, or null.
  EnemyBase* FindAimedEnemy() const;

  // The body's velocity (metres per second); zero without a body.
  engine::Vec3 MovementVelocity() const;
  engine::CharacterBody* Body() const;
  bool IsShooting() const { return isShooting; }
  bool IsJumping() const { return isJumping; }
  bool IsRunning() const { return isRunning; }

  engine::Ref<engine::ClipAnimation> _characterAnimationTop;
  engine::Ref<engine::ClipAnimation> _characterAnimationLegs;
  engine::Ref<StickmanWeaponsView> _weaponsView;
  engine::Ref<GameUIView> _gameView;
  engine::Ref<GameUIViewLevels> _gameViewLevels;
  engine::Ref<StickmanSounds> _sounds;
  engine::Ref<engine::Camera> _camera;

 private:
  float GetLookTouchX() const;
  void GiveStartPistol();
  void ToggleEditorPause();

  engine::Ref<engine::CharacterBody> cc;
  bool isShooting = false;
  bool isJumping = false;
  bool isRunning = false;
  // Level time (seconds) of the last fire tick.
  float lastShotTime = 0.0f;
  bool isLookDragging = false;
  // x of the look touch at the last sample, as a fraction of the screen width.
  float lastLookTouchX = 0.0f;
  // The body's velocity without its vertical part, refreshed each physics step.
  engine::Vec3 horizontalVelocity{0.0f};
};

}  // namespace fivezones
