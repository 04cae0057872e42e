/*
 * Poses objects from animation curves in two steps. bind() resolves each curve's path and groups
 * the curves into targets by object and property, recording the pose found then as rest; apply()
 * blends the playing clips over that rest and writes the transform. Playheads are matched to
 * curves by clip index, and curves are held by pointer, so the bound clips must outlive the
 * binding.
 */
#include "platform/anim/clip_pose.h"

#include <algorithm>
#include <string_view>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"

namespace engine {

SceneObject* ClipPose::find_relative(SceneObject& from, std::string_view path) {
  SceneObject* at = &from;
  // Each leading ".." climbs one parent: "../Figure/LegLeft" becomes "Figure/LegLeft", looked up
  // from the parent. The min lets a bare ".." end as an empty path, which means the object
  // reached.
  while (path == ".." || path.starts_with("../")) {
    at = at->parent();
    if (at == nullptr) return nullptr;
    path.remove_prefix(std::min<std::size_t>(path.size(), 3));
  }
  return path.empty() ? at : at->find_child(path);
}

ClipPose::Target& ClipPose::target_for(SceneObject& object, AnimatedProperty property) {
  for (Target& t : targets_) {
    if (t.object == &object && t.property == property) return t;
  }
  Target& t = targets_.emplace_back();
  t.object = Ref<SceneObject>(&object);
  t.property = property;
  t.rest_position = object.transform().local_position();
  t.rest_rotation = object.transform().local_rotation();
  return t;
}

void ClipPose::bind(SceneObject& owner, const std::vector<const AnimationClip*>& clips) {
  targets_.clear();
  for (std::size_t i = 0; i < clips.size(); ++i) {
    for (const AnimationCurve& curve : clips[i]->curves) {
      SceneObject* object = find_relative(owner, curve.path);
      if (object == nullptr) {
        log::warn("Animation on '{}': clip \"{}\" moves \"{}\", which is not there", owner.path(),
                  clips[i]->name, curve.path);
        continue;
      }
      target_for(*object, curve.property).curves.emplace_back(i, &curve);
    }
  }
}

void ClipPose::apply(const std::vector<Playhead>& playheads) {
  for (Target& t : targets_) {
    SceneObject* object = t.object.get();
    if (object == nullptr) continue;
    bool moved = false;
    Vec3 position = t.rest_position;
    Quat rotation = t.rest_rotation;
    for (const auto& [clip, curve] : t.curves) {
      const Playhead& head = playheads.at(clip);
      if (head.weight <= 0.0f) continue;
      const float weight = std::min(head.weight, 1.0f);
      const Vec3 value = curve->sample(head.time);
      if (t.property == AnimatedProperty::position) {
        // With rest x 0, a first clip at 10 with weight 1 and a second at 20 with weight 0.25, x
        // goes to 10, then 12.5.
        position = glm::mix(position, value, weight);
      } else {
        rotation = glm::slerp(rotation, quat_from_euler(value), weight);
      }
      moved = true;
    }
    // The first frame without a playing clip still writes the rest pose; after that the transform
    // is left alone.
    if (!moved && !t.moved) continue;
    t.moved = moved;
    if (t.property == AnimatedProperty::position) {
      object->transform().set_local_position(position);
    } else {
      object->transform().set_local_rotation(rotation);
    }
  }
}

}  // namespace engine
