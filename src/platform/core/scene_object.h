#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/ref.h"
#include "platform/core/transform.h"

namespace engine {

class Component;
class World;

// A node of the scene: a name, a tag, a physics layer, an active flag, a place in the hierarchy, a
// transform, and the components that give it behaviour. Objects are made and destroyed by the World.
class SceneObject : public Handled {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject();

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer, 0..31.
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  // Active itself and every parent active too; only such objects' components run.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  bool is_destroyed() const { return destroyed_; }
  // The scene it belongs to; objects kept alive across loads belong to none of the loaded scenes.
  int scene_id() const { return scene_id_; }

  SceneObject* parent() const { return parent_; }
  // Moves under `parent` (null for a root); by default the world position and rotation are kept.
  // Under a destroyed parent the object is destroyed with it.
  void set_parent(SceneObject* parent, bool keep_world_transform = true);
  const std::vector<SceneObject*>& children() const { return children_; }
  // A descendant by path of names ("Arms/Rifle"), or null.
  SceneObject* find_child(std::string_view path) const;
  SceneObject& root();
  // "Root/Child/Name", for messages.
  std::string path() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <typename T>
  T* get_component() const;
  template <typename T>
  std::vector<T*> get_components() const;
  // This object or a descendant; inactive ones only when asked.
  template <typename T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  template <typename T>
  T* get_component_in_parent() const;

  // Adds a component made in code; it is created (and enabled) at once and starts next frame. On a
  // destroyed object it is destroyed at once and gets no hook.
  template <typename T, typename... Args>
  T* add_component(Args&&... args);
  Component* add_component(std::unique_ptr<Component> component, std::uint32_t hooks);

 private:
  friend class World;
  friend class ContentBuilder;

  void refresh_active_in_hierarchy();
  // Visits this object and its descendants, preorder, until `visit` returns false.
  template <typename T, typename Visit>
  void visit_subtree(bool include_inactive, Visit&& visit) const;
  std::vector<SceneObject*>& walk_stack() const;

  World& world_;
  Transform transform_{*this};
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_id_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "platform/core/component.h"

namespace engine {

template <typename T>
T* SceneObject::get_component() const {
  for (const auto& c : components_) {
    if (c->is_destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::get_components() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (c->is_destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <typename T, typename Visit>
void SceneObject::visit_subtree(bool include_inactive, Visit&& visit) const {
  // On the world's walk stack: hierarchies may be far deeper than the call stack.
  std::vector<SceneObject*>& stack = walk_stack();
  const std::size_t base = stack.size();
  stack.push_back(const_cast<SceneObject*>(this));
  while (stack.size() > base) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_ || (!include_inactive && !o->active_in_hierarchy_)) continue;
    if (!visit(*o)) {
      stack.resize(base);
      return;
    }
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
}

template <typename T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
  T* found = nullptr;
  visit_subtree<T>(include_inactive, [&](const SceneObject& o) {
    found = o.get_component<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> found;
  visit_subtree<T>(include_inactive, [&](const SceneObject& o) {
    for (T* t : o.get_components<T>())
      found.push_back(t);
    return true;
  });
  return found;
}

template <typename T>
T* SceneObject::get_component_in_parent() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (T* t = o->get_component<T>()) return t;
  }
  return nullptr;
}

template <typename T, typename... Args>
T* SceneObject::add_component(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  add_component(std::move(component), Component::hooks_of<T>());
  return raw;
}

}  // namespace engine
