#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/base/math_types.h"
#include "platform/base/ref.h"

namespace engine {

class SceneObject;

// The objects a clip animation's curves move, and how it poses them. Each target keeps the pose it
// had when bound as its rest: a target that no playing clip moves goes back to it, and a clip
// fading in or out pulls the target from the pose before it by its weight, in clip order.
class ClipPose {
 public:
  // Where one clip stands this frame, in the order the clips were bound.
  struct Playhead {
    float time = 0.0f;
    float weight = 0.0f;  // 0 when the clip does not play
  };

  // Finds every curve's object from `owner` (see AnimationCurve::path). A path that names nothing is
  // reported once, naming the owner, the clip and the path, and its curve is left out.
  void bind(SceneObject& owner, const std::vector<const AnimationClip*>& clips);
  // Poses the targets from the clips' playheads; `playheads` follows the bound clips' order.
  void apply(const std::vector<Playhead>& playheads);

 private:
  struct Target {
    Ref<SceneObject> object;
    AnimatedProperty property = AnimatedProperty::rotation;
    Vec3 rest_position{0.0f};
    Quat rest_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // (index of the clip, its curve) for every clip that moves this target.
    std::vector<std::pair<std::size_t, const AnimationCurve*>> curves;
    bool moved = false;  // posed by a clip last frame: back to rest once none moves it
  };

  static SceneObject* find_relative(SceneObject& from, std::string_view path);
  Target& target_for(SceneObject& object, AnimatedProperty property);

  std::vector<Target> targets_;
};

}  // namespace engine
