#pragma once

#include <memory>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/core/world_system.h"
#include "platform/nav/nav_mesh_builder.h"

namespace engine {

class CharacterBody;
class ComponentRegistry;
class NavAgent;
class World;

// The navigation of one world: a walkable mesh built from the static colliders of the loaded scenes
// (rebuilt after every scene load, single or additive) and the crowd that moves every enabled NavAgent
// over it. Agents advance in the animate step with scaled time, so a time scale of 0 holds them.
// Without a mesh agents stay where they are; that is logged once per scene load, naming the scene.
// The world's character bodies (other than those agents carry) are obstacles of the crowd: agents
// steer round them and never overlap them, and an agent sent into one (to the player's position)
// stops at its near edge.
class Navigation : public WorldSystem {
 public:
  explicit Navigation(World& world);
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  // Replaces the mesh with one built from world-space triangles (three indices each) and puts every
  // agent back on it, near where it stands, on its way again. False when nothing walkable came out:
  // the world then has no mesh.
  bool build_from_triangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
  // Rebuilds from every enabled static, non-trigger collider on an active object, leaving out those
  // of objects that carry a NavAgent (themselves or a parent).
  bool rebuild();
  // Drops the mesh; agents stop where they are.
  void clear();
  bool has_nav_mesh() const;

  // The nearest point of the mesh within `max_distance` metres of `point`, into `hit`.
  bool sample_position(const Vec3& point, float max_distance, Vec3& hit) const;
  // The corners of the shortest walkable way from `from` to `to` (both snapped onto the mesh within a
  // few metres), ending at `to` or, when it cannot be reached, at the reachable point nearest to it;
  // the first corner is where `from` snaps to. False, with `corners` empty, without a mesh or when
  // either end is off it. For planners that steer a body themselves rather than through an agent.
  bool find_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

  // Used by the next build.
  NavMeshSettings& settings() { return settings_; }
  // Enabled agents, on the mesh or not.
  int agent_count() const { return static_cast<int>(agents_.size()); }

  void on_animate(float dt, float unscaled_dt) override;
  void on_scene_loaded(int scene_id, bool additive) override;

 private:
  friend class NavAgent;
  struct Impl;

  // Agent side, called by NavAgent.
  void attach(NavAgent& agent);
  void detach(NavAgent& agent);
  bool plan(NavAgent& agent);
  void halt(NavAgent& agent);
  void reset_path(NavAgent& agent);
  bool warp(NavAgent& agent, const Vec3& position);
  // Hands speed, size and the stopped flag to the crowd.
  void apply_params(NavAgent& agent);
  float remaining_distance(const NavAgent& agent) const;
  Vec3 velocity(const NavAgent& agent) const;
  bool on_mesh(const NavAgent& agent) const;

  void place_in_crowd(NavAgent& agent, const Vec3& near);
  void reseat_all();
  void note_no_mesh();
  void follow_transform(NavAgent& agent);
  void check_arrival(NavAgent& agent);
  void write_back(NavAgent& agent, float dt);
  void place_bodies();
  Vec3 aim(const NavAgent& agent) const;

  World& world_;
  NavMeshSettings settings_;
  std::unique_ptr<Impl> impl_;
  std::vector<NavAgent*> agents_;
  // The character bodies placed in the crowd this frame; kept to reuse its memory.
  std::vector<CharacterBody*> bodies_;
  bool warned_no_mesh_ = false;
};

// Registers the "NavAgent" component.
void register_navigation_components(ComponentRegistry& registry);
// Adds a Navigation to a new world.
void install_navigation(World& world);

}  // namespace engine
