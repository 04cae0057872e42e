/*
 * Drives zombies through simulated frames and checks their random variants, swing reach, damage,
 * choice of target, despawning and death. PlaceZombie instantiates the template from content,
 * while ZombieJson and BuildZombie make altered copies of it for cases the template does not
 * cover. Results are read from GameModel, global state shared by the zombies, the player and the
 * tests, through its counters and its events. Event handlers capture locals by reference, so each
 * is unsubscribed before those locals go away. Tests that loop over cases call SetUp again so that
 * one case's damage and objects do not reach the next.
 */
#include "gameplay/enemies/enemy_stickman_zombie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "support/engine/test_world.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const std::string kZombiePath = "Game/EnemyZombie";
const std::string kKilledEvent = "Killed Enemy Zombie Stickman";

// Another enemy for the zombie to turn on: it journals who hurt it and goes away when it dies.
class TargetEnemy : public EnemyBase {
 public:
  void OnGetDamage(bool byPlayer) override { hits.push_back(byPlayer); }
  void OnDie(bool) override { world().destroy(&object()); }
  std::vector<bool> hits;
};

// Runs the body it sits on at 3 m/s, turning back every frame so it stays where it started.
class Strafe : public engine::Component {
 public:
  // At 60 frames a second each move is 3/60 = 0.05 m, undone by the next one, so the body has a
  // running speed while hardly leaving its place.
  void on_update() override {
    if (auto* body = get_component<engine::CharacterBody>()) body->simple_move({0.0f, 0.0f, side * 3.0f});
    side = -side;
  }
  float side = 1.0f;
};

class EnemyStickmanZombieTest : public PlayFixture {
 protected:
  EnemyStickmanZombie& PlaceZombie(const engine::Vec3& position) {
    auto* zombie = Place(kZombiePath, position).get_component<EnemyStickmanZombie>();
    EXPECT_NE(zombie, nullptr);
    return *zombie;
  }

  // The zombie template as content holds it, for variants built in a test.
  nlohmann::json ZombieJson() {
    const nlohmann::json* json = world().content().find_template(kZombiePath);
    EXPECT_NE(json, nullptr);
    // This is a copy, so a test can edit it without changing the template that PlaceZombie
    // instantiates.
    return json ? *json : nlohmann::json::object();
  }

  // Places a zombie from JSON instead of a resource path. The position goes into a copy of
  // `object`, so one variant can be built several times at different places.
  EnemyStickmanZombie& BuildZombie(const nlohmann::json& object, const engine::Vec3& position) {
    nlohmann::json placed = object;
    placed["position"] = {position.x, position.y, position.z};
    const auto roots = world().build_objects({{"objects", {placed}}}, "zombie variant");
    EXPECT_EQ(roots.size(), 1u);
    return *roots.front()->get_component<EnemyStickmanZombie>();
  }

  // Objects already marked destroyed are skipped, since the world can still list them. That makes
  // the count usable inside a death event, before the frame is over.
  int LiveObjectsNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : world().objects()) {
      if (object->name() == name && !object->is_destroyed()) ++count;
    }
    return count;
  }

  // The list itself may be absent, which counts as not registered. Entries are matched by address
  // alone, so nothing is read from the enemy.
  bool Registered(const EnemyBase& enemy) {
    if (!GameModel::Enemies) return false;
    for (const auto& entry : *GameModel::Enemies) {
      if (entry.get() == &enemy) return true;
    }
    return false;
  }

  // Runs frame by frame, putting the zombie back at `hold` before each frame (a swing never moves
  // the agent, but the crowd may nudge it), and counts swing starts and landed hits on the player.
  struct SwingCount {
    int swings = 0;
    int hits = 0;
  };
  // A swing is counted when the attack clip goes from not playing to playing, so one that lasts
  // many frames counts once. Each call starts from "not swinging", so a swing already under way on
  // entry is counted too. The zombie must outlive the whole run, as it is moved and read in every
  // frame.
  SwingCount RunHeld(EnemyStickmanZombie& zombie, const engine::Vec3& hold, float seconds) {
    SwingCount count;
    GameModel::PlayerHitByEnemy.Subscribe(this, "count", [&count] { ++count.hits; });
    bool was_swinging = false;
    // The cast drops any part of a frame: 0.5 s gives 30 ticks and 3 s gives 180.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      zombie.transform().set_position(hold);
      world().tick();
      const bool swinging = zombie.CharacterAnimation()->is_playing(zombie.AttackAnimName());
      if (swinging && !was_swinging) ++count.swings;
      was_swinging = swinging;
    }
    // The handler refers to the local `count`, so it has to be removed before this function
    // returns.
    GameModel::PlayerHitByEnemy.Unsubscribe(this, "count");
    return count;
  }
};

TEST_F(EnemyStickmanZombieTest, EachZombieDrawsAndKeepsItsOwnGaitAttackScaleAndSpeed) {
  PlacePlayer({0, 0, 0});
  std::set<std::string> gaits;
  std::set<std::string> attacks;
  // Four seeds with five zombies each give 20 draws, and fixed seeds make them the same on each
  // run. The exact sets expected at the end rely on these draws covering every variant.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    world().random().seed(seed);
    std::vector<EnemyStickmanZombie*> zombies;
    // The zombies stand at x = -40, -20, 0, 20 and 40, all with z = 40, so none is nearer than 40
    // m and none can have reached the player after 0.2 s.
    for (int i = 0; i < 5; ++i)
      zombies.push_back(&PlaceZombie({-40.0f + 20.0f * i, 0, 40.0f}));
    RunSeconds(0.2f);
    for (EnemyStickmanZombie* zombie : zombies) {
      SCOPED_TRACE(zombie->MoveAnimName() + " " + zombie->AttackAnimName());
      const float scale = zombie->transform().local_scale().x;
      EXPECT_GE(scale, 0.4f);
      EXPECT_LE(scale, 0.5f);
      // One draw is used for all three axes, so the scale has to be uniform and the comparison can
      // be exact.
      EXPECT_EQ(zombie->transform().local_scale(), engine::Vec3(scale));
      const float speed = zombie->Agent()->speed();
      // Variant 2 is the run and may draw 2 to 3 m/s, while walks 0 and 1 may draw up to 4, so a
      // walking zombie can be faster than a running one.
      if (zombie->WalkVariant() == 2) {
        EXPECT_EQ(zombie->MoveAnimName(), "Run");
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 3.0f);
      } else {
        EXPECT_EQ(zombie->MoveAnimName(), "Walk" + std::to_string(zombie->WalkVariant()));
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 4.0f);
      }
      EXPECT_EQ(zombie->AttackAnimName(), "Attack" + std::to_string(zombie->AttackVariant()));
      // Far from the player: chasing with its own gait, whatever the others drew.
      EXPECT_TRUE(zombie->CharacterAnimation()->is_playing(zombie->MoveAnimName()));
      EXPECT_EQ(zombie->Health(), 0.5f);
      EXPECT_TRUE(zombie->TargetIsPlayer());
      gaits.insert(zombie->MoveAnimName());
      attacks.insert(zombie->AttackAnimName());
      world().destroy(&zombie->object());
    }
    // Gives the world a frame to drop the destroyed five before the next seed places its own.
    world().tick();
  }
  // Equality of sets checks both ways: every gait has turned up, and no name outside these three.
  EXPECT_EQ(gaits, (std::set<std::string>{"Run", "Walk0", "Walk1"}));
  EXPECT_EQ(attacks, (std::set<std::string>{"Attack0", "Attack1"}));
}

TEST_F(EnemyStickmanZombieTest, SetUpForcesHalfHealthOnlyWhenThereIsAPlayer) {
  // The template's health is raised to 5 so that a forced 0.5 cannot be mistaken for the
  // template's own value.
  nlohmann::json tough = ZombieJson();
  for (auto& component : tough["components"]) {
    if (component["type"] == "EnemyStickmanZombie") component["_health"] = 5.0f;
  }
  // This zombie has to be set up before PlacePlayer runs, because the absence of a player is what
  // lets it keep its 5.
  EnemyStickmanZombie& alone = BuildZombie(tough, {10, 0, 10});
  RunSeconds(0.1f);
  EXPECT_EQ(alone.Health(), 5.0f);  // no player: idle at once, the template's health stays

  PlacePlayer({0, 0, 0});
  EnemyStickmanZombie& zombie = BuildZombie(tough, {-10, 0, 10});
  // The Ref turns false once the object is destroyed, so it can still be tested after the death,
  // when the plain reference `zombie` may no longer be used.
  engine::Ref<engine::SceneObject> object = &zombie.object();
  RunSeconds(0.1f);
  EXPECT_EQ(zombie.Health(), 0.5f);
  // 0.5 is exact in binary floating point, so this hit leaves a true 0 and not a tiny remainder on
  // either side.
  zombie.GetDamage(0.5f, false);
  RunSeconds(0.05f);
  ASSERT_TRUE(object);  // exactly 0 is still alive
  zombie.GetDamage(0.01f, false);
  RunSeconds(0.05f);
  EXPECT_FALSE(object);
}

TEST_F(EnemyStickmanZombieTest, ASwingLandsOnlyOnATargetWithinTwoMetres) {
  struct Case {
    const char* name;
    float start;   // metres from the player when the zombie engages
    float holdAt;  // metres it is held at after the first half second
    bool hits;
  };
  // A zombie decides to swing within 3 m but hits only within 2 m, so at 2.5 m it swings and
  // misses. In the third case it engages at 2.5 m and is then held at 3.5 m, beyond the distance
  // at which it would start, yet it must go on swinging.
  const Case cases[] = {
      {"within the hit reach", 1.5f, 1.5f, true},
      {"within the swing reach only", 2.5f, 2.5f, false},
      {"backed off inside the reach kept while swinging", 2.5f, 3.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case costs the player health and the later ones expect a full 1.0, so every case
    // starts over.
    SetUp();
    PlacePlayer({0, 0, 0});
    EnemyStickmanZombie& zombie = PlaceZombie({c.start, 0, 0});
    // Engaged within the 3 m swing reach, the zombie sets no destination while it swings, and
    // RunHeld puts it back every frame besides, so each distance holds for the whole case.
    const SwingCount engaging = RunHeld(zombie, {c.start, 0, 0}, 0.5f);
    const SwingCount held = RunHeld(zombie, {c.holdAt, 0, 0}, 3.0f);
    // At least two swings show that a case without hits missed because of the distance, not
    // because the zombie stood idle.
    EXPECT_GE(held.swings, 2);
    if (c.hits) {
      // Every swing but possibly the last has had its check 0.2 s in.
      EXPECT_GE(engaging.hits + held.hits, engaging.swings + held.swings - 1);
      EXPECT_LT(GameModel::PlayerHealth(), 1.0f);
    } else {
      EXPECT_EQ(engaging.hits + held.hits, 0);
      EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
    }
  }
}

TEST_F(EnemyStickmanZombieTest, AHitTakesUpToTenFrameTimesWhetherThePlayerStandsOrMoves) {
  std::vector<float> totals;
  for (bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "moving" : "standing");
    SetUp();
    StickmanController& player = PlacePlayer({0, 0, 0});
    std::vector<float> hits;
    float before = GameModel::PlayerHealth();
    // The event does not say how much was lost, so each hit is measured as the drop in health
    // since the one before.
    GameModel::PlayerDamaged.Subscribe(this, "hit", [&](bool) {
      hits.push_back(before - GameModel::PlayerHealth());
      before = GameModel::PlayerHealth();
    });
    // Both passes seed just before the zombie is placed, so its variant and its damage draws start
    // from the same point. A cut for a moving player would then show as a smaller second total.
    world().random().seed(11);
    EnemyStickmanZombie& zombie = PlaceZombie({1.2f, 0, 0});
    // Side to side across the zombie's front at a run, never leaving the hit reach.
    if (moving) player.object().add_component<Strafe>();
    for (int frame = 0; frame < 6 * 60; ++frame) {
      zombie.transform().set_position({1.2f, 0, 0});
      world().tick();
    }
    if (moving) {
      // Faster than the 2 m/s at which other melee kinds cut their damage.
      EXPECT_GT(glm::length(player.MovementVelocity()), 2.0f);
    }
    // Guards the checks below, which would pass on an empty list without proving anything.
    ASSERT_GE(hits.size(), 4u);
    float total = 0.0f;
    for (float hit : hits) {
      EXPECT_GE(hit, 0.0f);
      // The limit is 10/60, about 0.167 of a full health of 1. The extra 1e-5 absorbs rounding
      // from subtracting two health values.
      EXPECT_LE(hit, 10.0f * kFrame + 1e-5f);
      total += hit;
    }
    totals.push_back(total);
    GameModel::PlayerDamaged.Unsubscribe(this, "hit");
  }
  // Same draws, same damage: moving buys nothing.
  EXPECT_FLOAT_EQ(totals[0], totals[1]);
}

// A despawn raises the play-state count and the EnemyKilled event, but leaves the stored total,
// the count by kind, the logged event and the ragdoll alone. The zombies at 250 m and 150 m lie on
// either side of the distance that decides it.
TEST_F(EnemyStickmanZombieTest, OnlyAZombieFarFromThePlayerDespawnsOnceAndCountsAsAPlayStateKill) {
  PlacePlayer({0, 0, 0});
  int enemy_killed = 0;
  GameModel::EnemyKilled.Subscribe(this, "count", [&] { ++enemy_killed; });
  // Both are placed off the nav mesh, where agents stand still, so the distances hold.
  EnemyStickmanZombie& far = PlaceZombie({0, 0, 250.0f});
  EnemyStickmanZombie& near = PlaceZombie({0, 0, -150.0f});
  engine::Ref<EnemyStickmanZombie> far_ref = &far;
  engine::Ref<EnemyStickmanZombie> near_ref = &near;
  // The far zombie must still be there at 9.9 s and gone by 9.9 + 1.3 = 11.2 s, which brackets the
  // moment of the check.
  RunSeconds(9.9f);
  ASSERT_TRUE(far_ref);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  RunSeconds(1.3f);
  EXPECT_FALSE(far_ref);
  ASSERT_TRUE(near_ref);
  EXPECT_TRUE(Registered(near));
  EXPECT_EQ(GameModel::Enemies->size(), 1u);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  EXPECT_EQ(enemy_killed, 1);
  EXPECT_EQ(GameModel::ZombiesKilled(), 0);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 0);
  EXPECT_EQ(EventsNamed(GameModel::EventName(kKilledEvent)), 0);
  EXPECT_EQ(LiveObjectsNamed("RagdollZombie"), 0);
  // The near one was tested once and is left alone for good, even once it is far.
  near.transform().set_position({0, 0, -350.0f});
  // These 12 s are longer than the 11.2 s in which the first check came, so a check that repeated
  // at that pace would have removed the zombie by now.
  RunSeconds(12.0f);
  EXPECT_TRUE(near_ref);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  GameModel::EnemyKilled.Unsubscribe(this, "count");
}

TEST_F(EnemyStickmanZombieTest, SeveralPlayerHitsInOneFrameKillAndCountOnceInOrder) {
  PlacePlayer({0, 0, 0});
  EnemyStickmanZombie& zombie = PlaceZombie({0, 0, 30.0f});
  RunSeconds(0.1f);
  ASSERT_TRUE(Registered(zombie));
  // Read now for the comparison with the ragdoll's scale, since the zombie is gone by then.
  const float scale = zombie.transform().local_scale().x;
  const std::string event = GameModel::EventName(kKilledEvent);
  std::vector<std::string> journal;
  // Both handlers write down the state at the moment of their event, so the journal shows which
  // steps of the death were already done. Registered prints as 0 or 1.
  GameModel::EnemyKilled.Subscribe(this, "enemy", [&] {
    journal.push_back("enemy killed: ragdoll " + std::to_string(LiveObjectsNamed("RagdollZombie")) +
                      ", listed " + std::to_string(Registered(zombie)) + ", logged " +
                      std::to_string(EventsNamed(event)) + ", stored " +
                      std::to_string(GameModel::ZombiesKilled()) + ", by kind " +
                      std::to_string(GameModel::GetKills(EnemyType::Zombie)));
  });
  GameModel::ZombieKilled.Subscribe(this, "zombie", [&] {
    journal.push_back("zombie killed: total " + std::to_string(GameModel::KilledEnemiesCount) + ", by kind " +
                      std::to_string(GameModel::GetKills(EnemyType::Zombie)));
  });
  // Health goes from 0.5 to 0.2 and then to -0.1, so the second hit kills. The last two strike a
  // dead zombie before any frame has run and must not kill it again.
  zombie.GetDamage(0.3f, true);
  zombie.GetDamage(0.3f, true);
  zombie.GetDamage(0.3f, true);
  zombie.GetDamage(0.3f, true);
  // By the first event the ragdoll exists, the zombie is off the list, and the log and the stored
  // total are up to date. The count by kind is still 0 in both events and reads 1 only further
  // down, so a handler must not rely on it.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "enemy killed: ragdoll 1, listed 0, logged 1, stored 1, by kind 0",
                         "zombie killed: total 1, by kind 0",
                     }));
  RunSeconds(0.05f);
  EXPECT_EQ(EventsNamed(event), 1);
  EXPECT_EQ(GameModel::ZombiesKilled(), 1);
  EXPECT_EQ(store().get_int("ZOMBIES_KILLED", 0), 1);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 1);
  EXPECT_EQ(LiveObjectsNamed("EnemyZombie"), 0);
  ASSERT_EQ(LiveObjectsNamed("RagdollZombie"), 1);
  engine::SceneObject* ragdoll = world().find_object("RagdollZombie");
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_EQ(ragdoll->transform().local_scale(), engine::Vec3(scale));
  auto* timer = ragdoll->get_component<DestroyAfterTime>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->TimerMax, 15.0f);
  // The ragdoll has already lived 0.05 s, so another 15.2 s takes it past its 15 s timer.
  RunSeconds(15.2f);
  EXPECT_EQ(LiveObjectsNamed("RagdollZombie"), 0);
  GameModel::EnemyKilled.Unsubscribe(this, "enemy");
  GameModel::ZombieKilled.Unsubscribe(this, "zombie");
}

TEST_F(EnemyStickmanZombieTest, AKillByAnotherEnemyLeavesARagdollAndCountsNothing) {
  PlacePlayer({0, 0, 0});
  EnemyStickmanZombie& zombie = PlaceZombie({0, 0, 30.0f});
  RunSeconds(0.1f);
  // The full 1.0 is more than the forced 0.5, so one blow kills. The flag says it was not the
  // player's, which leaves the body and the unlisting in place but none of the counts.
  zombie.GetDamage(1.0f, false);
  RunSeconds(0.05f);
  EXPECT_EQ(LiveObjectsNamed("EnemyZombie"), 0);
  EXPECT_EQ(LiveObjectsNamed("RagdollZombie"), 1);
  EXPECT_TRUE(GameModel::Enemies->empty());
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 0);
  EXPECT_EQ(GameModel::ZombiesKilled(), 0);
  EXPECT_EQ(EventsNamed(GameModel::EventName(kKilledEvent)), 0);
}

TEST_F(EnemyStickmanZombieTest, TurnsOnTheClosestHostileEnemyAndHitsItAsNotThePlayers) {
  struct Case {
    int team;
    bool turns;
  };
  // Only the team differs between the runs: an enemy of team 0 is left alone and one of team 2 is
  // attacked. It stands 1.5 m away, within the hit reach, while the player is 40 m off.
  for (const Case c : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE("team " + std::to_string(c.team));
    SetUp();
    PlacePlayer({0, 0, -40.0f});
    auto& other_object = world().create_object("Other");
    other_object.transform().set_position({1.5f, 0, 0});
    auto* other = other_object.add_component<TargetEnemy>();
    other->Team = c.team;
    GameModel::AddEnemy(other);
    EnemyStickmanZombie& zombie = PlaceZombie({0, 0, 0});
    // Held in place: it first heads for the player, then turns once, 1 to 2 s after set-up.
    SwingCount count = RunHeld(zombie, {0, 0, 0}, 1.0f);
    EXPECT_TRUE(zombie.TargetIsPlayer());
    // The turn comes 2 s after set-up at the latest, so this window covers it and leaves about 3 s
    // for swings. The new count replaces the old one.
    count = RunHeld(zombie, {0, 0, 0}, 4.0f);
    EXPECT_EQ(count.hits, 0);
    EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
    if (c.turns) {
      EXPECT_FALSE(zombie.TargetIsPlayer());
      EXPECT_EQ(zombie.TargetEnemyBase(), other);
      EXPECT_GE(count.swings, 2);
      ASSERT_FALSE(other->hits.empty());
      for (bool by_player : other->hits)
        EXPECT_FALSE(by_player);
      EXPECT_LT(other->Health(), 1.0f);
    } else {
      EXPECT_TRUE(zombie.TargetIsPlayer());
      EXPECT_TRUE(other->hits.empty());
    }
    EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  }
}

TEST_F(EnemyStickmanZombieTest, MissingGaitClipsAreReportedAndTheZombieStillChasesAndHits) {
  nlohmann::json lame = ZombieJson();
  for (auto& component : lame["components"]) {
    if (component["type"] != "Animation") continue;
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& clip : component["clips"]) {
      const std::string name = clip["name"];
      // rfind with position 0 matches only at the start of the name, so this is a prefix test:
      // "Walk0", "Walk1" and "Run" are dropped, while the attack clips stay.
      if (name.rfind("Walk", 0) != 0 && name != "Run") kept.push_back(clip);
    }
    component["clips"] = kept;
  }
  PlacePlayer({0, 0, 0});
  // The capture starts before the zombie is built, so a report made during its set-up is caught as
  // well.
  engine::LogCapture log;
  EnemyStickmanZombie& zombie = BuildZombie(lame, {0, 0, 8.0f});
  int hits = 0;
  GameModel::PlayerHitByEnemy.Subscribe(this, "count", [&] { ++hits; });
  RunSeconds(6.0f);
  EXPECT_TRUE(log.contains("no clip \"" + zombie.MoveAnimName() + "\"")) << log.text();
  // Even at the slowest 2 m/s, the way from z = 8 to z = 3 takes 2.5 s, which leaves time within
  // the 6 s for hits.
  EXPECT_LT(zombie.transform().position().z, 3.0f);
  EXPECT_GT(hits, 0);
  GameModel::PlayerHitByEnemy.Unsubscribe(this, "count");
}

TEST_F(EnemyStickmanZombieTest, AMissingRagdollTemplateLeavesNoBodyAndTheDeathGoesOn) {
  // Content of its own that has the zombie but no ragdoll template.
  TestContent content;
  content.template_file(kZombiePath, ZombieJson().dump());
  auto bare = content.make_world();
  // This world has a registry of its own, so the component types have to be added before the
  // template is instantiated.
  RegisterGameComponents(bare->registry());
  GameWorld::Bind(bare.get());
  engine::LogCapture log;
  engine::SceneObject* object = bare->instantiate(kZombiePath, {0, 0, 0}, engine::quat_identity);
  ASSERT_NE(object, nullptr);
  engine::Ref<EnemyStickmanZombie> zombie = object->get_component<EnemyStickmanZombie>();
  bare->run_frames(3);
  ASSERT_TRUE(zombie);
  // There is no player in this world, so the zombie keeps its template's health instead of 0.5,
  // and the blow is made large enough to kill it all the same.
  zombie.get()->GetDamage(2.0f, true);
  bare->tick();
  EXPECT_FALSE(zombie);
  EXPECT_TRUE(log.contains("no template at resource path \"Game/RagdollZombie\"")) << log.text();
  EXPECT_EQ(bare->find_object("RagdollZombie"), nullptr);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 1);
  EXPECT_EQ(bare->settings().get_int("ZOMBIES_KILLED", 0), 1);
  // Binds the fixture's world again before `bare` is destroyed at the end of the scope, so the
  // global binding does not outlive its world.
  GameWorld::Bind(&world());
}

}  // namespace
}  // namespace fivezones::testing
