#pragma once

#include <string_view>

#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// The switching the two mission panels of the map share: one view shown and the other hidden, or
// both hidden, with a state of the panel's animator played on layer 0 from its start. Missing views
// or animator are skipped.
class ObjectivesPanelViews {
 public:
  ObjectivesPanelViews() = delete;

  static void Show(const engine::Ref<engine::SceneObject>& shown,
                   const engine::Ref<engine::SceneObject>& hidden,
                   const engine::Ref<engine::Animator>& animator, std::string_view state);
  static void Close(const engine::Ref<engine::SceneObject>& first,
                    const engine::Ref<engine::SceneObject>& second,
                    const engine::Ref<engine::Animator>& animator, std::string_view state);
};

}  // namespace fivezones
