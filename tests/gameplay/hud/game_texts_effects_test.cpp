#include "gameplay/hud/game_texts_effects.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/game_model.h"
#include "platform/base/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

const char* const kTextNames[] = {"GoodKill", "DoubleKill", "TripleKill", "MegaKill"};

// A kill text as it was seen on screen: its template's name, the frame it appeared and how many
// frames it stayed.
struct SeenText {
  std::string name;
  std::int64_t first_frame = 0;
  int frames = 0;
};

// A shipped HUD in a fresh play, with the kill texts it shows recorded frame by frame.
class KillTextsFixture : public testing::GameFixture {
 protected:
  void Place(const char* hud_template) {
    GameModel::ResetPlayState();
    world().set_input_source(&input);
    root = world().instantiate(hud_template, {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(root, nullptr);
    engine::SceneObject* spot = root->find_child("KillTexts");
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->get_component<GameTextsEffects>(), nullptr);
    spot->transform().set_position({1, 2, 3});
  }
  std::int64_t Frame() { return world().time().frame_count(); }
  // Notes the text on screen now, if any; more than one at a time would break the chain's rule.
  void Look() {
    int on_screen = 0;
    for (const char* name : kTextNames) {
      engine::SceneObject* text = world().find_object(name);
      if (!text) continue;
      ++on_screen;
      if (text->handle() != last_) {
        last_ = text->handle();
        seen.push_back({name, Frame(), 0});
        EXPECT_EQ(text->transform().position(), engine::Vec3(1, 2, 3)) << name;
      }
      ++seen.back().frames;
    }
    EXPECT_LE(on_screen, 1) << "frame " << Frame();
  }
  // Runs `frames` frames, calling `before` with each frame's number before it runs.
  void Run(int frames, const std::function<void(std::int64_t)>& before = {}) {
    for (int i = 0; i < frames; ++i) {
      if (before) before(Frame());
      Look();
      world().tick();
    }
    Look();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const SeenText& s : seen)
      names.push_back(s.name);
    return names;
  }

  engine::ScriptedInput input;
  engine::SceneObject* root = nullptr;
  std::vector<SeenText> seen;

 private:
  engine::Handle last_;
};

struct ChainCase {
  const char* label;
  // Frames at which an enemy dies (each text lasts about 60 frames).
  std::vector<std::int64_t> kills;
  std::vector<std::string> texts;
};

const ChainCase kChains[] = {
    {"one kill", {3}, {"GoodKill"}},
    {"two within a text", {3, 20}, {"GoodKill", "GoodKill", "DoubleKill"}},
    {"three within a text", {3, 20, 40}, {"GoodKill", "GoodKill", "DoubleKill", "TripleKill"}},
    {"four within a text",
     {3, 10, 20, 30},
     {"GoodKill", "GoodKill", "DoubleKill", "TripleKill", "TripleKill"}},
    {"five within a text",
     {3, 10, 20, 30, 40},
     {"GoodKill", "GoodKill", "DoubleKill", "TripleKill", "TripleKill", "MegaKill"}},
    // The first kill shows good kill and queues nothing; six more queue six steps, and the two past
    // mega kill show nothing.
    {"seven within a text",
     {3, 5, 10, 15, 20, 25, 30},
     {"GoodKill", "GoodKill", "DoubleKill", "TripleKill", "TripleKill", "MegaKill"}},
    {"kills further apart than a text", {3, 100, 200}, {"GoodKill", "GoodKill", "GoodKill"}},
    // The third kill falls during the double kill that ended the first chain: a new queue of one.
    {"a kill during the last text of a chain",
     {3, 20, 150},
     {"GoodKill", "GoodKill", "DoubleKill", "GoodKill", "DoubleKill"}},
};

class KillTextChains : public KillTextsFixture,
                       public ::testing::WithParamInterface<std::tuple<const char*, ChainCase>> {};

TEST_P(KillTextChains, ShowTheirTextsInOrderEachAfterTheLastHasGone) {
  const auto& [hud, c] = GetParam();
  Place(hud);
  Run(600, [&](std::int64_t frame) {
    for (std::int64_t kill : c.kills)
      if (kill == frame) GameModel::OnEnemyKilled();
  });
  ASSERT_EQ(Names(), c.texts);
  // Each text stays one second (60 frames of 1/60 s); a chain's next text follows at once.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "text " << i << " " << seen[i].name);
    EXPECT_GE(seen[i].frames, 60);
    EXPECT_LE(seen[i].frames, 62);
  }
  // The first text of every case answers the first kill in that frame.
  EXPECT_LE(seen.front().first_frame, c.kills.front() + 1);
  EXPECT_EQ(GameModel::KilledEnemiesCount, static_cast<int>(c.kills.size()));
}

INSTANTIATE_TEST_SUITE_P(BothHuds, KillTextChains,
                         ::testing::Combine(::testing::Values("UI/LevelsHud", "UI/MissionHud"),
                                            ::testing::ValuesIn(kChains)),
                         [](const auto& param_info) {
                           std::string name = std::string(std::get<0>(param_info.param)).substr(3) + "_" +
                                              std::get<1>(param_info.param).label;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// After a mega kill with two more steps queued, the chain runs its two empty steps one per frame once
// the mega kill has gone: a kill in those frames joins the dying chain and shows nothing; a kill after
// them starts afresh with good kill at once.
TEST_F(KillTextsFixture, TwoEmptyFramesEndAChainPastMegaKill) {
  const struct {
    int frames_after_mega;
    bool good_kill_shown;
  } cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frames_after_mega << " frames after the mega kill");
    GameFixture::TearDown();
    GameFixture::SetUp();
    seen.clear();
    Place("UI/LevelsHud");
    for (int i = 0; i < 7; ++i)
      GameModel::OnEnemyKilled();
    // Runs until the mega kill text has gone.
    bool mega_seen = false;
    for (int i = 0; i < 600 && !(mega_seen && !world().find_object("MegaKill")); ++i) {
      world().tick();
      mega_seen = mega_seen || world().find_object("MegaKill");
    }
    ASSERT_TRUE(mega_seen);
    seen.clear();
    Run(c.frames_after_mega);
    EXPECT_TRUE(seen.empty());
    GameModel::OnEnemyKilled();
    EXPECT_EQ(world().find_object("GoodKill") != nullptr, c.good_kill_shown);
    Run(200);
    EXPECT_EQ(seen.size(), c.good_kill_shown ? 1u : 0u);
  }
}

TEST_F(KillTextsFixture, TheKKeyShowsTextsWithoutCountingAKill) {
  Place("UI/LevelsHud");
  input.press_key("K", 5);
  input.press_key("K", 20);
  Run(300);
  EXPECT_EQ(Names(), (std::vector<std::string>{"GoodKill", "GoodKill", "DoubleKill"}));
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
}

TEST_F(KillTextsFixture, ListensOnlyWhileEnabledAndThroughEveryPanel) {
  Place("UI/LevelsHud");
  world().tick();
  auto* texts = root->find_child("KillTexts")->get_component<GameTextsEffects>();
  EXPECT_EQ(GameModel::EnemyKilled.Count(texts, "OnKillEvent"), 1u);
  // The HUD's panels come and go; the kill texts stay outside them.
  root->find_child("Game")->set_active(false);
  GameModel::OnEnemyKilled();
  Run(1);
  EXPECT_EQ(Names(), std::vector<std::string>{"GoodKill"});
  texts->set_enabled(false);
  EXPECT_EQ(GameModel::EnemyKilled.Count(), 0u);
  Run(100, [](std::int64_t frame) {
    if (frame % 10 == 0) GameModel::OnEnemyKilled();
  });
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(KillTextsFixture, ATextRemovedEarlyLetsTheChainGoOnAtOnce) {
  Place("UI/LevelsHud");
  GameModel::OnEnemyKilled();
  GameModel::OnEnemyKilled();
  Run(1);
  engine::SceneObject* first = world().find_object("GoodKill");
  ASSERT_NE(first, nullptr);
  // The chain holds its text weakly: once it is gone, by its timer or otherwise, the next one shows.
  world().destroy(first);
  Run(2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"GoodKill", "GoodKill"}));
  EXPECT_LE(seen.back().first_frame, 3);
}

}  // namespace
}  // namespace fivezones
