/*
 * Stores a script of input as lists of frame spans and replays it into whichever frame is asked
 * for. The scripting calls append to those lists, turning away empty spans, and `fill` scans them
 * for spans covering the requested index. Nothing expires or is consumed, so a span stays listed
 * until `clear`. Hooks see the frame last and can override what the spans wrote.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/base/log.h"

namespace engine {

bool ScriptedInput::check_span(const char* what, const std::string& name, std::int64_t first_frame,
                               std::int64_t last_frame) {
  // Equal ends pass, since both are included: 5..5 is one frame, as the press calls use, while
  // 5..4 is warned about and dropped.
  if (first_frame <= last_frame) return true;
  log::warn("ScriptedInput: {} '{}' spans frames {}..{}, which is empty; ignored", what, name, first_frame,
            last_frame);
  return false;
}

void ScriptedInput::hold_button(std::string name, std::int64_t first_frame, std::int64_t last_frame) {
  // The check reads `name`, so it has to come before the move below.
  if (!check_span("button", name, first_frame, last_frame)) return;
  buttons_.push_back(NamedSpan{std::move(name), Span{first_frame, last_frame}});
}

void ScriptedInput::press_button(std::string name, std::int64_t frame) {
  hold_button(std::move(name), frame, frame);
}

void ScriptedInput::hold_key(std::string name, std::int64_t first_frame, std::int64_t last_frame) {
  if (!check_span("key", name, first_frame, last_frame)) return;
  keys_.push_back(NamedSpan{std::move(name), Span{first_frame, last_frame}});
}

void ScriptedInput::press_key(std::string name, std::int64_t frame) {
  hold_key(std::move(name), frame, frame);
}

void ScriptedInput::set_axis(std::string name, float value, std::int64_t first_frame,
                             std::int64_t last_frame) {
  if (!check_span("axis", name, first_frame, last_frame)) return;
  axes_.push_back(AxisSpan{std::move(name), value, Span{first_frame, last_frame}});
}

void ScriptedInput::touch(int id, glm::vec2 position, std::int64_t first_frame, std::int64_t last_frame) {
  if (!check_span("touch", std::to_string(id), first_frame, last_frame)) return;
  touches_.push_back(TouchSpan{id, position, Span{first_frame, last_frame}});
}

void ScriptedInput::set_controllers(std::vector<std::string> names) {
  controllers_ = std::move(names);
}

void ScriptedInput::on_frame(FrameHook hook) {
  assert(hook && "ScriptedInput::on_frame needs a callable hook");
  // With NDEBUG the assert is compiled out; this test still keeps out an empty hook, which would
  // throw when `fill` calls it.
  if (hook) hooks_.push_back(std::move(hook));
}

void ScriptedInput::clear() {
  buttons_.clear();
  keys_.clear();
  axes_.clear();
  touches_.clear();
  controllers_.clear();
  hooks_.clear();
}

void ScriptedInput::fill(InputFrame& frame, std::int64_t frame_index) {
  for (const NamedSpan& b : buttons_) {
    if (b.span.covers(frame_index)) frame.buttons_held.insert(b.name);
  }
  for (const NamedSpan& k : keys_) {
    if (k.span.covers(frame_index)) frame.keys_held.insert(k.name);
  }
  for (const AxisSpan& a : axes_) {
    // Overwriting lets the later script entry win; a plain insert would keep the first value.
    if (a.span.covers(frame_index)) frame.axes.insert_or_assign(a.name, a.value);
  }
  for (const TouchSpan& t : touches_) {
    if (!t.span.covers(frame_index)) continue;
    auto same_id = std::find_if(frame.touches.begin(), frame.touches.end(),
                                [&](const RawTouch& existing) { return existing.id == t.id; });
    if (same_id != frame.touches.end()) {
      // Keeps one entry per id. With id 1 scripted over 0..5 and then 5..9, frame 5 reports one
      // finger, at the second position.
      same_id->position = t.position;
    } else {
      frame.touches.push_back(RawTouch{t.id, t.position});
    }
  }
  frame.controllers = controllers_;
  // A hook must not call `on_frame` or `clear` on this source: changing `hooks_` here would
  // invalidate the loop.
  for (const FrameHook& hook : hooks_)
    hook(frame, frame_index);
}

}  // namespace engine
