#include "platform/nav/body_obstacles.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nav/detour_vectors.h"
#include "platform/physics/character_body.h"

namespace engine {
namespace {

// Half extents of the box searched for the mesh under a body, metres: a jumping body still counts
// where it will land.
constexpr float under_body_extents[3] = {2.0f, 4.0f, 2.0f};

Vec3 flat(const Vec3& v) {
  return {v.x, 0.0f, v.z};
}

// The way out of a disc from `offset` (the agent's place less the disc's centre); straight back
// against `velocity` when it stands on the centre.
Vec3 way_out(const Vec3& offset, const Vec3& velocity) {
  const float length = glm::length(offset);
  if (length > 1e-4f) return offset / length;
  const float speed = glm::length(flat(velocity));
  return speed > 1e-4f ? -flat(velocity) / speed : Vec3(1.0f, 0.0f, 0.0f);
}

// Puts the proxy agent at `index` where its body stands on the mesh, as big as the body's disc.
void place_proxy(dtCrowd& crowd, int index, dtPolyRef ref, const Vec3& position, float radius, float height,
                 const Vec3& velocity) {
  // Never steered: no look around wider than its size, and it stops dead within the update (its
  // velocity only tells others' avoidance where the body is heading; moving it is the body's business).
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = 2.0f * height;
  params.collisionQueryRange = radius;
  params.maxAcceleration = std::numeric_limits<float>::max();
  crowd.updateAgentParameters(index, &params);
  dtCrowdAgent& ag = *crowd.getEditableAgent(index);
  ag.corridor.reset(ref, &position.x);
  store(ag.npos, position);
  ag.state = DT_CROWDAGENT_STATE_WALKING;
  ag.targetState = DT_CROWDAGENT_TARGET_NONE;
  ag.ncorners = 0;
  store(ag.vel, flat(velocity));
  for (float* v : {ag.nvel, ag.dvel, ag.disp})
    store(v, Vec3(0.0f));
  ag.desiredSpeed = 0.0f;
}

}  // namespace

bool BodyObstacles::within(const Proxy& proxy, const Vec3& point, float radius) {
  if (std::fabs(point.y - proxy.position.y) > proxy.height) return false;
  const Vec3 offset = flat(point - proxy.position);
  const float reach = proxy.radius + radius;
  return glm::dot(offset, offset) < reach * reach;
}

bool BodyObstacles::place(dtCrowd& crowd, const dtNavMeshQuery& query, const dtQueryFilter& filter,
                          const std::vector<CharacterBody*>& bodies) {
  for (Proxy& proxy : proxies_)
    proxy.seen = false;
  bool room = true;
  for (const CharacterBody* body : bodies) {
    const ColliderShape shape = body->world_shape();
    const float height = shape.half_height + shape.radius;
    const Vec3 feet = shape.center - Vec3(0.0f, height, 0.0f);
    dtPolyRef ref = 0;
    float snapped[3];
    // Off the mesh a body blocks nobody, and leaves the crowd until it comes back.
    if (dtStatusFailed(query.findNearestPoly(&feet.x, under_body_extents, &filter, &ref, snapped)) || !ref)
      continue;
    auto found = std::find_if(proxies_.begin(), proxies_.end(),
                              [&](const Proxy& p) { return p.body_id == body->physics_id(); });
    if (found == proxies_.end()) {
      const dtCrowdAgentParams params{};
      const int index = crowd.addAgent(snapped, &params);
      if (index < 0) {
        room = false;
        continue;
      }
      proxies_.push_back({body->physics_id(), index});
      found = proxies_.end() - 1;
    }
    Proxy& proxy = *found;
    proxy.seen = true;
    proxy.position = to_vec3(snapped);
    proxy.radius = shape.radius;
    proxy.height = height;
    place_proxy(crowd, proxy.index, ref, proxy.position, proxy.radius, proxy.height, body->velocity());
  }
  // Bodies gone (destroyed, disabled, off the mesh, or agents themselves now) leave the crowd.
  for (std::size_t i = proxies_.size(); i-- > 0;) {
    if (proxies_[i].seen) continue;
    crowd.removeAgent(proxies_[i].index);
    proxies_.erase(proxies_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return room;
}

void BodyObstacles::keep_out(dtCrowd& crowd, dtNavMeshQuery& query, const dtQueryFilter& filter,
                             int index) const {
  dtCrowdAgent& ag = *crowd.getEditableAgent(index);
  if (ag.state != DT_CROWDAGENT_STATE_WALKING) return;
  for (const Proxy& proxy : proxies_) {
    const Vec3 at = to_vec3(ag.npos);
    if (!within(proxy, at, ag.params.radius)) continue;
    const Vec3 out = way_out(flat(at - proxy.position), to_vec3(ag.vel));
    const Vec3 goal = proxy.position + out * (proxy.radius + ag.params.radius);
    const Vec3 target(goal.x, at.y, goal.z);
    ag.corridor.movePosition(&target.x, &query, &filter);
    dtVcopy(ag.npos, ag.corridor.getPos());
    // No speed left into the body: pressing on it does not build up.
    for (float* v : {ag.vel, ag.nvel}) {
      Vec3 velocity = to_vec3(v);
      const float inward = glm::dot(velocity, out);
      if (inward < 0.0f) store(v, velocity - out * inward);
    }
  }
}

Vec3 BodyObstacles::clear_of(const Vec3& target, const Vec3& from, float radius, float reach) const {
  Vec3 result = target;
  for (const Proxy& proxy : proxies_) {
    if (!within(proxy, result, radius) || !within(proxy, from, radius + reach)) continue;
    const Vec3 out = way_out(flat(from - proxy.position), Vec3(0.0f));
    const Vec3 edge = proxy.position + out * (proxy.radius + radius);
    result = {edge.x, result.y, edge.z};
  }
  return result;
}

}  // namespace engine
