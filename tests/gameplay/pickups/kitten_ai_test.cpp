/*
 * Runs animals placed from the game's templates in a ticking world and checks how they pick,
 * approach and swap waypoints, which coat they wear and how their label turns. The waypoints live
 * in a separate scene object that publishes itself through WaypointsList::Instance; the animals
 * take their goals from that list and pass them on to their navigation agent. Most tests therefore
 * place the list first, then an animal, then let time run, while one reverses the order. Randomly
 * drawn results are checked by membership or by counts, not by one fixed value.
 */
#include "gameplay/pickups/kitten_ai.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gameplay/pickups/waypoints_list.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/renderer.h"
#include "support/game/pickup_fixture.h"

namespace fivezones {
namespace {

class KittenAITest : public testing::PickupFixture {
 protected:
  // Publishes a waypoint list named "Waypoints" with one child per point.
  WaypointsList& AddWaypoints(const std::vector<engine::Vec3>& points) {
    // The points become children W0, W1 and so on, and the component refers to them by path, so
    // three points give the references Waypoints/W0 to Waypoints/W2. An empty vector still builds
    // the object, with an empty list on it.
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json refs = nlohmann::json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::string name = "W" + std::to_string(i);
      children.push_back({{"name", name}, {"position", {points[i].x, points[i].y, points[i].z}}});
      refs.push_back("Waypoints/" + name);
    }
    const nlohmann::json scene = {{"objects",
                                   {{{"name", "Waypoints"},
                                     {"components", {{{"type", "WaypointsList"}, {"Waypoints", refs}}}},
                                     {"children", children}}}}};
    const auto roots = world().build_objects(scene, "waypoints");
    EXPECT_EQ(roots.size(), 1u);
    // The list publishes itself when it starts, so this tick has to come before a caller relies on
    // Instance.
    world().tick();
    EXPECT_NE(WaypointsList::Instance.get(), nullptr);
    return *roots.front()->get_component<WaypointsList>();
  }
  KittenAI& AddAnimal(const std::string& kind, const engine::Vec3& position) {
    auto* animal = Place("Game/" + kind, position).get_component<KittenAI>();
    EXPECT_NE(animal, nullptr);
    return *animal;
  }
};

TEST_F(KittenAITest, EveryAnimalWearsOneOfItsCoatsRunsSlowlyAndWandersBetweenWaypoints) {
  // Corners of a square with sides of 50 around the origin. An animal starting in the middle is
  // about 35.4 from each corner, well outside the turning distance, so its first goal is not
  // swapped at once.
  const std::vector<engine::Vec3> points = {{-25, 0, -25}, {25, 0, -25}, {25, 0, 25}, {-25, 0, 25}};
  AddWaypoints(points);
  for (const char* kind : {"Kitten", "Hamster", "Penguin", "AlienKitten"}) {
    SCOPED_TRACE(kind);
    KittenAI& animal = AddAnimal(kind, {0, 0, 0});
    world().tick();
    ASSERT_NE(animal._animation.get(), nullptr);
    EXPECT_FLOAT_EQ(animal._animation.get()->clip(KittenAI::RunClip)->speed(), 0.7f);
    ASSERT_NE(animal._renderer.get(), nullptr);
    ASSERT_FALSE(animal._materials.empty());
    // The coat is drawn from the list, so the test asks whether the material worn is one of the
    // listed names and not which one.
    const std::set<std::string> coats(animal._materials.begin(), animal._materials.end());
    EXPECT_TRUE(coats.contains(animal._renderer.get()->material()->name()))
        << animal._renderer.get()->material()->name();
    ASSERT_TRUE(animal.HasDestination());

    std::set<int> goals;
    // Starts above any distance possible in this scene, so the first comparison replaces it.
    float nearest_reached = 1e9f;
    engine::Vec3 last = animal.transform().position();
    float walked = 0.0f;
    // 5400 ticks, which is 90 seconds at 60 ticks a second: long enough to reach one corner and
    // set off for another.
    for (int frame = 0; frame < 60 * 90; ++frame) {
      for (int i = 0; i < 4; ++i) {
        if (animal.Destination() == points[static_cast<std::size_t>(i)]) goals.insert(i);
      }
      // The script's goal and the agent's must agree on every frame, including the one right after
      // a new goal is drawn.
      EXPECT_EQ(animal._agent.get()->destination(), animal.Destination());
      for (const engine::Vec3& p : points)
        nearest_reached = std::min(nearest_reached, glm::distance(animal.transform().position(), p));
      world().tick();
      // Adds up the step of each tick, so this is the length of the path and not the distance from
      // the start; walking back does not reduce it.
      walked += glm::distance(animal.transform().position(), last);
      last = animal.transform().position();
    }
    // It heads only for waypoints, comes within reach of them and moves on to others.
    EXPECT_GE(goals.size(), 2u);
    EXPECT_LT(nearest_reached, KittenAI::TurnDistance);
    // The first corner is only about 35.4 away, so a total above 60 needs walking beyond the first
    // goal.
    EXPECT_GT(walked, 60.0f);
    // The waypoint list stays for all four kinds, but each animal is removed before the next is
    // placed at the same spot.
    world().destroy(&animal.object());
    world().tick();
  }
}

// Animals that cannot move, `apart` metres from the near waypoint, with a far one to turn to; the
// animals of an earlier call are gone.
class KittenTurnTest : public KittenAITest {
 protected:
  // Places ten animals on a circle around `center`, lets them draw goals for a second and returns
  // them. The angles run from 0 to 5.4 radians in steps of 0.6, less than a full turn of about
  // 6.28, so no two share a place.
  std::vector<KittenAI*> StillAnimalsAround(const engine::Vec3& center, float apart) {
    for (KittenAI* animal : animals_)
      world().destroy(&animal->object());
    // The pointers must go together with the objects, or the next call would destroy the same
    // animals again.
    animals_.clear();
    for (int i = 0; i < 10; ++i) {
      const float a = static_cast<float>(i) * 0.6f;
      KittenAI& animal =
          AddAnimal("Kitten", center + engine::Vec3(apart * std::cos(a), 0, apart * std::sin(a)));
      // Set before time runs, so the distance to the waypoint stays as placed and the goal alone
      // can change.
      animal._agent.get()->set_speed(0.0f);
      animals_.push_back(&animal);
    }
    RunSeconds(1.0f);
    // The callers use 6.9 and 7.1, each 0.1 from the limit of 7, so a drift under 0.02 cannot
    // carry an animal across it.
    for (KittenAI* animal : animals_)
      EXPECT_NEAR(glm::distance(animal->transform().position(), center), apart, 0.02f);
    return animals_;
  }
  // Not owned: the world holds the animals, and these pointers are valid until the next
  // StillAnimalsAround call.
  std::vector<KittenAI*> animals_;
};

TEST_F(KittenTurnTest, WithinSevenUnitsOfItsGoalAnAnimalPicksAgain) {
  // The two points are about 84.9 apart, so every animal near the first is far outside the turning
  // distance of the second and keeps that one once drawn.
  const engine::Vec3 near_point{0, 0, 0}, far_point{60, 0, 60};
  AddWaypoints({near_point, far_point});
  // Inside the distance every animal keeps drawing until it holds the far point.
  for (KittenAI* animal : StillAnimalsAround(near_point, 6.9f))
    EXPECT_EQ(animal->Destination(), far_point);
  // Outside it, those that drew the near point keep it.
  int kept_near = 0;
  // One animal that kept the near point is enough. If each draw were an even choice between two
  // points, all ten would miss it about once in 1024 runs.
  for (KittenAI* animal : StillAnimalsAround(near_point, 7.1f))
    kept_near += animal->Destination() == near_point ? 1 : 0;
  EXPECT_GT(kept_near, 0);
}

TEST_F(KittenAITest, WithASingleWaypointItKeepsHeadingThere) {
  // With a single entry a new draw can only give the same point, so the animal walks on past the
  // turning distance and ends within 1 unit of it.
  AddWaypoints({{10, 0, 0}});
  KittenAI& animal = AddAnimal("Penguin", {-10, 0, 0});
  RunSeconds(30.0f);
  EXPECT_EQ(animal.Destination(), engine::Vec3(10, 0, 0));
  EXPECT_LT(glm::distance(animal.transform().position(), engine::Vec3(10, 0, 0)), 1.0f);
}

TEST_F(KittenAITest, WithoutWaypointsItStandsAndSaysSoOnce) {
  struct Case {
    const char* name;
    bool list;
  };
  // The order matters: the case without a list must run first, because the second case leaves its
  // empty list in the world.
  for (const Case c : {Case{"no list", false}, Case{"empty list", true}}) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so the count of one below covers that case's animal alone.
    engine::LogCapture log;
    if (c.list) AddWaypoints({});
    KittenAI& animal = AddAnimal("Kitten", {5, 0, 5});
    RunSeconds(3.0f);
    EXPECT_FALSE(animal.HasDestination());
    EXPECT_LT(glm::distance(animal.transform().position(), engine::Vec3(5, 0, 5)), 0.05f);
    // Three seconds hold many frames, so a count of exactly one shows that the message is not
    // repeated while the animal goes on without a goal.
    EXPECT_EQ(log.count("KittenAI on 'Kitten' has no waypoints to walk to; it stands"), 1) << log.text();
    world().destroy(&animal.object());
    world().tick();
  }
}

TEST_F(KittenAITest, ListPublishedAfterTheAnimalStartedIsFollowed) {
  KittenAI& animal = AddAnimal("Hamster", {0, 0, 0});
  RunSeconds(0.5f);
  ASSERT_FALSE(animal.HasDestination());
  AddWaypoints({{20, 0, 0}});
  // A tenth of a second is enough, so having found no list earlier does not stop the animal from
  // taking one up later.
  RunSeconds(0.1f);
  EXPECT_EQ(animal.Destination(), engine::Vec3(20, 0, 0));
}

TEST_F(KittenAITest, WithoutCoatsItKeepsItsOwn) {
  AddWaypoints({{20, 0, 0}});
  engine::SceneObject& object = Place("Game/Kitten", {0, 0, 0});
  auto* animal = object.get_component<KittenAI>();
  // Emptied before the tick below, so there is no coat to choose from when the animal gets its
  // first update.
  animal->_materials.clear();
  const std::string own = animal->_renderer.get()->material()->name();
  world().tick();
  EXPECT_EQ(animal->_renderer.get()->material()->name(), own);
  EXPECT_TRUE(animal->HasDestination());
}

TEST_F(KittenAITest, TheRescueLabelOverTheAnimalFacesThePlayerUpright) {
  PlacePlayer({0, 0, 20});
  AddWaypoints({{30, 0, 0}});
  engine::SceneObject& animal = Place("Game/Kitten", {0, 0, 0});
  RunSeconds(0.5f);
  engine::SceneObject* label = animal.find_child("RescueLabel");
  ASSERT_NE(label, nullptr);
  const engine::Vec3 to_player =
      glm::normalize(GameModel::Player.get()->transform().position() - label->transform().position());
  const engine::Vec3 forward = label->transform().forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
  // The label turns about the vertical axis only, so the height difference is dropped before
  // comparing. A dot product above 0.999 allows an error of about 2.6 degrees.
  EXPECT_GT(glm::dot(glm::normalize(engine::Vec3(to_player.x, 0, to_player.z)), forward), 0.999f);
}

TEST_F(KittenAITest, TheListReadsNoneOnceItsSceneHasGone) {
  WaypointsList& list = AddWaypoints({{1, 0, 1}});
  EXPECT_EQ(WaypointsList::Instance.get(), &list);
  world().destroy(&list.object());
  // After this tick `list` must not be used any more, so the check reads Instance alone.
  world().tick();
  EXPECT_EQ(WaypointsList::Instance.get(), nullptr);
}

}  // namespace
}  // namespace fivezones
