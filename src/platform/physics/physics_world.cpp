/*
 * Mirrors the scene's colliders and rigid bodies into a Bullet world, steps it and carries the
 * results back to the transforms. A collider has a record with its own Bullet collision object,
 * while a dynamic body also gets a btRigidBody whose compound is built from the shapes of the
 * solid colliders it carries. classify works out a collider's owner and collision group, insert
 * and extract apply and undo that placement, and rescan repeats the decision below an object when
 * a body or character comes or goes. records and watches run in parallel under one index, so both
 * must be grown, swapped and shrunk together. Components point back to their records through
 * record_, which is null while they are out of the world.
 */
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "platform/physics/character_broadphase.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_overlap.h"

namespace engine {
namespace {

// PairFilter wants each side's mask to name the other's group, so one refusal is enough to stop a
// pair. Static never meets static here, and a body's own mask leaves triggers out: the carried
// colliders, which pair with triggers alone, stand in for the body there.
int mask_for(int group) {
  switch (group) {
    case group_static:
    case group_kinematic:
    case group_character:
      return group_body | group_trigger;
    case group_carried:
      return group_trigger;
    case group_trigger:
      return query_groups;
    case group_body:
      return group_static | group_kinematic | group_character | group_body;
    default:
      return 0;
  }
}

// Overlaps shallower than this (metres) are touches, not contacts: a trigger flush on a floor stays quiet.
constexpr btScalar contact_depth = 1e-4f;

btVector3 to_bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 to_vec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion to_bt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
// Quat takes w first, while Bullet's constructor takes it last. Normalizing keeps rounding from
// the simulation out of the transforms.
Quat to_quat(const btQuaternion& q) {
  return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}
btTransform pose(const Vec3& position, const Quat& rotation) {
  return btTransform(to_bt(rotation), to_bt(position));
}

// Sizes are clamped to a millimetre so that a collider scaled to zero still gives Bullet a usable
// shape. The box margin is a fifth of the thinnest half extent, at most 0.04: half extents of 0.5,
// 0.05 and 0.5 give 0.01, and a half-metre cube stays at 0.04.
std::unique_ptr<btConvexShape> make_shape(const ColliderShape& s) {
  constexpr float smallest = 1e-3f;
  switch (s.kind) {
    case ColliderShape::Kind::box: {
      const Vec3 half = glm::max(s.half_extents, Vec3(smallest));
      auto box = std::make_unique<btBoxShape>(to_bt(half));
      // The margin rounds the box's edges; keep it well inside thin boxes.
      box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Kind::sphere:
      return std::make_unique<btSphereShape>(std::max(s.radius, smallest));
    case ColliderShape::Kind::capsule:
      // Bullet wants the full distance between the cap centres: a half_height of 0.5 becomes 1.0.
      return std::make_unique<btCapsuleShape>(std::max(s.radius, smallest), 2.0f * s.half_height);
  }
  return std::make_unique<btSphereShape>(smallest);
}

// Serves as the weight of a collider in build_compound. A capsule is one ball plus the cylinder
// between its caps: radius 0.5 and half_height 0.5 give about 0.524 + 0.785 = 1.309.
float volume_of(const ColliderShape& s) {
  constexpr float ball = 4.0f / 3.0f * glm::pi<float>();
  const float r3 = s.radius * s.radius * s.radius;
  switch (s.kind) {
    case ColliderShape::Kind::box:
      return 8.0f * s.half_extents.x * s.half_extents.y * s.half_extents.z;
    case ColliderShape::Kind::sphere:
      return ball * r3;
    case ColliderShape::Kind::capsule:
      return ball * r3 + glm::pi<float>() * s.radius * s.radius * 2.0f * s.half_height;
  }
  return 0.0f;
}

btDefaultCollisionConstructionInfo collision_setup() {
  btDefaultCollisionConstructionInfo info;
  // Pools grow on demand; a scene starts with far fewer contacts than Bullet's defaults allow for.
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

// Keeps trigger pairs out of Bullet's narrow phase: a trigger needs to know only whether it is
// overlapped, which collect_contacts works out from the broadphase pairs without contact points.
class TriggerAwareDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    // Either side's tag is enough. The pair itself stays in the broadphase's cache, where
    // collect_contacts reads it.
    if ((a->getUserIndex() | b->getUserIndex()) & tag_trigger) return false;
    return btCollisionDispatcher::needsCollision(a, b);
  }
};

// One object is the other or one of its ancestors.
bool same_branch(const SceneObject& a, const SceneObject& b) {
  for (const SceneObject* o = &a; o != nullptr; o = o->parent()) {
    if (o == &b) return true;
  }
  // Starts at b's parent because the first loop has already compared a with b itself. Siblings
  // share a parent but neither is above the other, so they count as separate branches.
  for (const SceneObject* o = b.parent(); o != nullptr; o = o->parent()) {
    if (o == &a) return true;
  }
  return false;
}

// Keeps colliders of one body from pairing with each other, static colliders of one object branch
// (an object and those below it: the parts of one thing) from pairing with each other, and static
// pairs out when asked.
class PairFilter final : public btOverlapFilterCallback {
 public:
  // Holds a reference to the setting, not a copy, so a later set_static_trigger_contacts is seen
  // by the next pair that is tested.
  explicit PairFilter(const bool& static_pairs) : static_pairs_(static_pairs) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const ColliderRecord* a = record_of(p0);
    const ColliderRecord* b = record_of(p1);
    // Objects without a record, such as the btRigidBody of a body, are settled by the masks alone.
    if (!a || !b) return true;
    if (a->owner && a->owner == b->owner) return false;
    if (a->owner || b->owner) return true;
    // Neither side has an owner here, and the masks already refuse static against static, so at
    // least one of the two is a trigger.
    return static_pairs_ && !same_branch(a->collider->object(), b->collider->object());
  }

 private:
  const bool& static_pairs_;
};

}  // namespace

ColliderRecord::ColliderRecord() : object(std::make_unique<btCollisionObject>()) {}
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

// The tag must be tested before the cast, since the user pointer is a ColliderRecord only on
// objects that insert has tagged.
const ColliderRecord* record_of(const btCollisionObject* object) {
  return (object->getUserIndex() & tag_record) ? static_cast<const ColliderRecord*>(object->getUserPointer())
                                               : nullptr;
}

const ColliderRecord* record_of(const btBroadphaseProxy* proxy) {
  return record_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

PhysicsWorld::Impl::Impl(World& w)
    : world(w),
      configuration(std::make_unique<btDefaultCollisionConfiguration>(collision_setup())),
      dispatcher(std::make_unique<TriggerAwareDispatcher>(configuration.get())),
      broadphase(std::make_unique<CharacterBroadphase>(group_character)),
      pair_filter(std::make_unique<PairFilter>(static_pairs)),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get())),
      no_shape(std::make_unique<btSphereShape>(0.05f)),
      probe_shape(std::make_unique<btSphereShape>(1.0f)),
      probe(std::make_unique<btCollisionObject>()) {
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pair_filter.get());
  // New pairs are looked for once per step rather than at every move of every collider.
  broadphase->m_deferedcollide = true;
  dynamics->setGravity(to_bt(gravity));
  // Bounds of resting objects are refreshed when their transforms move, not at every step.
  dynamics->setForceUpdateAllAabbs(false);
  probe->setCollisionShape(probe_shape.get());
  // Bullet starts a user index at -1, which has every bit set and would read as both a record and
  // a trigger. Zero makes record_of return null for the probe.
  probe->setUserIndex(0);
}

// Components hold raw pointers to these records, so the pointers are cleared before the records
// go. With record_ null, a later remove_collider or remove_body does nothing.
PhysicsWorld::Impl::~Impl() {
  for (auto& b : bodies) {
    if (b->body) dynamics->removeRigidBody(b->body.get());
    b->rigidbody->record_ = nullptr;
  }
  for (auto& r : records) {
    dynamics->removeCollisionObject(r->object.get());
    r->collider->record_ = nullptr;
    r->collider->physics_id_ = 0;
  }
}

// Computes where a collider belongs without changing its record, so rescan can compare the answer
// with the present placement. A character is its own owner and so its own carrier, which is why
// other code tests for carrier != &r before touching riders.
PhysicsWorld::Impl::Placement PhysicsWorld::Impl::classify(const ColliderRecord& r) const {
  Placement p;
  Collider& c = *r.collider;
  p.owner = r.character ? &c : c.body_owner();
  p.rigidbody = dynamic_cast<Rigidbody*>(const_cast<Component*>(p.owner));
  p.body = p.rigidbody ? p.rigidbody->record_ : nullptr;
  // An owner that is not a Rigidbody is taken to be a CharacterBody; the static_cast relies on
  // body_owner() returning nothing else.
  if (!p.rigidbody && p.owner) p.carrier = static_cast<const CharacterBody*>(p.owner)->record_;
  if (r.character) {
    p.group = group_character;
  } else if (c.is_trigger()) {
    p.group = group_trigger;
  } else if (!p.owner) {
    p.group = group_static;
  } else if (p.body && !p.rigidbody->is_kinematic()) {
    p.group = group_carried;
  } else {
    p.group = group_kinematic;
  }
  return p;
}

// Needs r.index to be valid in watches, and the bt_shape to exist. Owner, group and user data are
// set before the object enters the world because the pair filter and dispatcher read them from
// there.
void PhysicsWorld::Impl::insert(ColliderRecord& r) {
  const Placement p = classify(r);
  r.owner = p.owner;
  r.rigidbody = p.rigidbody;
  r.body = p.body;
  r.group = p.group;
  r.carrier = p.carrier;
  if (r.carrier && r.carrier != &r) r.carrier->riders.push_back(&r);
  // This includes the character's own collider, so a sync_all without riders passes over
  // characters as well as what they carry.
  watches[r.index].rides = r.carrier != nullptr;
  int flags = p.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // The compound on the btRigidBody does the colliding for carried colliders. Their own objects
  // serve to be found, and must not push anything a second time.
  if (r.group == group_trigger || r.group == group_carried)
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.object->setCollisionFlags(flags);
  r.object->setUserIndex(tag_record | (r.group == group_trigger ? tag_trigger : 0));
  r.object->setUserPointer(&r);
  add_to_world(r);
  if (r.body) {
    // Triggers and kinematic colliders are members too, but only carried ones shape the compound,
    // so only they call for a rebuild.
    r.body->members.push_back(&r);
    if (r.group == group_carried) rebuild_body(*r.body);
  }
}

void PhysicsWorld::Impl::add_to_world(ColliderRecord& r) {
  r.object->setCollisionShape(r.bt_shape.get());
  r.object->setWorldTransform(pose(r.shape.center, r.shape.rotation));
  dynamics->addCollisionObject(r.object.get(), r.group, mask_for(r.group));
  // Never awake: its bounds move when its transform does (see sync).
  r.object->setActivationState(ISLAND_SLEEPING);
}

// Undoes insert but leaves the record in records and its shape alive, so it can be inserted again.
// The body is rebuilt after the member has left, which keeps the new compound from including it.
void PhysicsWorld::Impl::extract(ColliderRecord& r) {
  dynamics->removeCollisionObject(r.object.get());
  if (r.carrier && r.carrier != &r) {
    auto& riders = r.carrier->riders;
    riders.erase(std::remove(riders.begin(), riders.end(), &r), riders.end());
  }
  r.carrier = nullptr;
  watches[r.index].rides = false;
  if (BodyRecord* b = r.body) {
    b->members.erase(std::remove(b->members.begin(), b->members.end(), &r), b->members.end());
    r.body = nullptr;
    if (r.group == group_carried) rebuild_body(*b);
  }
}

void PhysicsWorld::Impl::rescan(SceneObject& root) {
  for (Collider* c : root.get_components_in_children<Collider>()) {
    ColliderRecord* r = c->record_;
    if (!r) continue;
    const Placement p = classify(*r);
    // Colliders whose placement is unchanged are left alone, which spares their pairs and their
    // body's compound a needless rebuild.
    if (p.owner != r->owner || p.body != r->body || p.group != r->group || p.carrier != r->carrier)
      refresh(*r);
  }
}

// Requires c to have a record. Disabling a character rescans what is below it, while destroy and
// teardown do not, as the objects there may be going as well.
void PhysicsWorld::Impl::remove(Collider& c, Removal how) {
  ColliderRecord* r = c.record_;
  if (how == Removal::teardown) {
    // The body may be half torn down as well: stop simulating it rather than rebuild it.
    dynamics->removeCollisionObject(r->object.get());
    if (r->carrier && r->carrier != r) {
      auto& riders = r->carrier->riders;
      riders.erase(std::remove(riders.begin(), riders.end(), r), riders.end());
    }
    if (BodyRecord* b = r->body) {
      b->members.erase(std::remove(b->members.begin(), b->members.end(), r), b->members.end());
      if (r->group == group_carried) drop_simulation(*b);
    }
  } else {
    extract(*r);
  }
  c.record_ = nullptr;
  c.physics_id_ = 0;
  blockers_gathered = false;
  // What rode on a character is looked for by queries again (and placed anew by the rescan below).
  for (ColliderRecord* rider : r->riders) {
    rider->carrier = nullptr;
    watches[rider->index].rides = false;
  }
  // Copied now because the swap below destroys the record r points to.
  const bool was_character = r->character;
  if (was_character) characters.erase(std::find(characters.begin(), characters.end(), &c));
  const std::size_t index = r->index;
  // The last record fills the gap, so removal does not shift the others. Removing index 1 of 4
  // moves record 3 into slot 1 and sets its index to 1; watches then gets the same swap, or its
  // entries would describe the wrong colliders.
  records[index] = std::move(records.back());
  records[index]->index = index;
  records.pop_back();
  watches[index] = watches.back();
  watches.pop_back();
  if (was_character && how == Removal::disable) rescan(c.object());
}

// Returns whether the collider was moved. The stamp is a cheap first test; if it changed but
// position, rotation and scale are all equal to the remembered ones, the broadphase is left
// untouched.
bool PhysicsWorld::Impl::sync(std::size_t index) {
  TransformWatch& w = watches[index];
  const std::uint64_t stamp = w.transform->change_stamp();
  if (stamp == w.stamp) return false;
  w.stamp = stamp;
  const Vec3& position = w.transform->position();
  const Quat& rotation = w.transform->rotation();
  const Vec3& scale = w.transform->lossy_scale();
  if (position == w.position && rotation == w.rotation && scale == w.scale) return false;
  w.position = position;
  w.rotation = rotation;
  w.scale = scale;
  ColliderRecord& r = *records[index];
  place(r, r.collider->world_shape());
  return true;
}

// Without riders, an unchanged world counter ends the call at once, so repeated queries in a still
// scene cost one comparison. With riders the loop always runs, because earlier calls may have
// skipped them while recording the same counter.
void PhysicsWorld::Impl::sync_all(bool riders_too) {
  const std::uint64_t changes = world.transform_changes();
  if (!riders_too && changes == synced_changes) return;  // nothing moved since the last look
  const std::size_t count = watches.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (riders_too || !watches[i].rides) sync(i);
  }
  synced_changes = changes;
}

// Marks the transform's present state as handled, so that the next sync does not place the
// collider again.
void PhysicsWorld::Impl::watch(ColliderRecord& r) {
  TransformWatch& w = watches[r.index];
  w.stamp = w.transform->change_stamp();
  w.position = w.transform->position();
  w.rotation = w.transform->rotation();
  w.scale = w.transform->lossy_scale();
}

void PhysicsWorld::Impl::place(ColliderRecord& r, const ColliderShape& shape) {
  // A Bullet shape is built for one size, so a change of size needs a new shape, while a plain
  // move only updates the transform.
  if (!shape.same_size(r.shape)) {
    reshape(r, shape);
    return;
  }
  r.shape = shape;
  r.bounds = shape.bounds();
  blockers_gathered = false;
  r.object->setWorldTransform(pose(shape.center, shape.rotation));
  // The object sleeps and the world does not refresh resting bounds, so without this call the
  // broadphase would go on finding it at its old place.
  dynamics->updateSingleAabb(r.object.get());
}

// The object leaves the world while its shape is swapped, so pairs and cached algorithms made for
// the old shape go with it.
void PhysicsWorld::Impl::reshape(ColliderRecord& r, const ColliderShape& shape) {
  dynamics->removeCollisionObject(r.object.get());
  // The old shape lives until its body's compound no longer holds it.
  std::unique_ptr<btConvexShape> old = std::move(r.bt_shape);
  r.shape = shape;
  r.bounds = shape.bounds();
  blockers_gathered = false;
  r.bt_shape = make_shape(shape);
  add_to_world(r);
  if (r.body && r.group == group_carried) rebuild_body(*r.body);
}

void PhysicsWorld::Impl::remove_body(BodyRecord& b, Removal how) {
  drop_simulation(b);
  for (ColliderRecord* m : b.members)
    m->body = nullptr;
  // Taken as a reference, like the index copied below, because b is destroyed by the swap and the
  // rescan still needs the object.
  Rigidbody& rb = *b.rigidbody;
  // Must be null before the rescan: classify then finds no body record here and gives the
  // colliders a new group.
  rb.record_ = nullptr;
  const std::size_t index = b.index;
  bodies[index] = std::move(bodies.back());
  bodies[index]->index = index;
  bodies.pop_back();
  // Its colliders become static, or join a body further up.
  if (how == Removal::disable) rescan(rb.object());
}

// Saves the linear velocity in the component, where rebuild_body and body_velocity find it. The
// btRigidBody goes before the compound it points to. Spin is not kept here; rebuild_body reads it
// beforehand.
void PhysicsWorld::Impl::drop_simulation(BodyRecord& b) {
  if (b.body) {
    b.rigidbody->velocity_ = to_vec(b.body->getLinearVelocity());
    dynamics->removeRigidBody(b.body.get());
  }
  b.body.reset();
  b.compound.reset();
}

// Replaces the btRigidBody whole, carrying velocity and spin over. Inside a batch it only sets
// dirty, so many changes to members cost one rebuild at the end. A kinematic body ends up with no
// btRigidBody at all.
void PhysicsWorld::Impl::rebuild_body(BodyRecord& b) {
  if (b.batch > 0) {
    b.dirty = true;
    return;
  }
  b.dirty = false;
  const btVector3 spin = b.body ? b.body->getAngularVelocity() : btVector3(0, 0, 0);
  drop_simulation(b);
  Rigidbody& rb = *b.rigidbody;
  const Transform& t = rb.transform();
  b.written_position = t.position();
  b.written_rotation = t.rotation();
  if (rb.is_kinematic()) return;
  btCollisionShape* shape = build_compound(b);
  // Bullet treats zero mass as static, so a mass of zero or less becomes 1.
  const float mass = rb.mass() > 0.0f ? rb.mass() : 1.0f;
  btVector3 inertia(0, 0, 0);
  shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  // Bullet puts a body's origin at its centre of mass. An unrotated object at (0, 5, 0) with its
  // centre of mass at (0, 1, 0) starts its btRigidBody at (0, 6, 0).
  info.m_startWorldTransform =
      pose(b.written_position + b.written_rotation * b.centre_of_mass, b.written_rotation);
  info.m_angularDamping = 0.05f;
  info.m_friction = 0.6f;
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(0);
  // A body without solid colliders uses no_shape with an empty mask: it moves and falls but meets
  // nothing.
  dynamics->addRigidBody(b.body.get(), group_body, b.compound ? mask_for(group_body) : 0);
  // Has to follow addRigidBody, which gives the body the world's gravity unless its flags forbid
  // it.
  apply_gravity(b);
  b.body->setLinearVelocity(to_bt(rb.velocity_));
  b.body->setAngularVelocity(spin);
}

// Reads written_position and written_rotation, so both must be current. Volumes of 1 at x = 0 and
// 3 at x = 4 put the centre of mass at (0 + 12) / 4 = 3, and the children then sit at -3 and 1
// around it.
btCollisionShape* PhysicsWorld::Impl::build_compound(BodyRecord& b) {
  // The centre of mass is the volume-weighted middle of the solid colliders.
  const Quat inverse = glm::inverse(b.written_rotation);
  float total = 0.0f;
  Vec3 weighted{0.0f};
  int solids = 0;
  for (const ColliderRecord* m : b.members) {
    if (m->group != group_carried) continue;
    // The floor keeps the division by total valid when every collider has zero volume.
    const float v = std::max(volume_of(m->shape), 1e-9f);
    weighted += v * (inverse * (m->shape.center - b.written_position));
    total += v;
    ++solids;
  }
  b.centre_of_mass = solids > 0 ? weighted / total : Vec3(0.0f);
  if (solids == 0) return no_shape.get();
  b.compound = std::make_unique<btCompoundShape>(true, solids);
  for (ColliderRecord* m : b.members) {
    if (m->group != group_carried) continue;
    const Vec3 local = inverse * (m->shape.center - b.written_position) - b.centre_of_mass;
    // The compound stores a bare pointer to the collider's shape, so a shape must outlive each
    // compound that holds it.
    b.compound->addChildShape(pose(local, inverse * m->shape.rotation), m->bt_shape.get());
  }
  return b.compound.get();
}

void PhysicsWorld::Impl::apply_gravity(BodyRecord& b) const {
  if (!b.body) return;
  const bool falls = b.rigidbody->use_gravity();
  // The flag keeps Bullet from handing world gravity back to a body that opted out when the
  // world's gravity is set.
  b.body->setFlags(falls ? (b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                         : (b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY));
  b.body->setGravity(falls ? to_bt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::prepare(BodyRecord& b, float dt) {
  Rigidbody& rb = *b.rigidbody;
  // Pending changes are taken and cleared before the early return, so a body that is not simulated
  // does not pile them up and leap when it becomes dynamic.
  const Vec3 change = rb.pending_velocity_change_ + rb.pending_acceleration_ * dt;
  rb.pending_velocity_change_ = Vec3(0.0f);
  rb.pending_acceleration_ = Vec3(0.0f);
  if (!b.body || rb.is_destroyed()) return;
  const Transform& t = rb.transform();
  // Exact comparison works because write_back stores what the transform returned; any difference
  // was made by something else.
  if (t.position() != b.written_position || t.rotation() != b.written_rotation) {
    // Code moved the object: the body jumps there.
    b.written_position = t.position();
    b.written_rotation = t.rotation();
    const btTransform moved =
        pose(b.written_position + b.written_rotation * b.centre_of_mass, b.written_rotation);
    b.body->setWorldTransform(moved);
    b.body->setInterpolationWorldTransform(moved);
    b.body->activate(true);
    dynamics->updateSingleAabb(b.body.get());
  }
  btVector3 v = b.body->getLinearVelocity() + to_bt(change);
  // Dividing keeps the velocity from reversing however large the drag: at 10 m/s, a drag of 2 and
  // a dt of 0.02 give 10 / 1.04, about 9.62.
  if (rb.drag() > 0.0f) v /= 1.0f + rb.drag() * dt;
  // Sleeping bodies are not simulated, so a push has to wake them; drag alone does not.
  if (change != Vec3(0.0f)) b.body->activate(true);
  b.body->setLinearVelocity(v);
}

void PhysicsWorld::Impl::write_back(BodyRecord& b) {
  // A sleeping body has not moved, so its transform is left alone and its change stamp stays as it
  // was.
  if (!b.body || !b.body->isActive() || b.rigidbody->is_destroyed()) return;
  const btTransform& now = b.body->getWorldTransform();
  const Quat rotation = to_quat(now.getRotation());
  Transform& t = b.rigidbody->transform();
  t.set_position_and_rotation(to_vec(now.getOrigin()) - rotation * b.centre_of_mass, rotation);
  // Read back rather than kept from the computed values, since converting through a parent can
  // round them and prepare would then take the body's own motion for a move by code.
  b.written_position = t.position();
  b.written_rotation = t.rotation();
}

namespace {
// The carrier is given only if the Rigidbody sits on a different object from the collider, so one
// object is not named twice.
TriggerContacts::Side contact_side(const ColliderRecord& r) {
  SceneObject* carrier = r.rigidbody ? &r.rigidbody->object() : nullptr;
  return {r.collider, r.id, carrier != &r.collider->object() ? carrier : nullptr};
}
}  // namespace

void PhysicsWorld::Impl::collect_contacts() {
  contacts.begin_step();
  const btBroadphasePairArray& pairs = broadphase->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& pair = pairs[i];
    const auto* object_a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object_b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!((object_a->getUserIndex() | object_b->getUserIndex()) & tag_trigger)) continue;
    const ColliderRecord* a = record_of(object_a);
    const ColliderRecord* b = record_of(object_b);
    if (!a || !b || a->collider->is_destroyed() || b->collider->is_destroyed()) continue;
    // Pairs made while static contacts were on can still be in the cache after they are turned
    // off, so the setting is tested here as well as in the pair filter.
    if (!static_pairs && !a->owner && !b->owner) continue;
    // The pair cache looks over only a part of its pairs at each step for boxes that parted, so many
    // listed pairs are apart: their exact bounds settle it before the shapes are looked at.
    if (!a->bounds.intersects(b->bounds)) continue;
    if (shapes_overlap(a->shape, b->shape, contact_depth)) contacts.add(contact_side(*a), contact_side(*b));
  }
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::on_physics_step(float dt) {
  Impl& w = *impl_;
  // Riders are included, so characters and their colliders moved through a transform are in place
  // before anything is simulated.
  w.sync_all(true);
  for (auto& b : w.bodies) {
    if (b->dirty) w.rebuild_body(*b);
    w.prepare(*b, dt);
  }
  // With zero substeps Bullet advances once by exactly dt, without splitting or interpolating the
  // time.
  w.dynamics->stepSimulation(dt, 0, dt);
  for (auto& b : w.bodies)
    w.write_back(*b);
  w.collect_contacts();
  w.contacts.deliver(w.world);
}

void PhysicsWorld::on_object_destroyed(SceneObject& object) {
  // Bodies first, so their colliders leave without rebuilding them.
  for (const auto& c : object.components()) {
    if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->record_)
      impl_->remove_body(*rb->record_, Removal::destroy);
  }
  // A collider whose body sits on another object still belongs to it here, and its removal
  // rebuilds that body without it.
  for (const auto& c : object.components()) {
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->record_) {
      impl_->remove(*collider, Removal::destroy);
    }
  }
}

void PhysicsWorld::set_queries_hit_triggers(bool hit) {
  impl_->hit_triggers = hit;
}
bool PhysicsWorld::queries_hit_triggers() const {
  return impl_->hit_triggers;
}
void PhysicsWorld::set_static_trigger_contacts(bool report) {
  impl_->static_pairs = report;
}
bool PhysicsWorld::static_trigger_contacts() const {
  return impl_->static_pairs;
}
void PhysicsWorld::set_sync_before_queries(bool sync) {
  impl_->sync_before_queries = sync;
}
const Vec3& PhysicsWorld::gravity() const {
  return impl_->gravity;
}

void PhysicsWorld::set_gravity(const Vec3& gravity) {
  impl_->gravity = gravity;
  impl_->dynamics->setGravity(to_bt(gravity));
  // Bullet passes new gravity only to awake bodies that accept it, so each body is set here,
  // sleeping ones included.
  for (auto& b : impl_->bodies)
    impl_->apply_gravity(*b);
}

void PhysicsWorld::sync_transforms() {
  impl_->sync_all(true);
}
std::size_t PhysicsWorld::collider_count() const {
  return impl_->records.size();
}
std::size_t PhysicsWorld::body_count() const {
  return impl_->bodies.size();
}
const std::vector<CharacterBody*>& PhysicsWorld::character_bodies() const {
  return impl_->characters;
}

// Adding twice does nothing. The record and its watch are appended together, and record_ is set
// before insert because classify reads a character's own record_ to find its carrier.
void PhysicsWorld::add_collider(Collider& collider) {
  if (collider.record_) return;
  Impl& w = *impl_;
  auto record = std::make_unique<ColliderRecord>();
  ColliderRecord& r = *record;
  r.collider = &collider;
  r.id = w.next_id++;
  r.index = w.records.size();
  r.character = dynamic_cast<CharacterBody*>(&collider) != nullptr;
  r.shape = collider.world_shape();
  r.bounds = r.shape.bounds();
  r.bt_shape = make_shape(r.shape);
  w.blockers_gathered = false;
  collider.record_ = &r;
  collider.physics_id_ = r.id;
  w.records.push_back(std::move(record));
  w.watches.push_back({&collider.transform()});
  w.watch(r);
  w.insert(r);
  // Colliders under a character now ride with it.
  if (r.character) {
    w.characters.push_back(static_cast<CharacterBody*>(&collider));
    w.rescan(collider.object());
  }
}

void PhysicsWorld::remove_collider(Collider& collider, Removal how) {
  if (collider.record_) impl_->remove(collider, how);
}

// The collider must be in the world. Its transform is marked as handled first, so the next sync
// does not repeat the work.
void PhysicsWorld::collider_moved(Collider& collider) {
  ColliderRecord& r = *collider.record_;
  impl_->watch(r);
  impl_->place(r, collider.world_shape());
  // A collider moved on its body changes the body's shape.
  if (r.body && r.group == group_carried) impl_->rebuild_body(*r.body);
}

void PhysicsWorld::collider_kind_changed(Collider& collider) {
  impl_->refresh(*collider.record_);
}

// Places the character at the shape its caller passes, which need not be read back from the
// collider. Riders are then synced one by one, since queries skip them.
void PhysicsWorld::character_moved(CharacterBody& body, const ColliderShape& shape) {
  Impl& w = *impl_;
  ColliderRecord& r = *body.record_;
  w.watch(r);
  w.place(r, shape);
  // What it carries moved with it.
  for (ColliderRecord* rider : r.riders)
    w.sync(rider->index);
  // Everything else was in place when the move began, and a body without children moved only
  // itself: the next query or move need not look again (many characters moving in one frame would
  // otherwise look at every collider each). Children may carry colliders of bodies of their own.
  if (w.synced_changes == w.sweep_changes && body.object().children().empty())
    w.synced_changes = w.world.transform_changes();
}

void PhysicsWorld::add_body(Rigidbody& body) {
  if (body.record_) return;
  Impl& w = *impl_;
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& b = *record;
  b.rigidbody = &body;
  b.index = w.bodies.size();
  body.record_ = &b;
  w.bodies.push_back(std::move(record));
  // Each collider that joins would otherwise rebuild the body, so five colliders would mean five
  // compounds. The batch holds these back for the single rebuild at the end, and record_ is
  // already set so that classify finds the new body.
  ++b.batch;
  w.rescan(body.object());
  --b.batch;
  w.rebuild_body(b);
}

void PhysicsWorld::remove_body(Rigidbody& body, Removal how) {
  if (body.record_) impl_->remove_body(*body.record_, how);
}

void PhysicsWorld::body_changed(Rigidbody& body) {
  BodyRecord& b = *body.record_;
  ++b.batch;
  // Kinematic and dynamic bodies carry their colliders differently.
  const std::vector<ColliderRecord*> members = b.members;
  // Placing a collider anew edits b.members through insert and extract, so the loop runs over a
  // copy.
  for (ColliderRecord* m : members)
    impl_->refresh(*m);
  --b.batch;
  impl_->rebuild_body(b);
}

// A body that is not simulated, such as a kinematic one, answers with the velocity kept in the
// component.
Vec3 PhysicsWorld::body_velocity(const Rigidbody& body) const {
  const BodyRecord& b = *body.record_;
  return b.body ? to_vec(b.body->getLinearVelocity()) : body.velocity_;
}

Vec3 PhysicsWorld::body_angular_velocity(const Rigidbody& body) const {
  const BodyRecord& b = *body.record_;
  return b.body ? to_vec(b.body->getAngularVelocity()) : Vec3(0.0f);
}

// Without a btRigidBody this does nothing: rebuild_body will start from the component's velocity_,
// which is not written here.
void PhysicsWorld::set_body_velocity(Rigidbody& body, const Vec3& velocity) {
  BodyRecord& b = *body.record_;
  if (!b.body) return;
  b.body->setLinearVelocity(to_bt(velocity));
  b.body->activate(true);
}

}  // namespace engine
