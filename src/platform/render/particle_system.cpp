/*
 * Counts particles in batches that share a birth and an expiry time, all measured on the system's
 * own clock. Each update calls simulate(), which advances the clock, expires old batches and then
 * emits what the rate owes. living_ must equal the sum of the batch counts, so emit(), expire()
 * and clear() change both together.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Frame deltas add up in floats; a particle expires when this close to its end.
constexpr double expiry_tolerance = 1e-6;

}  // namespace

void ParticleSystem::describe(Fields& f) {
  f.field("play_on_create", play_on_create_);
  f.field("loop", loop_);
  f.field("duration", duration_);
  f.field("lifetime", lifetime_);
  f.field("rate", rate_);
  f.field("emission_enabled", emission_enabled_);
  f.field("max_particles", max_particles_);
  f.field("start_speed", start_speed_);
  f.field("gravity_modifier", gravity_modifier_);
}

void ParticleSystem::on_create() {
  check_content();
}

void ParticleSystem::on_enable() {
  if (play_on_create_) play();
}

void ParticleSystem::on_disable() {
  stop(true);
}

void ParticleSystem::on_update() {
  simulate(world().time().delta());
}

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  cycle_time_ = 0.0f;
  pending_ = 0.0f;
}

void ParticleSystem::stop(bool clear_particles) {
  playing_ = false;
  cycle_time_ = 0.0f;
  if (clear_particles) clear();
}

void ParticleSystem::clear() {
  batches_.clear();
  living_ = 0;
}

// Whatever exceeds the room is dropped, not queued: with 1000 allowed and 995 living, emit(10)
// adds 5. Room goes negative when the maximum is lowered below the living count, and then nothing
// is added. The expiry is fixed here, so later lifetime changes leave this batch alone.
void ParticleSystem::emit(int count) {
  const int room = max_particles_ - living_;
  const int n = std::min(count, room);
  if (n <= 0) return;
  batches_.push_back({clock_, clock_ + lifetime_, n});
  living_ += n;
  emitted_ += n;
}

bool ParticleSystem::is_emitting() const {
  return playing_ && emission_enabled_ && (loop_ || cycle_time_ < duration_);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  clock_ += dt;
  // Expiring before emitting frees room under the maximum for this step's particles. It also runs
  // while stopped, so leftover particles still age out.
  expire();
  if (!playing_) return;
  emit_over(dt);
  if (!loop_ && cycle_time_ >= duration_ && living_ == 0) playing_ = false;
}

void ParticleSystem::emit_over(float dt) {
  // Only the part of the frame inside the cycle emits; a looping cycle starts over at its end.
  float emitting = dt;
  if (loop_) {
    // A zero duration would make fmod return NaN, so the cycle time stays at 0 and the whole step
    // emits.
    cycle_time_ = duration_ > 0.0f ? std::fmod(cycle_time_ + dt, duration_) : 0.0f;
  } else {
    // With a duration of 5, a cycle time of 4.75 and a step of 0.5, only 0.25 seconds emit and the
    // cycle time ends at 5.
    emitting = std::clamp(duration_ - cycle_time_, 0.0f, dt);
    cycle_time_ = std::min(cycle_time_ + dt, duration_);
  }
  if (!emission_enabled_ || emitting <= 0.0f) return;
  // The fraction carries over: at rate 10 and steps of 0.0625, the first leaves 0.625 owed and
  // emits none, the second reaches 1.25, emits 1 and keeps 0.25.
  pending_ += rate_ * emitting;
  const float whole = std::floor(pending_);
  pending_ -= whole;
  emit(static_cast<int>(whole));
}

void ParticleSystem::expire() {
  std::erase_if(batches_, [this](const Born& b) {
    if (b.expires_at > clock_ + expiry_tolerance) return false;
    living_ -= b.count;
    return true;
  });
}

std::vector<ParticleSystem::Batch> ParticleSystem::batches() const {
  std::vector<Batch> out;
  out.reserve(batches_.size());
  // Subtracting in double before narrowing keeps ages precise when the clock is large.
  for (const Born& b : batches_)
    out.push_back(
        {static_cast<float>(clock_ - b.born_at), static_cast<float>(b.expires_at - b.born_at), b.count});
  return out;
}

void ParticleSystem::set_rate(float per_second) {
  rate_ = std::max(per_second, 0.0f);
}
void ParticleSystem::set_lifetime(float seconds) {
  lifetime_ = std::max(seconds, 0.0f);
}
void ParticleSystem::set_duration(float seconds) {
  duration_ = std::max(seconds, 0.0f);
}
void ParticleSystem::set_max_particles(int count) {
  max_particles_ = std::max(count, 0);
}

void ParticleSystem::check_content() {
  const auto report = [this](const char* field, double value) {
    log::warn("ParticleSystem on '{}': {} {} must not be negative; 0 used", object().path(), field, value);
  };
  // Reports come before the setters, which overwrite the negative values with 0. gravity_modifier
  // is not checked because a negative one is valid.
  if (duration_ < 0.0f) report("duration", duration_);
  if (lifetime_ < 0.0f) report("lifetime", lifetime_);
  if (rate_ < 0.0f) report("rate", rate_);
  if (max_particles_ < 0) report("max_particles", max_particles_);
  if (start_speed_ < 0.0f) report("start_speed", start_speed_);
  set_start_speed(start_speed_);
  set_duration(duration_);
  set_lifetime(lifetime_);
  set_rate(rate_);
  set_max_particles(max_particles_);
}

}  // namespace engine
