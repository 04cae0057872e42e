/*
 * Runs EnemySpawner frame by frame in a small world and checks where, how often, of which kind and
 * under which names it makes enemies. A case builds the world, sets a mission, puts the player and
 * then the spawner in place, and often fixes the length of the enemy list with Register, since
 * that length decides how the spawner behaves. The results are read from
 * GameModel::EnemySpawnCounter and from the enemies themselves. GameModel and GameWorld are shared
 * by the whole process, so table-driven cases call SetUp and TearDown around each row.
 */
#include "gameplay/enemies/enemy_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "game/process_state.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/mission.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

// Stands in for every enemy kind: like the real kinds it registers itself 0.01 s after it starts
// (unless registration is switched off for the case), and it notes when it was made.
class TestEnemy : public EnemyBase {
 public:
  // Static because the spawner makes the enemies from templates, so a case has no object to
  // configure beforehand. It is read when an enemy starts. While it is off, spawned enemies never
  // enter the list, which keeps the length that Register gave it.
  static inline bool registers = true;
  // Hands out `order`; SetUp puts it back to 0, so numbering begins anew with each case.
  static inline int made = 0;

  void on_create() override {
    spawn_time = world().time().time_since_level_load();
    // Enemies of one wave share the same spawn_time, so only this number can tell which of them
    // came first.
    order = made++;
  }
  void OnStart() override {
    // The delay makes the registered count trail behind the spawns by some frames, which the last
    // test of this file measures.
    if (registers) invoke("Init", 0.01f, [this] { GameModel::AddEnemy(this); });
  }

  float spawn_time = 0.0f;
  int order = 0;
};

// The delay test indexes this with the numeric value of an EnemyType, so the order has to follow
// that enum.
const char* const kKindNames[] = {"Gun", "Melee", "Zombie", "MeleeSword", "MeleeKnight", "Alien"};

struct Point {
  std::string name;
  engine::Vec3 position;
};

// A play scene over test content where every "Game/Enemy<Kind>" template is a TestEnemy named
// "Enemy<Kind>"; the player is a controller that never runs, so it stays where it is put.
class EnemySpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    TestEnemy::registers = true;
    TestEnemy::made = 0;
  }
  void TearDown() override {
    // The global binding goes first, so that it never names a world already destroyed. The world
    // then goes before the content it was made from and before the mission, which
    // GameModel::CurrentMission points into. Nothing here needs a world to exist, so a second call
    // in a row is harmless.
    GameWorld::Bind(nullptr);
    world_.reset();
    content_.reset();
    mission_.reset();
    fillers_.clear();
  }

  // `missing_kind`: a kind whose template is left out.
  void MakeWorld(std::uint64_t seed = 7, const std::string& missing_kind = "") {
    content_ = std::make_unique<TestContent>();
    for (const char* kind : kKindNames) {
      // The template is simply not written, so a spawn of that kind finds nothing to build from.
      if (kind == missing_kind) continue;
      const nlohmann::json body = {{"name", std::string("Enemy") + kind},
                                   {"components", {{{"type", "TestEnemy"}}}}};
      content_->template_file(std::string("Game/Enemy") + kind, body.dump());
    }
    world_ = content_->make_world(seed);
    // The name has to equal the "type" written into the templates above, or they could not be
    // turned into TestEnemy objects.
    world_->registry().add<TestEnemy>("TestEnemy");
    RegisterGameComponents(world_->registry());
    GameWorld::Bind(world_.get());
    // This clears GameModel, so the mission, the player, the counter and the enemy list are set by
    // a case only after MakeWorld.
    GameModel::ResetPlayState();
  }

  engine::World& world() { return *world_; }

  void SetMission(std::vector<EnemyType> kinds) {
    // The mission lives in the fixture because GameModel keeps only a pointer to it. An empty list
    // of kinds is allowed and is a case of its own.
    mission_.emplace("0_0", 0, MissionObjective::WithCount(ObjectiveType::KillEnemyStickmenGun, 10),
                     std::move(kinds));
    GameModel::CurrentMission = &*mission_;
  }

  StickmanController& PlacePlayer(const engine::Vec3& position) {
    auto& object = world().create_object("Player");
    object.set_tag("Player");
    object.transform().set_position(position);
    auto* player = object.add_component<StickmanController>();
    player->set_enabled(false);
    // Set by hand, as the controller is switched off before its first frame.
    GameModel::Player = player;
    return *player;
  }

  // An object "Spawner" whose children are the points, all listed in `_positions` in order unless
  // `positions_json` gives that list instead.
  EnemySpawner& PlaceSpawner(const std::vector<Point>& points, const std::string& preset = "",
                             const std::optional<nlohmann::json>& positions_json = std::nullopt) {
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json paths = nlohmann::json::array();
    for (const Point& p : points) {
      children.push_back({{"name", p.name}, {"position", {p.position.x, p.position.y, p.position.z}}});
      // Points are children of the spawner, so a point "A" is listed as "Spawner/A".
      paths.push_back("Spawner/" + p.name);
    }
    nlohmann::json component = {{"type", "EnemySpawner"}, {"_positions", positions_json.value_or(paths)}};
    // Left out when empty, so the spawner then begins with no chosen point. A preset has to be the
    // name of one of `points`, since its path is built the same way.
    if (!preset.empty()) component["_pointToSpawn"] = "Spawner/" + preset;
    const nlohmann::json scene = {
        {"objects", {{{"name", "Spawner"}, {"components", {component}}, {"children", children}}}}};
    // Building the objects does not start the spawner; that happens in the next tick. Until then a
    // case can still change the list, the counter or the points.
    const auto roots = world().build_objects(scene, "spawner");
    EXPECT_EQ(roots.size(), 1u);
    return *roots.front()->get_component<EnemySpawner>();
  }

  // Makes the enemy list hold exactly `count` live entries of bare, never-running enemies.
  void Register(int count) {
    // Fillers are only ever added and are reused by later calls: Register(30) followed by
    // Register(9) makes no new object and lists the first nine.
    while (static_cast<int>(fillers_.size()) < count) {
      auto& object = world().create_object("Filler");
      auto* filler = object.add_component<EnemyBase>();
      filler->set_enabled(false);
      fillers_.emplace_back(filler);
    }
    // Clearing also drops spawned enemies that had registered themselves. They stay in the world
    // but no longer count.
    GameModel::ClearEnemies();
    for (int i = 0; i < count; ++i)
      GameModel::AddEnemy(fillers_[i]);
  }

  // Every test enemy made so far, oldest first.
  std::vector<TestEnemy*> Spawned() {
    std::vector<TestEnemy*> all = world().find_all<TestEnemy>();
    // Sorted by `order`, so that callers can use indices: 0 to 13 are the opening wave when all of
    // it was made and nothing was spawned before it.
    std::sort(all.begin(), all.end(),
              [](const TestEnemy* a, const TestEnemy* b) { return a->order < b->order; });
    return all;
  }

  // Whole seconds between consecutive spawns made at different frames, from `first` on.
  std::vector<int> WholeSecondIntervals(std::size_t first) {
    const std::vector<TestEnemy*> all = Spawned();
    std::vector<int> intervals;
    // Each entry is compared with the one before it, so the loop cannot begin at 0. With `first` =
    // 13 the pair 12 and 13 lies inside the wave and is dropped for its zero gap; the pair 13 and
    // 14 gives the first timed interval.
    for (std::size_t i = std::max<std::size_t>(first, 1); i < all.size(); ++i) {
      const float gap = all[i]->spawn_time - all[i - 1]->spawn_time;
      // A timed spawn falls on the first frame past its delay, so gaps run slightly long; rounding
      // turns 5.02 s into 5.
      if (gap > 0.001f) intervals.push_back(static_cast<int>(std::lround(gap)));
    }
    return intervals;
  }

  static float Distance(const engine::SceneObject& a, const engine::Vec3& b) {
    return glm::distance(a.transform().position(), b);
  }

  // Declared before the world, so that it also outlives it when the members are destroyed in
  // reverse order.
  std::unique_ptr<TestContent> content_;
  std::unique_ptr<engine::World> world_;
  std::optional<Mission> mission_;
  std::vector<engine::Ref<EnemyBase>> fillers_;
};

// Points on the +x axis at the given distances from the origin, named "P<distance>".
std::vector<Point> PointsAt(const std::vector<float>& distances) {
  // std::to_string writes six decimals, so 10.5 gives the name "P10.500000".
  std::vector<Point> points;
  for (float d : distances)
    points.push_back({"P" + std::to_string(d), {d, 0.0f, 0.0f}});
  return points;
}

TEST_F(EnemySpawnerTest, OpeningWaveOfFourteenIsNearAndLaterSpawnsAreFar) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  // Bounds themselves are candidates too: both bands exclude them.
  PlaceSpawner(PointsAt({5, 10, 10.5f, 30, 55, 79.5f, 80, 80.5f, 120, 159.5f, 160, 200}));
  Register(30);  // no count-driven spawns around the wave

  world().tick();  // the spawner starts
  EXPECT_TRUE(Spawned().empty());
  world().tick();  // 0.01 s later
  const std::vector<TestEnemy*> wave = Spawned();
  ASSERT_EQ(wave.size(), 14u);
  EXPECT_EQ(GameModel::EnemySpawnCounter, 14);
  for (const TestEnemy* enemy : wave) {
    const float d = Distance(enemy->object(), {0, 0, 0});
    EXPECT_GT(d, 10.0f) << enemy->object().name();
    EXPECT_LT(d, 80.0f) << enemy->object().name();
  }

  // An empty list brings one spawn per frame, hence exactly 60 more in 60 frames.
  Register(0);
  world().run_frames(60);
  const std::vector<TestEnemy*> all = Spawned();
  ASSERT_EQ(all.size(), 14u + 60u);
  for (std::size_t i = 14; i < all.size(); ++i) {
    const float d = Distance(all[i]->object(), {0, 0, 0});
    EXPECT_GT(d, 80.0f) << all[i]->object().name();
    EXPECT_LT(d, 160.0f) << all[i]->object().name();
  }
}

// Below 10 registered enemies the spawner makes one each frame, from 10 to 29 it waits out a delay
// between spawns, and from 30 on it makes none. The rows sit on both sides of each limit. The 1200
// frames are 20 s: delays of 8 s fit twice and delays of 5 s four times, which gives the range 2
// to 4.
TEST_F(EnemySpawnerTest, RegisteredCountDecidesBetweenEveryFrameByDelayAndNothing) {
  struct Case {
    int registered;
    int frames;
    int min_spawns;
    int max_spawns;
  };
  // Gunmen only: each timed spawn is followed by 5 to 8 s.
  const Case cases[] = {
      {0, 30, 30, 30},  {9, 30, 30, 30},  {10, 1200, 2, 4},
      {29, 1200, 2, 4}, {30, 1200, 0, 0}, {55, 1200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registered);
    // The framework has already called SetUp before the first row and calls TearDown again after
    // the last one, so both have to bear being run twice in a row.
    SetUp();
    MakeWorld();
    SetMission({EnemyType::Gun});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner(PointsAt({40, 100}));
    Register(30);
    world().run_frames(2);  // start and opening wave
    // Taken after the wave, so its 14 spawns do not count towards the row's result.
    const int before = GameModel::EnemySpawnCounter;
    Register(c.registered);
    world().run_frames(c.frames);
    const int spawned = GameModel::EnemySpawnCounter - before;
    EXPECT_GE(spawned, c.min_spawns);
    EXPECT_LE(spawned, c.max_spawns);
    TearDown();
  }
}

// The rows expect 1 or 2 s after the melee kinds while nothing has been killed and 1 s once there
// are kills. Gunmen keep 5 to 8 s whatever the kills, and zombies and aliens may take anything
// from 1 to 8 s.
TEST_F(EnemySpawnerTest, DelayAfterASpawnDependsOnItsKindAndTheKills) {
  struct Case {
    EnemyType kind;
    int kills;
    std::set<int> delays;
  };
  const Case cases[] = {
      {EnemyType::Melee, 0, {1, 2}},
      {EnemyType::MeleeSword, 0, {1, 2}},
      {EnemyType::Melee, 1, {1}},
      {EnemyType::MeleeKnight, 4, {1}},
      {EnemyType::Gun, 0, {5, 6, 7, 8}},
      {EnemyType::Gun, 9, {5, 6, 7, 8}},
      {EnemyType::Zombie, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {EnemyType::Alien, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kKindNames[static_cast<int>(c.kind)]) + " kills " + std::to_string(c.kills));
    SetUp();
    MakeWorld();
    SetMission({c.kind});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner(PointsAt({40, 100}));
    Register(30);
    world().run_frames(2);
    GameModel::KilledEnemiesCount = c.kills;
    // Any length from 10 to 29 would do: it leaves only timed spawns, so the gaps show the delays.
    Register(15);
    world().run_frames(90 * 60);
    // The first interval runs from the wave, whose last spawn set the delay.
    const std::vector<int> intervals = WholeSecondIntervals(13);
    // Even if each delay were 8 s, 90 s would hold eleven of them, so nine leaves room.
    ASSERT_GE(intervals.size(), 9u);
    std::set<int> seen;
    for (int interval : intervals) {
      EXPECT_TRUE(c.delays.count(interval)) << interval;
      seen.insert(interval);
    }
    // Without this a spawner that kept repeating one allowed delay would pass.
    if (c.delays.size() > 1) {
      EXPECT_GE(seen.size(), 2u);
    }
    TearDown();
  }
}

TEST_F(EnemySpawnerTest, EachPointKeepsAKindDrawnByWeightFromTheMission) {
  MakeWorld(11);
  SetMission({EnemyType::Gun, EnemyType::Gun, EnemyType::Gun, EnemyType::Zombie});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  std::vector<Point> points;
  for (int i = 0; i < 200; ++i) {
    // The step is about a two-hundredth of a full turn, so the 200 points go once round a circle
    // of radius 120, which lies wholly in the far band.
    const float angle = 0.0314159f * static_cast<float>(i);
    points.push_back({"Q" + std::to_string(i), {120.0f * std::cos(angle), 0.0f, 120.0f * std::sin(angle)}});
  }
  PlaceSpawner(points);
  Register(30);
  world().run_frames(2);  // the wave finds no point near the player
  // With no point chosen so far, the wave was skipped. The 600 frames from here therefore account
  // for all 600 enemies counted below.
  Register(0);
  world().run_frames(600);

  std::map<std::string, std::string> kind_of_point;
  int guns = 0;
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 600u);
  for (const TestEnemy* enemy : spawned) {
    const std::string& name = enemy->object().name();
    // "EnemyGunIndex 1 lastDist = 120(Q5)" is cut into the kind "EnemyGun" and the point "(Q5)".
    const std::string kind = name.substr(0, name.find("Index "));
    const std::string point = name.substr(name.find('('));
    ASSERT_TRUE(kind == "EnemyGun" || kind == "EnemyZombie") << name;
    // emplace leaves an existing entry alone, so `it` holds the kind first seen at this point and
    // a later change of kind fails the next check.
    auto [it, fresh] = kind_of_point.emplace(point, kind);
    EXPECT_EQ(it->second, kind) << point;
    if (kind == "EnemyGun") ++guns;
  }
  int gun_points = 0;
  for (const auto& [point, kind] : kind_of_point)
    gun_points += kind == "EnemyGun";
  // Three of the four listed kinds are Gun, so 0.75 is expected both among the points used and
  // among the spawns. The tolerance covers the luck of the draw.
  const double point_share = static_cast<double>(gun_points) / static_cast<double>(kind_of_point.size());
  const double spawn_share = guns / 600.0;
  EXPECT_NEAR(point_share, 0.75, 0.1);
  EXPECT_NEAR(spawn_share, 0.75, 0.1);
}

// The number is the counter after this spawn, so 99 before gives 100. The distance is written
// without trailing zeros: 37.25 and 64.
TEST_F(EnemySpawnerTest, NameCarriesCounterDistanceAndPoint) {
  struct Case {
    engine::Vec3 point;
    int counter_before;
    std::string first_name;
  };
  const Case cases[] = {
      {{37.25f, 0, 0}, 0, "EnemyGunIndex 1 lastDist = 37.25(Only)"},
      {{0, 0, 64}, 99, "EnemyGunIndex 100 lastDist = 64(Only)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_name);
    SetUp();
    MakeWorld();
    SetMission({EnemyType::Gun});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner({{"Only", c.point}});
    // Set before the first tick, so that the wave counts on from it.
    GameModel::EnemySpawnCounter = c.counter_before;
    Register(30);
    world().run_frames(2);
    const std::vector<TestEnemy*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 14u);
    EXPECT_EQ(spawned.front()->object().name(), c.first_name);
    TearDown();
  }
}

TEST_F(EnemySpawnerTest, WithoutAPointInTheBandTheSpawnGoesToThePointChosenBefore) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  // "Beyond" is outside both bands, so "Near" is the only point that can ever be chosen.
  PlaceSpawner({{"Near", {37.25f, 0, 0}}, {"Beyond", {400, 0, 0}}});
  Register(30);
  world().run_frames(2);
  Register(0);
  world().run_frames(3);  // the far band holds no point
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 17u);
  // 17 is the wave's 14 plus three frames. The distance in the name is still the one measured when
  // "Near" was chosen.
  EXPECT_EQ(spawned.back()->object().name(), "EnemyGunIndex 17 lastDist = 37.25(Near)");
  EXPECT_EQ(spawned.back()->transform().position(), (engine::Vec3{37.25f, 0, 0}));
}

TEST_F(EnemySpawnerTest, WithoutAPlayerEverySpawnGoesToThePointChosenLast) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  StickmanController& player = PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  // "A" serves the wave; "B" and "C", at 100 and 120, serve the five spawns after it. Whichever of
  // those two came last is the one to be kept.
  PlaceSpawner({{"A", {0, 0, 30}}, {"B", {0, 0, -100}}, {"C", {120, 0, 0}}});
  Register(30);
  world().run_frames(2);
  Register(0);
  world().run_frames(5);
  const engine::Vec3 last = Spawned().back()->transform().position();
  world().destroy(&player.object());
  world().run_frames(20);
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 14u + 5u + 20u);
  // Index 19 is the first enemy made after the player was gone: 14 from the wave and 5 from the
  // far band come before it.
  for (std::size_t i = 19; i < spawned.size(); ++i)
    EXPECT_EQ(spawned[i]->transform().position(), last);
}

TEST_F(EnemySpawnerTest, PresetPointTakesSpawnsThatFindNoPoint) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  // Both points are too far for the wave, so a spawn at either can only come from the preset. No
  // distance has been measured by then, which is why the name says 0.
  PlaceSpawner({{"Preset", {300, 0, 0}}, {"Beyond", {500, 0, 0}}}, "Preset");
  Register(30);
  world().run_frames(2);
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 14u);
  for (const TestEnemy* enemy : spawned)
    EXPECT_EQ(enemy->transform().position(), (engine::Vec3{300, 0, 0}));
  EXPECT_EQ(spawned.front()->object().name(), "EnemyGunIndex 1 lastDist = 0(Preset)");
}

TEST_F(EnemySpawnerTest, SpawnWithNoPointEverChosenIsSkippedButStillSetsTheDelay) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  StickmanController& player = PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  PlaceSpawner({{"Far", {300, 0, 0}}});
  Register(15);  // timed spawns only
  engine::LogCapture log;
  world().run_frames(2);  // a timed try and the wave: all skipped
  EXPECT_EQ(GameModel::EnemySpawnCounter, 0);
  EXPECT_TRUE(Spawned().empty());
  // The tries of the whole wave leave a single message between them.
  EXPECT_EQ(log.count("EnemySpawner \"Spawner\": no spawn point lies 10..80 from the player and none was "
                      "chosen before; spawn skipped"),
            1)
      << log.text();

  // The point is in the far band from here on; the skipped spawns left a gunman's delay of 5..8 s.
  player.transform().set_position({200, 0, 0});
  // The player now stands 100 from the point. 270 frames are 4.5 s, less than the shortest delay
  // of 5 s. After 540 frames, or 9 s, the longest delay of 8 s is over, while a second spawn needs
  // at least 10 s.
  world().run_frames(270);
  EXPECT_EQ(GameModel::EnemySpawnCounter, 0);
  world().run_frames(270);
  EXPECT_EQ(GameModel::EnemySpawnCounter, 1);
}

TEST_F(EnemySpawnerTest, SpawnerWithoutPointsDoesNothingAndSaysSoOnce) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  engine::LogCapture log;
  // Register is not called, so the list is empty. With points, that would mean a spawn each frame,
  // so the zero below is due to the missing points.
  PlaceSpawner({}, "", nlohmann::json::array());
  world().run_frames(150);
  EXPECT_TRUE(Spawned().empty());
  EXPECT_EQ(GameModel::EnemySpawnCounter, 0);
  EXPECT_EQ(log.count("EnemySpawner \"Spawner\" has no spawn points; it spawns nothing"), 1) << log.text();
}

TEST_F(EnemySpawnerTest, EntriesThatReadNoneAreSkipped) {
  // Most entries read none (unset, or their object is gone); a try that lands on one goes on
  // trying, so even the first spawn of each play finds a real point.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    SetUp();
    MakeWorld(seed);
    SetMission({EnemyType::Gun});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner(
        {{"A", {30, 0, 0}}, {"B", {0, 0, 60}}, {"Gone", {20, 0, 0}}}, "",
        nlohmann::json::array({nullptr, nullptr, "Spawner/A", "Spawner/Gone", nullptr, "Spawner/B"}));
    // Destroyed before the spawner starts. At 20 from the player it would suit the wave, so a
    // spawn there would show that the entry was still in use.
    world().destroy(world().find_object("Gone"));
    Register(30);
    world().run_frames(2);
    const std::vector<TestEnemy*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 14u);
    for (const TestEnemy* enemy : spawned) {
      const engine::Vec3 at = enemy->transform().position();
      EXPECT_TRUE(at == (engine::Vec3{30, 0, 0}) || at == (engine::Vec3{0, 0, 60})) << enemy->object().name();
    }
    TearDown();
  }
}

TEST_F(EnemySpawnerTest, NoMissionOrNoKindsSpawnsGunmen) {
  struct Case {
    bool mission;
    std::string log_line;
  };
  const Case cases[] = {
      {false, "EnemySpawner \"Spawner\": no current mission; spawning gunmen"},
      {true, "EnemySpawner \"Spawner\": mission \"0_0\" lists no enemy kinds; spawning gunmen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log_line);
    SetUp();
    MakeWorld();
    if (c.mission) SetMission({});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner(PointsAt({20, 40, 60}));
    // Capturing begins before the first tick, so a message from the spawner's start is caught too.
    // Ten frames follow, to show that it is not repeated.
    engine::LogCapture log;
    world().run_frames(10);
    const std::vector<TestEnemy*> spawned = Spawned();
    ASSERT_FALSE(spawned.empty());
    // rfind with position 0 looks only at the start of the name, so a result of 0 means that the
    // name begins with the prefix.
    for (const TestEnemy* enemy : spawned)
      EXPECT_EQ(enemy->object().name().rfind("EnemyGunIndex ", 0), 0u);
    EXPECT_EQ(log.count(c.log_line), 1) << log.text();
    TearDown();
  }
}

// A point that has drawn the zombie kind yields nothing. The points lie from 20 to 58, all within
// the near band, so a wave short of 14 can only come from the missing template. The seed has to
// give the wave both kinds, or one of the two size checks fails.
TEST_F(EnemySpawnerTest, KindWithoutATemplateIsSkippedWithoutCountingOrRenaming) {
  MakeWorld(3, "Zombie");
  SetMission({EnemyType::Gun, EnemyType::Zombie});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  std::vector<Point> points;
  for (int i = 0; i < 20; ++i)
    points.push_back({"R" + std::to_string(i), {20.0f + 2.0f * i, 0, 0}});
  PlaceSpawner(points);
  Register(30);
  world().run_frames(2);
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_FALSE(spawned.empty());
  EXPECT_LT(spawned.size(), 14u);
  EXPECT_EQ(GameModel::EnemySpawnCounter, static_cast<int>(spawned.size()));
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    // The numbers must run on without gaps, as a skipped spawn uses none up. The space after the
    // number keeps "1" from matching "10".
    EXPECT_EQ(spawned[i]->object().name().rfind("EnemyGunIndex " + std::to_string(i + 1) + " ", 0), 0u)
        << spawned[i]->object().name();
  }
}

TEST_F(EnemySpawnerTest, SwitchedOffSpawnerSpawnsNothing) {
  MakeWorld();
  SetMission({EnemyType::Melee});
  PlacePlayer({0, 0, 0});
  TestEnemy::registers = false;
  PlaceSpawner(PointsAt({40, 100}));
  Register(30);
  world().run_frames(2);
  EnemySpawner* spawner = EnemySpawner::Instance.get();
  ASSERT_NE(spawner, nullptr);
  spawner->set_enabled(false);
  Register(0);
  // The list is empty, so an active spawner would make 120 enemies here.
  world().run_frames(120);
  EXPECT_EQ(GameModel::EnemySpawnCounter, 14);
  spawner->set_enabled(true);
  world().tick();
  // Just one more: neither the wave nor the frames missed while it was off are made up for.
  EXPECT_EQ(GameModel::EnemySpawnCounter, 15);
}

TEST_F(EnemySpawnerTest, InstanceIsSetAtStartAndReadsNoneOnceDestroyed) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  EnemySpawner& spawner = PlaceSpawner(PointsAt({40}));
  // Building the object is not enough; the spawner sets Instance when it starts.
  EXPECT_FALSE(EnemySpawner::Instance);
  world().tick();
  EXPECT_EQ(EnemySpawner::Instance.get(), &spawner);
  world().destroy(&spawner.object());
  // Checked before the next tick as well, because the reference reads none as soon as the object
  // is destroyed.
  EXPECT_FALSE(EnemySpawner::Instance);
  world().tick();
  EXPECT_FALSE(EnemySpawner::Instance);
}

TEST_F(EnemySpawnerTest, DestroyedEntriesArePurgedOnceBetweenOneAndTwoSeconds) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    SetUp();
    MakeWorld(seed);
    SetMission({EnemyType::Gun});
    PlacePlayer({0, 0, 0});
    TestEnemy::registers = false;
    PlaceSpawner(PointsAt({40}));
    Register(31);
    world().destroy(&fillers_[30].get()->object());  // its entry stays and reads none
    world().tick();
    const float started = world().time().time_since_level_load();
    // Stays negative if the entry is not purged within the 180 frames (3 s), and the lower bound
    // below then fails.
    float purged_after = -1.0f;
    for (int frame = 0; frame < 180 && purged_after < 0.0f; ++frame) {
      world().tick();
      if (GameModel::Enemies->size() == 30u) purged_after = world().time().time_since_level_load() - started;
    }
    EXPECT_GE(purged_after, 1.0f);
    // The purge is noticed only at a frame's end, hence one and a half frames of slack.
    EXPECT_LE(purged_after, 2.0f + 1.5f / 60.0f);

    auto& late = world().create_object("Late");
    GameModel::AddEnemy(late.add_component<EnemyBase>());
    world().destroy(&late);
    world().run_frames(240);
    // 30 live entries and the dead late one: four more seconds bring no second purge.
    EXPECT_EQ(GameModel::Enemies->size(), 31u);
    TearDown();
  }
}

TEST_F(EnemySpawnerTest, CountLagsBehindSpawnsSoAFewMoreThanTheThresholdAppear) {
  MakeWorld();
  SetMission({EnemyType::Gun});
  PlacePlayer({0, 0, 0});
  PlaceSpawner(PointsAt({40, 100}));
  Register(30);
  world().run_frames(10);  // the wave has spawned and registered
  ASSERT_EQ(GameModel::Enemies->size(), 44u);
  const int before = GameModel::EnemySpawnCounter;
  // The 14 wave enemies have registered by now, so clearing the list removes them for good and the
  // count really begins at 9.
  Register(9);
  world().run_frames(10);
  // An enemy made in one frame starts in the next and registers in the delayed step of the one
  // after, so two more are made before the count reaches 10.
  const int spawned = GameModel::EnemySpawnCounter - before;
  EXPECT_EQ(spawned, 3);
  // Ten frames are a sixth of a second. Once the count reaches 10, a gunman's delay of at least 5
  // s holds back any further spawn, so the three have time to register and the list ends at 12.
  EXPECT_EQ(GameModel::Enemies->size(), static_cast<std::size_t>(9 + spawned));
}

}  // namespace
}  // namespace fivezones::testing
