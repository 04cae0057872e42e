#include "platform/physics/character_body.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace engine {
namespace {

constexpr float tiny = 1e-5f;
constexpr int max_slides = 4;
constexpr int max_descents = 2;

}  // namespace

// One attempt at a move: where the swept capsule is so far and what the last sweep met.
struct CharacterBody::Pass {
  PhysicsWorld& physics;
  const CharacterBody& self;
  Vec3 position;
  float radius;
  float half_height;
  float walkable_cos;
  // Height of the bottom of the capsule before the move, and the highest ledge it may climb onto.
  float feet;
  float step;
  SweepHit hit;
  Vec3 ground_normal{0.0f};

  bool cast(const Vec3& motion) {
    return physics.capsule_cast(position, radius, half_height, motion, &self, &hit);
  }
};

void CharacterBody::on_create() {
  check_dimension("radius", radius_);
  check_dimension("height", height_);
}

void CharacterBody::on_enable() {
  flags_ = collided_none;
  velocity_ = Vec3(0.0f);
  fall_speed_ = 0.0f;
  Collider::on_enable();
}

void CharacterBody::describe(Fields& fields) {
  fields.field("radius", radius_);
  fields.field("height", height_);
  describe_center(fields);
  fields.field("step_offset", step_offset_);
  fields.field("slope_limit", slope_limit_);
  fields.field("skin", skin_);
}

void CharacterBody::set_radius(float radius) {
  radius_ = radius;
  geometry_changed();
}

void CharacterBody::set_height(float height) {
  height_ = height;
  geometry_changed();
}

void CharacterBody::set_slope_limit(float degrees) {
  slope_limit_ = std::clamp(degrees, 0.0f, 89.0f);
}

ColliderShape CharacterBody::world_shape() const {
  const Transform& t = transform();
  const Vec3 s = glm::abs(t.lossy_scale());
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::capsule;
  shape.center = t.position() + t.rotation() * (center() * t.lossy_scale());
  shape.radius = std::abs(radius_) * std::max(s.x, s.z);
  shape.half_height = std::max(std::abs(height_) * s.y * 0.5f - shape.radius, 0.0f);
  return shape;
}

unsigned CharacterBody::move(const Vec3& delta) {
  PhysicsWorld* physics = active_physics();
  if (!physics) return collided_none;
  const ColliderShape start = world_shape();
  Vec3 end = start.center;
  refresh_slope();
  physics->begin_sweeps(reach(start, delta), this);
  flags_ = move_once(start, delta, is_grounded(), end);
  physics->end_sweeps();
  const Vec3 moved = end - start.center;
  const float dt = world().time().delta();
  velocity_ = dt > 0.0f ? moved / dt : Vec3(0.0f);
  if (moved != Vec3(0.0f)) transform().set_position(transform().position() + moved);
  ColliderShape now = start;
  now.center = end;
  physics->character_moved(*this, now);
  return flags_;
}

bool CharacterBody::simple_move(const Vec3& speed) {
  PhysicsWorld* physics = active_physics();
  if (!physics) return false;
  const float dt = world().time().delta();
  if (is_grounded()) fall_speed_ = 0.0f;
  fall_speed_ += physics->gravity().y * dt;
  move(Vec3(speed.x * dt, fall_speed_ * dt, speed.z * dt));
  if (is_grounded()) fall_speed_ = 0.0f;
  return is_grounded();
}

void CharacterBody::refresh_slope() {
  // The limit is a plain field (content sets it directly), so it is compared rather than watched.
  if (slope_limit_ == slope_for_) return;
  const float limit = glm::radians(std::clamp(slope_limit_, 0.0f, 89.0f));
  slope_cos_ = std::cos(limit);
  slope_tan_ = std::tan(limit);
  slope_for_ = slope_limit_;
}

// Up by the step height (when grounded and walking), across with sliding, then down again onto what
// is there: the usual three passes of a swept character.
unsigned CharacterBody::move_once(const ColliderShape& start, const Vec3& delta, bool allow_step, Vec3& end) {
  const float step = std::max(step_offset_, 0.0f);
  Pass pass{*active_physics(),
            *this,
            start.center,
            start.radius + std::max(skin_, 0.0f),
            start.half_height,
            slope_cos_,
            start.center.y - start.half_height - start.radius,
            step,
            {}};
  unsigned flags = collided_none;
  const Vec3 across(delta.x, 0.0f, delta.z);
  const float along = glm::length(across);
  const float up = std::max(delta.y, 0.0f);
  const float down = std::max(-delta.y, 0.0f);
  const float lift = allow_step && along > tiny ? step_lift(start, along) : 0.0f;

  if (lift + up > tiny) {
    const float risen = rise(pass, lift + up);
    if (up > 0.0f && risen < lift + up - tiny) flags |= collided_above;
    if (along > tiny) slide(pass, across, flags);
    const float drop = std::max(risen - up, 0.0f) + down;
    const bool walkable = descend(pass, drop, delta.y <= 0.0f ? 2.0f * skin_ : 0.0f, lift > 0.0f, flags);
    // The lift must not carry it up a ledge taller than the step or a slope steeper than allowed.
    const float gained = pass.position.y - start.center.y - up;
    if (lift > 0.0f && (flags & collided_below) && gained > tiny &&
        (!walkable || climbed_too_high(pass, gained, along))) {
      return move_once(start, delta, false, end);
    }
  } else {
    if (along > tiny) slide(pass, across, flags);
    descend(pass, down, delta.y <= 0.0f ? 2.0f * skin_ : 0.0f, false, flags);
  }
  end = pass.position;
  return flags;
}

bool CharacterBody::climbed_too_high(const Pass& pass, float gained, float along) const {
  // A slope may raise it by its own steepness over the distance walked; a ledge only by the step.
  const float n_y = std::clamp(pass.ground_normal.y, tiny, 1.0f);
  const float slope_rise = along * std::sqrt(std::max(1.0f - n_y * n_y, 0.0f)) / n_y + skin_;
  return gained > pass.step + tiny && gained > slope_rise;
}

float CharacterBody::step_lift(const ColliderShape& start, float along) const {
  // Besides the step, enough lift to walk up the steepest allowed slope over this distance.
  return std::max(step_offset_, 0.0f) +
         std::min(along * slope_tan_, 2.0f * (start.radius + start.half_height));
}

Bounds CharacterBody::reach(const ColliderShape& start, const Vec3& delta) const {
  const float along = glm::length(Vec3(delta.x, 0.0f, delta.z));
  const float lift = step_lift(start, along);
  const float wide = start.radius + std::max(skin_, 0.0f) + along + tiny;
  const float tall = start.half_height + start.radius + std::max(skin_, 0.0f) + tiny;
  const float up = std::max(delta.y, 0.0f) + lift;
  const float down = std::max(-delta.y, 0.0f) + lift + 2.0f * std::max(skin_, 0.0f);
  return {start.center - Vec3(wide, tall + down, wide), start.center + Vec3(wide, tall + up, wide)};
}

float CharacterBody::rise(Pass& pass, float distance) const {
  if (pass.cast(Vec3(0.0f, distance, 0.0f))) {
    const float got = std::clamp(pass.hit.distance, 0.0f, distance);
    pass.position.y += got;
    return got;
  }
  pass.position.y += distance;
  return distance;
}

void CharacterBody::slide(Pass& pass, Vec3 motion, unsigned& flags) const {
  const Vec3 wanted = motion;
  for (int i = 0; i < max_slides; ++i) {
    const float length = glm::length(motion);
    if (length <= tiny) return;
    if (!pass.cast(motion)) {
      pass.position += motion;
      return;
    }
    flags |= collided_sides;
    const Vec3 direction = motion / length;
    const float got = std::clamp(pass.hit.distance, 0.0f, length);
    pass.position += direction * got;
    // What is left runs along the wall, kept level: slopes are walked by the step passes.
    const Vec3 left = direction * (length - got);
    Vec3 wall(pass.hit.normal.x, 0.0f, pass.hit.normal.z);
    const float wall_length = glm::length(wall);
    if (wall_length < 1e-4f) return;
    wall /= wall_length;
    motion = left - wall * glm::dot(left, wall);
    if (glm::dot(motion, wanted) <= 0.0f) return;
  }
}

bool CharacterBody::descend(Pass& pass, float distance, float probe, bool after_lift, unsigned& flags) const {
  Vec3 direction(0.0f, -1.0f, 0.0f);
  float remaining = distance;
  for (int i = 0; i < max_descents; ++i) {
    const float reach = remaining + probe;
    if (reach <= tiny) return false;
    if (!pass.cast(direction * reach)) {
      pass.position += direction * remaining;
      return false;
    }
    const float got = std::clamp(pass.hit.distance, 0.0f, reach);
    pass.position += direction * got;
    const Vec3 normal = pass.hit.normal;
    if (normal.y > 1e-3f) flags |= collided_below;
    pass.ground_normal = normal;
    if (normal.y >= pass.walkable_cos) return true;
    // Coming down from a step's lift onto the rounded edge of a ledge: it stands there and climbs on.
    if (after_lift && i == 0 && on_ledge(pass)) return true;
    // Too steep to stand on: what is left of the fall runs down along it.
    remaining = std::max(remaining - got, 0.0f);
    const Vec3 downhill = Vec3(0.0f, -1.0f, 0.0f) + normal * normal.y;
    const float downhill_length = glm::length(downhill);
    if (downhill_length < 1e-4f) return false;
    direction = downhill / downhill_length;
    probe = 0.0f;
  }
  return false;
}

// Whether the last hit, which looks too steep, is the edge of a ledge it may climb: no higher above its
// feet than the step, and walkable ground just past the touching point.
bool CharacterBody::on_ledge(Pass& pass) const {
  if (pass.hit.point.y - pass.feet > pass.step + tiny) return false;
  constexpr float reach_over = 0.05f;  // past the box margins that round edges
  constexpr float above = 0.1f;
  Vec3 out(pass.hit.point.x - pass.position.x, 0.0f, pass.hit.point.z - pass.position.z);
  const float length = glm::length(out);
  if (length < 1e-4f) return false;
  const Vec3 origin = pass.hit.point + out / length * reach_over + Vec3(0.0f, above, 0.0f);
  SweepHit ground;
  return pass.physics.solid_raycast(origin, Vec3(0.0f, -2.0f * above, 0.0f), &pass.self, &ground) &&
         ground.normal.y >= pass.walkable_cos;
}

}  // namespace engine
