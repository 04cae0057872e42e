/*
 * Checks the swarm that creates birds from a template and bobs up and down, the birds' own wobble
 * and animation picks, and the slow turn of a swarm centre. The usual pattern is a tick of zero
 * length to start the components, a reading of the starting state, and then steps of known length
 * whose effect is compared with a calculated one. Where a start value may differ, such as the
 * bobbing phase, it is read first and only the change is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/game_components.h"
#include "platform/anim/animator.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "scenefx/swarm.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// A bird that never wobbles, so its place is where the swarm put it.
constexpr const char* kStillBird = R"({"name": "Bird", "components": [{"type": "Bird"}]})";

// A world with one Swarm at (10, 20, 30) whose birds come from the given template. The content is
// declared first because the world is made from it and must be destroyed before it.
struct SwarmWorld {
  testing::TestContent content;
  std::unique_ptr<engine::World> world;

  // The swarm_fields text is pasted as raw JSON after the "bird" field, so it needs no comma at
  // either end. The template is stored before the world is made, ready for when the swarm asks for
  // it.
  explicit SwarmWorld(const std::string& swarm_fields, const char* bird = kStillBird) {
    content.template_file("Test/Bird", bird);
    world = content.make_world();
    RegisterGameComponents(world->registry());
    // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a constructor.
    EXPECT_TRUE(world->load_objects(R"({"objects": [{"name": "Flock", "position": [10, 20, 30],
        "components": [{"type": "Swarm", "bird": "@Test/Bird", )" +
                                        swarm_fields + "}]}]}",
                                    "fx"));
  }
  engine::SceneObject& flock() { return *world->find_object("Flock"); }
};

TEST(Swarm, FillsTheBoxAboveItsCornerWithBirds) {
  SwarmWorld w(R"("birdsCount": 40, "swarmRadius": 6, "birdsDistance": 2)");
  // Starts the swarm without any time passing, so the birds are still where they were placed.
  w.world->tick(0.0f);
  ASSERT_EQ(w.flock().children().size(), 40u);
  std::set<float> xs;
  for (engine::SceneObject* bird : w.flock().children()) {
    // Taken relative to the swarm, each axis must lie between 0 and 6: the swarm's position is a
    // corner of the box and not its centre.
    const engine::Vec3 p = bird->transform().position() - engine::Vec3(10, 20, 30);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(p[axis], 0.0f);
      EXPECT_LE(p[axis], 6.0f);
    }
    xs.insert(p.x);
  }
  // Spread over the box, not stacked on the corner.
  EXPECT_GT(xs.size(), 30u);
  EXPECT_GT(*xs.rbegin() - *xs.begin(), 3.0f);
}

TEST(Swarm, NoSpacingStartsEveryBirdAtTheSwarm) {
  // With a spacing of 0 the radius of 6 has no effect, and the positions must match exactly.
  SwarmWorld w(R"("birdsCount": 5, "swarmRadius": 6, "birdsDistance": 0)");
  w.world->tick(0.0f);
  ASSERT_EQ(w.flock().children().size(), 5u);
  for (engine::SceneObject* bird : w.flock().children())
    EXPECT_EQ(bird->transform().position(), engine::Vec3(10, 20, 30));
}

// Without birds the swarm still bobs: its height follows amplitude × sin(phase), moved by the change
// only, with the phase growing by |speed| per second.
TEST(Swarm, BobsEvenWithoutBirds) {
  SwarmWorld w(R"("birdsCount": 0, "amplitude": 2, "speed": -90)");
  w.world->tick(0.0f);
  EXPECT_TRUE(w.flock().children().empty());
  auto* swarm = w.flock().get_component<Swarm>();
  const float start_phase = swarm->BobbingPhase();
  const float start_y = 20.0f;
  for (int i = 0; i < 50; ++i)
    w.world->tick(0.02f);
  const float phase = swarm->BobbingPhase();
  // 50 steps of 0.02 s make one second, so a speed of -90 moves the phase forward by 90 degrees.
  EXPECT_NEAR(phase - start_phase, 90.0f, 1e-2f);
  // The offset applied last is that of the phase before the last step.
  const auto offset = [](float degrees) { return 2.0f * std::sin(degrees * 0.017453292f); };
  // One step is 90 * 0.02 = 1.8 degrees, and the height lags by that much. Subtracting the
  // starting offset reflects that only changes are applied: from phase 0 the rise would be 2 *
  // sin(88.2 degrees), about 1.999.
  EXPECT_NEAR(w.flock().transform().position().y - start_y, offset(phase - 1.8f) - offset(start_phase),
              1e-3f);
  EXPECT_EQ(w.flock().transform().position().x, 10.0f);
}

TEST(Swarm, AMissingTemplateIsReportedOnce) {
  engine::LogCapture log;
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  // Flock names a template that does not exist and Empty names none, which are reported with
  // different messages.
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Flock", "components": [
      {"type": "Swarm", "bird": "@Test/NoBird", "birdsCount": 10, "swarmRadius": 4, "birdsDistance": 1}]},
      {"name": "Empty", "components": [{"type": "Swarm", "birdsCount": 3, "birdsDistance": 1}]}]})",
                                  "fx"));
  world->run_frames(2);
  EXPECT_TRUE(world->find_object("Flock")->children().empty());
  // Ten birds were asked for over two frames, yet the missing template is logged once.
  EXPECT_EQ(log.count("Test/NoBird"), 1) << log.text();
  EXPECT_TRUE(log.contains("Swarm on 'Empty' has no bird template")) << log.text();
}

// A bird whose animator enters "NewAnim" every 0.5 s and stays there 0.25 s.
constexpr const char* kPickingBird = R"({"name": "Bird", "components": [
  {"type": "Animator", "parameters": [{"name": "AnimNum", "type": "int"}],
   "layers": [{"name": "Base", "default_state": "Fly",
     "states": [{"name": "Fly", "length": 0.25}, {"name": "NewAnim", "length": 0.25}],
     "transitions": [{"from": "Fly", "to": "NewAnim", "exit_time": 1}, {"from": "NewAnim", "to": "Fly", "exit_time": 1}]}]},
  {"type": "Bird", "animCount": 2, "speedX": 90, "amplitudeX": 1}]})";

TEST(Bird, PicksOneAnimationPerEntryIntoNewAnim) {
  SwarmWorld w(R"("birdsCount": 1, "birdsDistance": 1)", kPickingBird);
  w.world->tick(0.0f);
  engine::SceneObject* bird = w.flock().children().at(0);
  auto* animator = bird->get_component<engine::Animator>();
  std::set<int> picked;
  int entries = 0;
  int picks = 0;
  std::string last_state = animator->current_state();
  // One round of Fly and NewAnim takes 0.5 s, or ten steps, so 2000 steps give about 200 entries,
  // well over the 100 required below.
  for (int frame = 0; frame < 2000; ++frame) {
    // Mark the parameter so that each pick shows, even one that draws the same number again.
    animator->set_integer("AnimNum", -1);
    w.world->tick(0.05f);
    const std::string state = animator->current_state();
    // Counts only the change into NewAnim, since the state lasts for several frames.
    if (state == "NewAnim" && last_state != "NewAnim") ++entries;
    const int value = animator->get_integer("AnimNum");
    // The mark of -1 lies outside the numbers a bird can pick, so any other value was written
    // during this tick.
    if (value != -1) {
      ++picks;
      picked.insert(value);
      EXPECT_EQ(state, "NewAnim");
    }
    last_state = state;
  }
  EXPECT_GT(entries, 100);
  // Equal totals rule out both an entry without a pick and further picks while the state lasts.
  EXPECT_EQ(picks, entries);
  // An animCount of 2 allows 0, 1 and 2, so the upper end is included.
  EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));
}

TEST(Bird, WobblesAroundWhereverItIsOnlyWithAnAnimator) {
  SwarmWorld w(R"("birdsCount": 1, "birdsDistance": 1)", kPickingBird);
  w.world->tick(0.0f);
  engine::SceneObject* bird = w.flock().children().at(0);
  const engine::Vec3 start = bird->transform().position();
  float lowest = 1e9f;
  float highest = -1e9f;
  // Four seconds at 90 degrees per second: one full wobble on x, of amplitude 1.
  for (int i = 0; i < 200; ++i) {
    w.world->tick(0.02f);
    lowest = std::min(lowest, bird->transform().position().x - start.x);
    highest = std::max(highest, bird->transform().position().x - start.x);
  }
  // Lowest to highest is twice the amplitude wherever in the wobble the bird began, which is why
  // the range is checked and not a position.
  EXPECT_NEAR(highest - lowest, 2.0f, 0.05f);
  // The template gives speed and amplitude for x only, so y must not move at all.
  EXPECT_EQ(bird->transform().position().y, start.y);

  engine::LogCapture log;
  // The same wobble settings without an Animator: the bird must stay exactly in place, and the
  // reason is logged.
  SwarmWorld bare(R"("birdsCount": 1, "birdsDistance": 1)",
                  R"({"name": "Bird", "components": [{"type": "Bird", "speedX": 90, "amplitudeX": 1}]})");
  bare.world->tick(0.0f);
  engine::SceneObject* still = bare.flock().children().at(0);
  const engine::Vec3 at = still->transform().position();
  bare.world->run_frames(60);
  EXPECT_EQ(still->transform().position(), at);
  EXPECT_TRUE(log.contains("has no Animator")) << log.text();
}

TEST(SwarmCenter, TurnsAboutItsVerticalAxis) {
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  ASSERT_TRUE(world->load_objects(
      R"({"objects": [{"name": "Center", "components": [{"type": "SwarmCenter", "speed": 30}]}]})", "fx"));
  world->tick(0.0f);
  engine::Transform& t = world->find_object("Center")->transform();
  const engine::Vec3 start = t.forward();
  world->tick(1.0f);
  world->tick(1.0f);
  const engine::Vec3 now = t.forward();
  // Forward staying level shows that the turn is about the vertical axis.
  EXPECT_NEAR(now.y, 0.0f, 1e-5f);
  // Two seconds at 30 degrees per second make 60. Rounding can push the dot product just past 1,
  // where acos gives NaN, hence the clamp.
  EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(start, now), -1.0f, 1.0f))), 60.0f, 1e-2f);
}

}  // namespace
}  // namespace fivezones
