// The shipped "Menu": every button the bot presses is there once by its name, and the levels list
// binds each level's button, its lock and the controller's order to the same level number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/level_button.h"
#include "frontend/main_menu_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Loads the menu with the level progress at its maximum and inspects the scene's objects without
// pressing anything. The names are checked for being unique, since a press by name needs one clear
// target. The level buttons are then followed from the controller's list to their components and
// click calls, which must agree on one level number.
class MenuScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Stored before the scene loads, so the menu starts with the highest level already unlocked.
    store().set_int("LEVEL_UNLOCKED", GameModel::LevelIndexMax);
    world().load_scene("Menu");
    world().run_frames(2);
    // A fatal failure in SetUp keeps the test body from running, so the tests can take a loaded
    // menu for granted.
    ASSERT_EQ(world().active_scene_name(), "Menu");
    ASSERT_EQ(world().content_error_count(), 0);
  }
  // Objects of the scene with that name, shown or hidden.
  std::vector<engine::SceneObject*> AllNamed(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    // Walks the whole list instead of asking for one object by name, because a single lookup would
    // hide a duplicate.
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && object->name() == name) found.push_back(object.get());
    }
    return found;
  }
};

TEST_F(MenuScene, EveryButtonTheBotPressesIsThereOnceByName) {
  std::vector<std::string> names = {"LevelsButton", "SurvivalButton", "VersionButton", "LevelsBackButton"};
  for (int level = 1; level <= GameModel::LevelIndexMax; ++level)
    names.push_back("Level" + std::to_string(level));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<engine::SceneObject*> found = AllNamed(name);
    // None means the button is missing, two or more that the name is ambiguous. It also guards the
    // access to the first entry below.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0]->get_component<engine::UiButton>(), nullptr);
  }
}

TEST_F(MenuScene, EachLevelButtonStandsForItsLevelInTheControllersOrder) {
  const MainMenuController* menu = world().find_first<MainMenuController>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->_buttons.size(), static_cast<std::size_t>(GameModel::LevelIndexMax));
  for (int level = 1; level <= GameModel::LevelIndexMax; ++level) {
    SCOPED_TRACE(level);
    // Levels count from 1 and the list from 0, so level 1 is entry 0.
    const engine::SceneObject* button = menu->_buttons[static_cast<std::size_t>(level - 1)].get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "Level" + std::to_string(level));
    ASSERT_NE(button->get_component<LevelButton>(), nullptr);
    EXPECT_EQ(button->get_component<LevelButton>()->_levelIndex, level);
    engine::UiButton* press = button->get_component<engine::UiButton>();
    ASSERT_NE(press, nullptr);
    const std::vector<engine::UiCall>& calls = press->on_click_calls().calls();
    // Only the first call is held to the level; a button may have further calls after it.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].method, "OnButtonLoadLevel");
    // The call carries its argument as text, so level 1 is passed as "1".
    EXPECT_EQ(calls[0].argument, std::to_string(level));
    EXPECT_EQ(calls[0].target.get(), &menu->object());
  }
}

}  // namespace
}  // namespace fivezones::testing
