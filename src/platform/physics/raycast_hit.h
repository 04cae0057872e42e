#pragma once

#include "platform/base/math_types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Where a ray met a collider. The pointers are for use at once: keep a Ref to hold on to them.
struct RaycastHit {
  Collider* collider = nullptr;
  // The collider's own object (not the object of the body that carries it).
  SceneObject* object = nullptr;
  // The Rigidbody that carries the collider, or null for a static or character collider.
  Rigidbody* rigidbody = nullptr;
  // World position of the hit, metres.
  Vec3 point{0.0f};
  // Unit surface normal at the hit, facing the ray's origin.
  Vec3 normal{0.0f};
  // Metres from the ray's origin to the point.
  float distance = 0.0f;
};

}  // namespace engine
