#pragma once

#include <string_view>

#include "gameplay/hud/kills_stats_label.h"
#include "model/weapon_type.h"
#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"
#include "platform/ui/ui_slider.h"

namespace fivezones {

// The head-up display of the missions play scene: health, energy and ammo bars, time survived, the
// mission icon, the fire button, the friendly-speech bubble, the version text, and the scene's panels,
// which the missions-mode controller switches. It reads the play state and never writes it. The health
// bar follows only enemy hits (and the start); energy and ammo follow every frame.
class GameUIView : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;
  // Content buttons call "OnButtonVersion" and every operation below that takes no argument.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Hides every panel: in play, game over, pause, mission complete, loading.
  void DisableUI();
  void SetGameUI();
  // Also hides the policy banner when there is one.
  void SetUIPause();
  void SetUIMissionComplete();
  // Also hides the policy banner when there is one.
  void SetGameOverUI();
  // Shows the loading panel over whatever is shown.
  void SetUILoading();
  // "Survived", a line break, and the time survived with one decimal.
  void UpdateTimeSurvived();
  void SetFriendlySpeech();
  void SetAmmoBarEnabled(bool enabled);
  // `ammo` is the bar's value, 0..1.
  void SetAmmoBarAmmo(float ammo);
  // Hides the ammo bar for the pistols, which use no ammo; shows it for any other weapon.
  void OnCollectWeapon(WeaponType weapon);
  // The fire button shows whenever a weapon is held.
  void SetFireButtonForWeapon(WeaponType weapon);
  // Health into the bar; below 0.01 the fill is hidden so an almost empty bar shows no sliver.
  void RefreshHealthBar();
  // Energy into the bar, the empty marker below 0.01; the whole bar goes once the player is dead.
  void RefreshFoodBar();
  void OnButtonVersion();

  engine::Ref<engine::UiSlider> _healthBar;
  engine::Ref<engine::UiSlider> _foodBar;
  engine::Ref<engine::SceneObject> _foodBarEmpty;
  engine::Ref<engine::UiLabel> _textTimeSurvived;
  engine::Ref<engine::UiSlider> _ammoBar;
  engine::Ref<engine::SceneObject> _uiGame;
  engine::Ref<engine::SceneObject> _uiGameOver;
  engine::Ref<engine::SceneObject> _uiMissionComplete;
  engine::Ref<engine::SceneObject> _weaponShootButton;
  // May be absent.
  engine::Ref<engine::SceneObject> _bannerPrivacy;
  engine::Ref<engine::SceneObject> _uiGamePause;
  engine::Ref<KillsStatsLabel> _labelStickmanKills;
  engine::Ref<KillsStatsLabel> _labelZombieKills;
  engine::Ref<engine::Animator> _friendlySpeechAnimator;
  engine::Ref<engine::UiImage> _imageFriendlySpeech;
  engine::Ref<engine::UiImage> _objectiveIcon;
  engine::Ref<engine::UiLabel> _textVersion;
  engine::Ref<engine::SceneObject> _uiLoading;

 private:
  void ReportMissingFillAreas() const;
};

}  // namespace fivezones
