#include "platform/core/world.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/build_settings.h"
#include "platform/core/content_builder.h"
#include "platform/core/content_library.h"
#include "platform/core/load_context.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace engine {

World::World(WorldConfig config)
    : config_(std::move(config)),
      content_(std::make_unique<ContentLibrary>(config_.content_dir.empty() ? default_content_dir()
                                                                            : config_.content_dir)),
      build_settings_(std::make_unique<BuildSettings>()),
      random_(std::make_unique<Random>(config_.seed)),
      input_(std::make_unique<Input>()),
      services_(std::make_unique<Services>()),
      settings_(config_.settings ? std::move(config_.settings) : SettingsStore::in_memory()) {
  if (config_.install_modules) config_.install_modules(*this);
  // A content folder without these files (as tests make) simply has no build keys or texts.
  std::error_code ec;
  const auto build_file = content_->root() / BuildSettings::content_path;
  if (std::filesystem::exists(build_file, ec)) build_settings_->load(build_file);
  const auto texts_file = content_->root() / Localization::content_path;
  if (std::filesystem::exists(texts_file, ec)) services_->localization().load(texts_file);
}

World::~World() {
  // The end of the world ends every object the usual way (on_disable, then on_destroy), so a
  // component that subscribed to something outliving the world lets go of it.
  end_objects(false, "the world ended");
  // Objects go first: their destructors may still reach systems and services.
  start_queue_.clear();
  physics_steppers_.clear();
  updaters_.clear();
  late_updaters_.clear();
  objects_.clear();
  systems_by_type_.clear();
  systems_.clear();
}

void World::set_settings(std::unique_ptr<SettingsStore> settings) {
  settings_ = settings ? std::move(settings) : SettingsStore::in_memory();
}

void World::set_random(std::unique_ptr<Random> random) {
  if (random) random_ = std::move(random);
}

void World::tick() {
  tick(config_.frame_delta);
}

void World::run_frames(int count) {
  for (int i = 0; i < count; ++i)
    tick();
}

void World::tick(float unscaled_delta) {
  // 1. Input for this frame.
  const int physics_steps = time_.begin_frame(unscaled_delta);
  input_->sample(input_source_, time_.frame_count());

  // 2. Starts of components that became ready since the last frame.
  run_starts();

  // 3. Fixed physics steps.
  run_physics_steps(physics_steps);

  // 4. Updates.
  run_hook(updaters_, [](Component& c) { c.on_update(); });

  // 5. Delayed calls that have come due; then animation, audio and agents advance.
  scheduler_.run_due(time_.time());
  for (auto& system : systems_)
    system->on_animate(time_.delta(), time_.unscaled_delta());

  // 6. Late updates.
  run_hook(late_updaters_, [](Component& c) { c.on_late_update(); });

  // 7. Destruction of what was destroyed during the frame.
  run_destruction();

  // 8. Scene loads requested during the frame.
  run_scene_loads();
}

template <typename Hook>
void World::run_hook(std::vector<Component*>& list, Hook&& hook) {
  // Nothing is added to these lists outside the start step, so the size is fixed for the pass.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->stage_ == Component::Stage::enabled) hook(*c);
  }
}

void World::run_starts() {
  const std::size_t count = start_queue_.size();
  std::vector<Component*> waiting;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = start_queue_[i];
    if (c->is_destroyed()) continue;
    if (c->stage_ != Component::Stage::enabled) {
      waiting.push_back(c);  // disabled again before it started: starts when next enabled
      continue;
    }
    c->started_ = true;
    c->on_start();
    if (c->is_destroyed()) continue;
    if (c->hooks_ & Component::hook_physics_step) physics_steppers_.push_back(c);
    if (c->hooks_ & Component::hook_update) updaters_.push_back(c);
    if (c->hooks_ & Component::hook_late_update) late_updaters_.push_back(c);
  }
  // Whatever was queued during this step starts next frame, after the ones still waiting.
  waiting.insert(waiting.end(), start_queue_.begin() + static_cast<std::ptrdiff_t>(count),
                 start_queue_.end());
  start_queue_ = std::move(waiting);
}

void World::run_physics_steps(int steps) {
  for (int i = 0; i < steps; ++i) {
    time_.in_physics_step_ = true;
    run_hook(physics_steppers_, [](Component& c) { c.on_physics_step(); });
    for (auto& system : systems_)
      system->on_physics_step(time_.fixed_delta());
    time_.in_physics_step_ = false;
  }
}

SceneObject& World::make_object(std::string name, SceneObject* parent, int scene_id) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  object.scene_id_ = scene_id;
  if (parent) {
    object.parent_ = parent;
    object.scene_id_ = parent->scene_id_;
    object.active_in_hierarchy_ = parent->active_in_hierarchy_;
    parent->children_.push_back(&object);
    object.transform_.mark_dirty();
  }
  // Under a parent already destroyed the object goes with it rather than outlive it (and so does
  // what is made while objects that keep making more are ended).
  if ((parent && parent->destroyed_) || spawn_destroyed_) destroy(&object);
  return object;
}

SceneObject& World::create_object(std::string name, SceneObject* parent) {
  return make_object(std::move(name), parent, active_scene_id_);
}

void World::attach(SceneObject& object, std::unique_ptr<Component> component) {
  component->object_ = &object;
  // One added to a destroyed object is never created; it is released with the object.
  if (object.destroyed_) mark_destroyed(*component, destroyed_object_components_);
  object.components_.push_back(std::move(component));
}

void World::create_component(Component& component) {
  if (component.stage_ != Component::Stage::constructed) return;
  component.stage_ = Component::Stage::created;
  component.on_create();
  refresh_enabled(component);
}

void World::create_components(const std::vector<SceneObject*>& roots) {
  // Collect first: on_create may build more objects, which run their own lifecycle.
  std::vector<Ref<Component>> created;
  std::vector<SceneObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->components_)
      created.emplace_back(c.get());
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
  for (const auto& ref : created) {
    if (Component* c = ref.get(); c && c->stage_ == Component::Stage::constructed) {
      c->stage_ = Component::Stage::created;
      c->on_create();
    }
  }
  for (const auto& ref : created) {
    if (Component* c = ref.get()) refresh_enabled(*c);
  }
}

void World::refresh_enabled(Component& c) {
  // Not yet created, or destroyed: a destroyed one's last hooks come from the destruction step.
  if (!c.is_created()) return;
  using Stage = Component::Stage;
  const bool want = c.enabled_ && c.object_->active_in_hierarchy_ && !c.object_->destroyed_;
  if (want && c.stage_ != Stage::enabled) {
    // The first enable queues the start; one disabled before its start is still waiting there.
    if (c.stage_ == Stage::created) start_queue_.push_back(&c);
    c.stage_ = Stage::enabled;
    c.on_enable();
  } else if (!want && c.stage_ == Stage::enabled) {
    c.stage_ = Stage::disabled;
    c.on_disable();
  }
}

void World::refresh_enabled_in_subtree(SceneObject& object) {
  // Indexing, not iterators: a hook may add components to this object.
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    refresh_enabled(*object.components_[i]);
}

SceneObject* World::instantiate(std::string_view path, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
  SceneObject* root = build_template(path, parent);
  if (!root) return nullptr;
  root->transform().set_position_and_rotation(position, rotation);
  create_components({root});
  return root;
}

SceneObject* World::instantiate(std::string_view path, SceneObject* parent) {
  SceneObject* root = build_template(path, parent);
  if (root) create_components({root});
  return root;
}

SceneObject* World::instantiate(const TemplateRef& ref, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
  return instantiate(std::string_view(ref.path), position, rotation, parent);
}

SceneObject* World::build_template(std::string_view path, SceneObject* parent) {
  const nlohmann::json* source = content_->find_template(path);
  if (!source) return nullptr;
  LoadContext context(content_->template_file(path), *content_);
  ContentBuilder builder(*this, parent ? parent->scene_id_ : active_scene_id_);
  SceneObject* root = builder.build_root(*source, parent, context);
  context.finish();
  content_errors_ += context.error_count();
  return root;
}

std::vector<SceneObject*> World::build_objects(const nlohmann::json& scene, const std::string& label) {
  LoadContext context(label, *content_);
  ContentBuilder builder(*this, active_scene_id_);
  std::vector<SceneObject*> roots = builder.build_scene(scene, context);
  context.finish();
  content_errors_ += context.error_count();
  create_components(roots);
  return roots;
}

bool World::load_objects(std::string_view scene_json, const std::string& label,
                         std::vector<SceneObject*>* roots) {
  nlohmann::json parsed;
  std::string error;
  if (!parse_json(scene_json, parsed, error)) {
    log::warn("content error in {}: invalid JSON: {}", label, error);
    ++content_errors_;
    return false;
  }
  auto built = build_objects(parsed, label);
  if (roots) *roots = std::move(built);
  return true;
}

void World::mark_destroyed(SceneObject& root) {
  // Preorder, children in order, on the walk stack. A child destroyed before is skipped: its
  // components are queued already. Systems hear of each object; no component hook runs here.
  const std::size_t base = walk_stack_.size();
  walk_stack_.push_back(&root);
  while (walk_stack_.size() > base) {
    SceneObject* o = walk_stack_.back();
    walk_stack_.pop_back();
    if (o->destroyed_) continue;
    o->destroyed_ = true;
    o->invalidate_handle();
    for (auto& c : o->components_)
      mark_destroyed(*c, destroyed_object_components_);
    for (auto& system : systems_)
      system->on_object_destroyed(*o);
    walk_stack_.insert(walk_stack_.end(), o->children_.rbegin(), o->children_.rend());
  }
}

void World::mark_destroyed(Component& component, std::vector<PendingDestroy>& queue) {
  if (component.is_destroyed()) return;
  // Queued once, on the way into the destroyed stage, so its last hooks run once.
  if (component.stage_ != Component::Stage::constructed) queue.push_back({&component, component.stage_});
  component.stage_ = Component::Stage::destroyed;
  component.invalidate_handle();
}

void World::destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  mark_destroyed(*object);
  anything_destroyed_ = true;
}

void World::destroy(Component* component) {
  if (!component || component->is_destroyed()) return;
  mark_destroyed(*component, destroyed_components_);
  anything_destroyed_ = true;
}

bool World::components_await_destruction() const {
  // The batch holds them while their hooks run.
  return !destroyed_components_.empty() || !destruction_batch_.empty();
}

void World::run_destruction() {
  // Hooks of the destroyed may destroy more; go on until nothing is left.
  while (!destroyed_components_.empty() || !destroyed_object_components_.empty()) {
    destruction_batch_.assign(destroyed_components_.begin(), destroyed_components_.end());
    destruction_batch_.insert(destruction_batch_.end(), destroyed_object_components_.begin(),
                              destroyed_object_components_.end());
    destroyed_components_.clear();
    destroyed_object_components_.clear();
    for (const PendingDestroy& p : destruction_batch_) {
      if (p.was == Component::Stage::enabled) p.component->on_disable();
    }
    for (const PendingDestroy& p : destruction_batch_)
      p.component->on_destroy();
  }
  destruction_batch_.clear();
  if (anything_destroyed_) release_destroyed();
}

void World::end_objects(bool keep_alive_ones, std::string_view what) {
  // Past this many rounds of on_destroy making new objects, what is made is born destroyed, so that
  // an object that replaces itself whenever it ends cannot keep this going forever.
  constexpr int max_rounds = 16;
  for (int round = 0;; ++round) {
    bool any = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      SceneObject* o = objects_[i].get();
      if (o->parent_ || o->destroyed_ || (keep_alive_ones && o->scene_id_ == persistent_scene_id)) continue;
      destroy(o);
      any = true;
    }
    if (!any) break;
    if (round == max_rounds) {
      log::warn(
          "{}: objects kept making objects from on_destroy for {} rounds; the newest are made destroyed "
          "and get no hooks",
          what, max_rounds);
      spawn_destroyed_ = true;
    }
    run_destruction();
  }
  spawn_destroyed_ = false;
}

void World::release_destroyed() {
  anything_destroyed_ = false;
  auto dead = [](Component* c) { return c->is_destroyed(); };
  for (auto* list : {&start_queue_, &physics_steppers_, &updaters_, &late_updaters_}) {
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  }
  scheduler_.drop_dead_owners();
  // Detach destroyed roots of subtrees from living parents, then free components and objects.
  for (auto& o : objects_) {
    assert((o->destroyed_ || !o->parent_ || !o->parent_->destroyed_) && "a live object under a dead parent");
    if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
    }
  }
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    auto& list = o->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->is_destroyed(); }),
               list.end());
  }
  // Components are released before their objects, while every object still exists.
  for (auto& o : objects_) {
    if (o->destroyed_) o->components_.clear();
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
      objects_.end());
}

SceneObject* World::find_object(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> World::find_objects_with_tag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->tag_ == tag) found.push_back(o.get());
  }
  return found;
}

SceneObject* World::find_object_with_tag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

void World::keep_alive(SceneObject& object) {
  SceneObject& root = object.root();
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_id_ = persistent_scene_id;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
}

void World::load_scene(std::string_view name) {
  scene_loads_.push_back({SceneLoad::Kind::single, std::string(name)});
}

void World::load_scene_additive(std::string_view name) {
  scene_loads_.push_back({SceneLoad::Kind::additive, std::string(name)});
}

void World::reload_scene() {
  load_scene(active_scene_name_);
}

bool World::is_scene_loaded(std::string_view name) const {
  return std::any_of(loaded_scenes_.begin(), loaded_scenes_.end(),
                     [&](const auto& s) { return s.name == name; });
}

void World::run_scene_loads() {
  // Loads requested by the hooks of a load wait for the next frame.
  std::vector<SceneLoad> loads;
  loads.swap(scene_loads_);
  for (const auto& load : loads)
    load_scene_now(load.name, load.kind == SceneLoad::Kind::additive);
}

void World::load_scene_now(const std::string& name, bool additive) {
  const nlohmann::json* source = content_->scene(name);
  if (!source) {
    log::warn("cannot load scene \"{}\"; staying in \"{}\"", name, active_scene_name_);
    return;
  }
  if (!additive) {
    end_objects(true, "unloading for scene \"" + name + "\"");
    loaded_scenes_.clear();
    active_scene_name_ = name;
    active_scene_id_ = next_scene_id_++;
    time_.mark_level_load();
  }
  const int scene_id = additive ? next_scene_id_++ : active_scene_id_;
  loaded_scenes_.push_back({scene_id, name});
  LoadContext context(content_->scene_file(name), *content_);
  ContentBuilder builder(*this, scene_id);
  std::vector<SceneObject*> roots = builder.build_scene(*source, context);
  context.finish();
  content_errors_ += context.error_count();
  create_components(roots);
  for (auto& system : systems_)
    system->on_scene_loaded(scene_id, additive);
}

void World::send_trigger_enter(SceneObject& target, Collider& other) {
  send_trigger(target, other, true);
}

void World::send_trigger_stay(SceneObject& target, Collider& other) {
  send_trigger(target, other, false);
}

void World::send_trigger(SceneObject& target, Collider& other, bool enter) {
  if (target.destroyed_ || !target.active_in_hierarchy_) return;
  for (std::size_t i = 0; i < target.components_.size(); ++i) {
    Component* c = target.components_[i].get();
    if (!(c->hooks_ & Component::hook_trigger) || !c->started_ || c->stage_ != Component::Stage::enabled)
      continue;
    if (enter) {
      c->on_trigger_enter(other);
    } else {
      c->on_trigger_stay(other);
    }
    if (target.destroyed_) return;
  }
}

}  // namespace engine
