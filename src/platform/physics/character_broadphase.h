#pragma once

// Included only by the physics module's sources: it brings in Bullet's broadphase header.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <memory>
#include <vector>

#include "platform/physics/character_grid.h"

namespace engine {

// Bullet's tree broadphase with the character bodies kept out of its trees: their proxies stand in a
// CharacterGrid instead, so the trees hold only what moves seldom or not at all (the static world,
// bodies, triggers, colliders carried by agents) and stay small and shallow however many characters
// there are. The engine's own queries read the grid for characters; Bullet's tree queries (aabbTest,
// rayTest) report them too. Characters still pair with what they may touch (bodies and triggers: the
// proxies whose masks take the character group): at each step each of those looks up the characters
// near it, and a pair is listed while the two proxies' boxes meet, as the trees do for their leaves.
class CharacterBroadphase final : public btDbvtBroadphase {
 public:
  explicit CharacterBroadphase(int character_group);
  ~CharacterBroadphase() override;
  CharacterBroadphase(const CharacterBroadphase&) = delete;
  CharacterBroadphase& operator=(const CharacterBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabb_min, const btVector3& aabb_max, int shape_type,
                                 void* user, int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabb_min, const btVector3& aabb_max,
               btDispatcher* dispatcher) override;
  void aabbTest(const btVector3& aabb_min, const btVector3& aabb_max,
                btBroadphaseAabbCallback& callback) override;
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& aabb_min, const btVector3& aabb_max) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  void getBroadphaseAabb(btVector3& aabb_min, btVector3& aabb_max) const override;

  // The characters' shapes (as their records were last placed).
  const CharacterGrid& characters() const { return grid_; }
  // The trees' own aabbTest, without the characters: the same leaves, in the same order.
  void tree_aabb_test(const btVector3& aabb_min, const btVector3& aabb_max,
                      btBroadphaseAabbCallback& callback);

  // A leaf of the trees: its box and its proxy.
  struct TreeLeaf {
    btDbvtVolume volume;
    btBroadphaseProxy* proxy = nullptr;
  };
  // The trees' leaves side by side while they are few (the static world of an arena), in the order
  // Bullet's box test meets them; null when there are more, and queries walk the trees. Every query
  // of a crowd meets the same few boxes: reading them in one pass costs less than walking nodes.
  const std::vector<TreeLeaf>* few_tree_leaves();

 private:
  struct CharacterProxy;

  CharacterProxy* character(const btBroadphaseProxy* proxy) const;
  btBroadphaseProxy* proxy_of(const CharacterGrid::Entry& entry) const;

  int character_group_;
  CharacterGrid grid_;
  // By grid handle.
  std::vector<std::unique_ptr<CharacterProxy>> proxies_;
  // The proxies in the trees that pair with characters.
  std::vector<btDbvtProxy*> partners_;
  // See few_tree_leaves; stale once a tree leaf was added, removed or moved, or a step moved leaves
  // between the trees.
  std::vector<TreeLeaf> tree_leaves_;
  bool tree_leaves_stale_ = true;
};

}  // namespace engine
