/*
 * Turns each frame's raw input into held states, down and up edges, and touch phases. Sampling
 * shifts the current frame into the previous one, lets the source fill a fresh frame, then cleans
 * the axes and derives the touches. Button and key queries compare the two stored frames, while
 * touch phases come from comparing raw touches with the touch list of the last sample.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace engine {

namespace {

// The result points into `touches`, so it holds only until that vector changes.
const RawTouch* find_raw(const std::vector<RawTouch>& touches, int id) {
  auto it = std::find_if(touches.begin(), touches.end(), [&](const RawTouch& t) { return t.id == id; });
  return it == touches.end() ? nullptr : &*it;
}

bool is_live(TouchPhase phase) {
  return phase != TouchPhase::ended && phase != TouchPhase::canceled;
}

}  // namespace

void Input::sample(InputSource* source, std::int64_t frame_index) {
  std::swap(previous_, current_);
  current_ = InputFrame{};
  // Set before the source fills the frame, so a position it writes replaces this one.
  current_.mouse_position = previous_.mouse_position;
  frame_index_ = frame_index;
  if (source != nullptr) source->fill(current_, frame_index);
  clean_axes();
  derive_touches();
}

void Input::clean_axes() {
  for (auto& [name, value] : current_.axes) {
    // NaN must go first because std::clamp would let it through; infinities clamp to -1 or 1.
    if (std::isnan(value)) {
      log::warn("Input: axis '{}' is NaN on frame {}; reading it as 0", name, frame_index_);
      value = 0.0f;
    }
    value = std::clamp(value, -1.0f, 1.0f);
  }
}

void Input::derive_touches() {
  // Drop repeated ids first: phases are tracked per id.
  std::vector<RawTouch>& raw = current_.touches;
  // Ids 3, 5, 3 become 3, 5. Only elements after `i` move, so `raw[i]` stays valid for the
  // comparison.
  for (std::size_t i = 0; i < raw.size(); ++i) {
    auto duplicate = [&](const RawTouch& t) { return t.id == raw[i].id; };
    auto tail = std::remove_if(raw.begin() + static_cast<std::ptrdiff_t>(i) + 1, raw.end(), duplicate);
    if (tail != raw.end()) {
      log::warn("Input: touch id {} reported more than once on frame {}; keeping the first", raw[i].id,
                frame_index_);
      raw.erase(tail, raw.end());
    }
  }

  std::vector<Touch> next;
  next.reserve(touches_.size() + raw.size());
  // Fingers already down keep their order; those gone are reported ended this one frame.
  for (const Touch& old : touches_) {
    // An ended or canceled touch was reported last frame and drops out here. If the source lists
    // its id again, the loop over new fingers treats it as new.
    if (!is_live(old.phase)) continue;
    const RawTouch* now = find_raw(raw, old.id);
    if (now == nullptr) {
      next.push_back(Touch{old.id, old.position, TouchPhase::ended});
    } else if (now->canceled) {
      next.push_back(Touch{old.id, now->position, TouchPhase::canceled});
    } else {
      // The comparison is exact, so the smallest change counts as moved.
      const TouchPhase phase = now->position == old.position ? TouchPhase::stationary : TouchPhase::moved;
      next.push_back(Touch{old.id, now->position, phase});
    }
  }
  // New fingers follow in the order the source listed them.
  for (const RawTouch& t : raw) {
    const bool known = std::any_of(next.begin(), next.end(), [&](const Touch& n) { return n.id == t.id; });
    if (known) continue;
    // A finger first seen already canceled never reports began.
    next.push_back(Touch{t.id, t.position, t.canceled ? TouchPhase::canceled : TouchPhase::began});
  }
  touches_ = std::move(next);
}

bool Input::get_button(std::string_view name) const {
  return current_.buttons_held.contains(name);
}

bool Input::get_button_down(std::string_view name) const {
  // Before the first sample both frames are empty, so a button held on that sample counts as down.
  return current_.buttons_held.contains(name) && !previous_.buttons_held.contains(name);
}

bool Input::get_button_up(std::string_view name) const {
  return !current_.buttons_held.contains(name) && previous_.buttons_held.contains(name);
}

bool Input::get_key(std::string_view name) const {
  return current_.keys_held.contains(name);
}

bool Input::get_key_down(std::string_view name) const {
  return current_.keys_held.contains(name) && !previous_.keys_held.contains(name);
}

bool Input::get_key_up(std::string_view name) const {
  return !current_.keys_held.contains(name) && previous_.keys_held.contains(name);
}

float Input::get_axis(std::string_view name) const {
  auto it = current_.axes.find(name);
  return it == current_.axes.end() ? 0.0f : it->second;
}

Touch Input::touch(int index) const {
  assert(index >= 0 && index < touch_count() && "Input::touch index out of range");
  // Keeps the range check where NDEBUG removes the assert.
  if (index < 0 || index >= touch_count()) return Touch{};
  return touches_[static_cast<std::size_t>(index)];
}

}  // namespace engine
