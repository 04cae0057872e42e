#pragma once

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

// How add_force reads its vector.
enum class ForceMode {
  force,            // newtons, spread over the next physics step (mass matters)
  acceleration,     // metres per second squared over the next step (mass ignored)
  impulse,          // newton-seconds, at once (mass matters)
  velocity_change,  // metres per second, at once (mass ignored)
};

// Makes its object's colliders (on the object and its children) one simulated body. A dynamic body
// moves under gravity, forces and contacts, and its pose is written back to the transform after each
// physics step; setting the transform moves it there. A kinematic one goes only where its transform
// puts it, pushes dynamic bodies aside and ignores forces.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  // "mass", "use_gravity", "is_kinematic", "drag".
  void describe(Fields& fields) override;

  // Kilograms, above 0.
  float mass() const { return mass_; }
  void set_mass(float mass);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool use_gravity);
  bool is_kinematic() const { return is_kinematic_; }
  void set_kinematic(bool kinematic);
  // Slowing of the linear velocity, per second (0: none): v /= 1 + drag * dt at each step.
  float drag() const { return drag_; }
  void set_drag(float drag);

  // Metres per second, world axes.
  Vec3 velocity() const;
  void set_velocity(const Vec3& velocity);
  // Radians per second about each world axis.
  Vec3 angular_velocity() const;

  // World axes; applied at the next physics step. Kinematic bodies ignore forces.
  void add_force(const Vec3& force, ForceMode mode = ForceMode::force);
  // The object's own axes, as it is turned when this is called.
  void add_relative_force(const Vec3& force, ForceMode mode = ForceMode::force);

 private:
  friend class PhysicsWorld;

  void changed();

  PhysicsWorld* physics_ = nullptr;
  // Set while the body is in the physics world.
  BodyRecord* record_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  bool use_gravity_ = true;
  bool is_kinematic_ = false;
  // What velocity() reads while the body is not simulated.
  Vec3 velocity_{0.0f};
  // Waiting for the next step: from forces and accelerations (m/s^2) and from impulses (m/s).
  Vec3 pending_acceleration_{0.0f};
  Vec3 pending_velocity_change_{0.0f};
};

}  // namespace engine
