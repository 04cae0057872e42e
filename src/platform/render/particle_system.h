#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/component.h"

namespace engine {

// An emitter of particles, headless: it counts particles and their lifetimes, it does not place
// them. A front end draws the living particles from their batches (how old, how long they live) and
// the emitter's motion values: each flies out from the emitter at "start_speed" and falls by
// "gravity_modifier" times the earth's pull (negative: rises).
//
// Content ("ParticleSystem"): "play_on_create" (plays when enabled), "loop", "duration" (seconds of
// one emission cycle), "lifetime" (seconds each particle lives), "rate" (particles per second while
// emitting), "emission_enabled", "max_particles", "start_speed" (m/s, not negative),
// "gravity_modifier". It runs on scaled time, so it stands still at time scale 0. Disabling it (or
// deactivating its object) stops it and clears its particles.
class ParticleSystem : public Component {
 public:
  // Particles born together: seconds since their birth, the seconds they live, how many.
  struct Batch {
    float age = 0.0f;
    float lifetime = 0.0f;
    int count = 0;
  };

  void describe(Fields& f) override;
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_update() override;

  // Starts emitting from the beginning of a cycle; no change while it plays.
  void play();
  // Stops emitting; the living particles live out their lifetime unless `clear` is set.
  void stop(bool clear = false);
  // Removes every particle now.
  void clear();
  // Adds `count` particles at once, playing or not, up to max_particles.
  void emit(int count);
  // Moves the system on by `dt` seconds (the world does this each frame).
  void simulate(float dt);

  // From play() until stop(); a system that does not loop also stops by itself once its cycle is
  // over and its last particle has expired.
  bool is_playing() const { return playing_; }
  // Playing, within its cycle, with emission on.
  bool is_emitting() const;
  // Playing or with living particles.
  bool is_alive() const { return playing_ || particle_count() > 0; }
  // Particles emitted and not yet expired.
  int particle_count() const { return living_; }
  // Every particle emitted since creation.
  int emitted_count() const { return emitted_; }
  // Seconds into the current cycle.
  float time() const { return cycle_time_; }

  bool emission_enabled() const { return emission_enabled_; }
  // Switches the rate emission; emit() works either way.
  void set_emission_enabled(bool enabled) { emission_enabled_ = enabled; }
  float rate() const { return rate_; }
  void set_rate(float per_second);
  float lifetime() const { return lifetime_; }
  // For particles emitted from now on.
  void set_lifetime(float seconds);
  float duration() const { return duration_; }
  void set_duration(float seconds);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool play_on_create() const { return play_on_create_; }
  int max_particles() const { return max_particles_; }
  void set_max_particles(int count);
  float start_speed() const { return start_speed_; }
  void set_start_speed(float metres_per_second) { start_speed_ = std::max(metres_per_second, 0.0f); }
  float gravity_modifier() const { return gravity_modifier_; }
  void set_gravity_modifier(float modifier) { gravity_modifier_ = modifier; }
  // The living particles, oldest first.
  std::vector<Batch> batches() const;

 private:
  // Particles born together, expiring together.
  struct Born {
    double born_at = 0.0;
    double expires_at = 0.0;
    int count = 0;
  };

  void emit_over(float dt);
  void expire();
  void check_content();

  bool play_on_create_ = true;
  bool loop_ = true;
  float duration_ = 5.0f;
  float lifetime_ = 5.0f;
  float rate_ = 10.0f;
  bool emission_enabled_ = true;
  int max_particles_ = 1000;

  bool playing_ = false;
  float cycle_time_ = 0.0f;
  double clock_ = 0.0;    // the system's own seconds since creation
  float pending_ = 0.0f;  // a fraction of a particle owed by the rate
  float start_speed_ = 1.0f;
  float gravity_modifier_ = 0.0f;
  std::vector<Born> batches_;
  int living_ = 0;
  int emitted_ = 0;
};

}  // namespace engine
