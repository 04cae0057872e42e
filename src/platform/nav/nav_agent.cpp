/*
 * Holds an agent's settings and requests, and hands the work of moving it to the world's
 * `Navigation`. Enabling attaches the agent and disabling or destroying it detaches it; in
 * between, calls are forwarded through `navigation_`. While that pointer is null, setters still
 * store their values and queries answer zero or false.
 */
#include "platform/nav/nav_agent.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/nav/navigation.h"

namespace engine {

NavAgent::~NavAgent() {
  // A world torn down releases its objects without disabling them first.
  if (navigation_) navigation_->detach(*this);
}

void NavAgent::describe(Fields& f) {
  f.field("speed", speed_);
  f.field("angular_speed", angular_speed_);
  f.field("acceleration", acceleration_);
  f.field("stopping_distance", stopping_distance_);
  f.field("radius", radius_);
  f.field("height", height_);
  f.field("auto_braking", auto_braking_);
}

void NavAgent::on_enable() {
  if (Navigation* navigation = world().system<Navigation>()) {
    navigation->attach(*this);
  } else {
    log::warn("NavAgent on \"{}\": this world has no navigation; the agent stays where it is",
              object().path());
  }
}

void NavAgent::on_disable() {
  if (navigation_) navigation_->detach(*this);
}

bool NavAgent::set_destination(const Vec3& target) {
  // Stored before anything can fail, so `destination()` gives the last request even when this
  // returns false.
  destination_ = target;
  if (!navigation_) {
    stopped_ = false;
    return false;
  }
  // Lifts a stop before planning; for an agent that is not stopped it does nothing.
  resume();
  return navigation_->plan(*this);
}

void NavAgent::stop() {
  stopped_ = true;
  if (navigation_) navigation_->halt(*this);
}

void NavAgent::resume() {
  if (!stopped_) return;
  // Cleared first, so the agent no longer counts as stopped when its parameters are applied.
  stopped_ = false;
  if (navigation_) navigation_->apply_params(*this);
}

void NavAgent::reset_path() {
  // Ends the path even while detached, so `has_path()` turns false at once; a stop stays in force.
  path_active_ = false;
  if (navigation_) navigation_->reset_path(*this);
}

bool NavAgent::warp(const Vec3& position) {
  return navigation_ && navigation_->warp(*this, position);
}

float NavAgent::remaining_distance() const {
  if (!path_active_ || !navigation_) return 0.0f;
  return navigation_->remaining_distance(*this);
}

Vec3 NavAgent::velocity() const {
  return navigation_ ? navigation_->velocity(*this) : Vec3(0.0f);
}

bool NavAgent::is_on_nav_mesh() const {
  return navigation_ && navigation_->on_mesh(*this);
}

void NavAgent::set_speed(float speed) {
  // Negative speeds become 0, so -2 is stored as 0. The field is set before `apply_params`, which
  // is given only the agent.
  speed_ = std::max(0.0f, speed);
  if (navigation_) navigation_->apply_params(*this);
}

void NavAgent::set_radius(float radius) {
  radius_ = std::max(0.0f, radius);
  if (navigation_) navigation_->apply_params(*this);
}

void NavAgent::set_acceleration(float acceleration) {
  acceleration_ = std::max(0.0f, acceleration);
  if (navigation_) navigation_->apply_params(*this);
}

}  // namespace engine
