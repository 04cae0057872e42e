#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math_types.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class CharacterBody;

// The character bodies of a world (the player) as obstacles of its crowd. Code moves them, not the
// crowd, so without this agents would walk through them. Each body takes part in the crowd as a proxy
// agent that is put where the body stands before every crowd update and never steered: the agents'
// avoidance and separation see it as one of them. After the update, an agent still inside a body's
// disc (the two radii together) is put back out of it along the mesh, so agents never overlap a body
// however hard they press on it.
class BodyObstacles {
 public:
  // Brings the proxies to `bodies`: new bodies join the crowd, gone ones leave it, and each proxy is
  // placed on the mesh under its body, moving at the body's velocity. False when the crowd had no room
  // for a new body: the caller makes a bigger crowd, and calls again.
  bool place(dtCrowd& crowd, const dtNavMeshQuery& query, const dtQueryFilter& filter,
             const std::vector<CharacterBody*>& bodies);
  // Puts the crowd agent at `index` back out of every body's disc, and drops its speed into them.
  void keep_out(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter, int index) const;
  // `target` for an agent of `radius` now at `from`: a target inside the disc of a body within `reach`
  // metres of the agent moves to the edge of the disc facing the agent, which is as close as the agent
  // can come. Farther off, the way there is the same either way.
  Vec3 clear_of(const Vec3& target, const Vec3& from, float radius, float reach) const;

  // The crowd was made anew: no proxy is in it any more.
  void forget() { proxies_.clear(); }
  // Proxies in the crowd.
  int count() const { return static_cast<int>(proxies_.size()); }
  bool empty() const { return proxies_.empty(); }

 private:
  struct Proxy {
    // The body's stay in the physics world, which names it across frames.
    std::uint32_t body_id = 0;
    int index = -1;
    // Where the body stands on the mesh, and its radius, metres. It keeps its skin clear of the
    // agents' colliders itself; the disc keeps agents from walking into it.
    Vec3 position{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    bool seen = false;
  };

  // Inside the disc of `proxy` for an agent of `radius`, on the same floor.
  static bool within(const Proxy& proxy, const Vec3& point, float radius);

  std::vector<Proxy> proxies_;
};

}  // namespace engine
