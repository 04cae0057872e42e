// PhysicsWorld's queries: rays, sphere overlaps and the sweeps that move character bodies.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/world.h"
#include "platform/physics/character_broadphase.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/shape_cast.h"

namespace engine {
namespace {

btVector3 to_bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 to_vec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct QueryFilter {
  LayerMask mask = default_query_mask;
  bool triggers = true;

  bool sees(const ColliderRecord& r) const {
    return !r.collider->is_destroyed() && (triggers || r.group != group_trigger) &&
           mask_contains(mask, r.collider->object().layer());
  }
};

// Where the ray o + t d enters a box, if it does before `limit`.
bool enters(const btDbvtAabbMm& box, const btVector3& o, const btVector3& inverse, float limit, float& t) {
  float t_min = 0.0f;
  float t_max = limit;
  for (int i = 0; i < 3; ++i) {
    float t1 = (box.Mins()[i] - o[i]) * inverse[i];
    float t2 = (box.Maxs()[i] - o[i]) * inverse[i];
    if (t1 > t2) std::swap(t1, t2);
    // A zero direction gives infinities (or NaN on the boundary, which these comparisons let through).
    t_min = t1 > t_min ? t1 : t_min;
    t_max = t2 < t_max ? t2 : t_max;
    if (t_min > t_max) return false;
  }
  t = t_min;
  return true;
}

// Visits the broadphase leaves whose boxes the ray o + t d enters with t in [0, limit]; a visit may
// shorten `limit`, which prunes what is left. Walking the trees, nearer boxes come first; when
// `any_order` allows and the leaves are few, they are read in one pass instead (for the nearest hit,
// whose choice on exact ties hangs on no order).
template <typename Visit>
void visit_ray_leaves(CharacterBroadphase& broadphase, const btVector3& o, const btVector3& d, float& limit,
                      std::vector<RayStep>& stack, bool any_order, Visit&& visit) {
  btVector3 inverse;
  for (int i = 0; i < 3; ++i)
    inverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
  if (const auto* leaves = any_order ? broadphase.few_tree_leaves() : nullptr) {
    for (const CharacterBroadphase::TreeLeaf& leaf : *leaves) {
      float t = 0.0f;
      if (enters(leaf.volume, o, inverse, limit, t)) visit(*leaf.proxy);
    }
    return;
  }
  for (const btDbvt& tree : broadphase.m_sets) {
    float t = 0.0f;
    if (!tree.m_root || !enters(tree.m_root->volume, o, inverse, limit, t)) continue;
    stack.clear();
    stack.push_back({tree.m_root, t});
    while (!stack.empty()) {
      const RayStep step = stack.back();
      stack.pop_back();
      if (step.t > limit) continue;
      if (step.node->isleaf()) {
        visit(*static_cast<const btBroadphaseProxy*>(step.node->data));
        continue;
      }
      float t0 = 0.0f;
      float t1 = 0.0f;
      const btDbvtNode* a = step.node->childs[0];
      const btDbvtNode* b = step.node->childs[1];
      const bool near0 = enters(a->volume, o, inverse, limit, t0);
      const bool near1 = enters(b->volume, o, inverse, limit, t1);
      // The farther child goes on the stack first, so the nearer one is looked at first.
      if (near0 && near1) {
        if (t0 <= t1) {
          stack.push_back({b, t1});
          stack.push_back({a, t0});
        } else {
          stack.push_back({a, t0});
          stack.push_back({b, t1});
        }
      } else if (near0) {
        stack.push_back({a, t0});
      } else if (near1) {
        stack.push_back({b, t1});
      }
    }
  }
}

// Whether a hit at `fraction` on `r` comes before the nearest so far (at `limit`, on `nearest`). An
// exact tie goes to the collider that came into the world first, so that the answer never hangs on
// the order in which the trees and the characters' grid hand their candidates over.
bool goes_first(float fraction, const ColliderRecord& r, float limit, const ColliderRecord* nearest) {
  return fraction < limit || (fraction == limit && nearest && r.id < nearest->id);
}

RaycastHit make_hit(const ColliderRecord& r, const ShapeCastHit& cast, float length) {
  RaycastHit hit;
  hit.collider = r.collider;
  hit.object = &r.collider->object();
  hit.rigidbody = r.rigidbody;
  hit.point = cast.point;
  hit.normal = cast.normal;
  hit.distance = cast.fraction * length;
  return hit;
}

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
 public:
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

// The solid collider a proxy stands for unless `ignore` carries it, destroyed or not. Whether it is
// destroyed is asked last, of the candidates that matter, since it reads the collider itself: in a
// crowd that read misses the cache for nearly every candidate.
const ColliderRecord* solid_candidate(const btBroadphaseProxy* proxy, const Component* ignore) {
  if (!(proxy->m_collisionFilterGroup & solid_groups)) return nullptr;
  const ColliderRecord* r = record_of(proxy);
  return r && r->owner != ignore && r->collider != ignore ? r : nullptr;
}

// A character body is its own collider and its own owner, so a grid entry names its collider without
// a read of its record (in a crowd, nearly always a miss of the cache).
Collider* collider_of(const CharacterGrid::Entry& e) {
  return const_cast<Collider*>(static_cast<const Collider*>(e.owner));
}

// What blocks a character: solid colliders other than those its body carries.
bool blocks(const btBroadphaseProxy* proxy, const Component* ignore) {
  const ColliderRecord* r = solid_candidate(proxy, ignore);
  return r && !r->collider->is_destroyed();
}

// The first solid collider a swept shape moves into.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCallback(const Component* ignore, const btVector3& direction)
      : ignore_(ignore), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(proxy, ignore_); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normal_in_world) override {
    const btVector3 n = normal_in_world ? result.m_hitNormalLocal
                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
    // Sliding along a surface or leaving it is not a hit.
    if (n.dot(direction_) > btScalar(-1e-4f)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    record = record_of(result.m_hitCollisionObject);
    normal = n;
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

// Hands each broadphase candidate to a function.
template <typename Visit>
class CandidateCallback final : public btBroadphaseAabbCallback {
 public:
  explicit CandidateCallback(Visit visit) : visit_(std::move(visit)) {}
  bool process(const btBroadphaseProxy* proxy) override {
    visit_(*proxy);
    return true;
  }

 private:
  Visit visit_;
};

}  // namespace

float PhysicsWorld::Impl::reach_from(const Vec3& origin) const {
  btVector3 low;
  btVector3 high;
  broadphase->getBroadphaseAabb(low, high);
  const Vec3 far = glm::max(glm::abs(to_vec(low) - origin), glm::abs(to_vec(high) - origin));
  return glm::length(far) + 1.0f;
}

bool PhysicsWorld::Impl::ray(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask,
                             RaycastHit* hit, std::vector<RaycastHit>* all) {
  const float length = glm::length(direction);
  if (records.empty() || !(length > 0.0f) || !(max_distance > 0.0f) || !finite(origin) ||
      !finite(direction)) {
    return false;
  }
  if (sync_before_queries) sync_all(false);
  // An unlimited ray ends just past the far side of everything there is.
  const float reach = std::min(max_distance, reach_from(origin));
  const Vec3 delta = direction / length * reach;
  const QueryFilter filter{mask, hit_triggers};
  float limit = 1.0f;
  bool found = false;
  const ColliderRecord* nearest = nullptr;
  const auto meet = [&](const ColliderShape& shape, const ColliderRecord& r) {
    ShapeCastHit cast;
    if (!ray_cast_shape(shape, origin, delta, cast)) return;
    // Behind the nearest hit so far it changes nothing, whoever it is; the filter reads the collider
    // and its object, so it is asked only when it may matter.
    if (!all && found && !goes_first(cast.fraction, r, limit, nearest)) return;
    if (!filter.sees(r)) return;
    if (all) {
      all->push_back(make_hit(r, cast, reach));
    } else if (goes_first(cast.fraction, r, limit, nearest)) {
      limit = cast.fraction;
      nearest = &r;
      if (hit) *hit = make_hit(r, cast, reach);
    }
    found = true;
  };
  visit_ray_leaves(*broadphase, to_bt(origin), to_bt(delta), limit, ray_stack, all == nullptr,
                   [&](const btBroadphaseProxy& proxy) {
                     if (!(proxy.m_collisionFilterGroup & query_groups)) return;
                     if (const ColliderRecord* r = record_of(&proxy)) meet(r->shape, *r);
                   });
  broadphase->characters().visit_ray(origin, delta, limit,
                                     [&](const CharacterGrid::Entry& e) { meet(e.shape, *e.record); });
  return found;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                           LayerMask layer_mask, RaycastHit* hit) {
  return impl_->ray(origin, direction, max_distance, layer_mask, hit, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Vec3& origin, const Vec3& direction,
                                                  float max_distance, LayerMask layer_mask) {
  std::vector<RaycastHit> hits;
  impl_->ray(origin, direction, max_distance, layer_mask, nullptr, &hits);
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const Vec3& center, float radius, LayerMask layer_mask) {
  std::vector<Collider*> found;
  Impl& w = *impl_;
  if (w.records.empty() || !(radius > 0.0f) || !finite(center) || !std::isfinite(radius)) return found;
  if (w.sync_before_queries) w.sync_all(false);
  w.probe_shape->setUnscaledRadius(radius);
  w.probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  OverlapCallback callback(QueryFilter{layer_mask, w.hit_triggers}, *w.probe, w.next_stamp++, found);
  w.dynamics->contactTest(w.probe.get(), callback);
  return found;
}

void PhysicsWorld::begin_sweeps(const Bounds& bounds, const Component* ignore) {
  Impl& w = *impl_;
  // What moved since the last step (agents, code) blocks where it stands now.
  if (w.sync_before_queries) w.sync_all(false);
  w.sweep_changes = w.world.transform_changes();
  w.blockers.clear();
  w.blocker_bounds = bounds;
  w.blockers_ignore = ignore;
  w.blockers_gathered = true;
  // Destroyed ones are left out by the casts (a collider never comes back from being destroyed).
  CandidateCallback gather([&](const btBroadphaseProxy& proxy) {
    if (const ColliderRecord* r = solid_candidate(&proxy, ignore))
      w.blockers.push_back({r->bounds, r->shape, r, r->collider});
  });
  w.broadphase->tree_aabb_test(to_bt(bounds.min), to_bt(bounds.max), gather);
  // A character body is its own collider and owner.
  w.broadphase->characters().visit_box(bounds, [&](const CharacterGrid::Entry& e) {
    if (e.owner != ignore) w.blockers.push_back({e.bounds, e.shape, e.record, collider_of(e)});
  });
}

void PhysicsWorld::end_sweeps() {
  impl_->blockers_gathered = false;
}

bool PhysicsWorld::capsule_cast(const Vec3& center, float radius, float half_height, const Vec3& delta,
                                const Component* ignore, SweepHit* hit) {
  const float length = glm::length(delta);
  if (!(length > 0.0f) || !(radius > 0.0f)) return false;
  half_height = std::max(half_height, 0.0f);
  const Vec3 extent(radius, radius + half_height, radius);
  const Bounds swept{glm::min(center, center + delta) - extent, glm::max(center, center + delta) + extent};
  // Boxes, balls and upright capsules are solved exactly; tilted ones go to Bullet's sweep, whose
  // shape and callback are made only for the first of those.
  std::optional<btCapsuleShape> shape_bt;
  std::optional<SweepCallback> fallback;
  ShapeCastHit best;
  const ColliderRecord* met = nullptr;
  Impl& w = *impl_;
  const bool may_be_destroyed = w.world.components_await_destruction();
  // Filled in whole by every hit, so one serves every test.
  ShapeCastHit cast;
  // Whether the collider is destroyed is asked only of one that would be met first, and only while
  // some collider may be.
  Collider* met_collider = nullptr;
  auto test = [&](const ColliderShape& shape, const ColliderRecord& r, Collider* collider) {
    switch (capsule_cast_shape(shape, center, radius, half_height, delta, cast)) {
      case ShapeCastResult::hit:
        if ((!met || goes_first(cast.fraction, r, best.fraction, met)) &&
            !(may_be_destroyed && collider->is_destroyed())) {
          best = cast;
          met = &r;
          met_collider = collider;
        }
        break;
      case ShapeCastResult::unsupported:
        if (r.collider->is_destroyed()) break;
        if (!fallback) {
          shape_bt.emplace(radius, 2.0f * half_height);
          fallback.emplace(ignore, to_bt(delta / length));
        }
        btCollisionWorld::objectQuerySingle(
            &*shape_bt, btTransform(btQuaternion::getIdentity(), to_bt(center)),
            btTransform(btQuaternion::getIdentity(), to_bt(center + delta)), r.object.get(),
            r.object->getCollisionShape(), r.object->getWorldTransform(), *fallback, 0.0f);
        break;
      case ShapeCastResult::miss:
        break;
    }
  };
  if (w.blockers_gathered && w.blockers_ignore == ignore && w.blocker_bounds.contains(swept.min) &&
      w.blocker_bounds.contains(swept.max)) {
    for (const Blocker& b : w.blockers) {
      if (swept.intersects(b.bounds)) test(b.shape, *b.record, b.collider);
    }
  } else {
    CandidateCallback candidates([&](const btBroadphaseProxy& proxy) {
      if (const ColliderRecord* r = solid_candidate(&proxy, ignore)) test(r->shape, *r, r->collider);
    });
    w.broadphase->tree_aabb_test(to_bt(swept.min), to_bt(swept.max), candidates);
    w.broadphase->characters().visit_box(swept, [&](const CharacterGrid::Entry& e) {
      if (e.owner != ignore) test(e.shape, *e.record, collider_of(e));
    });
  }
  if (fallback && fallback->record && (!met || fallback->m_closestHitFraction < best.fraction)) {
    met = fallback->record;
    met_collider = met->collider;
    best.fraction = fallback->m_closestHitFraction;
    best.point = to_vec(fallback->point);
    best.normal = glm::normalize(to_vec(fallback->normal));
  }
  if (!met) return false;
  if (hit) {
    hit->collider = met_collider;
    hit->point = best.point;
    hit->normal = best.normal;
    hit->distance = best.fraction * length;
  }
  return true;
}

bool PhysicsWorld::solid_raycast(const Vec3& origin, const Vec3& delta, const Component* ignore,
                                 SweepHit* hit) {
  if (!(glm::dot(delta, delta) > 0.0f)) return false;
  float limit = 1.0f;
  ShapeCastHit best;
  const ColliderRecord* met = nullptr;
  Impl& w = *impl_;
  const bool may_be_destroyed = w.world.components_await_destruction();
  // Filled in whole by every hit, so one serves every test.
  ShapeCastHit cast;
  Collider* met_collider = nullptr;
  const auto meet = [&](const ColliderShape& shape, const ColliderRecord& r, Collider* collider) {
    if (!ray_cast_shape(shape, origin, delta, cast) || !goes_first(cast.fraction, r, limit, met)) return;
    if (may_be_destroyed && collider->is_destroyed()) return;
    limit = cast.fraction;
    best = cast;
    met = &r;
    met_collider = collider;
  };
  visit_ray_leaves(*w.broadphase, to_bt(origin), to_bt(delta), limit, w.ray_stack, true,
                   [&](const btBroadphaseProxy& proxy) {
                     if (const ColliderRecord* r = solid_candidate(&proxy, ignore))
                       meet(r->shape, *r, r->collider);
                   });
  w.broadphase->characters().visit_ray(origin, delta, limit, [&](const CharacterGrid::Entry& e) {
    if (e.owner != ignore) meet(e.shape, *e.record, collider_of(e));
  });
  if (!met) return false;
  if (hit) {
    hit->collider = met_collider;
    hit->point = best.point;
    hit->normal = best.normal;
    hit->distance = best.fraction * glm::length(delta);
  }
  return true;
}

}  // namespace engine
