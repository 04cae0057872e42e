/*
 * Runs the player in two beats: the physics step samples the body's horizontal velocity, and the
 * late update turns input into look, firing, jump and animation. Buttons, keys and on-screen
 * control messages meet in ShootShart and ShootStop, which set isShooting and the sound and
 * visuals around it; UpdateFiring spends ammo and deals damage while that flag is set. Health,
 * energy, ammo and the current weapon live in GameModel and are read from there at each use.
 * Damage arrives by an event subscription held while the component is enabled, and death ends with
 * the player's object being destroyed.
 */
#include "gameplay/player/stickman_controller.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gameplay/hud/game_ui_view.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "gameplay/player/auto_aim.h"
#include "gameplay/weapons/stickman_sounds.h"
#include "gameplay/weapons/stickman_weapons_view.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "model/weapon_tables.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/character_body.h"
#include "platform/render/camera.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/ui/ui_system.h"
#include "services/sounds_controller.h"

namespace fivezones {
namespace {

// Subscribe and Unsubscribe must be given the same key, or disabling would leave the handler in
// place.
constexpr std::string_view kOnGetDamage = "OnGetDamage";
constexpr std::string_view kToggleEditorPause = "ToggleEditorPause";
// Degrees of turn per screen width of look drag.
constexpr float kLookTurnRate = 400.0f;
// Upward lift of a jump press, metres per second of the frame.
constexpr float kJumpLift = 6.0f;
// Below this horizontal speed (m/s, each axis) the jump state follows the body.
constexpr float kStillSpeed = 0.3f;
// Energy used per second of running.
constexpr float kRunEnergyPerSecond = 0.001f;
// Half the normal playback rate, so each jump clip lasts twice its own length.
constexpr float kJumpClipSpeed = 0.5f;
// Below this |Vertical| a turning player stands.
constexpr float kTurnInPlaceVertical = 0.1f;
// Delay (s) of the development pause that follows a fire press.
constexpr float kEditorPauseDelay = 0.15f;

constexpr std::string_view kShootStop = "ShootStop";
// Seconds a single-shot press fires.
constexpr float kSingleShotTime = 0.2f;
// Ticks are more than this many seconds of level time apart.
constexpr float kTickSpacing = 0.03f;
// Energy used per second of fire, pistols excepted.
constexpr float kFireEnergyPerSecond = 0.002f;
// Ammo used per second of fire, pistols excepted.
constexpr float kAmmoPerSecond = 60.0f;

// Pistols fire without using ammo or energy, so Pistol1 can take over from a spent weapon and not
// run dry itself.
bool IsPistol(WeaponType weapon) {
  return weapon == WeaponType::Pistol1 || weapon == WeaponType::Pistol2;
}

// Clip names of the legs layer; Idle and Run are played on the top layer too, so both layers need
// them.
constexpr const char* kIdle = "Idle";
constexpr const char* kRun = "Run";
constexpr const char* kJumpStart = "JumpStart";
constexpr const char* kJumpStop = "JumpStop";

}  // namespace

void StickmanController::describe(engine::Fields& fields) {
  fields.required("_characterAnimationTop", _characterAnimationTop);
  fields.required("_characterAnimationLegs", _characterAnimationLegs);
  fields.required("_weaponsView", _weaponsView);
  // Unlike the required fields, either HUD view may be left unset; each use tests for null.
  fields.field("_gameView", _gameView);
  fields.field("_gameViewLevels", _gameViewLevels);
  fields.required("_sounds", _sounds);
  fields.required("_camera", _camera);
}

// The flag limits the warning to one per component, as the late update asks for the body each
// frame; it is mutable because this method is const.
engine::CharacterBody* StickmanController::RequiredBody() const {
  engine::CharacterBody* body = cc.get();
  if (body == nullptr && !reportedMissingBody) {
    reportedMissingBody = true;
    engine::log::warn("StickmanController on '{}': character body is missing; what needs it is skipped",
                      object().path());
  }
  return body;
}

void StickmanController::on_start() {
  cc = object().get_component_in_children<engine::CharacterBody>();
  GameModel::Player = this;
  if (engine::ClipAnimation* legs = _characterAnimationLegs.get()) {
    for (const char* name : {kJumpStop, kJumpStart}) {
      if (engine::ClipAnimation::ClipState* clip = legs->clip(name)) clip->set_speed(kJumpClipSpeed);
    }
  }
}

// While the component is disabled the event does not reach OnGetDamage, so neither the hurt sound
// nor the death test runs.
void StickmanController::on_enable() {
  GameModel::PlayerDamaged.Subscribe(this, kOnGetDamage, [this](bool withSound) { OnGetDamage(withSound); });
}

void StickmanController::on_disable() {
  GameModel::PlayerDamaged.Unsubscribe(this, kOnGetDamage);
}

// UpdateJump compares this sample, not the live velocity, with kStillSpeed. Without a body it
// keeps its last value, zero at first.
void StickmanController::on_physics_step() {
  if (const engine::CharacterBody* body = cc.get()) {
    horizontalVelocity = body->velocity();
    horizontalVelocity.y = 0.0f;
  }
}

// Names must match exactly, "ShootShart" included. The result is true for a handled name and false
// for an unknown one.
bool StickmanController::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "ShootShart")
    ShootShart();
  else if (method == "ShootStop")
    ShootStop();
  else if (method == "OnBeginPressLR")
    OnBeginPressLR();
  else if (method == "OnEndPressLR")
    OnEndPressLR();
  else if (method == "OnRotate180")
    OnRotate180();
  else
    return false;
  return true;
}

bool StickmanController::IsDevelopmentRun() {
  return world().services().application().is_editor();
}

// The order matters: buttons are read before UpdateFiring, so a press can fire in its own frame
// and a release prevents a further tick. Without a body the player still turns and fires, while
// jumping and the clip layers are skipped.
void StickmanController::on_late_update() {
  const engine::Input& input = world().input();
  if (IsDevelopmentRun() && input.get_key_down("A")) world().time().set_time_scale(1.0f);
  if (isLookDragging) {
    const float x = GetLookTouchX();
    // Turning follows the distance dragged, not the time taken: from 0.10 to 0.15 of the screen
    // width gives 0.05 * 400 = 20 degrees. Storing x afterwards keeps the same movement from being
    // counted again next frame.
    transform().rotate(engine::vec3_up, (x - lastLookTouchX) * kLookTurnRate, engine::Space::world);
    lastLookTouchX = x;
  }
  UpdateFireButtons();
  // At time scale 0 the game is paused, and the half-turn button is ignored.
  if (input.get_button_down("Fire2") && world().time().time_scale() != 0.0f) OnRotate180();
  engine::CharacterBody* body = RequiredBody();
  if (body != nullptr) UpdateJump(*body);
  if (isShooting) UpdateFiring();
  if (body != nullptr) UpdateLayers(*body);
}

void StickmanController::UpdateFireButtons() {
  const engine::Input& input = world().input();
  if (input.get_key_down("LeftShift") || input.get_key_down("Z") || input.get_button_down("Fire1")) {
    // In a development run, a fire press at normal speed schedules a pause 0.15 s later, while a
    // press at another time scale restores 1. Either way the press fires as well.
    if (IsDevelopmentRun()) {
      engine::Time& time = world().time();
      if (time.time_scale() != 1.0f) {
        time.set_time_scale(1.0f);
      } else {
        invoke(kToggleEditorPause, kEditorPauseDelay, [this] { ToggleEditorPause(); });
      }
    }
    ShootShart();
  }
  // Read after the presses, so a press and release within one frame leave the player not firing.
  // Releasing one of the three inputs is enough to stop.
  if (input.get_key_up("LeftShift") || input.get_key_up("Z") || input.get_button_up("Fire1")) ShootStop();
}

void StickmanController::UpdateJump(engine::CharacterBody& body) {
  // The press only lifts the body, by 0.1 m in a frame of 1/60 s; isJumping is set further down,
  // once the body is seen off the ground.
  if (world().input().get_button_down("Jump") && body.is_grounded() && !isJumping) {
    body.move({0.0f, kJumpLift * world().time().delta(), 0.0f});
  }
  // At 0.3 m/s or more along either axis the method ends here, and isJumping keeps its value until
  // the body slows down.
  if (std::abs(horizontalVelocity.x) >= kStillSpeed || std::abs(horizontalVelocity.z) >= kStillSpeed) return;
  if (isJumping) {
    engine::ClipAnimation* legs = _characterAnimationLegs.get();
    const engine::ClipAnimation::ClipState* stop = legs != nullptr ? legs->clip(kJumpStop) : nullptr;
    // A stop clip at time 0 is taken as not running and is started during the fall; one already
    // under way is left to play on.
    if (body.velocity().y < 0.0f && stop != nullptr && stop->time() == 0.0f) legs->play(kJumpStop);
    if (body.is_grounded()) isJumping = false;
  } else if (!body.is_grounded()) {
    PlayLegs(kJumpStart);
    isJumping = true;
  }
}

// Later blocks override earlier ones: input first picks run or idle, then being airborne may start
// the jump clip, and turning in place finally puts idle back.
void StickmanController::UpdateLayers(engine::CharacterBody& body) {
  const engine::Input& input = world().input();
  if (body.is_grounded() && input.get_axis("Vertical") != 0.0f) {
    PlayLegs(kRun);
    isRunning = true;
    // While firing, the top layer is left to the shoot clip and only the legs change to Run.
    if (!isShooting) PlayTop(kRun);
    GameModel::SetPlayerEnergy(GameModel::PlayerEnergy() - kRunEnergyPerSecond * world().time().delta());
  }
  // With Horizontal alone held, neither this block nor the run block applies, and isRunning keeps
  // its value.
  if (body.is_grounded() && input.get_axis("Vertical") == 0.0f && input.get_axis("Horizontal") == 0.0f) {
    PlayLegs(kIdle);
    isRunning = false;
    if (!isShooting) PlayTop(kIdle);
  }
  engine::ClipAnimation* legs = _characterAnimationLegs.get();
  // Making JumpStart the default clip also turns this test false, so the clip is not replayed here
  // on each airborne frame.
  if (!body.is_grounded() && legs != nullptr && legs->default_clip() != kJumpStart) {
    legs->play(kJumpStart);
    legs->set_default_clip(kJumpStart);
  }
  // The sign is dropped, so Vertical at 0.5 or -0.5 plays Run forward at half speed.
  const float pace = std::abs(input.get_axis("Vertical"));
  for (engine::ClipAnimation* layer : {legs, _characterAnimationTop.get()}) {
    engine::ClipAnimation::ClipState* run = layer != nullptr ? layer->clip(kRun) : nullptr;
    if (run != nullptr) run->set_speed(pace);
  }
  // With Vertical at 0.05 and Horizontal at 0.5, the run block above has already played Run and
  // charged energy; Idle then replaces the clip.
  const bool turning_in_place =
      body.is_grounded() && std::abs(input.get_axis("Vertical")) < kTurnInPlaceVertical;
  if (turning_in_place && (input.get_axis("Horizontal") > 0.0f || input.get_axis("Horizontal") < 0.0f)) {
    PlayLegs(kIdle);
    PlayTop(kIdle);
  }
}

void StickmanController::PlayLegs(const char* clip) {
  if (engine::ClipAnimation* legs = _characterAnimationLegs.get()) legs->play(clip);
}

void StickmanController::PlayTop(const char* clip) {
  if (engine::ClipAnimation* top = _characterAnimationTop.get()) top->play(clip);
}

// Takes the first touch in the left half of the screen as the look finger, so one on the right
// does not turn the player. On a width of 800, touches at 600 and 200 give 0.75, passed over, and
// 0.25, returned. The mouse serves when no touch qualifies.
float StickmanController::GetLookTouchX() const {
  const engine::Input& input = world().input();
  const engine::UiSystem* ui = world().system<engine::UiSystem>();
  const auto width = static_cast<float>(ui != nullptr ? ui->width() : engine::UiSystem::default_width);
  for (int i = 0; i < input.touch_count(); ++i) {
    const float x = input.touch(i).position.x / width;
    if (x < 0.5f) return x;
  }
  return input.mouse_position().x / width;
}

// Sampling x at the press keeps the first drag frame from turning by the gap between this touch
// and the end of the previous drag.
void StickmanController::OnBeginPressLR() {
  lastLookTouchX = GetLookTouchX();
  isLookDragging = true;
}

void StickmanController::OnEndPressLR() {
  isLookDragging = false;
}

void StickmanController::OnRotate180() {
  transform().rotate(engine::vec3_up, 180.0f, engine::Space::world);
}

void StickmanController::on_trigger_enter(engine::Collider& other) {
  engine::SceneObject& item = other.object();
  // A pickup already taken this frame (by another contact of the same body) is gone.
  if (isDead || item.is_destroyed()) return;
  if (item.tag() == "Coins") {
    // A coin adds from 0.5 up to just under 1.5 gold, about 1 on average; a draw of 0.25 adds
    // 0.75.
    GameModel::GoldCollected += world().random().fraction() + 0.5f;
    Collect(item, "Game/GoldCoinsFx");
  } else if (item.tag() == "Kitten") {
    GameModel::AnimalsSaved += 1;
    const int zone = GameModel::LastPlayedZone();
    // Only the sound depends on the zone; the animal is counted and removed in each case.
    if (zone == 0 || zone == 3) {
      if (SoundsController* sounds = GameModel::Sounds.get()) sounds->PlayKitten();
    }
    Collect(item, "Game/KittenFx");
  }
}

// The effect takes its position from the item before the item is destroyed. Destroying it also
// makes further contacts with it return early in on_trigger_enter.
void StickmanController::Collect(engine::SceneObject& item, const char* fx_path) {
  SpawnFactory::Spawn(fx_path, item.transform().position());
  world().destroy(&item);
}

// Health is only read here, so the loss must already be in GameModel when the event is raised for
// the death test to see it.
void StickmanController::OnGetDamage(bool withSound) {
  if (isDead) return;
  if (withSound) {
    if (StickmanSounds* sounds = _sounds.get()) sounds->PlayGetDamage();
  }
  // Health of exactly 0 is survived; death needs a value below 0.
  if (GameModel::PlayerHealth() < 0.0f) Die();
}

void StickmanController::Die() {
  // Set first, so that damage raised by anything called below returns early instead of starting a
  // second death.
  isDead = true;
  SpawnFactory::SpawnRagdoll(transform().position(), transform().rotation());
  GameModel::LogEvent("Died");
  // A camera under the player would be destroyed along with it, so it is moved up to the player's
  // parent first.
  if (engine::Camera* camera = _camera.get()) {
    camera->object().set_parent(object().parent());
  }
  // Cleared before the event, so that its handlers already find the player inactive.
  GameModel::IsPlayerActive = false;
  GameModel::RaisePlayerDied();
  world().destroy(&object());
}

void StickmanController::TryAddStartWeapon() {
  if (GameModel::EasyMode()) GiveStartPistol();
}

void StickmanController::GiveStartPistol() {
  GameModel::EquipWeapon(WeaponType::Pistol1);
  GameModel::CurrentWeapon = WeaponType::Pistol1;
}

void StickmanController::StopAllAnimations() {
  if (engine::ClipAnimation* top = _characterAnimationTop.get()) top->stop();
  if (engine::ClipAnimation* legs = _characterAnimationLegs.get()) legs->stop();
}

// Scale 0 becomes 1 and anything else becomes 0, so a slowed game is paused, not brought to full
// speed.
void StickmanController::ToggleEditorPause() {
  if (!IsDevelopmentRun()) return;
  engine::Time& time = world().time();
  time.set_time_scale(time.time_scale() == 0.0f ? 1.0f : 0.0f);
}

// The clip name is built from the enum name, as in "ShootRifle" for Rifle, so the kinds and the
// clips of the top layer must be renamed together.
std::string StickmanController::ShootAnimationName() const {
  return "Shoot" + std::string(engine::enum_name(WeaponTables::GetShootKind(GameModel::CurrentWeapon)));
}

// Deals no damage itself: it sets the flag that UpdateFiring acts on, then starts the clip, sound
// and weapon view.
void StickmanController::ShootShart() {
  const WeaponType weapon = GameModel::CurrentWeapon;
  if (weapon == WeaponType::None) return;
  isShooting = true;
  if (engine::ClipAnimation* top = _characterAnimationTop.get()) {
    top->play(ShootAnimationName());
  }
  if (StickmanSounds* sounds = _sounds.get()) sounds->PlaySound(weapon);
  if (StickmanWeaponsView* view = _weaponsView.get()) {
    view->SetWeaponFiring(true, weapon);
  }
  // Pistol and rifle kinds fire for 0.2 s a press even when held; the others go on until ShootStop
  // is called by a release.
  const ShootAnimationKind kind = WeaponTables::GetShootKind(weapon);
  // Each press schedules its own stop, so an earlier press's stop also ends a later press early.
  if (kind == ShootAnimationKind::Pistol || kind == ShootAnimationKind::Rifle) {
    invoke(kShootStop, kSingleShotTime, [this] { ShootStop(); });
  }
}

// One press may bring two calls, from the timer and from the release; the second sets the same
// state again.
void StickmanController::ShootStop() {
  isShooting = false;
  if (StickmanWeaponsView* view = _weaponsView.get()) {
    view->SetWeaponFiring(false, GameModel::CurrentWeapon);
  }
}

void StickmanController::UpdateFiring() {
  if (engine::ClipAnimation* top = _characterAnimationTop.get()) {
    const std::string clip = ShootAnimationName();
    const engine::ClipAnimation::ClipState* state = top->clip(clip);
    // An unknown clip is reported by play itself.
    if ((state == nullptr || state->time() == 0.0f) && !isRunning) top->play(clip);
  }
  // Ammo is spent before the tick, so the frame in which it runs out already deals the pistol's
  // damage.
  if (!IsPistol(GameModel::CurrentWeapon)) UseAmmoAndEnergy();
  const float now = world().time().time_since_level_load();
  if (lastShotTime < now - kTickSpacing) {
    // A tick deals the fire of the time since the last one, so a second of fire deals the weapon's
    // damage of one second at any frame rate (at 60 frames a second a tick comes every other frame).
    // After a pause in firing it covers no more than one spacing and a frame.
    const float dt = world().time().delta();
    // At 60 frames a second, two frames make 0.033 s, below the cap of 0.03 + 0.017 = 0.047, so
    // 0.033 is covered; a weapon of 30 damage a second then deals 1. After a 2 s pause the cap
    // applies and 0.047 is covered.
    const float covered = std::max(dt, std::min(now - lastShotTime, kTickSpacing + dt));
    const float damage = WeaponTables::GetDamage(GameModel::CurrentWeapon) * covered;
    AutoAim::FireTick(world(), transform(), damage);
    lastShotTime = now;
  }
}

void StickmanController::UseAmmoAndEnergy() {
  const float dt = world().time().delta();
  GameModel::SetPlayerEnergy(GameModel::PlayerEnergy() - kFireEnergyPerSecond * dt);
  // At 60 a second, a stock of 120 lasts 2 s of fire.
  GameModel::WeaponAmmo -= kAmmoPerSecond * dt;
  // At exactly 0 the weapon is kept; the change waits for a value below 0.
  if (GameModel::WeaponAmmo >= 0.0f) return;
  // Spent: the pistol takes over without a weapon-changed event, and firing goes on while held.
  GameModel::CurrentWeapon = WeaponType::Pistol1;
  // As no event announces the change, the weapon view and whichever HUD is present are updated
  // directly.
  if (StickmanWeaponsView* view = _weaponsView.get()) {
    view->SetWeapon(WeaponType::Pistol1);
  }
  if (GameUIView* view = _gameView.get()) view->SetAmmoBarEnabled(false);
  if (GameUIViewLevels* view = _gameViewLevels.get()) view->SetAmmoBarEnabled(false);
}

EnemyBase* StickmanController::FindAimedEnemy() const {
  return AutoAim::FindAimedEnemy(world(), transform());
}

// May be null; unlike RequiredBody, it does not report a missing body.
engine::CharacterBody* StickmanController::Body() const {
  return cc.get();
}

// Reads the live velocity, vertical part included, unlike the horizontalVelocity sample.
engine::Vec3 StickmanController::MovementVelocity() const {
  const engine::CharacterBody* body = cc.get();
  return body != nullptr ? body->velocity() : engine::Vec3{0.0f};
}

}  // namespace fivezones
