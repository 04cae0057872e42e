/*
 * Drives the map screen around one current zone. ShowZone is the centre: it replaces the zone
 * view, clears the selection, refreshes the labels and closes both panels; the arrows reach it
 * through a fade and a delayed call. Mission buttons set selectedMission together with
 * selected_locked_, and OnButtonStartMission relies on that pair before it hands the mission to
 * GameModel and schedules the scene load. From then on starting_mission_ blocks further presses
 * and zone changes.
 */
#include "frontend/map_screen_controller.h"

#include <map>

#include "frontend/map_zone_ui.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/display_settings.h"
#include "platform/services/application.h"
#include "platform/services/localization.h"
#include "platform/services/services.h"

namespace fivezones {
namespace {

// Where the selection marker waits, out of sight, while no mission button is pressed.
const engine::Vec3 kSelectCircleAway{1000.0f, 1000.0f, 1000.0f};
// Where the objective card is made, away from the zone views.
const engine::Vec3 kObjectiveScreenPosition{100.0f, 100.0f, 100.0f};

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.get()) o->set_active(active);
}

}  // namespace

void MapScreenController::describe(engine::Fields& fields) {
  fields.required("_locationObjectivesUIOnMap", _locationObjectivesUIOnMap);
  fields.required("_locationObjectivesUIOnMapNew", _locationObjectivesUIOnMapNew);
  fields.required("_textCollectedStars", _textCollectedStars);
  fields.required("_textZoneName", _textZoneName);
  fields.required("_fadeToBlack", _fadeToBlack);
  fields.required("_mapCamera", _mapCamera);
  fields.required("_textZoneLocked", _textZoneLocked);
  fields.required("_zoneLockedUI", _zoneLockedUI);
  fields.required("_notificationWindow", _notificationWindow);
  fields.field("_selectZoneAudio", _selectZoneAudio);
  fields.field("_zoneUnlockedAudio", _zoneUnlockedAudio);
  fields.required("_privacyPolicy", _privacyPolicy);
  fields.required("SelectCircle", SelectCircle);
}

void MapScreenController::ResetForTests() {
  Instance = {};
  // The flag must outlast a scene reload to do its work, so tests have to clear it explicitly.
  language_reload_requested_ = false;
}

void MapScreenController::on_start() {
  // A requested reload does not cut this pass short: on_start still runs to its end, and only the
  // unlock notice is held back.
  const bool reloading = ForceLanguage();
  // Resources are released by the platform when a scene ends; nothing is held here to free.
  AnalyticsStartup::Init();
  // Set before ShowZone spawns the zone view, so that a LocationButtonNew starting with that view
  // finds the controller.
  Instance = this;
  if (auto* audio = world().system<engine::Audio>()) {
    audio->set_master_volume(world().services().application().is_editor() ? kEditorMasterVolume
                                                                          : kDeviceMasterVolume);
  }
  if (GameModel::FirstLaunch()) {
    AnalyticsStartup::LogEvent("First Launch!");
    GameModel::SetFirstLaunch(false);
  }
  AnalyticsStartup::LogEvent("Loaded Map Screen");
  if (auto* display = world().system<engine::DisplaySettings>()) {
    display->set_target_frame_rate(kTargetFrameRate);
    display->set_quality_level(0);
  }
  world().time().set_time_scale(1.0f);
  // Has to come before ShowZone, which asks the database for locks, names and star counts.
  MissionDatabase::Init();

  int zone = GameModel::LastPlayedZone();
  if (zone < 0 || zone >= kZoneCount) {
    engine::log::warn("MapScreenController: stored \"LAST_PLAYED_ZONE\" {} is no zone; zone 0 is shown",
                      zone);
    zone = 0;
  }
  currentZone = zone;
  ShowZone(currentZone);
  // The reloaded map announces the zone; announcing it now would spend the once-only notice on a
  // pass that is about to end.
  if (!reloading) AnnounceUnlockedZone();
  // At rest the fade object is inactive; ShowFade turns it on when a fade is needed.
  if (engine::Animator* fade = _fadeToBlack.get()) fade->object().set_active(false);
}

bool MapScreenController::ForceLanguage() {
  engine::Localization& localization = world().services().localization();
  // Read before the language is set, because only the earlier value tells whether the scene came
  // up in another language and must be loaded again.
  const std::string before = localization.language();
  localization.set_language(kLanguage);
  if (before == kLanguage) return false;
  // Allows a single reload. If the language did not stick, each new start would otherwise find the
  // wrong one and reload again without end.
  if (language_reload_requested_) {
    engine::log::warn(
        "MapScreenController: the language is \"{}\" after a reload for \"{}\"; no second reload",
        localization.language(), kLanguage);
    return false;
  }
  language_reload_requested_ = true;
  world().reload_scene();
  return true;
}

// Looks only at the zone right after the current one. With zone 1 shown and zone 2 open but not
// yet announced, it shows the notice, stores 2 as the last played zone and replaces the view of
// zone 1 with that of zone 2.
void MapScreenController::AnnounceUnlockedZone() {
  const int next = currentZone + 1;
  // The size is cast to int before 1 is taken off, so an empty list gives -1 and returns here
  // instead of wrapping round to a huge unsigned value.
  if (currentZone >= static_cast<int>(MissionDatabase::ZoneNames().size()) - 1) return;
  if (MissionDatabase::IsZoneLocked(next) || MissionDatabase::WasZoneUnlockNotified(next)) return;
  if (NotificationWindow* window = _notificationWindow.get()) {
    window->ShowNotification(Text("UNLOCKED_A") + " " + std::string(MissionDatabase::ZoneName(next)) + " !");
  }
  // Marked even when there is no notification window, so the jump to the new zone also happens
  // only once.
  MissionDatabase::MarkZoneUnlockNotified(next);
  GameModel::SetLastPlayedZone(next);
  ShowZone(next);
  if (engine::AudioSource* audio = _zoneUnlockedAudio.get()) audio->play();
}

void MapScreenController::on_update() {
  const engine::Input& input = world().input();
  if (input.get_key_down("Escape") || input.get_button_down("Cancel"))
    world().services().application().quit();
}

bool MapScreenController::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  static const std::map<std::string_view, void (MapScreenController::*)(), std::less<>> handlers = {
      {"OnButtonNextZone", &MapScreenController::OnButtonNextZone},
      {"OnButtonPreviousZone", &MapScreenController::OnButtonPreviousZone},
      {"OnButtonStartMission", &MapScreenController::OnButtonStartMission},
      {"LoadOutro", &MapScreenController::LoadOutro},
  };
  auto it = handlers.find(method);
  if (it == handlers.end()) return false;
  (this->*(it->second))();
  return true;
}

void MapScreenController::ShowZone(int zone) {
  if (engine::SceneObject* view = zoneView.get()) world().destroy(view);
  zoneView = {};
  const bool locked = MissionDatabase::IsZoneLocked(zone);
  currentZone = zone;
  // The selection belonged to the zone being left. Clearing it makes OnButtonStartMission refuse
  // until a mission button is pressed again.
  selectedMission = nullptr;
  selected_locked_ = true;
  if (engine::SceneObject* circle = SelectCircle.get()) circle->transform().set_position(kSelectCircleAway);

  // The zone number is appended to the template path, so zone 3 needs a template whose name ends
  // in "3".
  const std::string path = std::string(kZoneTemplatePath) + std::to_string(zone);
  zoneView = SpawnFactory::Spawn(path, engine::Vec3{0.0f, 0.0f, 0.0f});
  if (engine::SceneObject* view = zoneView.get()) {
    if (MapZoneUI* ui = view->get_component<MapZoneUI>()) {
      ui->Init(_mapCamera.get(), locked);
    } else {
      engine::log::warn("MapScreenController: zone view \"{}\" has no MapZoneUI at its root", path);
    }
  } else {
    engine::log::warn("MapScreenController: no zone view \"{}\"; zone {} shows no mission buttons", path,
                      zone);
  }

  // Completed missions count as stars: 4 completed out of 10 reads "4/10".
  const int stars = MissionDatabase::CompletedCount(zone);
  engine::log::info("starsCollected = {}", stars);
  if (engine::UiLabel* label = _textCollectedStars.get()) {
    label->set_text(std::to_string(stars) + "/" + std::to_string(MissionDatabase::MissionCount(zone)));
  }
  if (engine::UiLabel* label = _textZoneName.get())
    label->set_text(std::string(MissionDatabase::ZoneName(zone)));
  // Both panels close: the one with the start button must not outlive the zone it was opened in.
  CloseObjectivesUI();
  if (LocationObjectivesUIOnMapNew* panel = _locationObjectivesUIOnMapNew.get()) panel->CloseObjectives();

  // Hidden first in every case, so an open zone does not keep the notice of a locked zone shown
  // before it.
  SetActive(_zoneLockedUI, false);
  if (locked) {
    SetActive(_zoneLockedUI, true);
    if (engine::UiLabel* label = _textZoneLocked.get()) label->set_text(LockedZoneText(zone));
  }
}

// Needs a zone of 1 or more, because the text names the zone before it.
std::string MapScreenController::LockedZoneText(int zone) const {
  const std::string previous(MissionDatabase::ZoneName(zone - 1));
  // The previous zone is itself still locked, so its wording differs from that of a zone which can
  // be opened next.
  if (MissionDatabase::IsZoneLocked(zone - 1)) {
    return Text("GET_MORE_STARS_IN") + " " + previous + " " + Text("FIRST");
  }
  // A threshold of exactly 1 takes the singular key and spells out the number; the other
  // thresholds use a text without a number.
  if (MissionDatabase::GetUnlockThreshold(zone) == 1) {
    return Text("GET") + " 1 " + Text("MORE_STAR_IN") + " " + previous + " " + Text("FIRST");
  }
  return Text("GET") + " " + Text("MORE_STARS_IN") + " " + previous + " " + Text("FIRST");
}

std::string MapScreenController::Text(std::string_view key) const {
  return world().services().localization().text(key);
}

void MapScreenController::OnButtonNextZone() {
  // Wraps from the last zone to 0, as the previous arrow wraps from 0 to the last. Locked zones
  // are not skipped; ShowZone shows them with their notice.
  ChangeZone(currentZone + 1 >= kZoneCount ? 0 : currentZone + 1);
}

void MapScreenController::OnButtonPreviousZone() {
  ChangeZone(currentZone - 1 < 0 ? kZoneCount - 1 : currentZone - 1);
}

void MapScreenController::ChangeZone(int zone) {
  if (starting_mission_) {
    engine::log::info("MapScreenController: zone arrow ignored, a mission is starting");
    return;
  }
  // Changes at once, while the view follows after kShowZoneDelay. A second press in between
  // therefore counts on from the new zone, and the delayed ShowCurrentZone shows whatever
  // currentZone holds when it fires.
  currentZone = zone;
  ShowFade(kFadeInBlackState);
  invoke("ShowCurrentZone", kShowZoneDelay, [this] { ShowCurrentZone(); });
  invoke("HideFade", kHideFadeDelay, [this] { HideFade(); });
  PlaySelectAudio();
}

void MapScreenController::OnPressLocationButtonNewUI(int zone, int index, const std::string& icon) {
  if (starting_mission_) return;
  selected_locked_ = MissionDatabase::IsMissionLocked(zone, index);
  // Dereferenced below for an open mission, so zone and index must name an existing one.
  selectedMission = MissionDatabase::GetMission(zone, index);
  if (selected_locked_) {
    if (LocationObjectivesUIOnMap* panel = _locationObjectivesUIOnMap.get()) panel->SetNeedMoreStars();
    // The start button sits on the other panel; it must not stay up for the mission pressed before.
    if (LocationObjectivesUIOnMapNew* panel = _locationObjectivesUIOnMapNew.get()) panel->CloseObjectives();
  } else {
    if (LocationObjectivesUIOnMapNew* panel = _locationObjectivesUIOnMapNew.get()) {
      panel->SetObjectives(*selectedMission, icon);
    }
    if (PrivacyPolicy* policy = _privacyPolicy.get()) policy->ClosePolicyBannerGUI();
  }
  PlaySelectAudio();
}

// Makes the same selection as OnPressLocationButtonNewUI, but both outcomes are views of the first
// panel, so no icon is needed.
void MapScreenController::OnPressLocationButton(int zone, int index) {
  if (starting_mission_) return;
  selected_locked_ = MissionDatabase::IsMissionLocked(zone, index);
  selectedMission = MissionDatabase::GetMission(zone, index);
  if (LocationObjectivesUIOnMap* panel = _locationObjectivesUIOnMap.get()) {
    if (selected_locked_) {
      panel->SetNeedMoreStars();
    } else {
      panel->SetObjectives();
      if (PrivacyPolicy* policy = _privacyPolicy.get()) policy->ClosePolicyBannerGUI();
    }
  }
  PlaySelectAudio();
}

void MapScreenController::OnButtonStartMission() {
  if (starting_mission_) {
    engine::log::info("MapScreenController OnButtonStartMission ignored: a mission is starting");
    return;
  }
  // Must come before the lock test: ShowZone leaves selected_locked_ true with no mission
  // selected, and the locked message reads selectedMission->Id.
  if (selectedMission == nullptr) {
    engine::log::info("MapScreenController OnButtonStartMission ignored: no mission is selected");
    return;
  }
  if (selected_locked_) {
    engine::log::info("MapScreenController OnButtonStartMission ignored: mission {} is locked",
                      selectedMission->Id);
    return;
  }
  // Set before anything is scheduled, so a second press can't queue a second load. Nothing here
  // clears it again, as the scene load ends this screen.
  starting_mission_ = true;
  GameModel::CurrentMission = selectedMission;
  // The next map screen opens on this zone, since on_start reads the value back.
  GameModel::SetLastPlayedZone(currentZone);
  engine::log::info("MapScreenController OnButtonStartMission");
  ShowFade(kFadeBlackState);
  PlaySelectAudio();
  // The two calls are timed independently, so the objective card appears before the mission scene
  // only while kObjectiveScreenDelay is the shorter delay.
  invoke("ShowObjectiveScreen", kObjectiveScreenDelay, [this] { ShowObjectiveScreen(); });
  invoke("LoadMissionScene", kMissionSceneDelay, [this] { LoadMissionScene(); });
}

void MapScreenController::CloseObjectivesUI() {
  // Closes the first panel only; ShowZone closes the second one itself.
  if (LocationObjectivesUIOnMap* panel = _locationObjectivesUIOnMap.get()) panel->CloseObjectives();
}

void MapScreenController::LoadOutro() {
  world().load_scene(kOutroScene);
}

void MapScreenController::ShowCurrentZone() {
  ShowZone(currentZone);
}

void MapScreenController::HideFade() {
  if (engine::Animator* fade = _fadeToBlack.get()) fade->object().set_active(false);
}

void MapScreenController::ShowObjectiveScreen() {
  SpawnFactory::Spawn("FullScreenObjectiveUI", kObjectiveScreenPosition);
}

void MapScreenController::LoadMissionScene() {
  world().load_scene(kMissionScene);
}

void MapScreenController::ShowFade(std::string_view state) {
  if (engine::Animator* fade = _fadeToBlack.get()) {
    // Activated first because HideFade leaves the object inactive. Playing from time 0 restarts
    // the fade when another arrow press comes during a running one.
    fade->object().set_active(true);
    fade->play(state, 0, 0.0f);
  }
}

void MapScreenController::PlaySelectAudio() {
  if (engine::AudioSource* audio = _selectZoneAudio.get()) audio->play();
}

}  // namespace fivezones
