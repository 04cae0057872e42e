#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/handle.h"
#include "platform/base/ref.h"

namespace engine {

class Collider;
class Fields;
class SceneObject;
class Transform;
class World;

// The base of every behaviour. All hooks are optional; the world calls only those a type overrides.
//
// The lifecycle of a component, as the world runs it (the frame order itself is in world.h):
//  1. on_create: when its object is instantiated (from a scene, a template or code), after every
//     object of that scene or template exists and every content field is set; runs even while the
//     object is inactive. All creates of one load run before any enable.
//  2. on_enable: each time it becomes enabled while its object is active in the hierarchy, right after
//     on_create for one that starts so.
//  3. on_start: once, in the start step of the first frame in which it is enabled and active; a
//     component created during a frame starts in the next one, before its first update. An inactive
//     object's components start when first activated.
//  4. on_physics_step, on_update, on_late_update, on_trigger_enter, on_trigger_stay: while enabled and
//     active, after on_start, in the frame steps of world.h.
//  5. on_disable: each time it stops being enabled and active, and when it is destroyed while so.
//  6. on_destroy: once, at the end of the frame in which it (or its object, or an ancestor) was
//     destroyed, after on_disable, whatever the order and number of destroy calls. From the moment
//     of destroy its refs read empty and it gets no other hook.
//  7. A component that never got on_create (its object was made under a parent already destroyed,
//     or it was added to a destroyed object) gets no hook at all; it is released with its object.
// Its stage says where it stands: constructed -> created -> enabled <-> disabled, and destroyed from
// any of them; `started` is apart because a component can be disabled before or after its start.
class Component : public Handled {
 public:
  Component() = default;
  virtual ~Component();

  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_start() {}
  virtual void on_physics_step() {}
  virtual void on_update() {}
  virtual void on_late_update() {}
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_stay(Collider& /*other*/) {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Lists the fields that content sets, once per type; serves loading.
  virtual void describe(Fields& /*fields*/) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  // The name the type was registered under, or "" for one added from code only.
  const std::string& type_name() const { return *type_name_; }

  enum class Stage : std::uint8_t {
    constructed,  // made, on_create not yet run
    created,      // on_create ran; never enabled yet
    enabled,      // between on_enable and on_disable: the frame hooks run
    disabled,     // on_disable ran (and on_enable before it)
    destroyed,    // destroyed: its refs read empty; its last hooks come at the end of the frame
  };
  Stage stage() const { return stage_; }
  // on_create has run and it is not destroyed.
  bool is_created() const { return stage_ != Stage::constructed && stage_ != Stage::destroyed; }
  bool is_destroyed() const { return stage_ == Stage::destroyed; }
  bool is_started() const { return started_; }

  // The component's own switch; it runs only while this is on and its object is active.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool is_active_and_enabled() const;

  template <typename T>
  T* get_component() const;

  // Delayed calls of this component by name, in scaled time (see Scheduler). They keep running while
  // the component is disabled, and end when it or its object is destroyed.
  void invoke(std::string_view name, float seconds, std::function<void()> call);
  void invoke_repeating(std::string_view name, float first_delay, float period, std::function<void()> call);
  bool is_invoking(std::string_view name) const;
  bool is_invoking() const;
  void cancel_invoke(std::string_view name);
  void cancel_invoke();

  // Which hooks a type overrides, so the world skips the rest.
  enum Hook : std::uint32_t {
    hook_physics_step = 1u << 0,
    hook_update = 1u << 1,
    hook_late_update = 1u << 2,
    hook_trigger = 1u << 3,
  };
  template <typename T>
  static constexpr std::uint32_t hooks_of();
  std::uint32_t hooks() const { return hooks_; }

 private:
  friend class SceneObject;
  friend class World;
  friend class ComponentRegistry;
  friend class ContentBuilder;

  SceneObject* object_ = nullptr;
  const std::string* type_name_ = &empty_name;
  std::uint32_t hooks_ = hook_physics_step | hook_update | hook_late_update | hook_trigger;
  Stage stage_ = Stage::constructed;
  bool enabled_ = true;
  bool started_ = false;

  static const std::string empty_name;
};

template <typename T>
constexpr std::uint32_t Component::hooks_of() {
  static_assert(std::is_base_of_v<Component, T>);
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::on_physics_step), void (Component::*)()>)
    mask |= hook_physics_step;
  if constexpr (!std::is_same_v<decltype(&T::on_update), void (Component::*)()>) mask |= hook_update;
  if constexpr (!std::is_same_v<decltype(&T::on_late_update), void (Component::*)()>)
    mask |= hook_late_update;
  if constexpr (!std::is_same_v<decltype(&T::on_trigger_enter), void (Component::*)(Collider&)> ||
                !std::is_same_v<decltype(&T::on_trigger_stay), void (Component::*)(Collider&)>) {
    mask |= hook_trigger;
  }
  return mask;
}

}  // namespace engine

#include "platform/core/scene_object.h"

namespace engine {

template <typename T>
T* Component::get_component() const {
  return object_->get_component<T>();
}

}  // namespace engine
