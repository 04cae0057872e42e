// Every play scene and the menu carry the sound board, so pickups and rescues are heard.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "services/sounds_controller.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// The tests listen by counting the audio sources at work under a named group of the "SoundBoard"
// object. Load has to come first, since Playing and BringToPlayer search whatever scene is
// current.
class SoundBoardScenes : public GameFixture {
 protected:
  void Load(const char* scene) {
    GameModel::ResetPlayState();
    world().load_scene(scene);
    world().run_frames(2);
    // A fatal assertion needs a void function and leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(world().active_scene_name(), scene);
  }
  // How many of the group's sources are playing now.
  int Playing(const char* group) {
    const engine::SceneObject* sources = world().find_object("SoundBoard")->find_child(group);
    int playing = 0;
    for (const auto& child : sources->children()) {
      const auto* source = child->get_component<engine::AudioSource>();
      // Only direct children of the group are counted, and one without an audio source is passed
      // over.
      if (source != nullptr && source->is_playing()) ++playing;
    }
    return playing;
  }
  // Moves `item` onto the player, whose body then enters its trigger.
  void BringToPlayer(engine::SceneObject& item) {
    auto* player = world().find_first<StickmanController>();
    ASSERT_NE(player, nullptr);
    item.transform().set_position(player->transform().position());
    // Moving the item collects nothing by itself; the frames give physics time to report the
    // overlap.
    world().run_frames(3);
  }
  engine::Audio& Mixer() { return *world().system<engine::Audio>(); }
};

TEST_F(SoundBoardScenes, EachSceneRegistersItsBoardWithEverySound) {
  for (const char* scene : {"Survival", "GameLevels", "Arena", "Menu"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    const SoundsController* board = GameModel::Sounds.get();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->object().name(), "SoundBoard");
    EXPECT_NE(board->_kittens.get(), nullptr);
    EXPECT_NE(board->_collectSound.get(), nullptr);
    ASSERT_NE(board->_buttonAudio.get(), nullptr);
    EXPECT_EQ(board->_buttonAudio.get()->clip().name, "ButtonClick");
  }
}

TEST_F(SoundBoardScenes, TakingAWeaponInTheArenaPlaysTheCollectSoundOnEveryIdleSource) {
  Load("Arena");
  auto* spot = world().find_object("WeaponSpotA");
  ASSERT_NE(spot, nullptr);
  ASSERT_EQ(spot->children().size(), 1u);  // the pickup the spot placed
  // Silence beforehand ties the two sources counted later to the pickup.
  ASSERT_EQ(Playing("Collect"), 0);
  BringToPlayer(*spot);
  EXPECT_NE(GameModel::CurrentWeapon, WeaponType::None);
  EXPECT_EQ(Playing("Collect"), 2);
  // Either clip may be drawn, so the plays are summed: 2 + 0 and 1 + 1 both pass, while a source
  // started twice would push the total past 2.
  EXPECT_EQ(Mixer().play_count("Collect1") + Mixer().play_count("Collect2"), 2);
  EXPECT_EQ(Playing("Kittens"), 0);
}

TEST_F(SoundBoardScenes, ARescuedKittenIsHeardInZoneZeroAndNotInZoneOne) {
  struct Case {
    int zone;
    int playing;
  };
  for (const Case c : {Case{0, 2}, Case{1, 0}}) {
    SCOPED_TRACE(c.zone);
    // Set ahead of Load so that the zone is already known when the scene starts; it has to survive
    // the reset there.
    GameModel::SetLastPlayedZone(c.zone);
    Load("Arena");
    engine::SceneObject* kitten = world().find_object("Kitten");
    ASSERT_NE(kitten, nullptr);
    BringToPlayer(*kitten);
    // One in both passes, because Load resets the tally. In zone 1 this shows that the kitten
    // really was rescued, so the expected 0 playing sources cannot come from a missed contact.
    EXPECT_EQ(GameModel::AnimalsSaved, 1);
    EXPECT_EQ(Playing("Kittens"), c.playing);
    EXPECT_EQ(Playing("Collect"), 0);
  }
}

}  // namespace
}  // namespace fivezones::testing
