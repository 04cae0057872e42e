/*
 * Turns one renderer into draw records, each a primitive, a matrix that carries the unit mesh to
 * its place and size, and a colour. A renderer showing its collider is placed by the collider's
 * own world shape; the others build on the object's transform, then the renderer's offset and
 * size. Both routes share one capsule builder and append to the caller's list, leaving earlier
 * entries alone.
 */
#include "platform/window/renderer_shapes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

using Shape = FrameContents::Shape;

glm::mat4 placed(const Vec3& position, const Quat& rotation) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

// Round caps of `cap` size (their width and depth; their height is the width) at both ends of a body
// `body_height` long, along the Y axis of `base`. Shorter than its width (a negative body) it is one
// ball of the whole height.
void append_capsule(const glm::mat4& base, const Vec3& cap, float body_height, const Color& color,
                    std::vector<Shape>& out) {
  // A cap of 1 with a body of -0.4 gives one ball 0.6 high, still 1 wide.
  if (body_height <= 0.0f) {
    out.push_back({Primitive::sphere, glm::scale(base, {cap.x, cap.y + body_height, cap.z}), color});
    return;
  }
  // The ball centres sit on the body's end faces, so a body of 2 with caps of 1 stands 3 high.
  out.push_back({Primitive::cylinder, glm::scale(base, {cap.x, body_height, cap.z}), color});
  for (const float end : {-0.5f, 0.5f})
    out.push_back(
        {Primitive::sphere, glm::scale(glm::translate(base, {0.0f, end * body_height, 0.0f}), cap), color});
}

void append_collider(const Collider& collider, const Color& color, std::vector<Shape>& out) {
  const ColliderShape solid = collider.world_shape();
  // The object's transform is left out here: the shape's centre and rotation alone place it.
  const glm::mat4 base = placed(solid.center, solid.rotation);
  const float diameter = 2.0f * solid.radius;
  switch (solid.kind) {
    case ColliderShape::Kind::box:
      out.push_back({Primitive::box, glm::scale(base, solid.half_extents * 2.0f), color});
      return;
    case ColliderShape::Kind::sphere:
      out.push_back({Primitive::sphere, glm::scale(base, Vec3(diameter)), color});
      return;
    case ColliderShape::Kind::capsule:
      append_capsule(base, {diameter, diameter, diameter}, 2.0f * solid.half_height, color, out);
      return;
  }
}

Primitive mesh_of(RenderShape shape) {
  switch (shape) {
    case RenderShape::sphere:
      return Primitive::sphere;
    case RenderShape::cylinder:
      return Primitive::cylinder;
    case RenderShape::quad:
      return Primitive::quad;
    default:
      return Primitive::box;
  }
}

}  // namespace

void RendererShapes::append(const Renderer& renderer, const Color& color, std::vector<Shape>& out) {
  const Transform& t = renderer.transform();
  const glm::mat4 object = glm::scale(placed(t.position(), t.rotation()), t.lossy_scale());
  if (renderer.shape() == RenderShape::collider) {
    if (const auto* collider = renderer.object().get_component<Collider>()) {
      append_collider(*collider, color, out);
      return;
    }
    // With no collider to show, the box takes the transform alone; the renderer's offset and size
    // play no part.
    out.push_back({Primitive::box, object, color});
    return;
  }
  // The offset is applied inside the object's matrix, so it turns and scales with the object.
  const glm::mat4 base = glm::translate(object, renderer.offset());
  const Vec3& size = renderer.size();
  if (renderer.shape() == RenderShape::capsule) {
    // Here size.y is the whole height, caps included: a size of (1, 3, 1) leaves a body of 2.
    append_capsule(base, {size.x, size.x, size.z}, size.y - size.x, color, out);
    return;
  }
  out.push_back({mesh_of(renderer.shape()), glm::scale(base, size), color});
}

}  // namespace engine
