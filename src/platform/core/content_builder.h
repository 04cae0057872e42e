#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

class Component;
class LoadContext;
class SceneObject;
class World;

// Turns scene and template JSON into objects and components. An object entry:
//   { "name": "Player", "tag": "Player", "layer": 0, "active": true, "position": [0, 0, 0],
//     "rotation": [0, 90, 0], "scale": [1, 1, 1] or 1, "components": [ { "type": "X", "enabled": true,
//     "_field": value, ... } ], "children": [ ... ] }
// A template entry places a copy of a template: { "template": "Game/Ragdoll", ...the keys above },
// where "components" override the fields of the root's first component of that type (or add one),
// "overrides": { "Child/Path": [ { "type": "X", ... } ] } does the same for a descendant, and
// "children" are added under the copy. Object references inside a template resolve within the
// template; references in an entry resolve within the file that holds the entry.
// Anything wrong is reported with its file, object and field, skipped, and the rest is built.
class ContentBuilder {
 public:
  ContentBuilder(World& world, int scene_id) : world_(world), scene_id_(scene_id) {}

  // Builds every entry of {"objects": [...]} as roots; no lifecycle hook has run yet.
  std::vector<SceneObject*> build_scene(const nlohmann::json& scene, LoadContext& context);
  // Builds one entry (object or template) under `parent`.
  SceneObject* build(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);

 private:
  SceneObject* build_plain(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);
  SceneObject* build_template_entry(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);
  void apply_object_keys(const nlohmann::json& entry, SceneObject& object, LoadContext& context);
  void add_components(const nlohmann::json& list, SceneObject& object, LoadContext& context,
                      bool override_existing);
  void configure(Component& component, const nlohmann::json& entry, SceneObject& object,
                 LoadContext& context);
  void build_children(const nlohmann::json& entry, SceneObject& object, LoadContext& context);

  World& world_;
  int scene_id_;
};

}  // namespace engine
