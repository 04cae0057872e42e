// PhysicsWorld's queries: rays, sphere overlaps and the sweeps that move character bodies.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/collider.h"
#include "platform/physics_world.h"
#include "platform/physics_world_impl.h"

namespace engine {
namespace {

btVector3 to_bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 to_vec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// False if even one component is NaN or infinite.
bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What a query may report: colliders on a layer in `mask`, with trigger colliders left out when
// `triggers` is false.
struct QueryFilter {
  LayerMask mask = default_query_mask;
  bool triggers = true;

  bool sees(const ColliderRecord& r) const {
    // The destroyed test comes first, so a destroyed collider is never asked for its object's
    // layer.
    return !r.collider->is_destroyed() && (triggers || r.group != group_trigger) &&
           mask_contains(mask, r.collider->object().layer());
  }
};

// The nearest hit, or every hit, of a ray; colliders the ray starts inside are left out.
class RayCallback final : public btCollisionWorld::RayResultCallback {
 public:
  // `length` must be the distance from `origin` to `to`, since hit distances are the hit fraction
  // times it. A non-null `all` collects every hit; null keeps only the nearest, in `best`.
  RayCallback(const QueryFilter& filter, const Vec3& origin, const btVector3& to, float length,
              std::vector<RaycastHit>* all)
      : filter_(filter), origin_(origin), from_(to_bt(origin)), to_(to), length_(length), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // The group bits are tested first, as they need no record; a proxy without a record is turned
    // away below.
    if (!(proxy->m_collisionFilterGroup & query_groups)) return false;
    const ColliderRecord* r = record_of(proxy);
    return r && filter_.sees(*r) && !r->shape.contains(origin_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
    const btCollisionObject* object = result.m_collisionObject;
    const btVector3 normal = normal_in_world
                                 ? result.m_hitNormalLocal
                                 : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // There is no null check because needsCollision has already refused objects without a record.
    const ColliderRecord& r = *record_of(object);
    RaycastHit hit;
    hit.collider = r.collider;
    hit.object = &r.collider->object();
    hit.rigidbody = r.rigidbody;
    hit.point = to_vec(from_.lerp(to_, result.m_hitFraction));
    hit.normal = glm::normalize(to_vec(normal));
    hit.distance = result.m_hitFraction * length_;
    // hasHit() looks at this member, so it has to be set in both modes.
    m_collisionObject = object;
    if (all_) {
      all_->push_back(hit);
      // Leaving the fraction as it was keeps the ray at full length, so colliders behind this one
      // are still reported.
      return m_closestHitFraction;
    }
    // Shortens the ray to this hit, so that only nearer hits can replace `best`.
    m_closestHitFraction = result.m_hitFraction;
    best = hit;
    return result.m_hitFraction;
  }

  RaycastHit best;

 private:
  QueryFilter filter_;
  Vec3 origin_;
  btVector3 from_;
  btVector3 to_;
  float length_;
  std::vector<RaycastHit>* all_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  // `stamp` must differ from that of earlier queries: a collider whose record still carries the
  // same value would be taken as already found.
  OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe, std::uint32_t stamp,
                  std::vector<Collider*>& found)
      : filter_(filter), probe_(probe), stamp_(stamp), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & query_groups)) return false;
    const ColliderRecord* r = record_of(proxy);
    return r && filter_.sees(*r);
  }

  btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* a, int /*part_a*/,
                           int /*index_a*/, const btCollisionObjectWrapper* b, int /*part_b*/,
                           int /*index_b*/) override {
    // Bullet may pass the probe as either of the two objects, so the collider is whichever one is
    // not the probe.
    const btCollisionObject* other =
        a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
    // Stamps keep each collider to one entry however many contact points it has.
    auto* r = const_cast<ColliderRecord*>(record_of(other));
    if (r && r->stamp != stamp_) {
      r->stamp = stamp_;
      found_.push_back(r->collider);
    }
    return 0.0f;
  }

 private:
  QueryFilter filter_;
  const btCollisionObject& probe_;
  std::uint32_t stamp_;
  std::vector<Collider*>& found_;
};

// What blocks a character: solid colliders other than those its body carries.
bool blocks(const btBroadphaseProxy* proxy, const Component* ignore) {
  // `ignore` is compared with both the record's owner and the collider itself, so a caller can
  // pass a body to skip all it carries, or one collider.
  if (!(proxy->m_collisionFilterGroup & solid_groups)) return false;
  const ColliderRecord* r = record_of(proxy);
  return r && r->owner != ignore && r->collider != ignore && !r->collider->is_destroyed();
}

// The first solid collider a swept shape moves into.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  // `direction` must be of unit length, because its dot product with the hit normal is held
  // against a fixed limit: dropping straight onto a flat floor gives -1 and counts, while moving
  // along that floor gives 0 and does not.
  SweepCallback(const Component* ignore, const btVector3& direction)
      : ignore_(ignore), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(proxy, ignore_); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
    const btVector3 n = normal_in_world ? result.m_hitNormalLocal
                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
    // Sliding along a surface or leaving it is not a hit.
    if (n.dot(direction_) > btScalar(-1e-4f)) return m_closestHitFraction;
    // Only an accepted hit shortens the sweep. A refused one returns the old fraction, so a floor
    // the character slides along does not hide the wall ahead.
    m_closestHitFraction = result.m_hitFraction;
    record = record_of(result.m_hitCollisionObject);
    normal = n;
    // Bullet gives a sweep's hit point in world space despite the member's name, so unlike the
    // normal it is not rotated.
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
  }

  const ColliderRecord* record = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

 private:
  const Component* ignore_;
  btVector3 direction_;
};

// Bullet's own nearest-hit ray, narrowed to what blocks() accepts. Unlike RayCallback, it makes no
// test for colliders that contain the start.
class SolidRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  SolidRayCallback(const btVector3& from, const btVector3& to, const Component* ignore)
      : ClosestRayResultCallback(from, to), ignore_(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(proxy, ignore_); }

 private:
  const Component* ignore_;
};

}  // namespace

// A length that takes a ray from `origin` past the broadphase bounds in whatever direction it
// points. It measures to the farthest corner and adds 1: from (0, 0, 0) with bounds (-10, 0, -10)
// to (10, 5, 10), the corner is 15 away and the result is 16.
float PhysicsWorld::Impl::reach_from(const Vec3& origin) const {
  btVector3 low;
  btVector3 high;
  broadphase->getBroadphaseAabb(low, high);
  const Vec3 far = glm::max(glm::abs(to_vec(low) - origin), glm::abs(to_vec(high) - origin));
  return glm::length(far) + 1.0f;
}

// The shared body of raycast and raycast_all. With `all` set, every hit is appended there and
// `hit` is not written; otherwise `hit` may be null when only the yes or no matters.
bool PhysicsWorld::Impl::ray(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                             RaycastHit* hit, std::vector<RaycastHit>* all) {
  const float length = glm::length(direction);
  // The comparisons are written as !(x > 0) so that NaN is refused along with zero and negative
  // values.
  if (records.empty() || !(length > 0.0f) || !(max_distance > 0.0f) || !finite(origin) ||
      !finite(direction)) {
    return false;
  }
  if (sync_before_queries) sync_all();
  // An unlimited ray ends just past the far side of everything there is.
  const float reach = std::min(max_distance, reach_from(origin));
  // Dividing by the length makes `reach` a true distance: direction (0, 0, 2) with reach 10 ends
  // 10 away, not 20.
  const btVector3 to = to_bt(origin + direction / length * reach);
  RayCallback callback(QueryFilter{mask, hit_triggers}, origin, to, reach, all);
  dynamics->rayTest(to_bt(origin), to, callback);
  if (!callback.hasHit()) return false;
  if (hit && !all) *hit = callback.best;
  return true;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                           LayerMask layer_mask, RaycastHit* hit) {
  return impl_->ray(origin, direction, max_distance, layer_mask, hit, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Vec3& origin, const Vec3& direction,
                                                  float max_distance, LayerMask layer_mask) {
  std::vector<RaycastHit> hits;
  impl_->ray(origin, direction, max_distance, layer_mask, nullptr, &hits);
  // Bullet reports hits in no promised order, so nearest-first has to be made here.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const Vec3& center, float radius, LayerMask layer_mask) {
  std::vector<Collider*> found;
  Impl& w = *impl_;
  // The radius needs its own finite test, as infinity would pass the comparison with 0.
  if (w.records.empty() || !(radius > 0.0f) || !finite(center) || !std::isfinite(radius)) return found;
  if (w.sync_before_queries) w.sync_all();
  // One probe is resized and moved for every query, so two overlap queries must not run at the
  // same time.
  w.probe_shape->setUnscaledRadius(radius);
  w.probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  OverlapCallback callback(QueryFilter{layer_mask, w.hit_triggers}, *w.probe, w.next_stamp++, found);
  w.dynamics->contactTest(w.probe.get(), callback);
  return found;
}

// Sweeps an upright capsule from `center` along `delta`. It calls no sync_all(), unlike ray() and
// overlap_sphere(), so it meets colliders where the physics world last had them. `hit` may be
// null, and is left untouched when nothing blocks.
bool PhysicsWorld::capsule_cast(const Vec3& center, float radius, float half_height, const Vec3& delta,
                                const Component* ignore, SweepHit* hit) {
  const float length = glm::length(delta);
  if (!(length > 0.0f) || !(radius > 0.0f)) return false;
  // Bullet wants the full distance between the cap centres, without the caps: radius 0.4 and
  // half_height 0.5 give 1.0 here and a capsule 1.8 tall. A negative half_height counts as 0,
  // which leaves a ball.
  const btCapsuleShape shape(radius, 2.0f * std::max(half_height, 0.0f));
  const btTransform from(btQuaternion::getIdentity(), to_bt(center));
  const btTransform to(btQuaternion::getIdentity(), to_bt(center + delta));
  SweepCallback callback(ignore, to_bt(delta / length));
  impl_->dynamics->convexSweepTest(&shape, from, to, callback);
  // `record` is set only by a hit that addSingleResult accepted, so surfaces merely slid along
  // leave it null.
  if (!callback.record) return false;
  if (hit) {
    hit->collider = callback.record->collider;
    hit->point = to_vec(callback.point);
    hit->normal = glm::normalize(to_vec(callback.normal));
    // Turns the fraction back into metres: 0.25 of a 2 metre move is 0.5.
    hit->distance = callback.m_closestHitFraction * length;
  }
  return true;
}

// The length of `delta` is the ray's range, so a zero `delta` finds nothing. Like capsule_cast, it
// does not sync first.
bool PhysicsWorld::solid_raycast(const Vec3& origin, const Vec3& delta, const Component* ignore,
                                 SweepHit* hit) {
  const float length = glm::length(delta);
  if (!(length > 0.0f)) return false;
  SolidRayCallback callback(to_bt(origin), to_bt(origin + delta), ignore);
  impl_->dynamics->rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
  if (!callback.hasHit()) return false;
  if (hit) {
    // blocks() let through only proxies with a record, so this one is not null.
    hit->collider = record_of(callback.m_collisionObject)->collider;
    hit->point = to_vec(callback.m_hitPointWorld);
    hit->normal = glm::normalize(to_vec(callback.m_hitNormalWorld));
    hit->distance = callback.m_closestHitFraction * length;
  }
  return true;
}

}  // namespace engine
