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
  ParticleSystem& sparks = load(R"("lifetime": -1.0, "rate": -5)");
  EXPECT_TRUE(cap.contains("ParticleSystem on 'Sparks': lifetime -1 must not be negative"));
  EXPECT_TRUE(cap.contains("rate -5 must not be negative"));
  EXPECT_EQ(sparks.lifetime(), 0.0f);
  EXPECT_EQ(sparks.rate(), 0.0f);
}

}  // namespace
}  // namespace fivezones::testing
