// The game under random hands for a long time: random stick, fire and jumps, taps on whatever button
// is on screen and at random points, and now and then a jump to a random scene of the build. Every
// frame the play state must stay in range and the weak references sound; `make soak` runs it for a
// million frames under the sanitizers, the suite for fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/input/input_source.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "services/sounds_controller.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Frames per run of the test; `make soak` asks for more through FIVEZONES_SOAK_FRAMES.
std::int64_t Frames() {
  const char* text = std::getenv("FIVEZONES_SOAK_FRAMES");
  return text != nullptr && std::atoll(text) > 0 ? std::atoll(text) : 20000;
}

// The random hands' seed; FIVEZONES_SOAK_SEED plays another game.
std::uint32_t Seed() {
  const char* text = std::getenv("FIVEZONES_SOAK_SEED");
  return text != nullptr && *text != '\0' ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10))
                                          : 20270102u;
}

// A scene with a few hundred enemies, their bodies and effects stays far below this; growth without
// end (something made every frame and never released) goes past it within a long run.
constexpr std::size_t object_bound = 20000;

// Holds each random choice for a while, as a hand would, so the player does walk and turn.
class RandomHands : public engine::InputSource {
 public:
  explicit RandomHands(std::uint32_t seed) : random_(seed) {}

  void fill(engine::InputFrame& frame, std::int64_t /*frame_index*/) override {
    if (hold_-- <= 0) {
      hold_ = std::uniform_int_distribution<int>(1, 45)(random_);
      std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
      horizontal_ = axis(random_);
      vertical_ = axis(random_);
      fire_ = chance(0.5);
      jump_ = chance(0.1);
    }
    frame.axes["Horizontal"] = horizontal_;
    frame.axes["Vertical"] = vertical_;
    if (fire_) frame.buttons_held.insert("Fire1");
    if (jump_) frame.buttons_held.insert("Jump");
    if (chance(0.01)) frame.keys_held.insert("Escape");
  }

  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::mt19937& random() { return random_; }

 private:
  std::mt19937 random_;
  int hold_ = 0;
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
  bool fire_ = false;
  bool jump_ = false;
};

// Stored values that only ever grow.
const std::vector<std::string> growing_keys = {"APP_LAUNCH_COUNT", "STICKMEN_KILLED", "ZOMBIES_KILLED",
                                               "LEVEL_UNLOCKED"};

class Soak : public GameFixture {
 protected:
  // A tap on a random button on screen, or at a random point.
  void Tap(RandomHands& hands) {
    if (hands.chance(0.5)) {
      const auto buttons = world().find_all<engine::UiButton>();
      if (buttons.empty()) return;
      const auto pick = std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(hands.random());
      engine::ui::press(world(), buttons[pick]->object().name());
      return;
    }
    std::uniform_real_distribution<float> x(0.0f, 1920.0f);
    std::uniform_real_distribution<float> y(0.0f, 1080.0f);
    engine::ui::tap(world(), {x(hands.random()), y(hands.random())});
  }

  void LoadRandomScene(RandomHands& hands) {
    const auto& scenes = world().content().scene_names();
    world().load_scene(
        scenes[std::uniform_int_distribution<std::size_t>(0, scenes.size() - 1)(hands.random())]);
  }

  bool Stuck() { return !GameModel::Player.alive() && world().find_all<engine::UiButton>().empty(); }

  // Whether the ref reads a destroyed object: it must read empty from the moment of the destroy.
  template <typename T>
  static bool ReadsDestroyed(const engine::Ref<T>& ref) {
    const T* target = ref.get();
    return target != nullptr && (target->is_destroyed() || target->object().is_destroyed());
  }

  void Check(std::int64_t frame) {
    ASSERT_LE(GameModel::PlayerHealth(), 1.0f) << "frame " << frame << " in " << world().active_scene_name();
    ASSERT_LE(GameModel::PlayerEnergy(), 1.0f) << "frame " << frame << " in " << world().active_scene_name();
    for (const auto& key : growing_keys) {
      const int value = store().get_int(key, 0);
      ASSERT_GE(value, stored_[key]) << key << " went back at frame " << frame;
      stored_[key] = value;
    }
    ASSERT_FALSE(ReadsDestroyed(GameModel::Player)) << "frame " << frame;
    ASSERT_FALSE(ReadsDestroyed(GameModel::Sounds)) << "frame " << frame;
    if (GameModel::Enemies) {
      for (const auto& enemy : *GameModel::Enemies)
        ASSERT_FALSE(ReadsDestroyed(enemy)) << "frame " << frame;
    }
    // The game purges the list itself now and then; once purged, it holds only enemies alive.
    if (frame % 60 == 0 && GameModel::Enemies) {
      GameModel::PurgeDestroyedEnemies();
      for (const auto& enemy : *GameModel::Enemies)
        ASSERT_TRUE(enemy.alive()) << "a destroyed enemy outlived the purge at frame " << frame;
    }
    ASSERT_LT(world().objects().size(), object_bound)
        << "frame " << frame << " in " << world().active_scene_name();
  }

  std::map<std::string, int> stored_;
};

// The bot's turns: it plays the map's missions as a player would, so the random hands also meet
// the states only playing reaches (kills, wins, spawned waves, stored progress).
class TakingTurns : public engine::InputSource {
 public:
  explicit TakingTurns(RandomHands& hands) : hands_(hands) {}

  void before_frame(engine::World& world) {
    if (hands_.chance(1.0 / 3000.0)) bot_turn_ = !bot_turn_;
    if (bot_turn_) bot_.before_frame(world);
  }
  void fill(engine::InputFrame& frame, std::int64_t frame_index) override {
    if (bot_turn_) {
      bot_.fill(frame, frame_index);
    } else {
      hands_.fill(frame, frame_index);
    }
  }
  bool bot_turn() const { return bot_turn_; }

 private:
  RandomHands& hands_;
  bot::Bot bot_{bot::MenuWalker::Mode::missions, bot::Bot::Hands::play};
  bool bot_turn_ = false;
};

TEST_F(Soak, RandomHandsAcrossEveryScenePlayWithoutFault) {
  RandomHands hands(Seed());
  TakingTurns input(hands);
  world().set_input_source(&input);
  world().load_scene(world().content().scene_names().front());
  std::map<std::string, int> scenes_seen;
  int kills = 0;
  int idle = 0;
  const std::int64_t frames = Frames();
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    input.before_frame(world());
    if (!input.bot_turn() && hands.chance(0.05)) Tap(hands);
    // A screen with nothing to press and no one to steer is left after a while, as well as any now
    // and then.
    if (frame % 30 == 0) idle = Stuck() ? idle + 30 : 0;
    if (idle >= 300 || (!input.bot_turn() && hands.chance(1.0 / 600.0))) {
      LoadRandomScene(hands);
      idle = 0;
    }
    world().tick();
    ++scenes_seen[world().active_scene_name()];
    kills = std::max(kills, GameModel::KilledEnemiesCount);
    Check(frame);
    if (HasFatalFailure()) break;
  }
  world().set_input_source(nullptr);
  std::cerr << "frames by scene: " << ::testing::PrintToString(scenes_seen) << "; enemy kills " << kills
            << "\n";
  // The hands got around: the run was not stuck in its first screen.
  EXPECT_GE(scenes_seen.size(), 3u) << ::testing::PrintToString(scenes_seen);
}

}  // namespace
}  // namespace fivezones::testing
