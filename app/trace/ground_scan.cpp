/*
 * Flattens physics colliders onto the x-z plane to draw the ground. `add_static_colliders` filters
 * the world's colliders, has `from_above` turn what remains into a circle or a convex outline, and
 * appends what the list does not hold yet.
 */
#include "trace/ground_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"

namespace fivezones::trace {
namespace {

// Points of the circle drawn around each end of a tilted capsule.
constexpr int ring_points = 12;
// Two shapes this close (metres) of the same object are the same shape seen twice.
constexpr float same_place = 0.01f;

// Twice the signed area of the triangle o, a, b: positive for a left turn with x to the right and
// z up. For (0,0), (1,0), (1,1) it is 1.
float cross(const TracePoint& o, const TracePoint& a, const TracePoint& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The convex outline of the points, counter-clockwise (Andrew's monotone chain).
std::vector<TracePoint> convex_outline(std::vector<TracePoint> points) {
  std::sort(points.begin(), points.end(),
            [](const TracePoint& a, const TracePoint& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (points.size() < 3) return points;
  // The lower and upper chains together never need more than two slots per point.
  std::vector<TracePoint> hull(points.size() * 2);
  std::size_t k = 0;
  for (const TracePoint& p : points) {
    // With `<=`, points on a straight edge and repeated points go too. An upright box needs this,
    // as its top and bottom corners fall on the same four places.
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f)
      --k;
    hull[k++] = p;
  }
  // The way back starts at the last point but one, and `lower` stops it from removing the
  // rightmost point or anything of the finished lower chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
      --k;
    hull[k++] = points[i];
  }
  // The walk back ends on the starting point, which is already first in the outline, so the repeat
  // is dropped.
  hull.resize(k - 1);
  return hull;
}

TracePoint flat(const engine::Vec3& v) {
  return {v.x, v.z};
}

// Something that walks about (an enemy, the player, an animal led by a nav agent): its colliders
// are not the ground even when no body carries them.
bool on_walker(const engine::SceneObject& object) {
  // Checks the object and its ancestors, since a collider may sit on a child of the object that
  // walks.
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent()) {
    if (at->get_component<EnemyBase>() || at->get_component<StickmanController>() ||
        at->get_component<engine::NavAgent>())
      return true;
  }
  return false;
}

}  // namespace

TraceShape GroundScan::from_above(const engine::ColliderShape& shape) {
  TraceShape seen;
  seen.centre = flat(shape.center);
  seen.top = shape.bounds().max.y;
  if (shape.kind == engine::ColliderShape::Kind::box) {
    // All eight corners are projected, because in a tilted box any of them may lie on the outline.
    std::vector<TracePoint> corners;
    for (const float sx : {-1.0f, 1.0f}) {
      for (const float sy : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
          const engine::Vec3 local = shape.half_extents * engine::Vec3(sx, sy, sz);
          corners.push_back(flat(shape.center + shape.rotation * local));
        }
      }
    }
    seen.outline = convex_outline(std::move(corners));
    return seen;
  }
  const engine::Vec3 axis = shape.rotation * engine::Vec3(0.0f, shape.half_height, 0.0f);
  // How far a capsule leans sideways, from its centre to the centre of one end. Upright it is
  // about 0, and one circle covers both ends; lying flat with a half height of 0.5 it is 0.5.
  const float reach = std::hypot(axis.x, axis.z);
  if (shape.kind == engine::ColliderShape::Kind::sphere || reach < same_place) {
    seen.radius = shape.radius;
    return seen;
  }
  std::vector<TracePoint> ring;
  // The ring points lie on the true circles, so the outline cuts slightly inside the round ends,
  // by at most about 3% of the radius.
  for (const engine::Vec3& end : {shape.center + axis, shape.center - axis}) {
    for (int i = 0; i < ring_points; ++i) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / ring_points;
      ring.push_back({end.x + shape.radius * std::cos(angle), end.z + shape.radius * std::sin(angle)});
    }
  }
  seen.outline = convex_outline(std::move(ring));
  return seen;
}

void GroundScan::add_static_colliders(const engine::World& world, std::vector<TraceShape>& shapes) {
  for (const engine::Collider* collider : world.find_all<engine::Collider>()) {
    if (collider->is_trigger() || !collider->is_static() || on_walker(collider->object())) continue;
    TraceShape seen = from_above(collider->world_shape());
    seen.name = collider->object().name();
    // Size and outline are not compared. An object that has moved 1 cm or more since an earlier
    // scan is added as a second shape, and the old one stays.
    const bool known = std::any_of(shapes.begin(), shapes.end(), [&](const TraceShape& other) {
      return other.name == seen.name && std::abs(other.centre.x - seen.centre.x) < same_place &&
             std::abs(other.centre.z - seen.centre.z) < same_place &&
             std::abs(other.top - seen.top) < same_place;
    });
    if (!known) shapes.push_back(std::move(seen));
  }
}

}  // namespace fivezones::trace
