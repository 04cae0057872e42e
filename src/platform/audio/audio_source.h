#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

class Audio;

// Plays one clip at a time (looping or not) plus any number of overlapping one-shots. Headless: it
// keeps time, not samples; a front end mixes what `Audio::sources()` reports.
//
// Content ("AudioSource"): "clip" (a clip name of the audio clip table), "clip_length" (seconds; when
// given it defines the clip's length instead of the table), "loop", "volume" 0..1, "pitch" 0..3
// (playback speed), "mute", "play_on_create", "ignore_time_scale".
//
// Time: sources advance in the animate step with unscaled time, so sound goes on while the game is
// paused at time scale 0, as the engine's audio always has; a source with "ignore_time_scale" false
// advances with scaled time and so stands still at time scale 0.
// Disabling the source (or deactivating its object) stops it; enabling it again replays the clip
// when "play_on_create" is set.
class AudioSource : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  // Starts the clip from its beginning (restarting it if it plays); one-shots go on. Without a clip
  // (or with one of length 0) it logs and plays nothing.
  void play();
  // Plays `clip` once over whatever else plays, at volume x volume_scale (0 or more).
  void play_one_shot(const AudioClip& clip, float volume_scale = 1.0f);
  // As above with a clip of the audio clip table.
  void play_one_shot(std::string_view clip_name, float volume_scale = 1.0f);
  // Ends the clip and every one-shot.
  void stop();
  // Holds the clip where it is (one-shots too) until unpause(); is_playing() reads false meanwhile.
  void pause();
  void unpause();
  bool is_paused() const { return paused_; }
  // True while the clip runs (a looping one until stopped) or any one-shot does.
  bool is_playing() const;

  const AudioClip& clip() const { return clip_; }
  // Takes effect at the next play(); a playing clip is stopped, as a changed clip cannot go on.
  void set_clip(const AudioClip& clip);
  // A clip of the audio clip table.
  void set_clip(std::string_view clip_name);

  // Seconds into the clip (0 when it does not play); setting it seeks, clamped to the clip.
  float time() const { return time_; }
  void set_time(float seconds);

  float volume() const { return volume_; }
  // Clamped to 0..1.
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  // Clamped to 0..3; 0 holds the sound where it is.
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  bool play_on_create() const { return play_on_create_; }
  void set_play_on_create(bool play) { play_on_create_ = play; }
  bool ignore_time_scale() const { return ignore_time_scale_; }
  void set_ignore_time_scale(bool ignore) { ignore_time_scale_ = ignore; }
  // What a listener hears: volume x master volume, 0 when muted.
  float effective_volume() const;
  // One-shots still sounding.
  int one_shot_count() const { return static_cast<int>(one_shots_.size()); }

 private:
  friend class Audio;

  struct OneShot {
    AudioClip clip;
    float remaining = 0.0f;  // seconds of clip left at pitch 1
    float volume_scale = 1.0f;
  };

  Audio& audio() const;
  // Moves the sound on by `dt` seconds of its own clock (called by Audio each frame).
  void advance(float dt);
  void check_content();

  std::string clip_name_;
  float clip_length_ = -1.0f;  // from content: < 0 means "use the table"
  AudioClip clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool play_on_create_ = true;
  bool ignore_time_scale_ = true;

  bool clip_playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::vector<OneShot> one_shots_;
};

}  // namespace engine
