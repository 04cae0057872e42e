#pragma once

#include <string_view>

#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"
#include "platform/ui/ui_slider.h"

namespace fivezones {

// The head-up display of the levels play scene: health and ammo bars, the fire button and the panels
// of the levels mode (in play, paused, level won, all levels complete, game over), switched by the
// levels-mode controller. Unlike the mission HUD its health bar keeps its fill down to 0, and every
// panel but the in-play one hides the policy banner.
class GameUIViewLevels : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;
  // Content buttons call "SetTutorialMove" and every operation below that takes no argument.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Hides in play, game over, level won, all levels complete, pause.
  void HideAllPanels();
  void SetGameUI();
  // This and the three below also hide the policy banner when there is one.
  void SetUIPause();
  void SetGameWinUI();
  void SetGameCompleteUI();
  void SetGameOverUI();
  // "Survived", a line break, and the time survived with one decimal.
  void UpdateTimeSurvived();
  void SetAmmoBarEnabled(bool enabled);
  // `ammo` is the bar's value, 0..1.
  void SetAmmoBarAmmo(float ammo);
  // Hides the ammo bar for the pistols, which use no ammo; shows it for any other weapon.
  void OnCollectWeapon(WeaponType weapon);
  // The fire button shows whenever a weapon is held.
  void SetFireButtonForWeapon(WeaponType weapon);
  // Health into the bar; the fill stays shown at any value.
  void RefreshHealthBar();
  // Bound to a tutorial control of the scene; the levels mode has no move tutorial, so nothing happens.
  void SetTutorialMove();

  engine::Ref<engine::UiSlider> _healthBar;
  engine::Ref<engine::UiLabel> _textTimeSurvived;
  engine::Ref<engine::UiSlider> _ammoBar;
  engine::Ref<engine::SceneObject> _uiGame;
  engine::Ref<engine::SceneObject> _uiGameOver;
  engine::Ref<engine::SceneObject> _uiGameWin;
  engine::Ref<engine::SceneObject> _uiGameComplete;
  engine::Ref<engine::SceneObject> _uiGamePause;
  engine::Ref<engine::SceneObject> _weaponShootButton;
  // May be absent.
  engine::Ref<engine::SceneObject> _bannerPrivacy;

 private:
  // HideAllPanels, the banner hidden, then `panel` shown.
  void ShowPanelWithoutBanner(const engine::Ref<engine::SceneObject>& panel);
};

}  // namespace fivezones
