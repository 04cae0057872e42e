#pragma once

#include <string>
#include <string_view>

#include "frontend/location_objectives_ui_on_map.h"
#include "frontend/location_objectives_ui_on_map_new.h"
#include "frontend/notification_window.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"
#include "services/privacy_policy.h"

namespace fivezones {

class Mission;

// The "Map" scene, hub of the missions mode. It shows one zone at a time (its mission buttons, name,
// stars, or what opens it when locked), browses the zones behind a fade, opens a pressed mission's
// panel and hands the started mission to "Survival" after the objective card. Its start forces the
// texts to English, sends the map's analytics events, builds the mission database, returns to the
// zone played last and announces, once per zone, a zone that has just opened.
//
// A mission start runs 3 s: fade at 0, objective card at 0.8 s, "Survival" at 3 s; a zone change
// runs 0.4 s: fade at 0, the new zone at 0.1 s, the fade gone at 0.4 s.
class MapScreenController : public engine::Component, public engine::UiMessageHandler {
 public:
  // The zone count is fixed here: the arrows wrap at it.
  static constexpr int kZoneCount = 5;
  static constexpr float kShowZoneDelay = 0.1f;
  static constexpr float kHideFadeDelay = 0.4f;
  static constexpr float kObjectiveScreenDelay = 0.8f;
  static constexpr float kMissionSceneDelay = 3.0f;
  static constexpr float kEditorMasterVolume = 0.25f;
  static constexpr float kDeviceMasterVolume = 0.5f;
  static constexpr int kTargetFrameRate = 60;
  // The language the map's texts are shown in.
  static constexpr std::string_view kLanguage = "EN";
  static constexpr std::string_view kZoneTemplatePath = "MenuMap/ZonesNewUI/MapZone";
  static constexpr std::string_view kMissionScene = "Survival";
  static constexpr std::string_view kOutroScene = "Outro0";
  static constexpr std::string_view kFadeInBlackState = "FadeInBlack";
  static constexpr std::string_view kFadeBlackState = "FadeBlack";

  void describe(engine::Fields& fields) override;
  void on_start() override;
  // The back key (Escape) or "Cancel" quits at once.
  void on_update() override;
  // Content binds "OnButtonNextZone", "OnButtonPreviousZone", "OnButtonStartMission" and "LoadOutro".
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Rebuilds the view of `zone` (0 to 4): its template, stars, name and lock panel; closes both
  // mission panels and forgets the selected mission.
  void ShowZone(int zone);
  void OnButtonNextZone();
  void OnButtonPreviousZone();
  // A mission button was pressed: need-more-stars for a locked mission, else its objectives.
  void OnPressLocationButtonNewUI(int zone, int index, const std::string& icon);
  // The same for the plain mission buttons, on the first panel.
  void OnPressLocationButton(int zone, int index);
  // Hands the selected open mission to the play scene. Ignored (logged) without one, and once a
  // start is under way.
  void OnButtonStartMission();
  void CloseObjectivesUI();
  void LoadOutro();
  void ShowCurrentZone();
  void HideFade();
  void ShowObjectiveScreen();
  void LoadMissionScene();

  // A start was accepted; every later press on the map is ignored.
  bool IsStartingMission() const { return starting_mission_; }
  const Mission* SelectedMission() const { return selectedMission; }
  int CurrentZone() const { return currentZone; }
  engine::SceneObject* ZoneView() const { return zoneView.get(); }

  // The map screen that started last; reads none once it is destroyed.
  static inline engine::Ref<MapScreenController> Instance;
  // Tests only: no instance and no language reload yet, as in a fresh process.
  static void ResetForTests();

  engine::Ref<LocationObjectivesUIOnMap> _locationObjectivesUIOnMap;
  engine::Ref<LocationObjectivesUIOnMapNew> _locationObjectivesUIOnMapNew;
  engine::Ref<engine::UiLabel> _textCollectedStars;
  engine::Ref<engine::UiLabel> _textZoneName;
  engine::Ref<engine::Animator> _fadeToBlack;
  engine::Ref<engine::Camera> _mapCamera;
  engine::Ref<engine::UiLabel> _textZoneLocked;
  engine::Ref<engine::SceneObject> _zoneLockedUI;
  engine::Ref<NotificationWindow> _notificationWindow;
  engine::Ref<engine::AudioSource> _selectZoneAudio;
  engine::Ref<engine::AudioSource> _zoneUnlockedAudio;
  engine::Ref<PrivacyPolicy> _privacyPolicy;
  // The selection marker that sits on the pressed mission button.
  engine::Ref<engine::SceneObject> SelectCircle;

 private:
  // Step 1 of the start: true when this pass asked for a reload to show the English texts.
  bool ForceLanguage();
  // When the zone after the one on screen has opened and was never announced: the notice, stored
  // as the last played zone and shown.
  void AnnounceUnlockedZone();
  std::string LockedZoneText(int zone) const;
  void ChangeZone(int zone);
  void ShowFade(std::string_view state);
  void PlaySelectAudio();
  std::string Text(std::string_view key) const;

  // The mission last pressed, a record of the mission database, or null.
  const Mission* selectedMission = nullptr;
  // The selected mission was locked when pressed (or there is none): start ignores it.
  bool selected_locked_ = true;
  engine::Ref<engine::SceneObject> zoneView;
  int currentZone = 0;
  bool starting_mission_ = false;
  // A reload for the language was asked for in this process; it is never asked again, so a
  // platform that cannot show English cannot reload the map forever.
  static inline bool language_reload_requested_ = false;
};

}  // namespace fivezones
