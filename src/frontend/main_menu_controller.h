#pragma once

#include <string_view>
#include <vector>

#include "gameplay/weapons/stickman_weapons_view.h"
#include "model/weapon_type.h"
#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"
#include "platform/ui/ui_scroll_view.h"

namespace engine {
class Random;
}

namespace fivezones {

// The main menu of the "Menu" scene: its three panels (main menu, levels list, loading), the
// process's first analytics start when the menu comes before any mission, the auto-scroll of the
// levels list towards the highest unlocked level, the menu stickman's random weapon, and the loads
// of the play scenes ("GameLevels" for a numbered level, "Survival" for missions).
class MainMenuController : public engine::Component, public engine::UiMessageHandler {
 public:
  // Build settings holding the menu's own analytics key of each store flavour (20 upper-case letters
  // and digits); a pair apart from AnalyticsStartup's.
  static constexpr std::string_view kGooglePlayKeySetting = "menu_analytics_key_google_play";
  static constexpr std::string_view kAmazonKeySetting = "menu_analytics_key_amazon";
  // The bare event of the menu's analytics start.
  static constexpr std::string_view kLaunchEvent = "LaunchApp";
  // The main panel's animator state, played from its beginning when the panel comes back.
  static constexpr std::string_view kPanelMainState = "PanelMain";
  // Units per second the levels list's content rises while it auto-scrolls.
  static constexpr float kAutoScrollSpeed = 25.0f;
  // Seconds after the scene loaded when the auto-scroll stops for good, target reached or not.
  static constexpr float kAutoScrollSeconds = 4.0f;
  // Seconds after the start when the stickman takes its weapon (after the weapon groups applied
  // their defaults).
  static constexpr float kSetWeaponDelay = 0.01f;

  // The menu is asked to open on the levels list. The missions-mode controller's levels button sets
  // it before it loads "Menu"; the menu's own levels button clears it. Nothing reads it: the menu
  // opens with the panels as its scene shows them. It lives for the process.
  static bool LoadLevelMenuOnStart;

  void describe(engine::Fields& fields) override;
  // Analytics once per process, the weapon tables, the scroll target, time running, and the
  // stickman's weapon after kSetWeaponDelay.
  void on_start() override;
  // Escape quits at once; then one step of the auto-scroll.
  void on_update() override;
  // Content buttons call every operation below by name; "OnButtonLoadLevel" takes the level number
  // as its argument.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // The levels list; clears LoadLevelMenuOnStart.
  void OnButtonLevels();
  // The main panel, its animator back at the start of "PanelMain".
  void SetUIMainMenu();
  // Loading panel, the button's analytics event, GameModel::LevelIndex = level, a new enemy list,
  // then "GameLevels".
  void OnButtonLoadLevel(int level);
  // Loading panel, the button's analytics event, then "Survival".
  void OnButtonSurvival();
  // The version label shows GameModel::VersionText.
  void OnButtonVersion();

  void HideAllPanels();
  void ShowLevelsPanel();
  void SetLoadingUI();

  // When no launch went out in this process yet: starts the analytics service with the menu's key,
  // sends the bare "LaunchApp" and sets GameModel::LaunchLogged.
  static void StartAnalyticsOnce();
  // A weapon drawn uniformly from all nine with `random`, None and Sniper replaced by MachineGun.
  static WeaponType DrawWeapon(engine::Random& random);
  // The stickman takes a weapon drawn from the world's seeded random source.
  void SetWeapon();

  // The index of `_buttons` the auto-scroll aims at: the highest unlocked level's, clamped to the
  // buttons there are; -1 without buttons.
  int ScrollTargetIndex() const { return scrollTargetIndex; }
  bool AutoScrollDone() const { return autoScrollDone; }

  // Tests only: the flag back to its value at process start.
  static void ResetForTests();

  engine::Ref<engine::SceneObject> _mainMenuUI;
  engine::Ref<engine::SceneObject> _levelsUI;
  engine::Ref<engine::SceneObject> _loadingUI;
  engine::Ref<engine::Animator> _mainMenuAnimator;
  engine::Ref<engine::UiScrollView> _scrollRect;
  engine::Ref<StickmanWeaponsView> _weaponsView;
  // A marker whose world height is the auto-scroll's target height.
  engine::Ref<engine::SceneObject> _middleScreenPos;
  // The level buttons in level order: element 0 is level 1.
  std::vector<engine::Ref<engine::SceneObject>> _buttons;
  engine::Ref<engine::UiLabel> _textVersion;

 private:
  // Moves the list's content up by one frame's step and ends the scroll once the target button is
  // higher than the middle marker.
  void AutoScrollStep();
  static void SetActive(const engine::Ref<engine::SceneObject>& panel, bool active);

  bool autoScrollDone = false;
  int scrollTargetIndex = -1;
};

}  // namespace fivezones
