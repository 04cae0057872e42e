#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::ParticleSystem;

// Frames run at 60 a second; a rate of 60 emits one particle a frame.
class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { world = content.make_world(); }

  ParticleSystem& load(const std::string& fields) {
    std::vector<engine::SceneObject*> roots;
    const std::string scene =
        R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem", )" + fields + "}]}]}";
    EXPECT_TRUE(world->load_objects(scene, "test", &roots));
    return *roots.at(0)->get_component<ParticleSystem>();
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(ParticleSystemTest, EmittedParticlesExpireAfterTheirLifetime) {
  ParticleSystem& sparks = load(R"("play_on_create": false, "lifetime": 1.0, "max_particles": 12)");
  EXPECT_FALSE(sparks.is_playing());
  sparks.emit(5);
  world->run_frames(30);
  EXPECT_EQ(sparks.particle_count(), 5);
  sparks.emit(3);
  world->run_frames(31);  // 61 frames: the first five are gone
  EXPECT_EQ(sparks.particle_count(), 3);
  EXPECT_TRUE(sparks.is_alive());
  world->run_frames(30);
  EXPECT_EQ(sparks.particle_count(), 0);
  EXPECT_EQ(sparks.emitted_count(), 8);
  EXPECT_FALSE(sparks.is_alive());

  sparks.emit(20);  // up to max_particles
  EXPECT_EQ(sparks.particle_count(), 12);
}

TEST_F(ParticleSystemTest, RateEmissionReachesASteadyCountAndFollowsTheEmissionSwitch) {
  ParticleSystem& sparks = load(R"("rate": 60, "lifetime": 0.5)");
  EXPECT_TRUE(sparks.is_playing());  // played when created
  world->run_frames(100);
  EXPECT_EQ(sparks.particle_count(), 30);  // the last half second of particles
  EXPECT_TRUE(sparks.is_emitting());

  sparks.set_emission_enabled(false);
  world->run_frames(31);
  EXPECT_EQ(sparks.particle_count(), 0);
  EXPECT_TRUE(sparks.is_playing());
  EXPECT_FALSE(sparks.is_emitting());
  sparks.emit(4);  // bursts from code work with emission off
  EXPECT_EQ(sparks.particle_count(), 4);

  sparks.set_emission_enabled(true);
  world->run_frames(10);
  EXPECT_EQ(sparks.particle_count(), 14);

  // Stopping lets the living ones run out; time scale 0 holds them.
  sparks.stop();
  EXPECT_FALSE(sparks.is_playing());
  world->time().set_time_scale(0.0f);
  world->run_frames(60);
  EXPECT_EQ(sparks.particle_count(), 14);
  world->time().set_time_scale(1.0f);
  world->run_frames(31);
  EXPECT_EQ(sparks.particle_count(), 0);

  sparks.play();
  world->run_frames(5);
  sparks.stop(true);
  EXPECT_EQ(sparks.particle_count(), 0);
}

TEST_F(ParticleSystemTest, OneCycleSystemStopsOnceItsLastParticleExpires) {
  ParticleSystem& puff = load(R"("loop": false, "duration": 0.25, "rate": 60, "lifetime": 0.5)");
  world->run_frames(20);
  EXPECT_NEAR(puff.emitted_count(), 15, 1);
  EXPECT_FALSE(puff.is_emitting());
  EXPECT_TRUE(puff.is_playing());
  world->run_frames(20);  // 40 frames: the last ones, born by frame 16, live until frame 46
  EXPECT_TRUE(puff.is_playing());
  world->run_frames(10);
  EXPECT_FALSE(puff.is_playing());
  EXPECT_EQ(puff.particle_count(), 0);
  const int emitted = puff.emitted_count();
  world->run_frames(30);
  EXPECT_EQ(puff.emitted_count(), emitted);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingPlaysAgain) {
  ParticleSystem& sparks = load(R"("rate": 60, "lifetime": 2.0)");
  world->run_frames(10);
  sparks.object().set_active(false);
  EXPECT_FALSE(sparks.is_playing());
  EXPECT_EQ(sparks.particle_count(), 0);
  sparks.object().set_active(true);
  EXPECT_TRUE(sparks.is_playing());
}

TEST_F(ParticleSystemTest, NegativeContentValuesAreLoggedAndZeroed) {
  engine::LogCapture cap;
  ParticleSystem& sparks =
      load(R"("lifetime": -1.0, "rate": -5, "start_speed": -2, "gravity_modifier": -0.5)");
  EXPECT_TRUE(cap.contains("ParticleSystem on 'Sparks': lifetime -1 must not be negative"));
  EXPECT_TRUE(cap.contains("rate -5 must not be negative"));
  EXPECT_TRUE(cap.contains("start_speed -2 must not be negative"));
  EXPECT_EQ(sparks.lifetime(), 0.0f);
  EXPECT_EQ(sparks.rate(), 0.0f);
  EXPECT_EQ(sparks.start_speed(), 0.0f);
  // A negative gravity is a rise, not a fault.
  EXPECT_FALSE(cap.contains("gravity_modifier")) << cap.text();
  EXPECT_EQ(sparks.gravity_modifier(), -0.5f);
}

// Each batch says how old its particles are and how long they live, oldest first; a lifetime changed
// later applies to the particles born after.
TEST_F(ParticleSystemTest, BatchesTellTheAgeAndLifetimeOfTheirParticles) {
  ParticleSystem& sparks = load(R"("play_on_create": false, "lifetime": 2.0)");
  sparks.emit(4);
  world->run_frames(30);
  sparks.set_lifetime(1.0f);
  sparks.emit(2);
  world->run_frames(15);
  const std::vector<ParticleSystem::Batch> batches = sparks.batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_NEAR(batches[0].age, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(batches[0].lifetime, 2.0f);
  EXPECT_EQ(batches[0].count, 4);
  EXPECT_NEAR(batches[1].age, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(batches[1].lifetime, 1.0f);
  EXPECT_EQ(batches[1].count, 2);
  world->run_frames(46);  // 1.02 s after the second emission: it has gone, the first lives on
  ASSERT_EQ(sparks.batches().size(), 1u);
  EXPECT_EQ(sparks.batches()[0].count, 4);
}

}  // namespace
}  // namespace fivezones::testing
