/*
 * Runs the menu scene: button messages arrive by name in on_ui_message, switch panels and, for the
 * two play buttons, log an event and load a scene. The chosen level travels to the next scene
 * through GameModel, not through this component. on_start picks the scroll target and on_update
 * moves the list a step per frame until autoScrollDone is set or the time window has passed.
 * on_start has to run before the first update, because it validates the index the scroll uses.
 */
#include "frontend/main_menu_controller.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <string>

#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/weapon_tables.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/analytics_service.h"
#include "platform/services/application.h"
#include "platform/services/services.h"

namespace fivezones {

bool MainMenuController::LoadLevelMenuOnStart = false;

namespace {

constexpr std::string_view kSetWeaponCall = "SetWeapon";
// The trailing space parts the text from the number: level 3 gives "MAIN MENU OnButtonLoadLevel 3"
// after the version prefix.
constexpr std::string_view kLoadLevelEvent = "MAIN MENU OnButtonLoadLevel ";
constexpr std::string_view kSurvivalEvent = "MAIN MENU OnButtonSurvival";

// The menu's button events carry the version prefix without the difficulty.
void SendMenuEvent(const std::string& text) {
  GameWorld::Analytics().log_event(std::string(GameModel::VersionPrefix) + text);
}

}  // namespace

void MainMenuController::describe(engine::Fields& fields) {
  fields.required("_mainMenuUI", _mainMenuUI);
  fields.required("_levelsUI", _levelsUI);
  fields.required("_loadingUI", _loadingUI);
  fields.required("_mainMenuAnimator", _mainMenuAnimator);
  fields.required("_scrollRect", _scrollRect);
  fields.required("_weaponsView", _weaponsView);
  fields.required("_middleScreenPos", _middleScreenPos);
  fields.field("_buttons", _buttons);
  fields.required("_textVersion", _textVersion);
}

void MainMenuController::on_start() {
  StartAnalyticsOnce();
  WeaponTables::Init();
  // The stored level may lie outside the list (0 from a broken store, 16 after the last win): the
  // target is the nearest button, and without buttons there is nothing to scroll to.
  const int buttons = static_cast<int>(_buttons.size());
  // With 15 buttons, a stored 0 becomes -1 and is clamped to 0, and a stored 16 becomes 15 and is
  // clamped to 14. The empty list is handled apart because std::clamp needs an upper bound that is
  // not below the lower one.
  scrollTargetIndex = buttons == 0 ? -1 : std::clamp(GameModel::LevelUnlocked() - 1, 0, buttons - 1);
  if (scrollTargetIndex < 0) {
    engine::log::warn("MainMenuController on '{}': no level buttons; the levels list does not scroll",
                      object().path());
    // Keeps AutoScrollStep from running, which would otherwise index _buttons with -1.
    autoScrollDone = true;
  } else if (!_scrollRect || !_scrollRect.get()->content()) {
    engine::log::warn("MainMenuController on '{}': the levels list names no content; it does not scroll",
                      object().path());
    autoScrollDone = true;
  }
  world().time().set_time_scale(1.0f);
  invoke(kSetWeaponCall, kSetWeaponDelay, [this] { SetWeapon(); });
}

void MainMenuController::on_update() {
  if (world().input().get_key_down("Escape")) {
    world().services().application().quit();
    return;
  }
  // At 25 units per second for 4 seconds the list rises by about 100 units at most. When the
  // window runs out first, autoScrollDone stays false although the scroll has ended.
  if (!autoScrollDone && world().time().time_since_level_load() < kAutoScrollSeconds) AutoScrollStep();
}

void MainMenuController::AutoScrollStep() {
  const engine::UiScrollView* list = _scrollRect.get();
  engine::SceneObject* content = list ? list->content() : nullptr;
  // The index is at least 0 here, since on_start marks the scroll done when there are no buttons.
  const engine::SceneObject* target = _buttons[static_cast<std::size_t>(scrollTargetIndex)].get();
  const engine::SceneObject* middle = _middleScreenPos.get();
  if (!content || !target || !middle) {
    // A part of the list went away with its scene: nothing left to scroll towards.
    autoScrollDone = true;
    return;
  }
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
  // moves the content 0.5 units.
  content->transform().translate({0.0f, kAutoScrollSpeed * world().time().delta(), 0.0f});
  // Tested after the move, so the target may end up to one step above the marker.
  if (target->transform().position().y > middle->transform().position().y) autoScrollDone = true;
}

bool MainMenuController::on_ui_message(std::string_view method, std::string_view argument) {
  if (method == "OnButtonLoadLevel") {
    int level = 0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), level);
    // The whole argument must be a number. from_chars stops at the first character it can't use,
    // so "12a" parses as 12 but leaves `end` short of the end and is refused, as is an empty
    // argument.
    if (error != std::errc() || end != argument.data() + argument.size()) {
      engine::log::warn("MainMenuController on '{}': OnButtonLoadLevel needs a level number, got '{}'",
                        object().path(), argument);
      // The message was meant for this component, so it counts as handled even though no level
      // loads.
      return true;
    }
    OnButtonLoadLevel(level);
    return true;
  }
  // Built once and shared by all instances; the entries are member pointers, so the call below
  // supplies `this`. The string_view keys point at literals, which live as long as the process.
  static const std::map<std::string_view, void (MainMenuController::*)(), std::less<>> handlers = {
      {"OnButtonLevels", &MainMenuController::OnButtonLevels},
      {"SetUIMainMenu", &MainMenuController::SetUIMainMenu},
      {"OnButtonSurvival", &MainMenuController::OnButtonSurvival},
      {"OnButtonVersion", &MainMenuController::OnButtonVersion},
      {"HideAllPanels", &MainMenuController::HideAllPanels},
      {"ShowLevelsPanel", &MainMenuController::ShowLevelsPanel},
      {"SetLoadingUI", &MainMenuController::SetLoadingUI},
  };
  const auto it = handlers.find(method);
  if (it == handlers.end()) return false;
  (this->*(it->second))();
  return true;
}

void MainMenuController::OnButtonLevels() {
  ShowLevelsPanel();
  LoadLevelMenuOnStart = false;
}

void MainMenuController::SetUIMainMenu() {
  HideAllPanels();
  SetActive(_mainMenuUI, true);
  if (engine::Animator* animator = _mainMenuAnimator.get()) animator->play(kPanelMainState, 0, 0.0f);
}

void MainMenuController::OnButtonLoadLevel(int level) {
  SetLoadingUI();
  SendMenuEvent(std::string(kLoadLevelEvent) + std::to_string(level));
  // Set before the load is requested, so that the level and the cleared enemy list are in place
  // for the next scene.
  GameModel::LevelIndex = level;
  GameModel::ClearEnemies();
  world().load_scene("GameLevels");
}

// Unlike OnButtonLoadLevel, this leaves GameModel::LevelIndex and the enemy list as they are.
void MainMenuController::OnButtonSurvival() {
  SetLoadingUI();
  SendMenuEvent(std::string(kSurvivalEvent));
  world().load_scene("Survival");
}

void MainMenuController::OnButtonVersion() {
  if (engine::UiLabel* label = _textVersion.get()) label->set_text(GameModel::VersionText());
}

void MainMenuController::HideAllPanels() {
  SetActive(_mainMenuUI, false);
  SetActive(_levelsUI, false);
  SetActive(_loadingUI, false);
}

void MainMenuController::ShowLevelsPanel() {
  HideAllPanels();
  SetActive(_levelsUI, true);
}

void MainMenuController::SetLoadingUI() {
  HideAllPanels();
  SetActive(_loadingUI, true);
}

void MainMenuController::StartAnalyticsOnce() {
  // The flag lives in GameModel, not in the component, so coming back to the menu does not log a
  // second launch.
  if (GameModel::LaunchLogged) return;
  AnalyticsStartup::StartService(kGooglePlayKeySetting, kAmazonKeySetting);
  GameWorld::Analytics().log_event(std::string(kLaunchEvent));
  GameModel::LaunchLogged = true;
}

WeaponType MainMenuController::DrawWeapon(engine::Random& random) {
  // Relies on range leaving out its upper bound, because the index std::size would lie past the
  // table. With nine types and two of them replaced below, MachineGun comes up three times in nine
  // and each other weapon once.
  const WeaponType drawn = kAllWeaponTypes[random.range(0, static_cast<int>(std::size(kAllWeaponTypes)))];
  // The menu stickman always holds a weapon it can show firing.
  if (drawn == WeaponType::None || drawn == WeaponType::Sniper) return WeaponType::MachineGun;
  return drawn;
}

void MainMenuController::SetWeapon() {
  // Without a view nothing is drawn, so the world's random sequence does not advance.
  if (StickmanWeaponsView* view = _weaponsView.get()) view->SetWeapon(DrawWeapon(world().random()));
}

void MainMenuController::SetActive(const engine::Ref<engine::SceneObject>& panel, bool active) {
  if (engine::SceneObject* object = panel.get()) object->set_active(active);
}

void MainMenuController::ResetForTests() {
  // GameModel::LaunchLogged is not touched, so this alone does not make StartAnalyticsOnce run
  // again.
  LoadLevelMenuOnStart = false;
}

}  // namespace fivezones
