// The map screen in the shipped "Map" scene: what its start shows for the stored progress, the zone
// arrows and their fade, the lock panel, the mission panels, and the hand-over to "Survival".
#include "frontend/map_screen_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "frontend/full_screen_objective_ui.h"
#include "frontend/map_fixture.h"
#include "frontend/notification_window.h"
#include "model/game_model.h"
#include "model/mission_database.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/content_library.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/services/localization.h"
#include "platform/services/services.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_image.h"

namespace fivezones::testing {
namespace {

constexpr const char* kLastPlayedZone = "LAST_PLAYED_ZONE";

// One row of stored progress and what the map must show for it. For example, five wins in zone 0
// with zone 0 stored open zone 1: the map moves there, shows 0/7 stars and the notice, and stores
// 1.
struct StartCase {
  const char* name;
  std::vector<std::string_view> completed;
  // Without a value the key is left out of the store, as on a fresh install.
  std::optional<int> stored_zone;
  // Zones already announced before the map starts.
  std::vector<int> notified;
  const char* language;
  // What the start ends with.
  int zone;
  const char* zone_name;
  // Missions won over missions in the zone on screen, so the total is 6 for zone 0 and 7 for zones
  // 1 and 4.
  const char* stars;
  // "" for no notice.
  const char* notice;
  // Without a value the key must still be absent after the start. The test reads it with a default
  // of -1, so -1 cannot serve as a stored zone in a row; the row below zero uses -3.
  std::optional<int> stored_after;
  // Counts loads of the scene, so a start that reloads once for the language gives 2.
  int map_loaded_events;
};

// Five of the six missions in zone 0, which is just enough to open zone 1; the row with four wins
// stays on zone 0.
const std::vector<std::string_view> kZoneZeroFive = {"0_0", "0_1", "0_2", "0_3", "0_4"};
// All 27 missions of zones 0 to 3: six, then three times seven. It must stay above the list built
// from its iterators, because objects at namespace scope in one file are initialized in the order
// they are defined.
const std::vector<std::string_view> kZonesZeroToThree = {
    "0_0", "0_1", "0_2", "0_3", "0_4", "0_5", "1_0", "1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "2_0",
    "2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "3_0", "3_1", "3_2", "3_3", "3_4", "3_5", "3_6"};

// Zones 0 to 2 won, and all of zone 3 but its last mission.
const std::vector<std::string_view> kZonesZeroToThreeButOne(kZonesZeroToThree.begin(),
                                                            kZonesZeroToThree.end() - 1);

class MapStart : public MapFixture, public ::testing::WithParamInterface<StartCase> {
 protected:
  // The shipped texts with a "DE" table beside them, as a device set to German would have.
  void AddGermanAndSwitchToIt() {
    // The last two parse arguments make bad JSON throw and let the file contain comments.
    std::ifstream file(world().content().root() / engine::Localization::content_path);
    nlohmann::json texts = nlohmann::json::parse(file, nullptr, true, true);
    // An empty table is enough for the language to be accepted; the shipped texts stay beside it,
    // so the map can still switch to EN.
    texts["DE"] = nlohmann::json::object();
    engine::Localization& localization = world().services().localization();
    ASSERT_TRUE(localization.load_from_json(texts));
    ASSERT_TRUE(localization.set_language("DE"));
  }
};

TEST_P(MapStart, ShowsTheStoredZoneAndAnnouncesAnOpenedOneOnce) {
  const StartCase& c = GetParam();
  // Complete takes an initializer list, which cannot be made from a vector, so the ids go in one
  // at a time. All stored state must be in place before LoadMap, since the map's start reads it.
  for (std::string_view id : c.completed)
    Complete({id});
  if (c.stored_zone) store().set_int(kLastPlayedZone, *c.stored_zone);
  for (int zone : c.notified)
    MissionDatabase::MarkZoneUnlockNotified(zone);
  if (std::string_view(c.language) != "EN") AddGermanAndSwitchToIt();

  LoadMap();
  // LoadMap has already run three frames; three more give a reload for the language time to load
  // the scene and start it again.
  world().run_frames(3);

  EXPECT_EQ(Map().CurrentZone(), c.zone);
  ASSERT_NE(Map().ZoneView(), nullptr);
  EXPECT_EQ(Map().ZoneView()->name(), "MapZone" + std::to_string(c.zone));
  EXPECT_EQ(Text("ZoneName"), c.zone_name);
  EXPECT_EQ(Text("CollectedStars"), c.stars);
  EXPECT_EQ(Shown("Window"), *c.notice != '\0');
  EXPECT_EQ(Text("NotificationText"), *c.notice != '\0' ? c.notice : "<none>");
  EXPECT_EQ(world().services().localization().language(), "EN");
  const int stored = store().get_int(kLastPlayedZone, -1);
  EXPECT_EQ(stored, c.stored_after.value_or(-1));
  // Sent once even in the German row, where the map starts twice.
  EXPECT_EQ(EventsNamed("First Launch!"), 1);
  EXPECT_EQ(EventsNamed("Loaded Map Screen"), c.map_loaded_events);
  EXPECT_FALSE(GameModel::FirstLaunch());
  if (*c.notice != '\0') {
    EXPECT_TRUE(MissionDatabase::WasZoneUnlockNotified(c.zone));
    // The German row starts the map twice but must play the sound once and still show the notice
    // after the reload.
    EXPECT_EQ(world().system<engine::Audio>()->play_count("ZoneUnlocked"), 1);
  }
}

// The rows sit on the edges: four wins against five, a zone already announced, and the last zone.
// Stored zones 5, 7 and -3 lie outside 0 to 4, so the map shows zone 0 and leaves the stored
// number as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapStart,
    ::testing::Values(
        StartCase{"FreshInstall", {}, std::nullopt, {}, "EN", 0, "Sticktown", "0/6", "", std::nullopt, 1},
        StartCase{"FiveOfZoneZeroDone",
                  kZoneZeroFive,
                  0,
                  {},
                  "EN",
                  1,
                  "Z City",
                  "0/7",
                  "You have unlocked Z City !",
                  1,
                  1},
        StartCase{
            "FourOfZoneZeroDone", {"0_0", "0_1", "0_2", "0_3"}, 0, {}, "EN", 0, "Sticktown", "4/6", "", 0, 1},
        StartCase{"ZoneOneAlreadyAnnounced", kZoneZeroFive, 0, {1}, "EN", 0, "Sticktown", "5/6", "", 0, 1},
        StartCase{"LastZoneFour", kZonesZeroToThree, 4, {}, "EN", 4, "Kill Kill! Kill!!", "0/7", "", 4, 1},
        StartCase{"SixOfZoneThreeDoneAnnounceTheLastZone",
                  kZonesZeroToThreeButOne,
                  3,
                  {},
                  "EN",
                  4,
                  "Kill Kill! Kill!!",
                  "0/7",
                  "You have unlocked Kill Kill! Kill!! !",
                  4,
                  1},
        StartCase{"StoredZoneFive", {}, 5, {}, "EN", 0, "Sticktown", "0/6", "", 5, 1},
        StartCase{"StoredZoneSeven", {}, 7, {}, "EN", 0, "Sticktown", "0/6", "", 7, 1},
        StartCase{"StoredZoneBelowZero", {}, -3, {}, "EN", 0, "Sticktown", "0/6", "", -3, 1},
        StartCase{"GermanDeviceReloadsOnceAndKeepsTheNotice",
                  kZoneZeroFive,
                  0,
                  {},
                  "DE",
                  1,
                  "Z City",
                  "0/7",
                  "You have unlocked Z City !",
                  1,
                  2}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(MapFixture, TheNoticeClosesAndTheNextVisitStaysOnTheNewZoneWithoutOne) {
  Complete({"0_0", "0_1", "0_2", "0_3", "0_4"});
  LoadMap();
  ASSERT_TRUE(Shown("Window"));
  EXPECT_TRUE(engine::ui::press(world(), "NotificationOk"));
  EXPECT_FALSE(Shown("Window"));

  LoadMap();
  // The first visit stored zone 1 along with its notice, so this one opens there directly.
  EXPECT_EQ(Map().CurrentZone(), 1);
  EXPECT_FALSE(Shown("Window"));
  EXPECT_EQ(world().system<engine::Audio>()->play_count("ZoneUnlocked"), 1);
}

TEST_F(MapFixture, ALanguageReloadIsAskedForAtMostOncePerProcess) {
  engine::Localization& localization = world().services().localization();
  // A device language the texts lack cannot be switched away from to "EN" by any reload.
  localization.load_from_json(nlohmann::json{{"DE", nlohmann::json::object()}});
  ASSERT_TRUE(localization.set_language("DE"));
  LoadMap();
  world().run_frames(10);
  // The first load and one reload. The language is still not EN after that, so without a limit the
  // ten extra frames would have added more loads.
  EXPECT_EQ(EventsNamed("Loaded Map Screen"), 2);
  EXPECT_EQ(Map().CurrentZone(), 0);
}

TEST_F(MapFixture, FreshInstallShowsOnlyTheFirstMissionWithItsIconAndTheArrow) {
  LoadMap();
  EXPECT_EQ(ShownMissionButtons(0), "0_0");
  const engine::SceneObject* button = world().find_object("Mission0_0");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->find_child("Face")->get_component<engine::UiImage>()->sprite(),
            "ObjectiveIcons/KillEnemyStickmenMelee");
  EXPECT_FALSE(button->find_child("Checkmark")->active_self());
  EXPECT_TRUE(Shown("TutorialArrow"));
  EXPECT_FALSE(Shown("ZoneLocked"));
  EXPECT_FALSE(Shown("Fade"));
}

TEST_F(MapFixture, WinsOpenMissionsCheckmarksAndOwnIcons) {
  Complete({"0_0"});
  LoadMap();
  // One win opens the next two missions; the three wins below open 0_3 and 0_4 and leave 0_5
  // hidden.
  EXPECT_EQ(ShownMissionButtons(0), "0_0 0_1 0_2");
  EXPECT_TRUE(world().find_object("Mission0_0")->find_child("Checkmark")->active_self());
  EXPECT_FALSE(world().find_object("Mission0_1")->find_child("Checkmark")->active_self());
  EXPECT_EQ(Text("CollectedStars"), "1/6");

  // These add to the win of 0_0 stored above, and the scene is loaded again because the buttons
  // are set up at its start.
  Complete({"0_1", "0_2"});
  LoadMap();
  EXPECT_EQ(ShownMissionButtons(0), "0_0 0_1 0_2 0_3 0_4");
  EXPECT_EQ(world().find_object("Mission0_3")->find_child("Face")->get_component<engine::UiImage>()->sprite(),
            "ObjectiveIcons/KillEnemyStickmenMelee1");
}

struct LockCase {
  const char* name;
  std::vector<std::string_view> completed;
  int zone;
  const char* text;
};

class MapLockText : public MapFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MapLockText, ALockedZoneShowsWhatOpensItAndNoMissionButtons) {
  const LockCase& c = GetParam();
  for (std::string_view id : c.completed)
    Complete({id});
  LoadMap();
  // Starts from zone 0, so zone 2 takes two presses. Half a second is 30 frames, longer than the
  // fade, which has gone by frame 25, so each press meets a finished change.
  for (int i = 0; i < c.zone; ++i) {
    EXPECT_TRUE(engine::ui::press(world(), "NextZone"));
    RunSeconds(0.5f);
  }
  EXPECT_EQ(Map().CurrentZone(), c.zone);
  EXPECT_TRUE(Shown("ZoneLocked"));
  EXPECT_EQ(Text("ZoneLockedText"), c.text);
  EXPECT_EQ(ShownMissionButtons(c.zone), "");
  EXPECT_EQ(Text("CollectedStars"), "0/7");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLockText,
    ::testing::Values(
        LockCase{"ZoneOneWithThreeOfZoneZero", {"0_0", "0_1", "0_2"}, 1, "Get more stars in Sticktown first"},
        LockCase{"ZoneTwoWhileZoneOneIsLocked", {"0_0"}, 2, "Collect more stars in Z City first"}),
    [](const ::testing::TestParamInfo<LockCase>& param) { return std::string(param.param.name); });

TEST_F(MapFixture, ArrowsWrapAndBuildTheNewZoneUnderTheFade) {
  LoadMap();
  // Keeps a pointer to the fade object, because a lookup by name does not find it once it is
  // inactive.
  engine::SceneObject* fade = Map()._fadeToBlack.get() ? &Map()._fadeToBlack.get()->object() : nullptr;
  ASSERT_NE(fade, nullptr);

  // Stepping back from zone 0 wraps to 4. The current zone changes with the press itself, while
  // the old view stays until the screen is dark.
  EXPECT_TRUE(engine::ui::press(world(), "PreviousZone"));
  EXPECT_EQ(Map().CurrentZone(), 4);
  EXPECT_TRUE(fade->active_self());
  EXPECT_EQ(Map()._fadeToBlack.get()->current_state(), "FadeInBlack");
  // Frame counts bracket the moments instead of hitting them: the view changes between frames 5
  // and 7, around 0.1 s, and the fade goes between frames 23 and 25, around 0.4 s.
  world().run_frames(5);  // 0.083 s
  EXPECT_EQ(Map().ZoneView()->name(), "MapZone0");
  world().run_frames(2);  // 0.117 s
  EXPECT_EQ(Map().ZoneView()->name(), "MapZone4");
  EXPECT_EQ(Text("ZoneName"), "Kill Kill! Kill!!");
  world().run_frames(16);  // 0.383 s
  EXPECT_TRUE(fade->active_self());
  world().run_frames(2);  // 0.417 s
  EXPECT_FALSE(fade->active_self());

  EXPECT_TRUE(engine::ui::press(world(), "NextZone"));
  RunSeconds(0.5f);
  EXPECT_EQ(Map().ZoneView()->name(), "MapZone0");
  EXPECT_EQ(ShownMissionButtons(0), "0_0");
  // Browsing leaves the stored zone alone.
  EXPECT_EQ(store().get_int(kLastPlayedZone, -1), -1);
}

TEST_F(MapFixture, BrowsingAwayClosesTheStartPanelAndAStartWithoutAMissionIsIgnored) {
  LoadMap();
  ASSERT_TRUE(engine::ui::press(world(), "Mission0_0"));
  EXPECT_TRUE(Shown("StartMission"));
  EXPECT_EQ(Text("MissionObjectiveText"),
            MissionDatabase::ObjectiveText(MissionDatabase::GetMission(0, 0)->Objective));
  EXPECT_EQ(world().find_object("SelectCircle")->transform().position(),
            world().find_object("Mission0_0")->transform().position());

  ASSERT_TRUE(engine::ui::press(world(), "NextZone"));
  RunSeconds(0.5f);
  EXPECT_FALSE(Shown("StartMission"));
  EXPECT_EQ(Map().SelectedMission(), nullptr);
  // With no mission selected the circle is parked far off the map instead of being hidden.
  EXPECT_EQ(world().find_object("SelectCircle")->transform().position(), (engine::Vec3{1000, 1000, 1000}));

  Map().OnButtonStartMission();
  // Longer than the roughly 3 s a real start takes to load Survival, so still being on the map
  // shows that nothing was scheduled.
  RunSeconds(3.5f);
  EXPECT_EQ(world().active_scene_name(), "Map");
  EXPECT_EQ(GameModel::CurrentMission, nullptr);
  EXPECT_EQ(world().find_first<FullScreenObjectiveUI>(), nullptr);
  EXPECT_EQ(store().get_int(kLastPlayedZone, -1), -1);
}

TEST_F(MapFixture, ALockedMissionShowsNeedMoreStarsKeepsTheBannerAndCannotBeStarted) {
  LoadMap();
  // Calls the handler directly, since the button of mission 0_3 is not shown on a fresh install
  // and cannot be pressed.
  Map().OnPressLocationButtonNewUI(0, 3, "");
  EXPECT_TRUE(Shown("NeedMoreStars"));
  EXPECT_FALSE(Shown("StartMission"));
  EXPECT_TRUE(Shown("PolicyBanner"));
  ASSERT_TRUE(engine::ui::press(world(), "NeedMoreStarsClose"));
  EXPECT_FALSE(Shown("NeedMoreStars"));

  ASSERT_TRUE(engine::ui::press(world(), "Mission0_0"));
  EXPECT_TRUE(Shown("StartMission"));
  EXPECT_FALSE(Shown("PolicyBanner"));
  // A locked press after an open one: the start panel goes, and a start does nothing.
  Map().OnPressLocationButtonNewUI(0, 3, "");
  EXPECT_FALSE(Shown("StartMission"));
  // The locked press has replaced the earlier choice of 0_0, so no mission is handed over.
  Map().OnButtonStartMission();
  EXPECT_EQ(GameModel::CurrentMission, nullptr);
}

TEST_F(MapFixture, StartHandsTheMissionOverShowsTheCardAndLoadsSurvival) {
  Complete({"0_0", "0_1", "0_2", "0_3", "0_4"});
  // Marks zone 1 as announced, so the start stays on the stored zone 0 and opens no notice; the
  // press on the next arrow then leads to zone 1.
  MissionDatabase::MarkZoneUnlockNotified(1);
  store().set_int(kLastPlayedZone, 0);
  LoadMap();
  ASSERT_TRUE(engine::ui::press(world(), "NextZone"));
  RunSeconds(0.5f);
  ASSERT_TRUE(engine::ui::press(world(), "Mission1_0"));
  ASSERT_TRUE(engine::ui::press(world(), "StartMission"));

  // The mission, its icon and the zone to return to are stored during the press, well before the
  // card appears or the scene changes.
  EXPECT_EQ(GameModel::CurrentMission, MissionDatabase::GetMission(1, 0));
  EXPECT_EQ(store().get_int(kLastPlayedZone, -1), 1);
  EXPECT_EQ(GameModel::SelectedMissionIcon, "ObjectiveIcons/KillEnemyStickmenZombie");
  EXPECT_TRUE(Shown("Fade"));
  EXPECT_EQ(Map()._fadeToBlack.get()->current_state(), "FadeBlack");
  // Later presses change nothing.
  EXPECT_TRUE(engine::ui::press(world(), "StartMission"));
  // The controls still take the press and report true; it is the map that ignores it once a start
  // is under way.
  EXPECT_TRUE(engine::ui::press(world(), "PreviousZone"));
  EXPECT_TRUE(engine::ui::press(world(), "Mission1_1"));
  EXPECT_EQ(Map().CurrentZone(), 1);
  EXPECT_EQ(GameModel::CurrentMission, MissionDatabase::GetMission(1, 0));
  EXPECT_EQ(GameModel::SelectedMissionIcon, "ObjectiveIcons/KillEnemyStickmenZombie");

  // The frames add up from the start press: 47 and 49 bracket the card at about 0.8 s, and 179 and
  // 181 bracket the scene load at about 3 s.
  world().run_frames(47);  // 0.783 s
  EXPECT_EQ(world().find_first<FullScreenObjectiveUI>(), nullptr);
  world().run_frames(2);  // 0.817 s
  // Exactly one card, although the start button was pressed twice.
  EXPECT_EQ(world().find_all<FullScreenObjectiveUI>().size(), 1u);
  EXPECT_EQ(Text("ObjectiveText"),
            MissionDatabase::ObjectiveText(MissionDatabase::GetMission(1, 0)->Objective));
  world().run_frames(130);  // 2.983 s
  EXPECT_EQ(world().active_scene_name(), "Map");
  world().run_frames(2);  // 3.017 s
  EXPECT_EQ(world().active_scene_name(), "Survival");
}

TEST_F(MapFixture, TheFirstMissionPressDismissesTheArrowForGood) {
  LoadMap();
  ASSERT_TRUE(Shown("TutorialArrow"));
  ASSERT_TRUE(engine::ui::press(world(), "Mission0_0"));
  world().run_frames(1);
  EXPECT_FALSE(Shown("TutorialArrow"));
  EXPECT_TRUE(GameModel::FirstMissionPressed());

  // A new load builds the arrow's scene afresh, so its absence now comes from the remembered first
  // press.
  LoadMap();
  EXPECT_FALSE(Shown("TutorialArrow"));
}

// A control is a key ("Escape", the device's back key) or a button ("Cancel").
class MapBackControl : public MapFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(MapBackControl, QuitsAtOnce) {
  engine::ScriptedInput input;
  world().set_input_source(&input);
  LoadMap();
  // Scripted for the next frame, so the check before run_frames must still find no quit and the
  // one after it must find it.
  const auto frame = world().input().frame_index() + 1;
  if (GetParam()) {
    input.press_key("Escape", frame);
  } else {
    input.press_button("Cancel", frame);
  }
  EXPECT_FALSE(world().services().application().quit_requested());
  world().run_frames(1);
  EXPECT_TRUE(world().services().application().quit_requested());
  // The scripted input is local to this test while the world outlives it, so the world must let go
  // of the pointer first.
  world().set_input_source(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Controls, MapBackControl, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return std::string(param.param ? "EscapeKey" : "CancelButton");
                         });

TEST_F(MapFixture, AConnectedControllerSelectsTheFirstMissionButton) {
  engine::ScriptedInput input;
  // The controller is connected before the map loads, so the start already finds it and selects a
  // button.
  input.set_controllers({"Pad"});
  world().set_input_source(&input);
  LoadMap();
  const engine::SceneObject* button = world().find_object("Mission0_0");
  ASSERT_NE(button, nullptr);
  const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_EQ(button->find_child("Highlight")->get_component<engine::UiImage>()->color(), green);
  EXPECT_TRUE(engine::ui::select(world(), "NextZone"));
  // Selecting another control takes the green away and leaves the default colour.
  EXPECT_EQ(button->find_child("Highlight")->get_component<engine::UiImage>()->color(), (engine::Color{}));
  world().set_input_source(nullptr);
}

}  // namespace
}  // namespace fivezones::testing
