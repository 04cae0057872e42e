/*
 * Runs the levels display from GameModel: events update the health bar, the ammo bar's visibility
 * and the fire button, and on_update polls only the ammo. on_start sets the first state by hand,
 * since events tell only of later changes. The panels exclude one another: each switch starts with
 * HideAllPanels, and those that also drop the policy banner share ShowPanelWithoutBanner.
 */
#include "gameplay/hud/game_ui_view_levels.h"

#include "gameplay/hud/hud_bars.h"
#include "gameplay/hud/hud_panels.h"
#include "model/game_model.h"
#include "platform/core/fields.h"

namespace fivezones {
namespace {

// Keys for the subscriptions: on_disable removes a handler by the same owner and name that
// on_enable gave, so both must use these constants.
constexpr const char* kRefreshHealthBar = "RefreshHealthBar";
constexpr const char* kOnCollectWeapon = "OnCollectWeapon";
constexpr const char* kSetFireButtonForWeapon = "SetFireButtonForWeapon";

}  // namespace

// The banner alone is declared with field instead of required, as a scene may lack it.
void GameUIViewLevels::describe(engine::Fields& fields) {
  fields.required("_healthBar", _healthBar);
  fields.required("_textTimeSurvived", _textTimeSurvived);
  fields.required("_ammoBar", _ammoBar);
  fields.required("_uiGame", _uiGame);
  fields.required("_uiGameOver", _uiGameOver);
  fields.required("_uiGameWin", _uiGameWin);
  fields.required("_uiGameComplete", _uiGameComplete);
  fields.required("_uiGamePause", _uiGamePause);
  fields.required("_weaponShootButton", _weaponShootButton);
  fields.field("_bannerPrivacy", _bannerPrivacy);
}

void GameUIViewLevels::on_enable() {
  GameModel::PlayerHitByEnemy.Subscribe(this, kRefreshHealthBar, [this] { RefreshHealthBar(); });
  GameModel::WeaponChanged.Subscribe(this, kOnCollectWeapon, [this](WeaponType w) { OnCollectWeapon(w); });
  GameModel::WeaponChanged.Subscribe(this, kSetFireButtonForWeapon,
                                     [this](WeaponType w) { SetFireButtonForWeapon(w); });
}

void GameUIViewLevels::on_disable() {
  GameModel::PlayerHitByEnemy.Unsubscribe(this, kRefreshHealthBar);
  GameModel::WeaponChanged.Unsubscribe(this, kOnCollectWeapon);
  GameModel::WeaponChanged.Unsubscribe(this, kSetFireButtonForWeapon);
}

void GameUIViewLevels::on_start() {
  RefreshHealthBar();
  // Hidden at first for every weapon; the next WeaponChanged event sets it by weapon.
  SetAmmoBarEnabled(false);
  SetFireButtonForWeapon(GameModel::CurrentWeapon);
}

void GameUIViewLevels::on_update() {
  HudPanels::SetValue(_ammoBar, HudBars::AmmoShare(GameModel::WeaponAmmo, GameModel::CurrentWeapon));
}

// The strings are the names that scene content sends, matched exactly. An unknown one returns
// false and changes nothing.
bool GameUIViewLevels::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "SetTutorialMove")
    SetTutorialMove();
  else if (method == "HideAllPanels")
    HideAllPanels();
  else if (method == "SetGameUI")
    SetGameUI();
  else if (method == "SetUIPause")
    SetUIPause();
  else if (method == "SetGameWinUI")
    SetGameWinUI();
  else if (method == "SetGameCompleteUI")
    SetGameCompleteUI();
  else if (method == "SetGameOverUI")
    SetGameOverUI();
  else
    return false;
  return true;
}

void GameUIViewLevels::HideAllPanels() {
  HudPanels::SetShown(_uiGame, false);
  HudPanels::SetShown(_uiGameOver, false);
  HudPanels::SetShown(_uiGameWin, false);
  HudPanels::SetShown(_uiGameComplete, false);
  HudPanels::SetShown(_uiGamePause, false);
}

// Leaves the banner as it is: not hidden here, but not brought back either after a pause hid it.
void GameUIViewLevels::SetGameUI() {
  HideAllPanels();
  HudPanels::SetShown(_uiGame, true);
}

void GameUIViewLevels::SetUIPause() {
  ShowPanelWithoutBanner(_uiGamePause);
}

void GameUIViewLevels::SetGameWinUI() {
  ShowPanelWithoutBanner(_uiGameWin);
}

void GameUIViewLevels::SetGameCompleteUI() {
  ShowPanelWithoutBanner(_uiGameComplete);
}

void GameUIViewLevels::SetGameOverUI() {
  ShowPanelWithoutBanner(_uiGameOver);
}

// Hiding comes first because `panel` is itself one of the panels HideAllPanels turns off; in the
// reverse order nothing would be left showing.
void GameUIViewLevels::ShowPanelWithoutBanner(const engine::Ref<engine::SceneObject>& panel) {
  HideAllPanels();
  HudPanels::SetShown(_bannerPrivacy, false);
  HudPanels::SetShown(panel, true);
}

void GameUIViewLevels::UpdateTimeSurvived() {
  if (engine::UiLabel* label = _textTimeSurvived.get())
    label->set_text(HudPanels::SurvivedText(GameModel::TimeSurvived));
}

void GameUIViewLevels::SetAmmoBarEnabled(bool enabled) {
  HudPanels::SetShown(_ammoBar, enabled);
}

// The next on_update replaces this value with the share from GameModel.
void GameUIViewLevels::SetAmmoBarAmmo(float ammo) {
  HudPanels::SetValue(_ammoBar, ammo);
}

// Only the two pistols hide the bar; any other value, None included, shows it.
void GameUIViewLevels::OnCollectWeapon(WeaponType weapon) {
  SetAmmoBarEnabled(weapon != WeaponType::Pistol1 && weapon != WeaponType::Pistol2);
}

void GameUIViewLevels::SetFireButtonForWeapon(WeaponType weapon) {
  HudPanels::SetShown(_weaponShootButton, weapon != WeaponType::None);
}

void GameUIViewLevels::RefreshHealthBar() {
  HudPanels::SetValue(_healthBar, GameModel::PlayerHealth());
}

// The name still counts as handled, so on_ui_message returns true for it.
void GameUIViewLevels::SetTutorialMove() {}

}  // namespace fivezones
