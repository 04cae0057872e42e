#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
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
//
// Two limits hold for one build (a scene load or one instantiate), so that no content can exhaust
// the stack or the memory:
// - objects nest at most `max_depth` levels (a root and 255 levels of children, counted through the
//   templates placed); deeper children are reported and skipped;
// - at most `max_objects` objects are built (a template placing itself more than once grows
//   exponentially). Past it the build stops: the root entry that went past is reported, naming the
//   template being built, and destroyed whole; roots built before it stay, later ones are not built.
class ContentBuilder {
 public:
  static constexpr int max_depth = 256;
  static constexpr int max_objects = 100000;

  ContentBuilder(World& world, int scene_id) : world_(world), scene_id_(scene_id) {}

  // Builds every entry of {"objects": [...]} as roots (added to the context's roots); no lifecycle
  // hook has run yet. The caller ends the load with LoadContext::finish.
  std::vector<SceneObject*> build_scene(const nlohmann::json& scene, LoadContext& context);
  // Builds one root entry (object or template) under `parent` and adds it to the context's roots;
  // null when it could not be built, or went past the object budget and was destroyed.
  SceneObject* build_root(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);

 private:
  SceneObject* build(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);
  SceneObject* build_plain(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);
  SceneObject* build_template_entry(const nlohmann::json& entry, SceneObject* parent, LoadContext& context);
  void apply_object_keys(const nlohmann::json& entry, SceneObject& object, LoadContext& context);
  void add_components(const nlohmann::json& list, SceneObject& object, LoadContext& context,
                      bool override_existing);
  void configure(Component& component, const nlohmann::json& entry, SceneObject& object,
                 LoadContext& context);
  void build_children(const nlohmann::json& entry, SceneObject& object, LoadContext& context);

  // Reports, once, that the build went past max_objects; false while there is room for one more.
  bool over_budget(const SceneObject* parent, LoadContext& context);

  World& world_;
  int scene_id_;
  int objects_built_ = 0;
  bool stopped_ = false;
  // Levels of children below the root entry being built.
  int depth_ = 0;
  // The resource path of the innermost template being built, for messages.
  std::string template_path_;
  // Templates reported for nesting too deep in this build.
  std::set<std::string, std::less<>> too_deep_reported_;
};

}  // namespace engine
