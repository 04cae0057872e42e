#pragma once

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {

// A play on flat ground with the helpers the pickup and spot tests share.
class PickupFixture : public PlayFixture {
 protected:
  // Live objects of that name at the top of the scene.
  std::vector<engine::SceneObject*> Roots(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && !object->parent() && object->name() == name)
        found.push_back(object.get());
    }
    return found;
  }
  // The first live child of `parent` that carries a T, or null.
  template <typename T>
  static T* ChildWith(const engine::SceneObject& parent) {
    for (engine::SceneObject* child : parent.children()) {
      if (child->is_destroyed()) continue;
      if (auto* found = child->get_component<T>()) return found;
    }
    return nullptr;
  }
  // Live children of `parent`.
  static int LiveChildren(const engine::SceneObject& parent) {
    int count = 0;
    for (engine::SceneObject* child : parent.children())
      count += child->is_destroyed() ? 0 : 1;
    return count;
  }
  // A free body with a collider of its own, tagged `tag`, at `position`.
  engine::Collider& AddBody(const std::string& tag, const engine::Vec3& position) {
    engine::SceneObject& body = world().create_object("Body");
    body.set_tag(tag);
    body.transform().set_position(position);
    auto* collider = body.add_component<engine::SphereCollider>();
    body.add_component<engine::Rigidbody>()->set_use_gravity(false);
    return *collider;
  }
};

}  // namespace fivezones::testing
