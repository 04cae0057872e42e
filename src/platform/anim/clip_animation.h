#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/clip_pose.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {

// How play and cross_fade treat the other clips.
enum class PlayMode {
  stop_same_layer,  // only clips of the played clip's layer stop (or fade out)
  stop_all,         // every other clip stops (or fades out)
};

// A component that answers animation events by function name, as an alternative to registering
// handlers on the animation. Every component of the animated object that implements it is asked.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Returns true when it knows `function` (and has run it).
  virtual bool on_animation_event(std::string_view function) = 0;
};

// Clip animation ("Animation"): named clips, each with its own time, speed, wrap and layer. Playing a
// clip replaces the other clips of its layer; clips of different layers play at once. The clip states
// are what tests and the game read; a clip's curves also pose the parts they name (ClipPose) after
// each advance, which is what a window shows. The animation system advances playback in the frame's
// animate step, in scaled time.
//
// Content: { "type": "Animation", "default_clip": "Idle", "play_automatically": true,
//   "clips": [ { "name": "Idle", "length": 1.5, "wrap": "loop", "speed": 1, "layer": 0,
//                "events": [ { "time": 0.5, "function": "Step" } ],
//                "curves": [ { "path": "../Figure/LegLeft", "property": "rotation",
//                              "keys": [ { "time": 0, "value": [30, 0, 0] } ] } ] } ] }
class ClipAnimation : public Component {
 public:
  // The playback state of one clip. Valid as long as its animation lives.
  class ClipState {
   public:
    const std::string& name() const { return clip_.name; }
    // Seconds into the clip, 0..length; 0 for a clip that is not playing (unless set while stopped,
    // in which case the clip starts from there when next played).
    float time() const { return time_; }
    void set_time(float seconds);
    // time / length (0 for a clip of length 0).
    float normalized_time() const;
    void set_normalized_time(float normalized);
    float speed() const { return clip_.speed; }
    void set_speed(float speed) { clip_.speed = speed; }
    // Blend weight, 0..1: 1 while playing plainly, changing during a cross-fade, 0 when stopped.
    float weight() const { return weight_; }
    // True while the clip plays (including while it fades out).
    bool enabled() const { return enabled_; }
    int layer() const { return clip_.layer; }
    void set_layer(int layer) { clip_.layer = layer; }
    float length() const { return clip_.length; }
    WrapMode wrap() const { return clip_.wrap; }
    void set_wrap(WrapMode wrap) { clip_.wrap = wrap; }
    const std::vector<AnimationEvent>& events() const { return clip_.events; }

   private:
    friend class ClipAnimation;

    AnimationClip clip_;
    float time_ = 0.0f;
    float weight_ = 0.0f;
    float target_weight_ = 0.0f;
    float fade_rate_ = 0.0f;  // weight change per second while fading, 0 when not fading
    int direction_ = 1;       // -1 on the way back of a ping-pong
    bool enabled_ = false;
    // True when the playhead has just (re)started, so an event at the start position fires.
    bool at_start_ = false;
  };

  ClipAnimation();
  ~ClipAnimation() override;

  void describe(Fields& f) override;
  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;

  // Plays the default clip; false when there is none.
  bool play();
  // Starts the clip (a clip already playing goes on from where it is) at full weight and stops the
  // others that `mode` covers. False, logged once per name, for an unknown clip.
  bool play(std::string_view name, PlayMode mode = PlayMode::stop_same_layer);
  // Fades the clip in over `fade_length` seconds while the others that `mode` covers fade out; those
  // stop when their weight reaches 0. A fade length of 0 or less plays at once.
  bool cross_fade(std::string_view name, float fade_length = 0.3f, PlayMode mode = PlayMode::stop_same_layer);
  // Stops every clip; stopped clips rewind to 0.
  void stop();
  void stop(std::string_view name);
  // Whether any clip plays.
  bool is_playing() const;
  // Whether that clip plays; false (logged once) for an unknown name.
  bool is_playing(std::string_view name) const;

  // The clip's state, or null for an unknown name (not logged: a way to ask whether a clip exists).
  ClipState* clip(std::string_view name);
  const ClipState* clip(std::string_view name) const;
  // The clips in content order.
  std::size_t clip_count() const { return states_.size(); }
  ClipState& clip_at(std::size_t index);
  // Adds a clip from code; a name already present keeps the existing clip (logged) and returns it.
  ClipState& add_clip(AnimationClip data);

  const std::string& default_clip() const { return default_clip_; }
  void set_default_clip(std::string name) { default_clip_ = std::move(name); }
  // Whether the default clip starts when the component starts.
  bool play_automatically() const { return play_automatically_; }
  void set_play_automatically(bool value) { play_automatically_ = value; }

  // Calls `handler` each time an event naming `function` fires. With an owner, the handler is dropped
  // once the owner is destroyed, so it may capture the owner.
  void add_event_handler(std::string function, std::function<void()> handler, Component* owner = nullptr);

  // Moves every playing clip on by `dt` seconds of scaled time and fires the events passed; the
  // animation system calls it once per frame.
  void advance(float dt);

 private:
  struct Handler {
    std::string function;
    std::function<void()> call;
    Ref<Component> owner;
    bool owned = false;
  };
  struct FiredEvent {
    std::string clip;
    std::string function;
  };

  ClipState* find_or_report(std::string_view name) const;
  void report_once(const std::string& key, const std::string& message) const;
  static void start_state(ClipState& state);
  static void stop_state(ClipState& state);
  static void fade_to(ClipState& state, float target, float fade_length);
  static void update_fade(ClipState& state, float dt);
  static void move_playhead(ClipState& state, float amount, std::vector<FiredEvent>& fired);
  static void collect_events(const ClipState& state, float from, float to, int sign,
                             std::vector<FiredEvent>& fired);
  void dispatch(const std::vector<FiredEvent>& fired);
  void update_pose();

  std::vector<AnimationClip> clips_;  // as content lists them; states_ are built from them
  std::string default_clip_;
  bool play_automatically_ = true;

  std::vector<std::unique_ptr<ClipState>> states_;
  std::vector<Handler> handlers_;
  // Made only for clips with curves; bound at the first advance after a clip with curves is added.
  std::unique_ptr<ClipPose> pose_;
  bool pose_bound_ = false;
  std::vector<ClipPose::Playhead> playheads_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
