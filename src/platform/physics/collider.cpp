/*
 * Ties a collider to the physics world: enabling looks that world up and adds the collider, while
 * disabling or destroying takes it out again. Setters store the new value before they notify,
 * because the notification passes the collider itself. Every notification is guarded by both
 * physics_ and record_, so a change made while the collider is out of the physics world is just
 * stored.
 */
#include "platform/physics/collider.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (physics_ && record_) physics_->remove_collider(*this, PhysicsWorld::Removal::teardown);
}

void Collider::on_enable() {
  physics_ = world().system<PhysicsWorld>();
  if (physics_) physics_->add_collider(*this);
}

void Collider::on_disable() {
  if (physics_ && record_) physics_->remove_collider(*this, PhysicsWorld::Removal::disable);
}

void Collider::describe(Fields& fields) {
  describe_center(fields);
  fields.field("is_trigger", is_trigger_);
}

void Collider::describe_center(Fields& fields) {
  fields.field("center", center_);
}

void Collider::set_center(const Vec3& center) {
  center_ = center;
  geometry_changed();
}

void Collider::set_trigger(bool trigger) {
  if (trigger == is_trigger_) return;
  is_trigger_ = trigger;
  if (physics_ && record_) physics_->collider_kind_changed(*this);
}

Component* Collider::body_owner() const {
  // The nearest object wins, and on one object the first match in component order. A disabled body
  // is skipped, so the search goes on to the parents.
  for (const SceneObject* o = &object(); o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (!c->is_active_and_enabled()) continue;
      if (dynamic_cast<Rigidbody*>(c.get()) || dynamic_cast<CharacterBody*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

Rigidbody* Collider::attached_rigidbody() const {
  // Null too when a CharacterBody is nearest, even if a Rigidbody sits further up.
  return dynamic_cast<Rigidbody*>(body_owner());
}

void Collider::geometry_changed() {
  if (physics_ && record_) physics_->collider_moved(*this);
}

void Collider::check_dimension(const char* field, float value) const {
  if (value < 0.0f) {
    log::warn("{} on {}: negative {} {}; its size is used", type_name().empty() ? "collider" : type_name(),
              object().path(), field, value);
  }
}

}  // namespace engine
