/*
 * Tracks the playback time of one main clip and a list of one-shots without producing samples.
 * on_create settles the clip and its length, on_enable joins the world's Audio system and may
 * start playing, and on_disable stops everything and leaves. Audio then calls advance() each
 * frame, and each start is reported back to its journal.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Frame deltas add up in floats; a clip ends when it is this close to its length.
constexpr float end_tolerance = 1e-5f;
constexpr float max_pitch = 3.0f;

}  // namespace

void AudioSource::describe(Fields& f) {
  f.field("clip", clip_name_);
  f.field("clip_length", clip_length_);
  f.field("loop", loop_);
  f.field("volume", volume_);
  f.field("pitch", pitch_);
  f.field("mute", mute_);
  f.field("play_on_create", play_on_create_);
  f.field("ignore_time_scale", ignore_time_scale_);
}

void AudioSource::on_create() {
  check_content();
  if (clip_name_.empty()) return;
  // A content length of 0 or more bypasses the table, so a clip missing there can still play; the
  // default of -1 asks the table.
  clip_ = clip_length_ >= 0.0f ? AudioClip{clip_name_, clip_length_} : audio().clip(clip_name_);
}

void AudioSource::on_enable() {
  audio().add_source(*this);
  if (play_on_create_ && !clip_.empty()) play();
}

void AudioSource::on_disable() {
  stop();
  audio().remove_source(*this);
}

void AudioSource::play() {
  if (clip_.empty()) {
    log::warn("AudioSource on '{}': play() without a clip", object().path());
    return;
  }
  // Pause covers the whole source, so clearing it here also lets held one-shots run on.
  paused_ = false;
  time_ = 0.0f;
  // A clip of length 0 (unknown to the table, which has said so) has nothing to play.
  clip_playing_ = clip_.length > 0.0f;
  if (clip_playing_) audio().record(*this, clip_, false, effective_volume());
}

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
  if (clip.empty()) {
    log::warn("AudioSource on '{}': play_one_shot() without a clip", object().path());
    return;
  }
  if (clip.length <= 0.0f) return;
  const float scale = std::max(volume_scale, 0.0f);
  one_shots_.push_back({clip, clip.length, scale});
  // The journal gets the volume at the start: source 0.5, master 0.8 and scale 0.5 record 0.2.
  // Later volume changes do not alter that entry.
  audio().record(*this, clip, true, effective_volume() * scale);
}

void AudioSource::play_one_shot(std::string_view clip_name, float volume_scale) {
  play_one_shot(audio().clip(clip_name), volume_scale);
}

void AudioSource::stop() {
  clip_playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  one_shots_.clear();
}

void AudioSource::pause() {
  // Pausing a silent source does nothing, so a sound started later is not held by an earlier
  // pause. A one-shot added while paused waits for unpause().
  if (is_playing()) paused_ = true;
}

void AudioSource::unpause() {
  paused_ = false;
}

bool AudioSource::is_playing() const {
  return !paused_ && (clip_playing_ || !one_shots_.empty());
}

void AudioSource::set_clip(const AudioClip& clip) {
  // Stopping here keeps the rule that a playing clip has a length above 0, which the fmod in
  // advance() relies on. One-shots are left running.
  if (clip_playing_) {
    clip_playing_ = false;
    time_ = 0.0f;
  }
  clip_ = clip;
  clip_.length = std::max(clip_.length, 0.0f);
  clip_name_ = clip_.name;
}

void AudioSource::set_clip(std::string_view clip_name) {
  set_clip(audio().clip(clip_name));
}

void AudioSource::set_time(float seconds) {
  // The upper bound is the current clip's length, so without a clip the result is 0.
  time_ = std::clamp(seconds, 0.0f, clip_.length);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, max_pitch);
}

float AudioSource::effective_volume() const {
  return mute_ ? 0.0f : volume_ * audio().master_volume();
}

Audio& AudioSource::audio() const {
  Audio* audio = world().system<Audio>();
  assert(audio && "the world has no Audio system");
  return *audio;
}

void AudioSource::advance(float dt) {
  if (paused_) return;
  const float step = dt * pitch_;
  if (clip_playing_) {
    time_ += step;
    if (loop_ && time_ >= clip_.length) {
      // Keeps the overshoot so loops do not drift: at length 1.5, time 1.4 and step 0.2, the clip
      // goes on from 0.1, not 0.
      time_ = std::fmod(time_, clip_.length);
    } else if (!loop_ && time_ >= clip_.length - end_tolerance) {
      clip_playing_ = false;
      time_ = 0.0f;
    }
  }
  // One-shots use the same pitch-scaled step: at pitch 2, a 0.4 second shot is over after 0.2
  // seconds of the source's clock.
  for (auto& shot : one_shots_)
    shot.remaining -= step;
  std::erase_if(one_shots_, [](const OneShot& shot) { return shot.remaining <= end_tolerance; });
}

// Fields read from content bypass the setters, so their ranges are enforced here, with a warning
// naming the object. on_create runs this before anything can play.
void AudioSource::check_content() {
  if (volume_ < 0.0f || volume_ > 1.0f) {
    log::warn("AudioSource on '{}': volume {} is outside 0..1; clamped", object().path(), volume_);
    set_volume(volume_);
  }
  if (pitch_ < 0.0f || pitch_ > max_pitch) {
    log::warn("AudioSource on '{}': pitch {} is outside 0..{}; clamped", object().path(), pitch_, max_pitch);
    set_pitch(pitch_);
  }
}

}  // namespace engine
