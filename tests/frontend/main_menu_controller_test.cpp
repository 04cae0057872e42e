#include "frontend/main_menu_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/level_button.h"
#include "gameplay/objects/object_group_controller.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "platform/anim/animator.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/build_settings.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// One frame of the auto-scroll: 25 units per second at 60 frames per second.
constexpr float kStep = 25.0f / 60.0f;

// The shipped "Menu" scene, opened as a player opens it.
class MainMenuTest : public testing::GameFixture {
 protected:
  // Loads "Menu" and runs its first frame (starts, the first scroll step).
  MainMenuController& OpenMenu() {
    world().load_scene("Menu");
    world().tick();  // the load, at the end of the frame
    world().tick();
    EXPECT_EQ(world().active_scene_name(), "Menu");
    EXPECT_EQ(world().content_error_count(), 0);
    MainMenuController* menu = world().find_first<MainMenuController>();
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  engine::SceneObject& Named(const std::string& name) {
    engine::SceneObject* object = world().find_object(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::SceneObject* LevelButtonObject(int level) {
    return world().find_object("Level" + std::to_string(level));
  }
  // The levels list's content, which the auto-scroll lifts; the list itself opens hidden.
  float ContentHeight(const MainMenuController& menu) {
    return menu._scrollRect.get()->content()->transform().position().y;
  }
  // The weapon models the menu stickman shows, "" for none.
  std::string ShownWeapon() {
    std::string shown;
    for (engine::SceneObject* weapon : Named("MenuStickman").find_child("Weapons")->children()) {
      if (weapon->find_child("Model")->active_self()) shown += weapon->name();
    }
    return shown;
  }
  // The arm poses the menu stickman shows.
  std::string ShownArms() {
    std::string shown;
    for (engine::SceneObject* pose : Named("MenuStickman").find_child("Arms")->children()) {
      if (pose->find_child("Pose")->active_self()) shown += pose->name();
    }
    return shown;
  }
};

TEST_F(MainMenuTest, TheLevelsListGreysTheLockedLevelsMarksTheNewestAndScrollsTowardsIt) {
  const struct {
    int stored;  // "LEVEL_UNLOCKED"; -1 leaves it absent
    int green;   // the level marked newest, 0 for none
    int open;    // levels 1..open keep their button
    int target;  // the scroll's target index
    int steps;   // frames the content rises before the scroll stops
  } cases[] = {
      {-1, 1, 1, 0, 1},  // a fresh install: level 1 is above the middle, one step and done
      {1, 1, 1, 0, 1},
      {4, 4, 4, 3, 13},       // level 4 starts 5 units under the middle: 13 steps of 25/60 lift it past
      {15, 15, 15, 14, 239},  // out of reach: the scroll stops after 4 s
      {16, 0, 15, 14, 239},   // past the last level: every level open, the target the last button
      {0, 0, 0, 0, 1},        // a broken store: every level locked, the target the first button
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) store().set_int("LEVEL_UNLOCKED", c.stored);
    MainMenuController& menu = OpenMenu();
    EXPECT_EQ(menu.ScrollTargetIndex(), c.target);
    world().run_frames(300);
    EXPECT_TRUE(menu.AutoScrollDone() || c.steps == 239);
    EXPECT_NEAR(ContentHeight(menu), static_cast<float>(c.steps) * kStep, 1e-3f);

    ASSERT_TRUE(engine::ui::press(world(), "LevelsButton"));
    for (int level = 1; level <= GameModel::LevelIndexMax; ++level) {
      SCOPED_TRACE(level);
      engine::SceneObject* button = LevelButtonObject(level);
      ASSERT_NE(button, nullptr);
      const engine::Color color = button->get_component<engine::UiImage>()->color();
      if (level > c.open) {
        EXPECT_EQ(button->get_component<engine::UiButton>(), nullptr);
        EXPECT_EQ(color, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
        EXPECT_FALSE(engine::ui::press(world(), button->name())) << "a locked level does nothing";
      } else if (level == c.green) {
        EXPECT_EQ(color, (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
      } else {
        EXPECT_EQ(color, engine::Color{}) << "the scene's own colour";
        EXPECT_NE(button->get_component<engine::UiButton>(), nullptr);
      }
    }
  }
}

TEST_F(MainMenuTest, PanelsSwitchOneAtATimeAndTheMainPanelReplaysItsState) {
  MainMenuController& menu = OpenMenu();
  const auto shown = [&] {
    std::string on;
    for (const char* panel : {"MainMenuUI", "LevelsUI", "LoadingUI"}) {
      if (world().find_object(panel)) on += panel;
    }
    return on;
  };
  EXPECT_EQ(shown(), "MainMenuUI");
  MainMenuController::LoadLevelMenuOnStart = true;
  ASSERT_TRUE(engine::ui::press(world(), "LevelsButton"));
  EXPECT_EQ(shown(), "LevelsUI");
  EXPECT_FALSE(MainMenuController::LoadLevelMenuOnStart);

  world().run_frames(20);
  ASSERT_TRUE(engine::ui::press(world(), "LevelsBackButton"));
  EXPECT_EQ(shown(), "MainMenuUI");
  const engine::Animator* animator = menu._mainMenuAnimator.get();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->current_state(0), MainMenuController::kPanelMainState);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.0f);

  menu.SetLoadingUI();
  EXPECT_EQ(shown(), "LoadingUI");
}

TEST_F(MainMenuTest, AListWithoutButtonsOrContentDoesNotScroll) {
  // A menu of its own, beside nothing else: the panels and the stickman are there, the list is not.
  const struct {
    const char* name;
    const char* list;     // the scroll view's fields
    const char* buttons;  // the controller's "_buttons"
    const char* warning;
  } cases[] = {
      {"no buttons", R"("content": "./Content")", "[]", "no level buttons; the levels list does not scroll"},
      {"no content", R"("viewport_size": [600, 700])", R"(["Menu/List/Content/Level1"])",
       "the levels list names no content"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string scene = std::string(R"({"objects": [{"name": "Menu", "components": [
      {"type": "MainMenuController", "_mainMenuUI": "Menu/Main", "_levelsUI": "Menu/List",
       "_loadingUI": "Menu/Loading", "_mainMenuAnimator": "Menu/Main", "_scrollRect": "Menu/List",
       "_weaponsView": "Menu/Stickman", "_middleScreenPos": "Menu/Middle", "_textVersion": "Menu/Main",
       "_buttons": )") + c.buttons +
                              R"(}],
      "children": [
        {"name": "Main", "components": [{"type": "Animator"}, {"type": "Label"}]},
        {"name": "List", "components": [{"type": "ScrollView", )" +
                              c.list + R"(}], "children": [
          {"name": "Content", "children": [{"name": "Level1", "position": [0, -10, 0]}]}]},
        {"name": "Loading"}, {"name": "Middle"},
        {"name": "Stickman", "components": [{"type": "StickmanWeaponsView"}]}]}]})";
    engine::LogCapture log;
    std::vector<engine::SceneObject*> roots;
    ASSERT_TRUE(world().load_objects(scene, "menu.json", &roots));
    world().run_frames(30);
    const MainMenuController* menu = roots[0]->get_component<MainMenuController>();
    EXPECT_TRUE(menu->AutoScrollDone());
    EXPECT_EQ(roots[0]->find_child("List/Content")->transform().position().y, 0.0f);
    EXPECT_TRUE(log.contains(c.warning)) << log.text();
    world().destroy(roots[0]);
    world().tick();
  }
}

TEST_F(MainMenuTest, ALevelCallWithoutANumberIsReportedAndLoadsNothing) {
  MainMenuController& menu = OpenMenu();
  engine::LogCapture log;
  EXPECT_TRUE(menu.on_ui_message("OnButtonLoadLevel", "seven"));
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Menu");
  EXPECT_EQ(GameModel::LevelIndex, 0);
  EXPECT_TRUE(log.contains("OnButtonLoadLevel needs a level number, got 'seven'")) << log.text();
}

TEST_F(MainMenuTest, TheVersionButtonShowsTheVersionText) {
  OpenMenu();
  ASSERT_TRUE(engine::ui::press(world(), "VersionButton"));
  EXPECT_EQ(Named("TextVersion").get_component<engine::UiLabel>()->text(), "v1.01 GooglePlay");
}

TEST_F(MainMenuTest, ALevelButtonStoresTheLevelAndLoadsTheLevelsScene) {
  store().set_int("LEVEL_UNLOCKED", 7);
  OpenMenu();
  GameModel::ClearEnemies();
  GameModel::Enemies->emplace_back();
  ASSERT_TRUE(engine::ui::press(world(), "LevelsButton"));
  ASSERT_TRUE(engine::ui::press(world(), "Level7"));
  EXPECT_NE(world().find_object("LoadingUI"), nullptr);
  EXPECT_EQ(GameModel::LevelIndex, 7);
  EXPECT_TRUE(GameModel::Enemies && GameModel::Enemies->empty());
  EXPECT_EQ(EventsNamed("v1.01 MAIN MENU OnButtonLoadLevel 7"), 1);
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
}

TEST_F(MainMenuTest, TheSurvivalButtonOpensTheMissionsScene) {
  OpenMenu();
  ASSERT_TRUE(engine::ui::press(world(), "SurvivalButton"));
  EXPECT_NE(world().find_object("LoadingUI"), nullptr);
  EXPECT_EQ(EventsNamed("v1.01 MAIN MENU OnButtonSurvival"), 1);
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Survival");
}

TEST_F(MainMenuTest, TheFirstVisitStartsAnalyticsWithTheMenuKeyAndSendsLaunchAppOnce) {
  const std::string key = world().build_settings().get_string(MainMenuController::kGooglePlayKeySetting);
  ASSERT_EQ(key.size(), 20u);
  ASSERT_NE(key, world().build_settings().get_string(AnalyticsStartup::kGooglePlayKeySetting));
  OpenMenu();
  EXPECT_EQ(analytics().call_log().count("start"), 1);
  EXPECT_THAT(analytics().call_log().last_args("start"), ::testing::ElementsAre(key, "false"));
  EXPECT_EQ(EventsNamed("LaunchApp"), 1);
  EXPECT_TRUE(GameModel::LaunchLogged);
  EXPECT_FALSE(AnalyticsStartup::Started()) << "the menu's start is its own";

  // A mission and back: the missions controller starts the service its own way, and neither it
  // nor the menu sends a second launch.
  ASSERT_TRUE(engine::ui::press(world(), "SurvivalButton"));
  world().run_frames(3);
  ASSERT_EQ(world().active_scene_name(), "Survival");
  const int starts = analytics().call_log().count("start");
  OpenMenu();
  EXPECT_EQ(analytics().call_log().count("start"), starts);
  EXPECT_EQ(EventsNamed("LaunchApp"), 1);
  EXPECT_EQ(EventsNamed(GameModel::EventName("LaunchApp")), 0);
}

TEST_F(MainMenuTest, AfterAMissionStartedTheProcessTheMenuSendsNoLaunchOfItsOwn) {
  world().load_scene("Survival");
  world().run_frames(3);
  ASSERT_EQ(world().active_scene_name(), "Survival");
  ASSERT_TRUE(GameModel::LaunchLogged);
  ASSERT_EQ(EventsNamed(GameModel::EventName("LaunchApp")), 1);
  const int starts = analytics().call_log().count("start");
  OpenMenu();
  EXPECT_EQ(analytics().call_log().count("start"), starts);
  EXPECT_EQ(EventsNamed("LaunchApp"), 0);
}

TEST_F(MainMenuTest, TheMapsStartThenTheMenusIsASecondStartTheServiceGoesOnWith) {
  AnalyticsStartup::Init();
  engine::LogCapture log;
  OpenMenu();
  EXPECT_EQ(analytics().call_log().count("start"), 2);
  EXPECT_TRUE(analytics().started());
  EXPECT_EQ(EventsNamed("LaunchApp"), 1);
  for (const engine::LogCapture::Line& line : log.lines()) {
    EXPECT_LT(line.lvl, engine::log::Level::warn) << line.text;
  }
}

TEST_F(MainMenuTest, TheStickmanHoldsAWeaponFromTheWorldsRandomSourceNeverNoneOrTheSniper) {
  // Each weapon the stickman may hold, with its arm pose.
  const std::map<std::string, std::string> allowed = {
      {"Pistol1", "ArmsPistol"}, {"Pistol2", "ArmsPistol"},  {"MachineGun", "ArmsMachineGun"},
      {"Shotgun", "ArmsRifle"},  {"Ak47", "ArmsMachineGun"}, {"Uzi", "ArmsMachineGun"},
      {"M16", "ArmsMachineGun"}};
  std::map<std::string, int> seen;
  for (int visit = 0; visit < 60; ++visit) {
    OpenMenu();
    EXPECT_EQ(ShownWeapon(), "") << "the groups' defaults hold until the delayed call";
    EXPECT_EQ(ShownArms(), "ArmsNoWeapon");
    world().run_frames(1);
    const std::string weapon = ShownWeapon();
    ASSERT_TRUE(allowed.contains(weapon)) << weapon;
    EXPECT_EQ(ShownArms(), allowed.at(weapon));
    ++seen[weapon];
  }
  EXPECT_EQ(seen.size(), allowed.size()) << "every visit draws anew";
  EXPECT_GT(seen["MachineGun"], seen["Uzi"]) << "None and Sniper come up as the machine gun";

  // The draw itself: None and Sniper never come out, MachineGun takes their share (3 in 9).
  engine::Random random(7);
  std::map<WeaponType, int> drawn;
  for (int i = 0; i < 9000; ++i)
    ++drawn[MainMenuController::DrawWeapon(random)];
  EXPECT_EQ(drawn.count(WeaponType::None), 0u);
  EXPECT_EQ(drawn.count(WeaponType::Sniper), 0u);
  EXPECT_NEAR(drawn[WeaponType::MachineGun], 3000, 200);
  EXPECT_NEAR(drawn[WeaponType::Uzi], 1000, 120);
}

TEST_F(MainMenuTest, TheSameSeedArmsTheStickmanAlike) {
  std::vector<std::string> runs;
  for (int run = 0; run < 2; ++run) {
    // A fresh process each run: other users of the random source (the ad account draw) draw alike.
    TearDown();
    SetUp();
    world().set_random(std::make_unique<engine::Random>(42));
    std::string weapons;
    for (int visit = 0; visit < 5; ++visit) {
      OpenMenu();
      world().run_frames(1);
      weapons += ShownWeapon() + " ";
    }
    runs.push_back(weapons);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(MainMenuTest, AMenuOpenedFromAStoppedLevelRunsTimeAgain) {
  world().time().set_time_scale(0.0f);  // a won level stops time before its menu button
  OpenMenu();
  EXPECT_FLOAT_EQ(world().time().time_scale(), 1.0f);
  world().run_frames(2);
  EXPECT_NE(ShownWeapon(), "") << "the delayed weapon comes in scaled time";
}

TEST_F(MainMenuTest, EscapeQuitsAtOnce) {
  OpenMenu();
  engine::ScriptedInput input;
  world().set_input_source(&input);
  input.press_key("Escape", world().time().frame_count() + 1);
  world().tick();
  EXPECT_TRUE(world().services().application().quit_requested());
  world().set_input_source(nullptr);
}

}  // namespace
}  // namespace fivezones
