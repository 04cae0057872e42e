#pragma once

// The inner state of PhysicsWorld, shared by its source files (physics_world.cpp for the world,
// bodies and contacts, physics_queries.cpp for rays, overlaps and sweeps) and by nothing else. Bullet
// types appear here by name only; their headers are included by those .cpp files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/trigger_contacts.h"

class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
struct btBroadphaseProxy;
struct btDbvtNode;
struct btOverlapFilterCallback;

namespace engine {

class CharacterBroadphase;
class Transform;

// Broadphase groups: which kinds of collision object the pair cache matches with which. Characters
// and kinematic colliders are moved by sweeps and transforms, so they meet only bodies and triggers.
inline constexpr int group_static = 1 << 0;
inline constexpr int group_kinematic = 1 << 1;
inline constexpr int group_character = 1 << 2;
// Colliders riding on a dynamic body: the body collides for them, they serve queries and triggers.
inline constexpr int group_carried = 1 << 3;
inline constexpr int group_trigger = 1 << 4;
inline constexpr int group_body = 1 << 5;
inline constexpr int solid_groups = group_static | group_kinematic | group_character | group_carried;
inline constexpr int query_groups = solid_groups | group_trigger;

// Bits of btCollisionObject::getUserIndex.
inline constexpr int tag_record = 1 << 0;
inline constexpr int tag_trigger = 1 << 1;

struct BodyRecord;

// A collider in the Bullet world.
struct ColliderRecord {
  ColliderRecord();
  ~ColliderRecord();

  Collider* collider = nullptr;
  // Unique for the life of the world; names the collider's stay in trigger pairs.
  std::uint32_t id = 0;
  std::size_t index = 0;
  bool character = false;
  // The body component that carries it (a Rigidbody or CharacterBody), or null when static.
  const Component* owner = nullptr;
  Rigidbody* rigidbody = nullptr;
  BodyRecord* body = nullptr;
  int group = group_static;
  // The character body whose moves carry it along (its own record for a character), and the records a
  // character carries so.
  ColliderRecord* carrier = nullptr;
  std::vector<ColliderRecord*> riders;
  // The world shape it was last placed with, and its bounds.
  ColliderShape shape;
  Bounds bounds;
  // The last overlap query that listed it.
  std::uint32_t stamp = 0;
  std::unique_ptr<btConvexShape> bt_shape;
  std::unique_ptr<btCollisionObject> object;
};

// A Rigidbody in the Bullet world; only a dynamic one has a simulated btRigidBody.
struct BodyRecord {
  BodyRecord();
  ~BodyRecord();

  Rigidbody* rigidbody = nullptr;
  std::size_t index = 0;
  std::vector<ColliderRecord*> members;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  // In the object's axes from its origin, metres.
  Vec3 centre_of_mass{0.0f};
  // The transform pose last written or read, to tell when code moved the object.
  Vec3 written_position{0.0f};
  Quat written_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // While above 0, rebuilds wait (several members change at once).
  int batch = 0;
  bool dirty = false;
};

// A solid collider gathered for a character's move, with its shape as placed then.
struct Blocker {
  Bounds bounds;
  ColliderShape shape;
  const ColliderRecord* record = nullptr;
  // The record's collider, kept here so that a test reads no record.
  Collider* collider = nullptr;
};

// A broadphase node waiting to be looked at by a ray, with where the ray enters its box.
struct RayStep {
  const btDbvtNode* node;
  float t;
};

// The record a Bullet collision object or its broadphase proxy stands for, or null for a body.
const ColliderRecord* record_of(const btCollisionObject* object);
const ColliderRecord* record_of(const btBroadphaseProxy* proxy);

// The transform values a record was last placed from, kept apart from the records (at the same index)
// so that looking for moved colliders reads little memory.
struct TransformWatch {
  const Transform* transform = nullptr;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{0.0f};
  // The transform's change stamp when last looked at: while it holds, nothing moved.
  std::uint64_t stamp = 0;
  // Kept up to date by a character body's moves; queries need not look at it.
  bool rides = false;
};

struct PhysicsWorld::Impl {
  explicit Impl(World& w);
  ~Impl();

  struct Placement {
    const Component* owner = nullptr;
    Rigidbody* rigidbody = nullptr;
    BodyRecord* body = nullptr;
    ColliderRecord* carrier = nullptr;
    int group = group_static;
  };

  Placement classify(const ColliderRecord& r) const;
  void insert(ColliderRecord& r);
  void extract(ColliderRecord& r);
  void refresh(ColliderRecord& r) {
    extract(r);
    insert(r);
  }
  void rescan(SceneObject& root);
  void remove(Collider& c, Removal how);
  // Places the record where its transform is now, if that changed.
  bool sync(std::size_t index);
  // Every record, or (for queries) those that no character's moves keep placed.
  void sync_all(bool riders_too);
  void watch(ColliderRecord& r);
  void place(ColliderRecord& r, const ColliderShape& shape);
  void reshape(ColliderRecord& r, const ColliderShape& shape);
  void add_to_world(ColliderRecord& r);

  void remove_body(BodyRecord& b, Removal how);
  void drop_simulation(BodyRecord& b);
  void rebuild_body(BodyRecord& b);
  // The body's solid colliders as one shape about its centre of mass (which it sets).
  btCollisionShape* build_compound(BodyRecord& b);
  void apply_gravity(BodyRecord& b) const;
  void prepare(BodyRecord& b, float dt);
  void write_back(BodyRecord& b);
  void collect_contacts();

  // A query's ray, or every hit along it (physics_queries.cpp).
  bool ray(const Vec3& origin, const Vec3& direction, float max_distance, LayerMask mask, RaycastHit* hit,
           std::vector<RaycastHit>* all);
  float reach_from(const Vec3& origin) const;

  World& world;
  bool static_pairs = true;
  bool hit_triggers = true;
  bool sync_before_queries = true;
  // The world's transform change count when every collider but the riders was last brought to its
  // transform; queries skip the sync while it stays the same.
  std::uint64_t synced_changes = ~std::uint64_t{0};
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<CharacterBroadphase> broadphase;
  std::unique_ptr<btOverlapFilterCallback> pair_filter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  // The shape of a dynamic body with no solid collider: it falls but touches nothing.
  std::unique_ptr<btSphereShape> no_shape;
  std::unique_ptr<btSphereShape> probe_shape;
  std::unique_ptr<btCollisionObject> probe;

  std::vector<std::unique_ptr<ColliderRecord>> records;
  std::vector<TransformWatch> watches;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<CharacterBody*> characters;
  std::uint32_t next_id = 1;
  std::uint32_t next_stamp = 1;
  TriggerContacts contacts;
  // Reused by every ray query.
  std::vector<RayStep> ray_stack;
  // The solid colliders gathered for one character move (see begin_sweeps), and where they were looked for.
  std::vector<Blocker> blockers;
  Bounds blocker_bounds;
  const Component* blockers_ignore = nullptr;
  bool blockers_gathered = false;
  // The world's transform change count when the sweeps of the current character move began.
  std::uint64_t sweep_changes = 0;
};

}  // namespace engine
