/*
 * Feeds the missions display from GameModel in two ways: events drive the health bar, the ammo
 * bar's visibility and the fire button, while on_update polls ammo and energy. on_start sets the
 * first state, since events only report later changes. Panels switch by hiding them all and then
 * showing one; loading is instead laid on top. Scene buttons reach some of these operations by
 * name through on_ui_message.
 */
#include "gameplay/hud/game_ui_view.h"

#include "gameplay/hud/hud_bars.h"
#include "gameplay/hud/hud_panels.h"
#include "model/game_model.h"
#include "platform/core/fields.h"

namespace fivezones {
namespace {

// Together with the owner, each name identifies a subscription, so subscribing and unsubscribing
// must use the same constant. WeaponChanged has two handlers from this object, and the names tell
// them apart.
constexpr const char* kRefreshHealthBar = "RefreshHealthBar";
constexpr const char* kOnCollectWeapon = "OnCollectWeapon";
constexpr const char* kSetFireButtonForWeapon = "SetFireButtonForWeapon";
// Below this a bar shows no fill (health) or the empty marker (energy).
constexpr float kNearlyEmpty = 0.01f;

}  // namespace

void GameUIView::describe(engine::Fields& fields) {
  fields.field("_healthBar", _healthBar);
  fields.field("_foodBar", _foodBar);
  fields.field("_foodBarEmpty", _foodBarEmpty);
  fields.field("_textTimeSurvived", _textTimeSurvived);
  fields.field("_ammoBar", _ammoBar);
  fields.field("_uiGame", _uiGame);
  fields.field("_uiGameOver", _uiGameOver);
  fields.field("_uiMissionComplete", _uiMissionComplete);
  fields.field("_weaponShootButton", _weaponShootButton);
  fields.field("_bannerPrivacy", _bannerPrivacy);
  fields.field("_uiGamePause", _uiGamePause);
  fields.field("_labelStickmanKills", _labelStickmanKills);
  fields.field("_labelZombieKills", _labelZombieKills);
  fields.field("_friendlySpeechAnimator", _friendlySpeechAnimator);
  fields.field("_imageFriendlySpeech", _imageFriendlySpeech);
  fields.field("_objectiveIcon", _objectiveIcon);
  fields.field("_textVersion", _textVersion);
  fields.field("_uiLoading", _uiLoading);
}

void GameUIView::on_enable() {
  GameModel::PlayerHitByEnemy.Subscribe(this, kRefreshHealthBar, [this] { RefreshHealthBar(); });
  GameModel::WeaponChanged.Subscribe(this, kOnCollectWeapon, [this](WeaponType w) { OnCollectWeapon(w); });
  GameModel::WeaponChanged.Subscribe(this, kSetFireButtonForWeapon,
                                     [this](WeaponType w) { SetFireButtonForWeapon(w); });
}

// The handlers capture this, so every Subscribe in on_enable needs its match here; one left behind
// could be called after the object is gone.
void GameUIView::on_disable() {
  GameModel::PlayerHitByEnemy.Unsubscribe(this, kRefreshHealthBar);
  GameModel::WeaponChanged.Unsubscribe(this, kOnCollectWeapon);
  GameModel::WeaponChanged.Unsubscribe(this, kSetFireButtonForWeapon);
}

void GameUIView::on_start() {
  ReportMissingFields();
  if (engine::UiImage* icon = _objectiveIcon.get()) icon->set_sprite(GameModel::SelectedMissionIcon);
  RefreshHealthBar();
  // The bar starts hidden whatever weapon is held; the next WeaponChanged event decides through
  // OnCollectWeapon.
  SetAmmoBarEnabled(false);
  SetFireButtonForWeapon(GameModel::CurrentWeapon);
}

void GameUIView::on_update() {
  // Written even while the bar is hidden, so its value is current when a weapon change shows it.
  HudPanels::SetValue(_ammoBar, HudBars::AmmoShare(GameModel::WeaponAmmo, GameModel::CurrentWeapon));
  RefreshFoodBar();
}

// Names must match exactly, including case, and are bound in scene content, so renaming a method
// here must leave its string alone. An unknown name changes nothing and returns false.
bool GameUIView::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "OnButtonVersion")
    OnButtonVersion();
  else if (method == "DisableUI")
    DisableUI();
  else if (method == "SetGameUI")
    SetGameUI();
  else if (method == "SetUIPause")
    SetUIPause();
  else if (method == "SetUIMissionComplete")
    SetUIMissionComplete();
  else if (method == "SetGameOverUI")
    SetGameOverUI();
  else if (method == "SetUILoading")
    SetUILoading();
  else if (method == "SetFriendlySpeech")
    SetFriendlySpeech();
  else
    return false;
  return true;
}

// The first step of the panel switches below. It includes the loading panel, so any such switch
// also ends loading, but it leaves the policy banner alone.
void GameUIView::DisableUI() {
  HudPanels::SetShown(_uiGame, false);
  HudPanels::SetShown(_uiGameOver, false);
  HudPanels::SetShown(_uiGamePause, false);
  HudPanels::SetShown(_uiMissionComplete, false);
  HudPanels::SetShown(_uiLoading, false);
}

void GameUIView::SetGameUI() {
  DisableUI();
  HudPanels::SetShown(_uiGame, true);
}

void GameUIView::SetUIPause() {
  DisableUI();
  // No method of this class shows the banner again, so it stays hidden after a return to
  // SetGameUI.
  HudPanels::SetShown(_bannerPrivacy, false);
  HudPanels::SetShown(_uiGamePause, true);
}

void GameUIView::SetUIMissionComplete() {
  DisableUI();
  HudPanels::SetShown(_uiMissionComplete, true);
}

void GameUIView::SetGameOverUI() {
  DisableUI();
  HudPanels::SetShown(_bannerPrivacy, false);
  HudPanels::SetShown(_uiGameOver, true);
}

void GameUIView::SetUILoading() {
  HudPanels::SetShown(_uiLoading, true);
}

// Nothing in this class calls this, on_update included; the label changes only as often as the
// owner asks.
void GameUIView::UpdateTimeSurvived() {
  if (engine::UiLabel* label = _textTimeSurvived.get())
    label->set_text(HudPanels::SurvivedText(GameModel::TimeSurvived));
}

// The image is enabled before its animation starts, and no method here disables it again.
void GameUIView::SetFriendlySpeech() {
  if (engine::UiImage* bubble = _imageFriendlySpeech.get()) bubble->set_enabled(true);
  if (engine::Animator* animator = _friendlySpeechAnimator.get()) animator->play("SpeechFriendly", 0, 0.0f);
}

void GameUIView::SetAmmoBarEnabled(bool enabled) {
  HudPanels::SetShown(_ammoBar, enabled);
}

// Lasts only until the next on_update, which writes the share computed from GameModel over it.
void GameUIView::SetAmmoBarAmmo(float ammo) {
  HudPanels::SetValue(_ammoBar, ammo);
}

void GameUIView::OnCollectWeapon(WeaponType weapon) {
  SetAmmoBarEnabled(weapon != WeaponType::Pistol1 && weapon != WeaponType::Pistol2);
}

void GameUIView::SetFireButtonForWeapon(WeaponType weapon) {
  HudPanels::SetShown(_weaponShootButton, weapon != WeaponType::None);
}

void GameUIView::RefreshHealthBar() {
  const float health = GameModel::PlayerHealth();
  HudPanels::SetValue(_healthBar, health);
  // The value is written either way; only the fill depends on the limit. Health 0.005 hides it,
  // while 0.01 or more shows it again.
  HudPanels::SetFillShown(_healthBar, health >= kNearlyEmpty);
}

void GameUIView::RefreshFoodBar() {
  const float energy = GameModel::PlayerEnergy();
  HudPanels::SetValue(_foodBar, energy);
  if (GameModel::PlayerHealth() > 0.0f) {
    // Fill and marker are both set each frame, so they swap back when energy returns: 0.005 shows
    // the marker, 0.5 the fill.
    const bool empty = energy < kNearlyEmpty;
    HudPanels::SetFillShown(_foodBar, !empty);
    HudPanels::SetShown(_foodBarEmpty, empty);
  } else {
    // The player is dead: the bar goes for the rest of the scene (a restart reloads it).
    HudPanels::SetShown(_foodBar, false);
  }
}

// The label keeps its scene text until the button asks for the version.
void GameUIView::OnButtonVersion() {
  if (engine::UiLabel* label = _textVersion.get()) label->set_text(GameModel::VersionText());
}

void GameUIView::ReportMissingFields() const {
  // Read once up front, because a bar's fill area can be looked up only when the bar itself
  // exists. A missing bar is thus reported once, without a second entry for its child.
  const engine::UiSlider* health_bar = _healthBar.get();
  const engine::UiSlider* food_bar = _foodBar.get();
  const struct {
    bool missing;
    const char* field;
  } checks[] = {
      {!health_bar, "_healthBar"},
      {health_bar && !HudBars::FillArea(*health_bar), "the \"Fill Area\" child of _healthBar"},
      {!food_bar, "_foodBar"},
      {food_bar && !HudBars::FillArea(*food_bar), "the \"Fill Area\" child of _foodBar"},
      {!_foodBarEmpty, "_foodBarEmpty"},
      {!_textTimeSurvived, "_textTimeSurvived"},
      {!_ammoBar, "_ammoBar"},
      {!_uiGame, "_uiGame"},
      {!_uiGameOver, "_uiGameOver"},
      {!_uiMissionComplete, "_uiMissionComplete"},
      {!_weaponShootButton, "_weaponShootButton"},
      {!_uiGamePause, "_uiGamePause"},
      {!_friendlySpeechAnimator, "_friendlySpeechAnimator"},
      {!_imageFriendlySpeech, "_imageFriendlySpeech"},
      {!_objectiveIcon, "_objectiveIcon"},
      {!_textVersion, "_textVersion"},
      {!_uiLoading, "_uiLoading"},
  };
  for (const auto& check : checks) {
    if (check.missing) HudPanels::ReportMissing(object(), "GameUIView", check.field);
  }
}

}  // namespace fivezones
