#pragma once

#include <cstdint>

namespace engine {

// The world's clocks. Scaled time drives gameplay, physics and delayed calls; a time scale of 0
// pauses all three while frames (and unscaled time) go on.
class Time {
 public:
  // Seconds of scaled time in this frame; inside a physics hook, the fixed step instead.
  float delta() const { return in_physics_step_ ? fixed_delta_ : delta_; }
  float unscaled_delta() const { return unscaled_delta_; }
  float time_scale() const { return time_scale_; }
  // Negative scales read as 0.
  void set_time_scale(float scale) { time_scale_ = scale < 0.0f ? 0.0f : scale; }
  // Scaled seconds since the world began, as of this frame.
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  // Scaled seconds since the last single load or reload of a scene (additive loads leave it).
  float time_since_level_load() const { return static_cast<float>(time_ - level_load_time_); }
  float fixed_delta() const { return fixed_delta_; }
  // Frames begun since the world was made; the first frame is 1.
  std::int64_t frame_count() const { return frame_count_; }
  bool in_physics_step() const { return in_physics_step_; }
  // The most physics steps one frame may run; time beyond that is dropped, not owed.
  int max_physics_steps() const { return max_physics_steps_; }

 private:
  friend class World;

  // Starts a frame of `unscaled` seconds and returns how many physics steps are due in it.
  int begin_frame(float unscaled);
  void mark_level_load() { level_load_time_ = time_; }

  float delta_ = 0.0f;
  float unscaled_delta_ = 0.0f;
  float time_scale_ = 1.0f;
  double time_ = 0.0;
  double unscaled_time_ = 0.0;
  double level_load_time_ = 0.0;
  float fixed_delta_ = 0.02f;
  double physics_accumulator_ = 0.0;
  int max_physics_steps_ = 8;
  std::int64_t frame_count_ = 0;
  bool in_physics_step_ = false;
};

}  // namespace engine
