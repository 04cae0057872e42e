#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The base of everything a floor button can set off. It turns the engine's start and frame callbacks
// into overridable operations; all three do nothing here.
class SceneButtonActivator : public engine::Component {
 public:
  void on_start() override { OnStart(); }
  void on_update() override { OnUpdate(); }

  // A button wired to this activator was pressed; several buttons may share one activator.
  virtual void OnPress() {}
  virtual void OnUpdate() {}
  virtual void OnStart() {}
};

}  // namespace fivezones
