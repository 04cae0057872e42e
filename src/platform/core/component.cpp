/*
 * Forwards a component's requests to the object that owns it and to that object's world: enabling
 * goes to the world, timed calls to its scheduler. Timed calls are keyed by the component's
 * address and a name. Once destroyed_ is set, these requests do nothing and the queries answer
 * false.
 */
#include "platform/core/component.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

const std::string Component::empty_name;

Component::~Component() = default;

Transform& Component::transform() const {
  return object_->transform();
}

World& Component::world() const {
  return object_->world();
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // With no owner yet, or after destruction, only the flag changes and the world is not told.
  if (object_ && !destroyed_) object_->world().refresh_enabled(*this);
}

bool Component::is_active_and_enabled() const {
  return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy() && !object_->is_destroyed();
}

void Component::invoke(std::string_view name, float seconds, std::function<void()> call) {
  if (destroyed_) return;
  World& w = world();
  // The scheduler is given the world's current time along with the delay.
  w.scheduler().invoke(this, name, w.time().time(), seconds, std::move(call));
}

void Component::invoke_repeating(std::string_view name, float first_delay, float period,
                                 std::function<void()> call) {
  if (destroyed_) return;
  World& w = world();
  w.scheduler().invoke_repeating(this, name, w.time().time(), first_delay, period, std::move(call));
}

bool Component::is_invoking(std::string_view name) const {
  // destroyed_ is tested first so that world(), which dereferences object_, is not reached for a
  // destroyed component.
  return !destroyed_ && world().scheduler().is_invoking(this, name);
}

bool Component::is_invoking() const {
  return !destroyed_ && world().scheduler().is_invoking(this);
}

void Component::cancel_invoke(std::string_view name) {
  if (!destroyed_) world().scheduler().cancel(this, name);
}

void Component::cancel_invoke() {
  if (!destroyed_) world().scheduler().cancel_all(this);
}

}  // namespace engine
