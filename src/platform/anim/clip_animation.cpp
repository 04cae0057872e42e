/*
 * Plays named clips by moving a playhead and a fade weight for each, applying their curves through
 * a ClipPose and calling handlers for the events passed. Clip data read by describe() is turned
 * into states by on_create(), and play(), cross_fade() and stop() then only change fields of those
 * states. advance() does the moving in a fixed order: fade, playhead, pose, then event handlers.
 * Stopped clips are skipped there, so a state's enabled flag decides whether it takes part at all.
 */
#include "platform/anim/clip_animation.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/anim/clip_pose.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {

// Entries of the nested lists ("clips", "events") are objects read with the same rules as component
// fields, so their errors name the entry ("Animation.clips[1].length: expected a number").
// Content form of one AnimationEvent entry.
static void describe_entry(Fields& f, AnimationEvent& value) {
  f.field("time", value.time);
  f.field("function", value.function);
}

// Content form of one AnimationKey entry.
static void describe_entry(Fields& f, AnimationKey& value) {
  f.field("time", value.time);
  f.field("value", value.value);
}

// Content form of one AnimationCurve entry.
static void describe_entry(Fields& f, AnimationCurve& value) {
  f.field("path", value.path);
  f.field("property", value.property);
  f.field("keys", value.keys);
  if (value.path.empty()) f.report(f.where() + ".path", "a curve needs the path of what it moves");
  if (value.keys.empty()) f.report(f.where() + ".keys", "a curve needs at least one key");
}

// Content form of one AnimationClip entry.
static void describe_entry(Fields& f, AnimationClip& value) {
  f.field("name", value.name);
  f.field("length", value.length);
  f.field("wrap", value.wrap);
  f.field("speed", value.speed);
  f.field("layer", value.layer);
  f.field("events", value.events);
  f.field("curves", value.curves);
  if (value.name.empty()) f.report(f.where() + ".name", "a clip needs a name");
  // add_clip() and set_time() clamp times to the range 0 to length, and std::clamp needs its upper
  // bound not below the lower one, so a negative length becomes 0 here as well as being reported.
  if (value.length < 0.0f) {
    f.report(f.where() + ".length", "must not be negative");
    value.length = 0.0f;
  }
}

namespace {

// Bounds the work of one advance when a huge step meets a tiny looping clip.
constexpr int max_segments_per_advance = 1000;

}  // namespace

// Marks the playhead as just started, so an event lying exactly at the new time fires on the next
// advance instead of counting as already passed. Times outside the clip are pulled to its nearer
// end.
void ClipAnimation::ClipState::set_time(float seconds) {
  time_ = std::clamp(seconds, 0.0f, clip_.length);
  at_start_ = true;
}

float ClipAnimation::ClipState::normalized_time() const {
  // A clip of length 0 reads as 0, which avoids dividing by zero.
  return clip_.length > 0.0f ? time_ / clip_.length : 0.0f;
}

void ClipAnimation::ClipState::set_normalized_time(float normalized) {
  // Goes through set_time() for its clamping: 1.5 on a clip of length 2 asks for 3 seconds and
  // lands on 2.
  set_time(normalized * clip_.length);
}

ClipAnimation::ClipAnimation() = default;
ClipAnimation::~ClipAnimation() = default;

void ClipAnimation::describe(Fields& f) {
  f.field("clips", clips_);
  f.field("default_clip", default_clip_);
  f.field("play_automatically", play_automatically_);
}

void ClipAnimation::on_create() {
  for (AnimationClip& data : clips_) {
    if (data.name.empty()) continue;  // reported while loading
    add_clip(std::move(data));
  }
  // The entries were moved into states by add_clip(), so what is left here are emptied shells and
  // the nameless ones.
  clips_.clear();
  if (!default_clip_.empty() && !clip(default_clip_)) {
    log::warn("Animation on '{}': default clip \"{}\" is not among its clips", object().path(),
              default_clip_);
  }
}

void ClipAnimation::on_enable() {
  if (auto* system = world().system<AnimationSystem>()) system->add(*this);
}

void ClipAnimation::on_start() {
  // Code that already chose a clip before this start keeps its choice.
  if (play_automatically_ && !default_clip_.empty() && !is_playing()) play();
}

// Leaves the clips' time, weight and enabled flag as they are; unlike stop(), it does not rewind
// them.
void ClipAnimation::on_disable() {
  if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
}

// Takes over the data and returns the state that now holds it. States live on the heap, so a
// returned reference stays good when the list grows. If the name is already taken, the given data
// is dropped and the existing state comes back.
ClipAnimation::ClipState& ClipAnimation::add_clip(AnimationClip data) {
  if (ClipState* existing = clip(data.name)) {
    log::warn("Animation on '{}': clip \"{}\" is listed twice; the first is kept", object().path(),
              data.name);
    return *existing;
  }
  // The playhead stays between 0 and length, so an event placed later would not be reached: at 1.5
  // in a clip of length 1 it is moved to 1.
  for (AnimationEvent& e : data.events)
    e.time = std::clamp(e.time, 0.0f, data.length);
  // collect_events() walks this list in order and relies on it being sorted. The sort is stable so
  // that events sharing a time fire in their listed order.
  std::stable_sort(data.events.begin(), data.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (AnimationCurve& curve : data.curves) {
    for (AnimationKey& key : curve.keys)
      key.time = std::clamp(key.time, 0.0f, data.length);
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  }
  // The targets are found again at the next advance, this clip's among them.
  if (!data.curves.empty()) pose_bound_ = false;
  auto state = std::make_unique<ClipState>();
  state->clip_ = std::move(data);
  states_.push_back(std::move(state));
  return *states_.back();
}

ClipAnimation::ClipState* ClipAnimation::clip(std::string_view name) {
  for (const auto& s : states_) {
    if (s->clip_.name == name) return s.get();
  }
  return nullptr;
}

const ClipAnimation::ClipState* ClipAnimation::clip(std::string_view name) const {
  return const_cast<ClipAnimation*>(this)->clip(name);
}

ClipAnimation::ClipState& ClipAnimation::clip_at(std::size_t index) {
  assert(index < states_.size());
  return *states_[index];
}

void ClipAnimation::report_once(const std::string& key, const std::string& message) const {
  // Insertion fails for a key seen before, so a mistake repeated each frame logs one line. Callers
  // prefix their keys ("clip:", "event:") so that a clip and an event of the same name do not
  // silence each other.
  if (!reported_.insert(key).second) return;
  log::warn("Animation on '{}': {}", object().path(), message);
}

ClipAnimation::ClipState* ClipAnimation::find_or_report(std::string_view name) const {
  auto* state = const_cast<ClipAnimation*>(this)->clip(name);
  if (!state) report_once("clip:" + std::string(name), fmt::format("no clip \"{}\"", name));
  return state;
}

void ClipAnimation::start_state(ClipState& state) {
  // A clip already playing is left alone, so calling play() on it again does not rewind it. The
  // time is not touched below either: a stopped clip starts from wherever set_time() put it,
  // otherwise from the 0 that stop_state() left.
  if (state.enabled_) return;
  state.enabled_ = true;
  state.direction_ = 1;
  state.at_start_ = true;
}

void ClipAnimation::stop_state(ClipState& state) {
  state.enabled_ = false;
  state.time_ = 0.0f;
  state.weight_ = 0.0f;
  state.target_weight_ = 0.0f;
  state.fade_rate_ = 0.0f;
  state.direction_ = 1;
  state.at_start_ = false;
}

// Sets a constant rate that covers the remaining distance in `fade_length` seconds: from weight
// 0.4 to 0 in 0.2 seconds is 2 per second. `fade_length` must be above 0, which cross_fade()
// ensures by handing other values to play().
void ClipAnimation::fade_to(ClipState& state, float target, float fade_length) {
  state.target_weight_ = target;
  state.fade_rate_ = std::fabs(target - state.weight_) / fade_length;
  // A clip already at weight 0 gets rate 0, and update_fade() ignores that rate, so it has to be
  // stopped here or it would stay enabled with no weight.
  if (state.fade_rate_ == 0.0f && target == 0.0f) stop_state(state);
}

bool ClipAnimation::play() {
  if (default_clip_.empty()) return false;
  return play(default_clip_);
}

bool ClipAnimation::play(std::string_view name, PlayMode mode) {
  ClipState* target = find_or_report(name);
  if (!target) return false;
  for (const auto& s : states_) {
    // Clips on other layers keep playing unless the mode is stop_all.
    if (s.get() != target && (mode == PlayMode::stop_all || s->clip_.layer == target->clip_.layer)) {
      stop_state(*s);
    }
  }
  start_state(*target);
  target->weight_ = 1.0f;
  target->target_weight_ = 1.0f;
  // Cancels a fade still under way, which would otherwise go on changing the weight set above.
  target->fade_rate_ = 0.0f;
  return true;
}

bool ClipAnimation::cross_fade(std::string_view name, float fade_length, PlayMode mode) {
  if (fade_length <= 0.0f) return play(name, mode);
  ClipState* target = find_or_report(name);
  if (!target) return false;
  for (const auto& s : states_) {
    if (s.get() == target || !s->enabled_) continue;
    if (mode == PlayMode::stop_all || s->clip_.layer == target->clip_.layer) fade_to(*s, 0.0f, fade_length);
  }
  // Only a clip that was not playing starts from weight 0. One that is playing, even if it is
  // fading out, keeps its time and rises from its present weight, so there is no jump.
  if (!target->enabled_) {
    start_state(*target);
    target->weight_ = 0.0f;
  }
  fade_to(*target, 1.0f, fade_length);
  return true;
}

void ClipAnimation::stop() {
  for (const auto& s : states_)
    stop_state(*s);
}

void ClipAnimation::stop(std::string_view name) {
  if (ClipState* state = find_or_report(name)) stop_state(*state);
}

// A clip that is fading out still counts as playing, and so does a clamp_forever clip resting at
// its end.
bool ClipAnimation::is_playing() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool ClipAnimation::is_playing(std::string_view name) const {
  const ClipState* state = find_or_report(name);
  return state && state->enabled_;
}

void ClipAnimation::add_event_handler(std::string function, std::function<void()> handler, Component* owner) {
  assert(handler);
  handlers_.push_back(
      Handler{std::move(function), std::move(handler), Ref<Component>(owner), owner != nullptr});
}

void ClipAnimation::advance(float dt) {
  // A frozen clock (time scale 0) changes nothing, fades included.
  if (dt <= 0.0f) return;
  std::vector<FiredEvent> fired;
  for (const auto& s : states_) {
    if (!s->enabled_) continue;
    update_fade(*s, dt);
    // Checked again because update_fade() stops a clip whose fade-out has just finished; such a
    // clip does not move or fire events in this step.
    if (s->enabled_) move_playhead(*s, dt * s->clip_.speed, fired);
  }
  update_pose();
  // Handlers run after every clip has moved, so one that plays or stops clips sees a settled state.
  if (!fired.empty()) dispatch(fired);
}

void ClipAnimation::update_pose() {
  if (pose_bound_) {
    // Bound without a pose means that no clip had curves when last looked at. add_clip() clears
    // the flag when a clip with curves arrives, which brings back the search below.
    if (!pose_) return;
  } else {
    // Bound at the first advance, once the whole object and the figure beside it exist.
    pose_bound_ = true;
    std::vector<const AnimationClip*> clips;
    for (const auto& s : states_)
      clips.push_back(&s->clip_);
    const bool any_curve =
        std::any_of(clips.begin(), clips.end(), [](const AnimationClip* c) { return !c->curves.empty(); });
    if (!any_curve) return;
    if (!pose_) pose_ = std::make_unique<ClipPose>();
    pose_->bind(object(), clips);
    playheads_.resize(states_.size());
  }
  for (std::size_t i = 0; i < states_.size(); ++i) {
    const ClipState& s = *states_[i];
    playheads_[i] = ClipPose::Playhead{s.time_, s.enabled_ ? s.weight_ : 0.0f};
  }
  pose_->apply(playheads_);
}

void ClipAnimation::update_fade(ClipState& state, float dt) {
  if (state.fade_rate_ <= 0.0f) return;
  const float step = state.fade_rate_ * dt;
  // Takes the exact target once it is within one step, so the weight neither overshoots nor swings
  // around it. Reaching 0 ends the clip and rewinds it.
  if (std::fabs(state.target_weight_ - state.weight_) <= step) {
    state.weight_ = state.target_weight_;
    state.fade_rate_ = 0.0f;
    if (state.target_weight_ == 0.0f) stop_state(state);
  } else {
    state.weight_ += state.target_weight_ > state.weight_ ? step : -step;
  }
}

// Splits the movement into segments that each end at a clip end or where the amount runs out,
// collecting events for each. A looping clip of length 1 at 0.75 moved by 0.5 runs to 1, wraps to
// 0 with 0.25 left, and stops at 0.25.
void ClipAnimation::move_playhead(ClipState& state, float amount, std::vector<FiredEvent>& fired) {
  if (amount == 0.0f) return;
  const float length = state.clip_.length;
  // Negative speed and the returning leg of a ping_pong each reverse the movement, so both
  // together run forwards.
  int sign = (amount > 0.0f ? 1 : -1) * state.direction_;
  float remaining = std::fabs(amount);
  // Movement still left after the last allowed segment is dropped.
  for (int segment = 0; segment < max_segments_per_advance; ++segment) {
    const float end = sign > 0 ? length : 0.0f;
    const float distance = std::fabs(end - state.time_);
    const bool reaches_end = remaining >= distance;
    const float to = reaches_end ? end : state.time_ + static_cast<float>(sign) * remaining;
    collect_events(state, state.time_, to, sign, fired);
    state.at_start_ = false;
    state.time_ = to;
    if (!reaches_end) return;
    remaining -= distance;
    switch (state.clip_.wrap) {
      case WrapMode::once:
        // The events up to the end are already collected and still fire, but the clip is rewound
        // with weight 0 before this step's pose is applied.
        stop_state(state);
        return;
      case WrapMode::clamp_forever:
        // The clip stays enabled at its end. Later steps cover no distance and start from a moment
        // already passed, so its events do not fire again.
        return;
      case WrapMode::loop:
        // A clip of length 0 has no time to loop through.
        if (length <= 0.0f) return;
        state.time_ = sign > 0 ? 0.0f : length;
        // The jump lands on a moment not yet passed, so an event at 0 fires on each forward lap,
        // right after one at the end of the clip.
        state.at_start_ = true;
        break;
      case WrapMode::ping_pong:
        if (length <= 0.0f) return;
        // Kept in the state so the next advance goes on in the new direction. The start mark stays
        // unset, so an event at the turning point fires once, not again on the way back.
        state.direction_ = -state.direction_;
        sign = -sign;
        break;
    }
    if (remaining <= 0.0f) return;
  }
}

void ClipAnimation::collect_events(const ClipState& state, float from, float to, int sign,
                                   std::vector<FiredEvent>& fired) {
  // The segment is open at `from` (that moment was passed already) unless the playhead just started.
  const auto& events = state.clip_.events;
  // Moving from 0.2 to 0.5 takes an event at 0.5 but not one at 0.2, which the step before took.
  // Joined segments therefore neither repeat nor lose an event.
  auto passed = [&](float t) {
    if (sign > 0) return (t > from || (state.at_start_ && t == from)) && t <= to;
    return (t < from || (state.at_start_ && t == from)) && t >= to;
  };
  if (sign > 0) {
    for (const AnimationEvent& e : events) {
      if (passed(e.time)) fired.push_back({state.clip_.name, e.function});
    }
  } else {
    // Playing backwards meets the later events first.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (passed(it->time)) fired.push_back({state.clip_.name, it->function});
    }
  }
}

void ClipAnimation::dispatch(const std::vector<FiredEvent>& fired) {
  // An empty owner alone is not enough to drop a handler, since one added without an owner has an
  // empty reference too; the separate flag tells it from one whose owner is gone.
  std::erase_if(handlers_, [](const Handler& h) { return h.owned && h.owner.empty(); });
  for (const FiredEvent& event : fired) {
    // Copies, as a handler may add handlers.
    std::vector<std::function<void()>> calls;
    for (const Handler& h : handlers_) {
      // The owner is tested again for each event because a handler called for an earlier one may
      // have destroyed it.
      if (h.function == event.function && (!h.owned || !h.owner.empty())) calls.push_back(h.call);
    }
    for (const auto& call : calls)
      call();
    bool handled = !calls.empty();
    for (AnimationEventReceiver* receiver : object().get_components<AnimationEventReceiver>()) {
      // The call stands first in the expression so that every receiver hears the event, even when
      // another has already handled it.
      handled = receiver->on_animation_event(event.function) || handled;
    }
    if (!handled) {
      report_once("event:" + event.function,
                  fmt::format("no handler for event \"{}\" of clip \"{}\"", event.function, event.clip));
    }
  }
}

}  // namespace engine
