#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/input/input_source.h"

namespace engine {

// An input source played from a script, for tests and the bot. Every span covers frames
// first_frame..last_frame, both included. Where spans of the same axis or touch id overlap, the
// one scripted last wins.
class ScriptedInput : public InputSource {
 public:
  using FrameHook = std::function<void(InputFrame& frame, std::int64_t frame_index)>;

  void hold_button(std::string name, std::int64_t first_frame, std::int64_t last_frame);
  // Held for exactly frame `frame`.
  void press_button(std::string name, std::int64_t frame);
  void hold_key(std::string name, std::int64_t first_frame, std::int64_t last_frame);
  // Held for exactly frame `frame`.
  void press_key(std::string name, std::int64_t frame);
  void set_axis(std::string name, float value, std::int64_t first_frame, std::int64_t last_frame);
  // A finger `id` resting at `position` (pixels, origin bottom-left). Script a moving finger as
  // back-to-back spans of the same id.
  void touch(int id, glm::vec2 position, std::int64_t first_frame, std::int64_t last_frame);
  // Reported on every frame from now on.
  void set_controllers(std::vector<std::string> names);
  // Runs `hook` on every frame after the scripted state is written, for anything else (the
  // mouse, canceled touches). Hooks run in the order added.
  void on_frame(FrameHook hook);
  // Drops every span, controller and hook.
  void clear();

  void fill(InputFrame& frame, std::int64_t frame_index) override;

 private:
  struct Span {
    std::int64_t first_frame;
    std::int64_t last_frame;
    bool covers(std::int64_t frame) const { return frame >= first_frame && frame <= last_frame; }
  };
  struct NamedSpan {
    std::string name;
    Span span;
  };
  struct AxisSpan {
    std::string name;
    float value;
    Span span;
  };
  struct TouchSpan {
    int id;
    glm::vec2 position;
    Span span;
  };

  // Warns about (and reports false for) a span that can never be active.
  static bool check_span(const char* what, const std::string& name, std::int64_t first_frame,
                         std::int64_t last_frame);

  std::vector<NamedSpan> buttons_;
  std::vector<NamedSpan> keys_;
  std::vector<AxisSpan> axes_;
  std::vector<TouchSpan> touches_;
  std::vector<std::string> controllers_;
  std::vector<FrameHook> hooks_;
};

}  // namespace engine
