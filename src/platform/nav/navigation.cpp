#include "platform/nav/navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>

#include "platform/base/log.h"
#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/nav/body_obstacles.h"
#include "platform/nav/detour_vectors.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {

// The longest corridor a crowd agent holds (dtCrowd's own limit).
constexpr int max_path_polygons = 256;
// Search nodes of path queries; enough for a few hundred metres of open ground with obstacles.
constexpr int query_nodes = 4096;
constexpr int initial_crowd_capacity = 64;
// Corners looked at when measuring what is left of a path.
constexpr int max_corners = 32;
// Metres from the destination at which an agent counts as arrived even with no stopping distance.
constexpr float arrive_tolerance = 0.05f;
// A destination that drifts less than this (metres, or a quarter of the way left when that is more)
// from where the path was planned to is followed by stretching the path instead of planning again.
constexpr float min_replan_drift = 1.5f;
// Within this many agent radii of its destination an agent walks straight in.
constexpr float final_approach_radii = 2.0f;
// An agent looks this many of its radii around itself for others (and bodies) to keep clear of.
constexpr float query_range_radii = 8.0f;
// Below this speed (metres per second) the agent keeps facing where it faces.
constexpr float min_turn_speed = 0.1f;
// Transform moves from outside smaller than this (metres) are rounding, not moves.
constexpr float moved_epsilon = 1e-3f;
// Half extents of the box searched for the mesh near an agent and near a destination, metres.
constexpr float place_extents[3] = {5.0f, 5.0f, 5.0f};
constexpr float destination_extents[3] = {3.0f, 4.0f, 3.0f};

struct QueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

float distance_xz_squared(const float* a, const float* b) {
  const float dx = a[0] - b[0], dz = a[2] - b[2];
  return dx * dx + dz * dz;
}

void zero_motion(dtCrowdAgent& ag) {
  for (float* v : {ag.vel, ag.nvel, ag.dvel, ag.disp})
    v[0] = v[1] = v[2] = 0.0f;
  ag.desiredSpeed = 0.0f;
}

Quat turn_towards(const Quat& current, const Quat& target, float max_radians) {
  const float d = std::min(1.0f, std::fabs(glm::dot(current, target)));
  const float angle = 2.0f * std::acos(d);
  if (angle <= max_radians || angle <= 1e-6f) return target;
  return glm::slerp(current, target, max_radians / angle);
}

}  // namespace

struct Navigation::Impl {
  DetourNavMeshPtr mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  int capacity = 0;
  int in_crowd = 0;
  dtQueryFilter filter;
  // The character bodies in the crowd.
  BodyObstacles obstacles;
  std::array<dtPolyRef, max_path_polygons> path{};
  // The last destination looked up: many agents chasing one target ask for the same point.
  Vec3 lookup_point{0.0f};
  Vec3 lookup_snapped{0.0f};
  dtPolyRef lookup_ref = 0;
  bool lookup_valid = false;

  dtPolyRef nearest(const Vec3& point, const float* half_extents, Vec3& snapped) const {
    dtPolyRef ref = 0;
    float hit[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, half_extents, &filter, &ref, hit)) || !ref) return 0;
    snapped = to_vec3(hit);
    return ref;
  }

  dtPolyRef lookup_destination(const Vec3& point, Vec3& snapped) {
    if (!lookup_valid || point != lookup_point) {
      lookup_point = point;
      lookup_ref = nearest(point, destination_extents, lookup_snapped);
      lookup_valid = true;
    }
    snapped = lookup_snapped;
    return lookup_ref;
  }

  bool make_crowd(int agent_capacity, float max_agent_radius) {
    obstacles.forget();
    crowd.reset(dtAllocCrowd());
    capacity = 0;
    in_crowd = 0;
    if (!crowd || !crowd->init(agent_capacity, max_agent_radius, mesh.get())) {
      log::error("navigation: cannot make a crowd of {} agents", agent_capacity);
      crowd.reset();
      return false;
    }
    // Medium-quality avoidance, one refinement pass: good enough for a horde and cheap enough for a
    // thousand agents (a second pass doubles the velocities sampled).
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    capacity = agent_capacity;
    return true;
  }

  // Puts a crowd agent at a new place of the mesh, at rest and without a target.
  void relocate(int index, dtPolyRef ref, const Vec3& position) {
    dtCrowdAgent& ag = *crowd->getEditableAgent(index);
    ag.corridor.reset(ref, &position.x);
    ag.boundary.reset();
    ag.partial = false;
    ag.topologyOptTime = 0.0f;
    ag.targetReplanTime = 0.0f;
    ag.nneis = 0;
    ag.ncorners = 0;
    zero_motion(ag);
    store(ag.npos, position);
    ag.state = DT_CROWDAGENT_STATE_WALKING;
    crowd->resetMoveTarget(index);
  }

  // Metres along the corridor from the agent to its end.
  float remaining(const dtCrowdAgent& ag) const {
    const dtPathCorridor& corridor = ag.corridor;
    if (corridor.getPathCount() == 0) return 0.0f;
    float corners[max_corners * 3];
    unsigned char flags[max_corners];
    int count = 0;
    query->findStraightPath(ag.npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                            corners, flags, nullptr, &count, max_corners);
    float total = 0.0f;
    const float* from = ag.npos;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      total += std::sqrt(dtVdistSqr(from, &corners[i * 3]));
      from = &corners[i * 3];
    }
    if (count == max_corners && !(flags[count - 1] & DT_STRAIGHTPATH_END)) {
      total += std::sqrt(dtVdistSqr(from, corridor.getTarget()));
    }
    return total;
  }

  // A target out of reach (or being searched for by the crowd) that stays on the same polygon: the
  // crowd goes on with what it has and tries again on its own now and then, so many agents after one
  // unreachable target cost no search each.
  bool keep_trying(dtCrowdAgent& ag, dtPolyRef ref, const Vec3& target) const {
    // Requesting, waiting for the queue or waiting for the path.
    const bool searching = ag.targetState >= DT_CROWDAGENT_TARGET_REQUESTING &&
                           ag.targetState <= DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    const bool out_of_reach = ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.partial;
    if (!(searching || out_of_reach) || ref != ag.targetRef) return false;
    store(ag.targetPos, target);
    return true;
  }

  // A destination that moved a little: extend the corridor over the mesh to it, which costs far less
  // than a new search. False when that does not reach it (a wall between) or it drifted too far.
  bool stretch_path(dtCrowdAgent& ag, dtPolyRef ref, const Vec3& target, const Vec3& planned_to) {
    if (ag.partial || ag.corridor.getLastPoly() != ag.targetRef) return false;
    const float left = glm::length(target - to_vec3(ag.npos));
    const float drift = std::max(min_replan_drift, 0.25f * left);
    if (glm::length(target - planned_to) > drift) return false;
    if (!ag.corridor.moveTargetPosition(&target.x, query.get(), &filter)) return false;
    if (ag.corridor.getLastPoly() != ref || distance_xz_squared(ag.corridor.getTarget(), &target.x) > 1e-4f) {
      return false;
    }
    ag.targetRef = ref;
    store(ag.targetPos, target);
    return true;
  }

  // Searches the whole way from where the agent stands and hands the corridor to the crowd. An
  // unreachable target gives a path to the nearest reachable point; the crowd retries now and then.
  bool plan_path(dtCrowdAgent& ag, dtPolyRef ref, const Vec3& target) {
    const dtPolyRef start = ag.corridor.getFirstPoly();
    if (!start) return false;
    int count = 0;
    dtPolyRef* polys = path.data();
    const dtStatus status =
        query->findPath(start, ref, ag.npos, &target.x, &filter, polys, &count, max_path_polygons);
    if (dtStatusFailed(status) || count == 0) return false;
    float end[3] = {target.x, target.y, target.z};
    const bool partial = polys[count - 1] != ref;
    if (partial && dtStatusFailed(query->closestPointOnPoly(polys[count - 1], &target.x, end, nullptr))) {
      return false;
    }
    ag.corridor.setCorridor(end, polys, count);
    ag.boundary.reset();
    ag.partial = partial;
    ag.targetRef = ref;
    store(ag.targetPos, target);
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = false;
    ag.targetReplanTime = 0.0f;
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    return true;
  }

  // Metres to the end through the crowd's next corners, measured from where the agent is now;
  // `reaches_end` tells whether those corners go all the way.
  static float corner_distance(const dtCrowdAgent& ag, bool& reaches_end) {
    if (ag.ncorners == 0) {
      reaches_end = true;
      return std::sqrt(distance_xz_squared(ag.npos, ag.corridor.getTarget()));
    }
    float left = 0.0f;
    const float* from = ag.npos;
    for (std::ptrdiff_t i = 0; i < ag.ncorners; ++i) {
      left += std::sqrt(dtVdistSqr(from, &ag.cornerVerts[i * 3]));
      from = &ag.cornerVerts[i * 3];
    }
    reaches_end = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return left;
  }
};

Navigation::Navigation(World& world) : world_(world), impl_(std::make_unique<Impl>()) {}

Navigation::~Navigation() {
  for (NavAgent* agent : agents_) {
    agent->navigation_ = nullptr;
    agent->slot_ = -1;
    agent->crowd_index_ = -1;
  }
}

bool Navigation::has_nav_mesh() const {
  return impl_->mesh != nullptr;
}

bool Navigation::build_from_triangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
  NavMeshBuilder builder(settings_);
  DetourNavMeshPtr mesh = builder.build(vertices, indices);
  impl_->obstacles.forget();
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh = std::move(mesh);
  impl_->lookup_valid = false;
  for (NavAgent* agent : agents_) {
    agent->crowd_index_ = -1;
    if (!impl_->mesh) agent->path_active_ = false;
  }
  if (!impl_->mesh) return false;
  impl_->query.reset(dtAllocNavMeshQuery());
  if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), query_nodes))) {
    log::error("navigation: cannot set up queries on the new mesh");
    clear();
    return false;
  }
  reseat_all();
  return true;
}

bool Navigation::rebuild() {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  for (const auto& object : world_.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy()) continue;
    bool reported_outside = false;
    for (const Collider* collider : object->get_components<Collider>()) {
      if (!collider->is_active_and_enabled() || collider->is_trigger() || !collider->is_static()) continue;
      // Agents' own colliders move with them; they are not ground or walls.
      if (object->get_component_in_parent<NavAgent>()) continue;
      const std::size_t first_vertex = vertices.size(), first_index = indices.size();
      collider->append_triangles(vertices, indices);
      const bool inside = std::all_of(vertices.begin() + static_cast<std::ptrdiff_t>(first_vertex),
                                      vertices.end(), within_nav_world);
      if (inside) continue;
      // A collider reaching out of the navigation world is content gone wrong (a size or position
      // typed with too many zeros); the rest of the scene still gets its mesh.
      vertices.resize(first_vertex);
      indices.resize(first_index);
      if (!reported_outside) {
        log::warn(
            "navigation: a collider of \"{}\" reaches beyond {} m of the origin; left out of the "
            "navigation mesh",
            object->path(), nav_world_extent);
      }
      reported_outside = true;
    }
  }
  return build_from_triangles(vertices, indices);
}

void Navigation::clear() {
  for (NavAgent* agent : agents_) {
    agent->crowd_index_ = -1;
    agent->path_active_ = false;
  }
  impl_->obstacles.forget();
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->lookup_valid = false;
  impl_->capacity = 0;
  impl_->in_crowd = 0;
}

bool Navigation::sample_position(const Vec3& point, float max_distance, Vec3& hit) const {
  if (!impl_->query || max_distance <= 0.0f) return false;
  const float extents[3] = {max_distance, max_distance, max_distance};
  Vec3 snapped;
  if (!impl_->nearest(point, extents, snapped)) return false;
  if (glm::length(snapped - point) > max_distance) return false;
  hit = snapped;
  return true;
}

bool Navigation::find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
  corners.clear();
  if (!impl_->query) return false;
  Vec3 start_point, end_point;
  const dtPolyRef start = impl_->nearest(from, place_extents, start_point);
  const dtPolyRef end = impl_->nearest(to, place_extents, end_point);
  if (!start || !end) return false;
  std::array<dtPolyRef, max_path_polygons> polys{};
  int count = 0;
  if (dtStatusFailed(impl_->query->findPath(start, end, &start_point.x, &end_point.x, &impl_->filter,
                                            polys.data(), &count, max_path_polygons)) ||
      count == 0) {
    return false;
  }
  // A partial path (the goal's polygon out of reach) ends where its last polygon comes nearest the
  // goal: the straight path clamps its end onto that polygon.
  std::array<float, static_cast<std::size_t>(max_path_polygons) * 3> points{};
  int point_count = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(&start_point.x, &end_point.x, polys.data(), count,
                                                    points.data(), nullptr, nullptr, &point_count,
                                                    max_path_polygons))) {
    return false;
  }
  for (int i = 0; i < point_count; ++i)
    corners.push_back(to_vec3(&points[static_cast<std::size_t>(i) * 3]));
  return !corners.empty();
}

// Every load is judged afresh: a scene left without a mesh says so once, at the load when it already
// holds agents, else when the first agent is asked to move.
void Navigation::on_scene_loaded(int /*scene_id*/, bool /*additive*/) {
  warned_no_mesh_ = false;
  rebuild();
  if (!impl_->mesh && !agents_.empty()) note_no_mesh();
}

void Navigation::note_no_mesh() {
  if (warned_no_mesh_) return;
  warned_no_mesh_ = true;
  log::warn("no navigation mesh in scene \"{}\" (no static collider to walk on); agents stay where they are",
            world_.active_scene_name());
}

// Makes a fresh crowd big enough for every agent and puts each back where it stands, on its way
// again if it was going somewhere. Agents of the old crowd keep their velocity.
void Navigation::reseat_all() {
  std::vector<Vec3> velocities(agents_.size(), Vec3(0.0f));
  if (impl_->crowd) {
    for (std::size_t i = 0; i < agents_.size(); ++i) {
      if (agents_[i]->crowd_index_ >= 0)
        velocities[i] = to_vec3(impl_->crowd->getAgent(agents_[i]->crowd_index_)->vel);
    }
  }
  int capacity = std::max(initial_crowd_capacity, impl_->capacity);
  while (capacity < static_cast<int>(agents_.size()) + impl_->obstacles.count() + 1)
    capacity *= 2;
  for (NavAgent* agent : agents_)
    agent->crowd_index_ = -1;
  if (!impl_->make_crowd(capacity, std::max(1.0f, settings_.agent_radius * 2.0f))) return;
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavAgent& agent = *agents_[i];
    place_in_crowd(agent, agent.transform().position());
    if (agent.crowd_index_ < 0) continue;
    if (agent.path_active_) plan(agent);
    if (agent.stopped_) {
      halt(agent);
    } else {
      store(impl_->crowd->getEditableAgent(agent.crowd_index_)->vel, velocities[i]);
    }
  }
}

void Navigation::attach(NavAgent& agent) {
  assert(agent.slot_ < 0 && "agent attached twice");
  agent.navigation_ = this;
  agent.slot_ = static_cast<int>(agents_.size());
  agent.crowd_index_ = -1;
  agent.path_active_ = false;
  agents_.push_back(&agent);
  if (impl_->crowd) place_in_crowd(agent, agent.transform().position());
}

void Navigation::detach(NavAgent& agent) {
  if (agent.slot_ < 0) return;
  if (agent.crowd_index_ >= 0 && impl_->crowd) {
    impl_->crowd->removeAgent(agent.crowd_index_);
    --impl_->in_crowd;
  }
  NavAgent* last = agents_.back();
  agents_[static_cast<std::size_t>(agent.slot_)] = last;
  last->slot_ = agent.slot_;
  agents_.pop_back();
  agent.slot_ = -1;
  agent.crowd_index_ = -1;
  agent.path_active_ = false;
  agent.navigation_ = nullptr;
}

void Navigation::place_in_crowd(NavAgent& agent, const Vec3& near) {
  agent.placed_at_ = near;
  Vec3 snapped;
  const dtPolyRef ref = impl_->nearest(near, place_extents, snapped);
  if (!ref) return;
  if (impl_->in_crowd + impl_->obstacles.count() >= impl_->capacity) {
    // Rare: the crowd doubles and everyone is put back, with their paths and velocities.
    impl_->capacity *= 2;
    reseat_all();
    if (agent.crowd_index_ >= 0) return;
  }
  dtCrowdAgentParams params{};
  const int index = impl_->crowd->addAgent(&snapped.x, &params);
  if (index < 0) return;
  agent.crowd_index_ = index;
  ++impl_->in_crowd;
  apply_params(agent);
}

void Navigation::apply_params(NavAgent& agent) {
  if (agent.crowd_index_ < 0) return;
  dtCrowdAgentParams p{};
  p.radius = std::max(0.05f, agent.radius_);
  p.height = std::max(0.1f, agent.height_);
  p.maxAcceleration = agent.acceleration_;
  p.maxSpeed = agent.stopped_ ? 0.0f : agent.speed_;
  p.collisionQueryRange = p.radius * query_range_radii;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  // No per-frame visibility shortcut: it cast a ray of up to pathOptimizationRange for every agent
  // every frame. Paths come from a full search and are re-searched once the destination drifts (see
  // plan), corners are string-pulled, and the topology pass still tidies corridors twice a second.
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  // Closing in on a body it is sent into, it must not shy away from that body (the others it still
  // steers around, and the crowd's collisions keep them apart).
  if (!agent.closing_in_) p.updateFlags |= DT_CROWD_SEPARATION;
  // Avoidance samples velocities up to the top speed; a stopped agent has none to sample.
  if (!agent.stopped_ && !agent.final_approach_) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  p.userData = &agent;
  impl_->crowd->updateAgentParameters(agent.crowd_index_, &p);
}

bool Navigation::on_mesh(const NavAgent& agent) const {
  if (agent.crowd_index_ < 0 || !impl_->crowd) return false;
  return impl_->crowd->getAgent(agent.crowd_index_)->state != DT_CROWDAGENT_STATE_INVALID;
}

bool Navigation::plan(NavAgent& agent) {
  if (!impl_->mesh) {
    note_no_mesh();
    agent.path_active_ = false;
    return false;
  }
  if (!on_mesh(agent)) {
    if (!agent.warned_off_mesh_) {
      agent.warned_off_mesh_ = true;
      log::warn("NavAgent on \"{}\" is not on the navigation mesh; it stays where it is",
                agent.object().path());
    }
    agent.path_active_ = false;
    return false;
  }
  dtCrowdAgent& ag = *impl_->crowd->getEditableAgent(agent.crowd_index_);
  agent.aimed_at_ = aim(agent);
  if ((agent.aimed_at_ != agent.destination_) != agent.closing_in_) {
    agent.closing_in_ = !agent.closing_in_;
    apply_params(agent);
  }
  Vec3 snapped;
  const dtPolyRef ref = impl_->lookup_destination(agent.aimed_at_, snapped);
  if (!ref) {
    impl_->crowd->resetMoveTarget(agent.crowd_index_);
    agent.path_active_ = false;
    return false;
  }
  const bool following = agent.path_active_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID;
  if (following && snapped == agent.target_on_mesh_) return true;
  agent.target_on_mesh_ = snapped;
  if (agent.path_active_ && impl_->keep_trying(ag, ref, snapped)) return true;
  if (following && impl_->stretch_path(ag, ref, snapped, agent.planned_to_)) return true;
  agent.path_active_ = impl_->plan_path(ag, ref, snapped);
  if (agent.path_active_) agent.planned_to_ = snapped;
  return agent.path_active_;
}

// A stopped agent keeps its path in the crowd with no speed to follow it (a zero-velocity request
// would lose the path), and stands still from this frame on.
void Navigation::halt(NavAgent& agent) {
  if (!on_mesh(agent)) return;
  apply_params(agent);
  zero_motion(*impl_->crowd->getEditableAgent(agent.crowd_index_));
}

void Navigation::reset_path(NavAgent& agent) {
  if (on_mesh(agent)) impl_->crowd->resetMoveTarget(agent.crowd_index_);
}

bool Navigation::warp(NavAgent& agent, const Vec3& position) {
  if (!impl_->mesh) {
    note_no_mesh();
    return false;
  }
  Vec3 snapped;
  const dtPolyRef ref = impl_->nearest(position, place_extents, snapped);
  if (!ref) return false;
  if (agent.crowd_index_ < 0) {
    place_in_crowd(agent, snapped);
    if (agent.crowd_index_ < 0) return false;
  }
  impl_->relocate(agent.crowd_index_, ref, snapped);
  if (agent.stopped_) halt(agent);
  agent.path_active_ = false;
  agent.transform().set_position(snapped);
  agent.placed_at_ = agent.transform().position();
  return true;
}

float Navigation::remaining_distance(const NavAgent& agent) const {
  if (!on_mesh(agent)) return 0.0f;
  return impl_->remaining(*impl_->crowd->getAgent(agent.crowd_index_));
}

Vec3 Navigation::velocity(const NavAgent& agent) const {
  if (!on_mesh(agent)) return Vec3(0.0f);
  return to_vec3(impl_->crowd->getAgent(agent.crowd_index_)->vel);
}

void Navigation::on_animate(float dt, float /*unscaled_dt*/) {
  if (agents_.empty()) return;
  // Without a mesh nothing moves; agents that are asked to say so (see plan).
  if (!impl_->crowd) return;
  // Agents destroyed this frame are still enabled until the frame ends; they stop moving now.
  for (std::size_t i = agents_.size(); i-- > 0;) {
    if (agents_[i]->is_destroyed()) detach(*agents_[i]);
  }
  if (dt <= 0.0f) return;
  for (NavAgent* agent : agents_)
    follow_transform(*agent);
  place_bodies();
  if (!impl_->crowd) return;
  impl_->crowd->update(dt, nullptr);
  for (NavAgent* agent : agents_) {
    if (agent->crowd_index_ < 0) continue;
    if (!impl_->obstacles.empty())
      impl_->obstacles.keep_out(*impl_->crowd, *impl_->query, impl_->filter, agent->crowd_index_);
    write_back(*agent, dt);
  }
}

// The world's character bodies join the crowd as obstacles (those of agents are in it already), and
// agents headed into one aim for its near edge instead.
void Navigation::place_bodies() {
  const PhysicsWorld* physics = world_.system<PhysicsWorld>();
  if (!physics) return;
  bodies_.clear();
  for (CharacterBody* body : physics->character_bodies()) {
    if (!body->is_destroyed() && !body->object().get_component_in_parent<NavAgent>()) bodies_.push_back(body);
  }
  if (bodies_.empty() && impl_->obstacles.empty()) return;
  if (!impl_->obstacles.place(*impl_->crowd, *impl_->query, impl_->filter, bodies_)) {
    // The crowd is full: a bigger one, with everyone put back, takes the bodies too.
    impl_->capacity *= 2;
    reseat_all();
    if (!impl_->crowd) return;
    impl_->obstacles.place(*impl_->crowd, *impl_->query, impl_->filter, bodies_);
  }
  for (NavAgent* agent : agents_) {
    if (agent->path_active_ && !agent->stopped_ && on_mesh(*agent) && aim(*agent) != agent->aimed_at_)
      plan(*agent);
  }
}

// Where the agent heads for its destination: short of any body standing on it.
Vec3 Navigation::aim(const NavAgent& agent) const {
  if (impl_->obstacles.empty() || agent.crowd_index_ < 0) return agent.destination_;
  const dtCrowdAgent& ag = *impl_->crowd->getAgent(agent.crowd_index_);
  return impl_->obstacles.clear_of(agent.destination_, to_vec3(ag.npos), ag.params.radius,
                                   ag.params.collisionQueryRange);
}

// A transform moved from outside takes the agent with it, path kept; moved off the mesh, the agent
// leaves the crowd and stays where it was put.
void Navigation::follow_transform(NavAgent& agent) {
  const Vec3& position = agent.transform().position();
  const Vec3 delta = position - agent.placed_at_;
  if (glm::dot(delta, delta) <= moved_epsilon * moved_epsilon) return;
  agent.placed_at_ = position;
  if (agent.crowd_index_ < 0) {
    // Off the mesh until now: brought near it, it joins.
    place_in_crowd(agent, position);
    return;
  }
  Vec3 snapped;
  const dtPolyRef ref = impl_->nearest(position, place_extents, snapped);
  if (!ref) {
    impl_->crowd->removeAgent(agent.crowd_index_);
    --impl_->in_crowd;
    agent.crowd_index_ = -1;
    agent.path_active_ = false;
    return;
  }
  impl_->relocate(agent.crowd_index_, ref, snapped);
  if (agent.path_active_) plan(agent);
  if (agent.stopped_) halt(agent);
}

// Arrived once what is left of the path is within the stopping distance. The last stretch is walked
// without obstacle avoidance, which would otherwise keep the agent off a destination that lies at a
// wall (at the edge of the mesh).
void Navigation::check_arrival(NavAgent& agent) {
  dtCrowdAgent& ag = *impl_->crowd->getEditableAgent(agent.crowd_index_);
  bool close = false;
  if (agent.path_active_ && !agent.stopped_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
    const float threshold = std::max(agent.stopping_distance_, arrive_tolerance);
    bool reaches_end = false;
    const float left = Impl::corner_distance(ag, reaches_end);
    const bool arrived = left <= threshold && (reaches_end || impl_->remaining(ag) <= threshold);
    if (arrived) {
      agent.path_active_ = false;
      impl_->crowd->resetMoveTarget(agent.crowd_index_);
      if (!agent.auto_braking_) zero_motion(ag);
    } else {
      close = reaches_end && left <= final_approach_radii * agent.radius_;
    }
  }
  if (close != agent.final_approach_) {
    agent.final_approach_ = close;
    apply_params(agent);
  }
}

void Navigation::write_back(NavAgent& agent, float dt) {
  check_arrival(agent);
  const dtCrowdAgent& ag = *impl_->crowd->getAgent(agent.crowd_index_);
  Transform& transform = agent.transform();
  const Vec3 position = to_vec3(ag.npos);
  const Vec3 flat(ag.vel[0], 0.0f, ag.vel[2]);
  const bool turning = agent.angular_speed_ > 0.0f && glm::dot(flat, flat) > min_turn_speed * min_turn_speed;
  if (turning) {
    const Quat facing = quat_look_rotation(flat);
    const Quat rotation = turn_towards(transform.rotation(), facing, glm::radians(agent.angular_speed_) * dt);
    transform.set_position_and_rotation(position, rotation);
  } else if (position != agent.placed_at_) {
    transform.set_position(position);
  }
  agent.placed_at_ = transform.position();
}

void register_navigation_components(ComponentRegistry& registry) {
  registry.add<NavAgent>("NavAgent");
}

void install_navigation(World& world) {
  world.add_system<Navigation>(world);
}

}  // namespace engine
