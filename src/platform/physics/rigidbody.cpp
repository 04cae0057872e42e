/*
 * Forwards a body's settings, velocity and removal to PhysicsWorld while the body is registered
 * there, and otherwise keeps them in its own fields. Enabling asks the world to add the body; from
 * then on both physics_ and record_ must be set before a call goes through. Forces skip the world
 * and add up in two pending sums.
 */
#include "platform/physics/rigidbody.h"

#include <cassert>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody::~Rigidbody() {
  // A null record_ means the body is not in the world, so there is nothing to tear down.
  if (physics_ && record_) physics_->remove_body(*this, PhysicsWorld::Removal::teardown);
}

void Rigidbody::on_create() {
  // Written as a negation so that a NaN mass is reported too; the field itself stays as it was.
  if (!(mass_ > 0.0f))
    log::warn("Rigidbody on {}: mass {} must be above 0; 1 is used", object().path(), mass_);
  if (drag_ < 0.0f) log::warn("Rigidbody on {}: negative drag {}; 0 is used", object().path(), drag_);
}

void Rigidbody::on_enable() {
  physics_ = world().system<PhysicsWorld>();
  if (physics_) physics_->add_body(*this);
}

void Rigidbody::on_disable() {
  if (physics_ && record_) physics_->remove_body(*this, PhysicsWorld::Removal::disable);
}

void Rigidbody::describe(Fields& fields) {
  fields.field("mass", mass_);
  fields.field("use_gravity", use_gravity_);
  fields.field("is_kinematic", is_kinematic_);
  fields.field("drag", drag_);
}

void Rigidbody::set_mass(float mass) {
  assert(mass > 0.0f && "a body's mass must be above 0");
  mass_ = mass;
  changed();
}

void Rigidbody::set_use_gravity(bool use_gravity) {
  use_gravity_ = use_gravity;
  changed();
}

void Rigidbody::set_kinematic(bool kinematic) {
  // Setting the same value again must not trigger body_changed.
  if (kinematic == is_kinematic_) return;
  is_kinematic_ = kinematic;
  changed();
}

void Rigidbody::set_drag(float drag) {
  drag_ = drag;
  changed();
}

void Rigidbody::changed() {
  if (physics_ && record_) physics_->body_changed(*this);
}

Vec3 Rigidbody::velocity() const {
  return physics_ && record_ ? physics_->body_velocity(*this) : velocity_;
}

void Rigidbody::set_velocity(const Vec3& velocity) {
  // Stored even without a record, so a velocity set while disabled is still what velocity()
  // returns.
  velocity_ = velocity;
  if (physics_ && record_) physics_->set_body_velocity(*this, velocity);
}

Vec3 Rigidbody::angular_velocity() const {
  return physics_ && record_ ? physics_->body_angular_velocity(*this) : Vec3(0.0f);
}

void Rigidbody::add_force(const Vec3& force, ForceMode mode) {
  if (is_kinematic_) return;
  // With mass 2, a force of 10 adds 5 to the pending acceleration; a mass not above 0 counts as 1,
  // as on_create warns.
  const float inverse_mass = mass_ > 0.0f ? 1.0f / mass_ : 1.0f;
  switch (mode) {
    case ForceMode::force:
      pending_acceleration_ += force * inverse_mass;
      break;
    case ForceMode::acceleration:
      pending_acceleration_ += force;
      break;
    case ForceMode::impulse:
      pending_velocity_change_ += force * inverse_mass;
      break;
    case ForceMode::velocity_change:
      pending_velocity_change_ += force;
      break;
  }
}

void Rigidbody::add_relative_force(const Vec3& force, ForceMode mode) {
  add_force(transform().rotation() * force, mode);
}

}  // namespace engine
