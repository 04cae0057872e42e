#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/scene_object.h"
#include "platform/core/scheduler.h"
#include "platform/core/template_ref.h"
#include "platform/core/time.h"
#include "platform/core/world_system.h"
#include "platform/services/settings_store.h"

namespace engine {

class BuildSettings;
class Collider;
class ContentLibrary;
class Input;
class InputSource;
class Random;
class Services;
class World;

// Gives a new world its modules: their component types and frame systems. The engine's composition
// root (platform/engine_components.h) installs all of them; a world made without one has none.
using ModuleInstaller = void (*)(World& world);

struct WorldConfig {
  std::uint64_t seed = 1;
  // Empty: default_content_dir() (content_library.h).
  std::filesystem::path content_dir;
  // Seconds each tick() advances; the headless runner uses a fixed 1/60 s so runs replay exactly.
  float frame_delta = 1.0f / 60.0f;
  // Null: an in-memory store.
  std::unique_ptr<SettingsStore> settings;
  ModuleInstaller install_modules = nullptr;
};

// Owns the loaded scenes, their objects and the frame loop. One frame (tick), in this order:
//   1. input is sampled for the frame;
//   2. components not yet started get on_start, in creation order (so every start of a freshly loaded
//      scene runs before any of its updates); components added during this step start next frame;
//   3. zero or more fixed physics steps of 0.02 s of scaled time (none at time scale 0, at most
//      Time::max_physics_steps): on_physics_step, then each system's simulation with its trigger
//      enter/stay callbacks;
//   4. on_update;
//   5. delayed calls that have come due, in due order; then (5b) systems animate;
//   6. on_late_update;
//   7. the destruction queue: on_disable, on_destroy, then the memory is released; what those hooks
//      destroy goes the same way within the step;
//   8. scene loads requested during the frame, in request order (single, additive, reload). A single
//      load first ends every object of the old scenes (what their on_destroy makes ends with them),
//      then builds and creates the new one.
// Destroying and loading are always deferred to the end of the frame; a destroyed object reads as
// gone (its refs empty, no hooks, contacts or ray hits) from the moment it is destroyed, and so does
// anything put under it afterwards. Nothing else about the order between components is promised.
class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame of the configured delta, or of `unscaled_delta` seconds.
  void tick();
  void tick(float unscaled_delta);
  void run_frames(int count);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return *random_; }
  Input& input() { return *input_; }
  Services& services() { return *services_; }
  SettingsStore& settings() { return *settings_; }
  ComponentRegistry& registry() { return registry_; }
  // Store flavour, keys and accounts of this build (content/build.json, overridable by environment).
  const BuildSettings& build_settings() const { return *build_settings_; }
  const ContentLibrary& content() const { return *content_; }
  // The source that fills input each frame (not owned; null means nothing is pressed).
  void set_input_source(InputSource* source) { input_source_ = source; }
  void set_settings(std::unique_ptr<SettingsStore> settings);
  void set_random(std::unique_ptr<Random> random);

  // A new empty object in the active scene (in its parent's, under one); it has no components yet.
  // Under a parent already destroyed it is born destroyed and goes with the parent.
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  // A copy of the template at `path`, placed at a world position and rotation (under `parent` when
  // given; a destroyed parent takes it along, as create_object says). Unknown path: logged once per
  // path, null returned.
  SceneObject* instantiate(std::string_view path, const Vec3& position, const Quat& rotation,
                           SceneObject* parent = nullptr);
  SceneObject* instantiate(std::string_view path, SceneObject* parent = nullptr);
  SceneObject* instantiate(const TemplateRef& ref, const Vec3& position, const Quat& rotation,
                           SceneObject* parent = nullptr);
  // Builds objects from scene-format JSON ({"objects": [...]}, parsed or as text) into the active
  // scene at once; for tests and tools. `label` names the source in messages.
  std::vector<SceneObject*> build_objects(const nlohmann::json& scene, const std::string& label);
  bool load_objects(std::string_view scene_json, const std::string& label,
                    std::vector<SceneObject*>* roots = nullptr);

  // Marks the object (and its children) destroyed now; hooks run at the end of the frame, once per
  // component however often and in whatever order it, its object and their parents are destroyed.
  void destroy(SceneObject* object);
  void destroy(Component* component);

  // The first active object of that name, or null.
  SceneObject* find_object(std::string_view name) const;
  std::vector<SceneObject*> find_objects_with_tag(std::string_view tag) const;
  SceneObject* find_object_with_tag(std::string_view tag) const;
  // The first enabled component of a type on an active object, or null.
  template <typename T>
  T* find_first() const;
  template <typename T>
  std::vector<T*> find_all() const;
  // Keeps the object's hierarchy (from its root) alive across scene loads.
  void keep_alive(SceneObject& object);

  void load_scene(std::string_view name);
  void load_scene_additive(std::string_view name);
  void reload_scene();
  const std::string& active_scene_name() const { return active_scene_name_; }
  int active_scene_id() const { return active_scene_id_; }
  bool is_scene_loaded(std::string_view name) const;
  // Content errors reported by every load so far (scenes and templates).
  int content_error_count() const { return content_errors_; }

  template <typename S, typename... Args>
  S& add_system(Args&&... args);
  template <typename S>
  S* system() const;

  // Delivers a trigger contact to the object's enabled components (physics calls this).
  void send_trigger_enter(SceneObject& target, Collider& other);
  void send_trigger_stay(SceneObject& target, Collider& other);

  // Grows whenever any transform of the world changes, so systems that mirror transforms (physics)
  // can skip looking when nothing moved.
  std::uint64_t transform_changes() const { return transform_changes_; }
  void note_transform_change() { ++transform_changes_; }

  // Every object of the world, roots and children, destroyed ones included until released.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Whether a component destroyed on its own (not with its object) still waits for its last hooks.
  // Systems hear of a destroyed object at once and let go of its components then; a component
  // destroyed alone stays with them until its on_disable or on_destroy. While this is false, no
  // component a system still holds is destroyed, and systems need not ask each one.
  bool components_await_destruction() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class ContentBuilder;
  friend class Transform;

  struct SceneLoad {
    enum class Kind { single, additive } kind;
    std::string name;
  };
  struct LoadedScene {
    int id;
    std::string name;
  };
  // A destroyed component waiting for its last hooks, with the stage it was destroyed in (which says
  // what it is owed: on_disable when enabled, on_destroy when created).
  struct PendingDestroy {
    Component* component;
    Component::Stage was;
  };

  SceneObject& make_object(std::string name, SceneObject* parent, int scene_id);
  void attach(SceneObject& object, std::unique_ptr<Component> component);
  // on_create for every component of the given trees, then enable what is active.
  void create_components(const std::vector<SceneObject*>& roots);
  void create_component(Component& component);
  void refresh_enabled(Component& component);
  void refresh_enabled_in_subtree(SceneObject& object);
  void mark_destroyed(SceneObject& root);
  void mark_destroyed(Component& component, std::vector<PendingDestroy>& queue);
  // Destroys every root (but those kept alive, when asked) and runs the destruction, again while
  // the hooks of what ends make new objects; `what` names the occasion in messages.
  void end_objects(bool keep_alive_ones, std::string_view what);

  void run_starts();
  void run_physics_steps(int steps);
  template <typename Hook>
  void run_hook(std::vector<Component*>& list, Hook&& hook);
  void run_destruction();
  void release_destroyed();
  void run_scene_loads();
  void load_scene_now(const std::string& name, bool additive);
  SceneObject* build_template(std::string_view path, SceneObject* parent);
  void send_trigger(SceneObject& target, Collider& other, bool enter);

  WorldConfig config_;
  Time time_;
  Scheduler scheduler_;
  ComponentRegistry registry_;
  std::unique_ptr<ContentLibrary> content_;
  std::unique_ptr<BuildSettings> build_settings_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<SettingsStore> settings_;
  InputSource* input_source_ = nullptr;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> start_queue_;
  std::vector<Component*> physics_steppers_;
  std::vector<Component*> updaters_;
  std::vector<Component*> late_updaters_;
  // Components destroyed alone, and with their objects; their hooks run in this order.
  std::vector<PendingDestroy> destroyed_components_;
  std::vector<PendingDestroy> destroyed_object_components_;
  std::vector<PendingDestroy> destruction_batch_;
  bool anything_destroyed_ = false;
  // Set while ending objects that keep making new ones: what is made then is born destroyed.
  bool spawn_destroyed_ = false;
  // The explicit stack of hierarchy walks (hierarchies may be far deeper than the call stack), kept
  // to spare an allocation per walk. Walks nest (a hook starts another): each pops only what it
  // pushed, and none holds a reference into it across a push.
  std::vector<SceneObject*> walk_stack_;

  std::vector<SceneLoad> scene_loads_;
  std::vector<LoadedScene> loaded_scenes_;
  std::string active_scene_name_;
  int active_scene_id_ = 1;
  int next_scene_id_ = 2;
  int content_errors_ = 0;
  std::uint64_t transform_changes_ = 0;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, WorldSystem*> systems_by_type_;
};

// Objects kept alive across scene loads belong to this scene.
inline constexpr int persistent_scene_id = 0;

template <typename T>
T* World::find_first() const {
  for (const auto& o : objects_) {
    if (o->is_destroyed() || !o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->is_active_and_enabled()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::find_all() const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (o->is_destroyed() || !o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->is_active_and_enabled()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
  }
  return found;
}

template <typename S, typename... Args>
S& World::add_system(Args&&... args) {
  auto system = std::make_unique<S>(std::forward<Args>(args)...);
  S& ref = *system;
  systems_by_type_[std::type_index(typeid(S))] = system.get();
  systems_.push_back(std::move(system));
  return ref;
}

template <typename S>
S* World::system() const {
  auto it = systems_by_type_.find(std::type_index(typeid(S)));
  return it == systems_by_type_.end() ? nullptr : static_cast<S*>(it->second);
}

}  // namespace engine
