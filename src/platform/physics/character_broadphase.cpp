#include "platform/physics/character_broadphase.h"

#include <algorithm>

#include "platform/physics/physics_world_impl.h"

namespace engine {
namespace {

// The most tree leaves read as a flat list rather than walked.
constexpr int few_leaves = 64;

// How far a proxy's box may stand past its collider's bounds: Bullet's contact margin and the room a
// moving leaf's box is given (see setAabb), with some to spare.
constexpr float box_slack = 0.25f;

Bounds to_bounds(const btDbvtVolume& v) {
  return {{v.Mins().x(), v.Mins().y(), v.Mins().z()}, {v.Maxs().x(), v.Maxs().y(), v.Maxs().z()}};
}

Bounds widened(Bounds b, float by) {
  b.min -= Vec3(by);
  b.max += Vec3(by);
  return b;
}

}  // namespace

// A character's proxy: its box is a leaf of no tree, kept as the trees keep theirs, so that Bullet's
// pair clean-up reads it like any other.
struct CharacterBroadphase::CharacterProxy : btDbvtProxy {
  CharacterProxy(const btVector3& low, const btVector3& high, void* user, int group, int mask)
      : btDbvtProxy(low, high, user, group, mask) {}

  btDbvtNode node{};
  std::uint32_t handle = 0;
};

CharacterBroadphase::CharacterBroadphase(int character_group) : character_group_(character_group) {}

CharacterBroadphase::~CharacterBroadphase() = default;

CharacterBroadphase::CharacterProxy* CharacterBroadphase::character(const btBroadphaseProxy* proxy) const {
  if (proxy->m_collisionFilterGroup != character_group_) return nullptr;
  return static_cast<CharacterProxy*>(const_cast<btBroadphaseProxy*>(proxy));
}

btBroadphaseProxy* CharacterBroadphase::proxy_of(const CharacterGrid::Entry& entry) const {
  return proxies_[entry.handle].get();
}

btBroadphaseProxy* CharacterBroadphase::createProxy(const btVector3& aabb_min, const btVector3& aabb_max,
                                                    int shape_type, void* user, int group, int mask,
                                                    btDispatcher* dispatcher) {
  const ColliderRecord* r = record_of(static_cast<const btCollisionObject*>(user));
  if (group != character_group_ || !r) {
    tree_leaves_stale_ = true;
    btBroadphaseProxy* proxy =
        btDbvtBroadphase::createProxy(aabb_min, aabb_max, shape_type, user, group, mask, dispatcher);
    if (mask & character_group_) partners_.push_back(static_cast<btDbvtProxy*>(proxy));
    return proxy;
  }
  auto proxy = std::make_unique<CharacterProxy>(aabb_min, aabb_max, user, group, mask);
  proxy->m_uniqueId = ++m_gid;
  proxy->stage = -1;
  proxy->node.volume = btDbvtVolume::FromMM(aabb_min, aabb_max);
  proxy->node.childs[1] = nullptr;
  proxy->node.data = proxy.get();
  proxy->leaf = &proxy->node;
  proxy->handle = grid_.add(r->shape, r, r->owner);
  CharacterProxy* made = proxy.get();
  if (proxies_.size() <= made->handle) proxies_.resize(made->handle + 1);
  proxies_[made->handle] = std::move(proxy);
  return made;
}

void CharacterBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  CharacterProxy* c = character(proxy);
  if (!c) {
    tree_leaves_stale_ = true;
    const auto at = std::find(partners_.begin(), partners_.end(), proxy);
    if (at != partners_.end()) {
      *at = partners_.back();
      partners_.pop_back();
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    return;
  }
  m_paircache->removeOverlappingPairsContainingProxy(c, dispatcher);
  grid_.remove(c->handle);
  proxies_[c->handle].reset();
  m_needcleanup = true;
}

void CharacterBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min,
                                  const btVector3& aabb_max, btDispatcher* dispatcher) {
  CharacterProxy* c = character(proxy);
  if (!c) {
    tree_leaves_stale_ = true;
    btDbvtBroadphase::setAabb(proxy, aabb_min, aabb_max, dispatcher);
    return;
  }
  // As the trees do with a leaf: a box that still holds the new one stays; one moved a little grows
  // by the margin, so that small moves leave it be; one that jumped away is set anew.
  btDbvtVolume box = btDbvtVolume::FromMM(aabb_min, aabb_max);
  if (!c->node.volume.Contain(box)) {
    if (Intersect(c->node.volume, box)) box.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
    c->node.volume = box;
    m_needcleanup = true;
  }
  c->m_aabbMin = aabb_min;
  c->m_aabbMax = aabb_max;
  const ColliderRecord* r = record_of(static_cast<const btCollisionObject*>(c->m_clientObject));
  grid_.move(c->handle, r->shape);
}

void CharacterBroadphase::aabbTest(const btVector3& aabb_min, const btVector3& aabb_max,
                                   btBroadphaseAabbCallback& callback) {
  btDbvtBroadphase::aabbTest(aabb_min, aabb_max, callback);
  const Bounds box{{aabb_min.x(), aabb_min.y(), aabb_min.z()}, {aabb_max.x(), aabb_max.y(), aabb_max.z()}};
  grid_.visit_box(widened(box, box_slack), [&](const CharacterGrid::Entry& e) {
    btBroadphaseProxy* p = proxy_of(e);
    if (Intersect(static_cast<CharacterProxy*>(p)->node.volume, btDbvtVolume::FromMM(aabb_min, aabb_max)))
      callback.process(p);
  });
}

void CharacterBroadphase::rayTest(const btVector3& from, const btVector3& to,
                                  btBroadphaseRayCallback& callback, const btVector3& aabb_min,
                                  const btVector3& aabb_max) {
  btDbvtBroadphase::rayTest(from, to, callback, aabb_min, aabb_max);
  const Vec3 origin(from.x(), from.y(), from.z());
  const Vec3 delta(to.x() - from.x(), to.y() - from.y(), to.z() - from.z());
  // A character whose bounds the segment misses has nothing for the callback to find.
  grid_.visit_ray(origin, delta, 1.0f, [&](const CharacterGrid::Entry& e) { callback.process(proxy_of(e)); });
}

void CharacterBroadphase::tree_aabb_test(const btVector3& aabb_min, const btVector3& aabb_max,
                                         btBroadphaseAabbCallback& callback) {
  const std::vector<TreeLeaf>* leaves = few_tree_leaves();
  if (!leaves) {
    btDbvtBroadphase::aabbTest(aabb_min, aabb_max, callback);
    return;
  }
  const btDbvtVolume box = btDbvtVolume::FromMM(aabb_min, aabb_max);
  for (const TreeLeaf& leaf : *leaves) {
    if (Intersect(leaf.volume, box)) callback.process(leaf.proxy);
  }
}

const std::vector<CharacterBroadphase::TreeLeaf>* CharacterBroadphase::few_tree_leaves() {
  if (m_sets[0].m_leaves + m_sets[1].m_leaves > few_leaves) return nullptr;
  if (!tree_leaves_stale_) return &tree_leaves_;
  tree_leaves_.clear();
  // As Bullet's box test walks each tree: off the top of a stack, the first child pushed first.
  std::vector<const btDbvtNode*> stack;
  for (const btDbvt& tree : m_sets) {
    if (tree.m_root) stack.push_back(tree.m_root);
    while (!stack.empty()) {
      const btDbvtNode* n = stack.back();
      stack.pop_back();
      if (n->isinternal()) {
        stack.push_back(n->childs[0]);
        stack.push_back(n->childs[1]);
      } else {
        tree_leaves_.push_back({n->volume, static_cast<btBroadphaseProxy*>(n->data)});
      }
    }
  }
  tree_leaves_stale_ = false;
  return &tree_leaves_;
}

void CharacterBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  // The step may have moved leaves from one tree to the other, with boxes made anew.
  tree_leaves_stale_ = true;
  grid_.refit();
  for (btDbvtProxy* partner : partners_) {
    const btDbvtVolume& volume = partner->leaf->volume;
    grid_.visit_box(widened(to_bounds(volume), box_slack), [&](const CharacterGrid::Entry& e) {
      auto* c = static_cast<CharacterProxy*>(proxy_of(e));
      if (!Intersect(volume, c->node.volume)) return;
      // The pair cache keeps a pair once, and asks the world's pair filter before it lists one.
      m_paircache->addOverlappingPair(partner, c);
      ++m_newpairs;
    });
  }
}

void CharacterBroadphase::getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const {
  const bool trees = m_sets[0].m_root || m_sets[1].m_root;
  btDbvtBroadphase::getBroadphaseAabb(aabb_min, aabb_max);
  Bounds crowd;
  if (!grid_.extent(crowd)) return;
  crowd = widened(crowd, box_slack);
  const btVector3 low(crowd.min.x, crowd.min.y, crowd.min.z);
  const btVector3 high(crowd.max.x, crowd.max.y, crowd.max.z);
  if (trees) {
    aabb_min.setMin(low);
    aabb_max.setMax(high);
  } else {
    aabb_min = low;
    aabb_max = high;
  }
}

}  // namespace engine
