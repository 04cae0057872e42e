#include "platform/core/scene_object.h"

#include <algorithm>
#include <cassert>

#include "platform/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::set_layer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0..31");
  layer_ = std::clamp(layer, 0, 31);
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active || destroyed_) return;
  active_self_ = active;
  refresh_active_in_hierarchy();
}

void SceneObject::refresh_active_in_hierarchy() {
  // Preorder on the world's walk stack. The hooks that run on the way may add, move or destroy
  // objects, or switch this one back, so each object's state is worked out from its parent when it
  // is reached, and its children are read only after its own hooks ran.
  std::vector<SceneObject*>& stack = world_.walk_stack_;
  const std::size_t base = stack.size();
  stack.push_back(this);
  while (stack.size() > base) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;  // its last hooks come at the end of the frame
    const bool now = o->active_self_ && (!o->parent_ || o->parent_->active_in_hierarchy_);
    if (now == o->active_in_hierarchy_) continue;
    o->active_in_hierarchy_ = now;
    // Components hear of it before children, so a parent's on_enable runs before its children's.
    world_.refresh_enabled_in_subtree(*o);
    stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
  }
}

std::vector<SceneObject*>& SceneObject::walk_stack() const {
  return world_.walk_stack_;
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world_transform) {
  if (parent == parent_ || destroyed_) return;
  for (SceneObject* p = parent; p; p = p->parent_) {
    assert(p != this && "an object cannot be its own ancestor");
    if (p == this) return;
  }
  const Vec3 world_position = transform_.position();
  const Quat world_rotation = transform_.rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // A child lives and dies with its parent's scene.
    const int scene = parent_->scene_id_;
    std::vector<SceneObject*>& stack = world_.walk_stack_;
    const std::size_t base = stack.size();
    stack.push_back(this);
    while (stack.size() > base) {
      SceneObject* o = stack.back();
      stack.pop_back();
      o->scene_id_ = scene;
      stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
  }
  transform_.mark_dirty();
  if (keep_world_transform) transform_.set_position_and_rotation(world_position, world_rotation);
  // Under a dying parent it goes with it, like any child, instead of outliving it.
  if (parent_ && parent_->destroyed_) {
    world_.destroy(this);
    return;
  }
  refresh_active_in_hierarchy();
}

SceneObject* SceneObject::find_child(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : current->children_) {
      if (!child->destroyed_ && child->name_ == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_)
    o = o->parent_;
  return *o;
}

std::string SceneObject::path() const {
  // Filled from the leaf backwards: no recursion, one allocation.
  std::size_t size = 0;
  for (const SceneObject* o = this; o; o = o->parent_)
    size += o->name_.size() + 1;
  std::string path(size - 1, '/');
  std::size_t end = path.size();
  for (const SceneObject* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    o->name_.copy(path.data() + end, o->name_.size());
    if (end > 0) --end;  // past the slash before it
  }
  return path;
}

Component* SceneObject::add_component(std::unique_ptr<Component> component, std::uint32_t hooks) {
  // A destroyed object takes the component, which is never created (see World::create_object).
  assert(component);
  Component* raw = component.get();
  raw->hooks_ = hooks;
  world_.attach(*this, std::move(component));
  world_.create_component(*raw);
  return raw;
}

}  // namespace engine
