#pragma once

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

class Navigation;

// Moves its object over the world's navigation mesh towards a destination, steering around walls and
// other agents. While enabled it is part of the world's crowd, placed at the nearest point of the
// mesh; each frame it writes the position back to the transform and turns the object towards where
// it goes. Moving the transform from outside puts the agent there (on the mesh) on the next frame.
// Paths are found at once: path_pending() is always false.
class NavAgent : public Component {
 public:
  NavAgent() = default;
  ~NavAgent() override;

  void describe(Fields& f) override;
  void on_enable() override;
  void on_disable() override;

  // Heads for the mesh point nearest `target`, resuming a stopped agent. When the target cannot be
  // reached it goes as close as it can; a target a character body stands on is reached at the body's
  // edge facing the agent. False when there is no mesh, the agent is off the mesh or not enabled, or
  // nothing of the mesh is near `target`.
  bool set_destination(const Vec3& target);
  // The last destination asked for.
  const Vec3& destination() const { return destination_; }

  // Halts at once and keeps the path; resume() or a new destination moves on.
  void stop();
  void resume();
  bool is_stopped() const { return stopped_; }
  // Drops the path; the agent comes to rest.
  void reset_path();
  // Teleports onto the mesh point nearest `position`, dropping the path. False when none is near.
  bool warp(const Vec3& position);

  // Metres left along the path; 0 without a path or once arrived.
  float remaining_distance() const;
  // True while it has a destination it has not reached yet (also while stopped).
  bool has_path() const { return path_active_; }
  bool path_pending() const { return false; }
  // Metres per second, world space.
  Vec3 velocity() const;
  bool is_on_nav_mesh() const;

  // Top speed, metres per second.
  float speed() const { return speed_; }
  void set_speed(float speed);
  // Turning rate towards the direction of travel, degrees per second.
  float angular_speed() const { return angular_speed_; }
  void set_angular_speed(float degrees_per_second) { angular_speed_ = degrees_per_second; }
  // Metres per second squared.
  float acceleration() const { return acceleration_; }
  void set_acceleration(float acceleration);
  // It counts as arrived this many metres short of the destination.
  float stopping_distance() const { return stopping_distance_; }
  void set_stopping_distance(float metres) { stopping_distance_ = metres; }
  // Metres; used to keep agents apart, and out of character bodies.
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  // True: slows down into the destination; false: stops dead on arrival.
  bool auto_braking() const { return auto_braking_; }
  void set_auto_braking(bool on) { auto_braking_ = on; }

 private:
  friend class Navigation;

  float speed_ = 3.5f;
  float angular_speed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stopping_distance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool auto_braking_ = true;

  Vec3 destination_{0.0f};
  bool stopped_ = false;
  bool path_active_ = false;

  // Kept by Navigation.
  Navigation* navigation_ = nullptr;
  // Place in the navigation's list, -1 when not attached.
  int slot_ = -1;
  // Index in the crowd, -1 when not on the mesh.
  int crowd_index_ = -1;
  // Where the agent last put the transform, to notice moves made from outside.
  Vec3 placed_at_{0.0f};
  // Where the last plan aimed: the destination, or the near edge of a body standing on it; in the
  // second case it is closing in on that body.
  Vec3 aimed_at_{0.0f};
  bool closing_in_ = false;
  // The destination on the mesh and the point the current path was planned to.
  Vec3 target_on_mesh_{0.0f};
  Vec3 planned_to_{0.0f};
  bool warned_off_mesh_ = false;
  // Walking the last stretch to the destination, without avoidance.
  bool final_approach_ = false;
};

}  // namespace engine
