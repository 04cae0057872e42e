#pragma once

#include <string_view>

#include "platform/anim/clip_animation.h"
#include "platform/core/component.h"

namespace fivezones {

// Sits on a child of a short-lived object; its clip's "OnFinished" event at the end removes the
// parent with everything under it.
class DestroyOnAnimationFinished : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void OnFinished();
  bool on_animation_event(std::string_view function) override;
};

}  // namespace fivezones
