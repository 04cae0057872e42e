#include "bot/progress_watch.h"

#include "bot/scene_reading.h"

namespace fivezones::bot {
namespace {

// Frames between position samples, and the ground (metres) a walk must cover between them.
constexpr int sample_frames = 45;
constexpr float min_travel = 1.0f;
// Walking for this many frames without coming a metre nearer the goal is circling.
constexpr int max_frames_without_gain = 300;
constexpr float gain = 1.0f;

}  // namespace

void ProgressWatch::reset() {
  started_ = false;
}

bool ProgressWatch::stalled(const engine::Vec3& position, float goal_distance, bool walking) {
  if (!started_ || goal_distance < best_distance_ - gain || goal_distance > best_distance_ + 10.0f) {
    // A new goal (or one much farther away: the goal changed) starts the count again.
    best_distance_ = goal_distance;
    frames_without_gain_ = 0;
  }
  if (!started_) {
    last_position_ = position;
    frames_since_sample_ = 0;
    walking_frames_ = 0;
    started_ = true;
    return false;
  }
  if (walking) {
    ++walking_frames_;
    ++frames_without_gain_;
  }
  if (++frames_since_sample_ >= sample_frames) {
    const bool stuck =
        walking_frames_ > sample_frames / 2 && ground_distance(position, last_position_) < min_travel;
    last_position_ = position;
    frames_since_sample_ = 0;
    walking_frames_ = 0;
    if (stuck) {
      started_ = false;
      return true;
    }
  }
  if (frames_without_gain_ > max_frames_without_gain) {
    started_ = false;
    return true;
  }
  return false;
}

}  // namespace fivezones::bot
