#pragma once

#include "platform/core/template_ref.h"

namespace engine {
class Component;
}

namespace fivezones {

// The background music of both play controllers: one object named "Music" in the world, made from
// the controller's template when none is there yet.
class PlayMusic {
 public:
  PlayMusic() = delete;

  static constexpr const char* kObjectName = "Music";

  // Creates the music from `music` unless an active object named "Music" exists; without a template
  // it logs, naming the controller, and play goes on silent.
  static void Ensure(engine::Component& controller, const engine::TemplateRef& music);
};

}  // namespace fivezones
