#pragma once

#include <string>
#include <string_view>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_message_handler.h"

namespace engine {
class Camera;
class CharacterBody;
class SceneObject;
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
class StickmanController : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_physics_step() override;
  void on_late_update() override;
  void on_trigger_enter(engine::Collider& other) override;
  // The on-screen controls call "ShootShart" and "ShootStop" (fire button press and release),
  // "OnBeginPressLR" and "OnEndPressLR" (look area) and "OnRotate180" (turn-around control).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Starts firing with the current weapon (nothing without one).
  void ShootShart();
  void ShootStop();
  // A half turn about the vertical axis.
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
  // Level time (seconds) of the last fire tick; 0 before the first.
  float LastShotTime() const { return lastShotTime; }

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

  // The character body among the children, or null after reporting (once) that there is none. The
  // scene references the player needs are required fields, which the loader reports.
  engine::CharacterBody* RequiredBody() const;
  bool IsDevelopmentRun();
  void UpdateFireButtons();
  void UpdateJump(engine::CharacterBody& body);
  // The fire block of the late step: firing clip, ammo and energy, at most one fire tick.
  void UpdateFiring();
  void UseAmmoAndEnergy();
  void UpdateLayers(engine::CharacterBody& body);
  void PlayLegs(const char* clip);
  void PlayTop(const char* clip);
  void Collect(engine::SceneObject& item, const char* fx_path);
  void Die();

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
  // Set at the first death: damage after it, in the same frame or later, is ignored.
  bool isDead = false;
  mutable bool reportedMissingBody = false;
};

}  // namespace fivezones
