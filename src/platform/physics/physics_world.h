#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/core/world_system.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/raycast_hit.h"

namespace engine {

class CharacterBody;
class Collider;
class Component;
class Rigidbody;
class World;
struct Bounds;
struct ColliderShape;

// Where a swept shape first touches a collider.
struct SweepHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  // Unit normal of the surface met, facing the swept shape.
  Vec3 normal{0.0f};
  // Metres travelled before the touch.
  float distance = 0.0f;
};

// The collision world of a World: colliders, rigid bodies and character bodies, the queries on them
// and the trigger contacts between them. It steps at each physics step of the frame: it brings
// static and kinematic colliders to their transforms, applies pending forces, simulates, writes the
// dynamic bodies' poses back to their transforms, then delivers trigger enters (at the first step of
// an overlap) and stays (at every later step of it) to both objects. Queries never see a collider
// that is disabled, on an inactive object, or destroyed (from the moment of destroy), and they first
// bring colliders to where their transforms are now (a character body's moves do so too, so it meets
// what code or an agent moved this frame where it is now); a character body and the colliders it
// carries are brought along by its moves instead (and at each step), so one teleported through its
// transform shows in queries from its next move or physics step.
class PhysicsWorld : public WorldSystem {
 public:
  // A ray of this length reaches everything in the world.
  static constexpr float unlimited = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void on_physics_step(float dt) override;
  void on_object_destroyed(SceneObject& object) override;

  // The first collider along the ray within `max_distance` metres on the masked layers. A ray never
  // hits a collider it starts inside. `direction` need not be unit length; a zero one hits nothing.
  bool raycast(const Vec3& origin, const Vec3& direction, float max_distance = unlimited,
               LayerMask layer_mask = default_query_mask, RaycastHit* hit = nullptr);
  // Every collider along the ray, nearest first.
  std::vector<RaycastHit> raycast_all(const Vec3& origin, const Vec3& direction,
                                      float max_distance = unlimited,
                                      LayerMask layer_mask = default_query_mask);
  // The colliders that overlap a ball, each once.
  std::vector<Collider*> overlap_sphere(const Vec3& center, float radius,
                                        LayerMask layer_mask = default_query_mask);
  // Sweeps an upright capsule (cap centres `half_height` above and below `center`) along `delta`
  // against solid colliders, leaving out triggers, those carried by `ignore` (a body component) and
  // surfaces it moves along or away from. Sees colliders as of the last step or query.
  bool capsule_cast(const Vec3& center, float radius, float half_height, const Vec3& delta,
                    const Component* ignore, SweepHit* hit);
  // A ray from `origin` to `origin + delta` against solid colliders, leaving out triggers and those
  // carried by `ignore`, whatever their layers. Sees colliders as of the last step or query.
  bool solid_raycast(const Vec3& origin, const Vec3& delta, const Component* ignore, SweepHit* hit);

  // Whether rays and overlaps report triggers (default true).
  void set_queries_hit_triggers(bool hit);
  bool queries_hit_triggers() const;
  // Whether a static trigger reports static colliders it overlaps (default true), except those of
  // its own object, its ancestors and the objects below it (the parts of one thing). Either way a
  // trigger reports every body and character, and a trigger carried by a body reports static ones.
  void set_static_trigger_contacts(bool report);
  bool static_trigger_contacts() const;
  // Whether each query first brings colliders to their transforms (default true); when off they
  // move at physics steps, character moves and sync_transforms() only.
  void set_sync_before_queries(bool sync);
  // Metres per second squared; (0, -9.81, 0) to begin with.
  const Vec3& gravity() const;
  void set_gravity(const Vec3& gravity);

  // Brings every static and kinematic collider to where its transform is now.
  void sync_transforms();
  // Colliders and rigid bodies now in the world.
  std::size_t collider_count() const;
  std::size_t body_count() const;
  // The character bodies now in the world (enabled, on active objects), in the order they came in.
  const std::vector<CharacterBody*>& character_bodies() const;

 private:
  friend class CharacterBody;
  friend class Collider;
  friend class Rigidbody;

  enum class Removal { disable, destroy, teardown };
  struct Impl;

  void add_collider(Collider& collider);
  void remove_collider(Collider& collider, Removal how);
  // Its shape or placement changed.
  void collider_moved(Collider& collider);
  // It became or stopped being a trigger.
  void collider_kind_changed(Collider& collider);
  void character_moved(CharacterBody& body, const ColliderShape& shape);
  // Gathers once the solid colliders within `bounds` (less those `ignore` carries), so that the casts
  // of one character move that stay inside them look at those alone; until end_sweeps().
  void begin_sweeps(const Bounds& bounds, const Component* ignore);
  void end_sweeps();
  void add_body(Rigidbody& body);
  void remove_body(Rigidbody& body, Removal how);
  void body_changed(Rigidbody& body);
  Vec3 body_velocity(const Rigidbody& body) const;
  Vec3 body_angular_velocity(const Rigidbody& body) const;
  void set_body_velocity(Rigidbody& body, const Vec3& velocity);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
