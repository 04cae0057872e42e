#include "gameplay/player/stickman_controller.h"

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "gameplay/weapons/stickman_sounds.h"
#include "gameplay/weapons/stickman_weapons_view.h"
#include "model/game_model.h"
#include "platform/camera.h"
#include "platform/character_body.h"
#include "platform/clip_animation.h"
#include "platform/fields.h"
#include "platform/scene_object.h"

namespace fivezones {

void StickmanController::describe(engine::Fields& fields) {
  fields.field("_characterAnimationTop", _characterAnimationTop);
  fields.field("_characterAnimationLegs", _characterAnimationLegs);
  fields.field("_weaponsView", _weaponsView);
  fields.field("_gameView", _gameView);
  fields.field("_gameViewLevels", _gameViewLevels);
  fields.field("_sounds", _sounds);
  fields.field("_camera", _camera);
}

void StickmanController::on_start() {
  cc = object().get_component_in_children<engine::CharacterBody>();
  GameModel::Player = this;
}

void StickmanController::on_enable() {}
void StickmanController::on_disable() {}
void StickmanController::on_physics_step() {}
void StickmanController::on_late_update() {}
void StickmanController::on_trigger_enter(engine::Collider&) {}
void StickmanController::ShootShart() {}
void StickmanController::ShootStop() {}
void StickmanController::OnRotate180() {}
void StickmanController::OnBeginPressLR() {}
void StickmanController::OnEndPressLR() {}
void StickmanController::TryAddStartWeapon() {}
void StickmanController::StopAllAnimations() {}
void StickmanController::OnGetDamage(bool) {}
std::string StickmanController::ShootAnimationName() const {
  return "ShootNone";
}
EnemyBase* StickmanController::FindAimedEnemy() const {
  return nullptr;
}
float StickmanController::GetLookTouchX() const {
  return 0.0f;
}
void StickmanController::GiveStartPistol() {}
void StickmanController::ToggleEditorPause() {}

engine::CharacterBody* StickmanController::Body() const {
  return cc.get();
}

engine::Vec3 StickmanController::MovementVelocity() const {
  const engine::CharacterBody* body = cc.get();
  return body != nullptr ? body->velocity() : engine::Vec3{0.0f};
}

}  // namespace fivezones
