#pragma once

#include <limits>

#include "platform/physics/collider.h"

namespace engine {

// An upright capsule moved by code rather than by forces: move() sweeps it through the world, stops
// it at what it meets and slides it along walls, climbs steps up to step_offset, walks slopes up to
// slope_limit and keeps it `skin` metres clear of surfaces. Other character bodies and colliders
// moved by code or by agents block it where they stand at the move, and it slides along them as along
// walls. Triggers never block it, but it sets them off like any collider. It pushes nothing, and
// dynamic bodies bounce off it. The capsule stays
// upright whatever the object's rotation; its colliders on child objects move with it and never
// block it.
class CharacterBody : public Collider {
 public:
  // What a move touched, as bits.
  enum CollisionFlags : unsigned {
    collided_none = 0,
    collided_sides = 1u << 0,
    collided_above = 1u << 1,
    collided_below = 1u << 2,
  };

  void on_create() override;
  void on_enable() override;
  // "radius", "height", "center", "step_offset", "slope_limit", "skin".
  void describe(Fields& fields) override;

  // Moves by `delta` metres (world axes) as far as the world lets it; returns what it touched.
  unsigned move(const Vec3& delta);
  // Moves at `speed` metres per second over this frame's (or this physics step's) time, horizontally
  // only, falling under the world's gravity while not grounded. Returns whether it is grounded.
  bool simple_move(const Vec3& speed);

  // The last move ended standing on something.
  bool is_grounded() const { return (flags_ & collided_below) != 0; }
  // The flags of the last move.
  unsigned collision_flags() const { return flags_; }
  // Metres per second that the last move really went.
  const Vec3& velocity() const { return velocity_; }

  // Metres, before the object's scale (the larger of X and Z scales it).
  float radius() const { return radius_; }
  void set_radius(float radius);
  // Total height, caps included, metres before the object's Y scale.
  float height() const { return height_; }
  void set_height(float height);
  // Highest ledge it walks onto, metres.
  float step_offset() const { return step_offset_; }
  void set_step_offset(float step_offset) { step_offset_ = step_offset; }
  // Steepest slope it walks up, degrees 0..89.
  float slope_limit() const { return slope_limit_; }
  void set_slope_limit(float degrees);
  // Clearance kept from surfaces, metres.
  float skin() const { return skin_; }
  void set_skin(float skin) { skin_ = skin; }

  ColliderShape world_shape() const override;

 private:
  struct Pass;

  // The cosine and tangent of the slope limit, worked out again only when the limit changed.
  void refresh_slope();
  unsigned move_once(const ColliderShape& start, const Vec3& delta, bool allow_step, Vec3& end);
  // The lift of a walking step over `along` metres: the step, and enough for the steepest slope allowed.
  float step_lift(const ColliderShape& start, float along) const;
  // Where one move can reach, casts and all.
  Bounds reach(const ColliderShape& start, const Vec3& delta) const;
  float rise(Pass& pass, float distance) const;
  void slide(Pass& pass, Vec3 motion, unsigned& flags) const;
  bool descend(Pass& pass, float distance, float probe, bool after_lift, unsigned& flags) const;
  bool on_ledge(Pass& pass) const;
  bool climbed_too_high(const Pass& pass, float gained, float along) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float step_offset_ = 0.3f;
  float slope_limit_ = 45.0f;
  float skin_ = 0.08f;
  unsigned flags_ = collided_none;
  Vec3 velocity_{0.0f};
  // Vertical speed that simple_move builds up while falling, m/s.
  float fall_speed_ = 0.0f;
  // The slope limit that slope_cos_ and slope_tan_ were worked out for (NaN: not yet).
  float slope_for_ = std::numeric_limits<float>::quiet_NaN();
  float slope_cos_ = 1.0f;
  float slope_tan_ = 0.0f;
};

}  // namespace engine
