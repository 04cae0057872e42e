/*
 * Builds the object tree by recursing over the JSON. build_scene and build_root pass entries to
 * build, which picks build_plain or build_template_entry; both apply the object's own keys, then
 * components, then children. Content errors go to the LoadContext and the walk goes on, but once
 * the object budget is spent stopped_ unwinds the recursion and build_root destroys the unfinished
 * root. The object count and stopped_ are not reset between roots, so one builder serves one
 * build.
 */
#include "platform/core/content_builder.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/content_library.h"
#include "platform/core/fields.h"
#include "platform/core/load_context.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Nesting deeper than this is taken for a template that contains itself.
constexpr int max_template_depth = 16;

// A key that an entry may hold must be listed here as well as read below, or it is reported as
// unknown.
constexpr std::array<std::string_view, 10> object_keys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "template"};

// "overrides" counts as known only beside "template"; in a plain entry it is reported.
bool is_object_key(std::string_view key, bool template_entry) {
  for (auto k : object_keys) {
    if (k == key) return true;
  }
  return template_entry && key == "overrides";
}

// A number that a float holds; beyond it (or a marker of a number beyond double range) is refused.
bool is_float(const nlohmann::json& j) {
  return j.is_number() && std::fabs(j.get<double>()) <= FLT_MAX;
}

// Checks all three elements before writing, so `out` keeps its old value on failure.
bool read_vec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j) {
    if (!is_float(v)) return false;
  }
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

// Why a number (or a list element that is one) does not fit a float, or empty when it does.
std::string range_fault(const nlohmann::json& j) {
  // The marker is a binary value, for which is_number() is false, so it needs its own test.
  if (is_out_of_range_number(j)) return out_of_range_message(j);
  if (j.is_number() && !is_float(j)) return "number out of range for a float";
  return {};
}

// Reports `key` of `object`: the range fault of its value when there is one, else what it must be.
void report_key(LoadContext& context, SceneObject& object, std::string_view key, const nlohmann::json& value,
                std::string_view must_be) {
  std::string fault = range_fault(value);
  // Looks for the first bad number inside a short list as well. For "position": [0, 1e39, 0] the
  // shape is right but 1e39 is above FLT_MAX, so the message names the range instead of asking for
  // [x, y, z].
  if (value.is_array() && value.size() <= 4) {
    for (std::size_t i = 0; i < value.size() && fault.empty(); ++i)
      fault = range_fault(value[i]);
  }
  const std::string quoted = "\"" + std::string(key) + "\"";
  context.report(&object,
                 fault.empty() ? quoted + " must be " + std::string(must_be) : quoted + ": " + fault);
}

}  // namespace

std::vector<SceneObject*> ContentBuilder::build_scene(const nlohmann::json& scene, LoadContext& context) {
  std::vector<SceneObject*> roots;
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    context.report(nullptr, "expected {\"objects\": [...]}");
    return roots;
  }
  for (const auto& entry : scene["objects"]) {
    if (SceneObject* root = build_root(entry, nullptr, context)) roots.push_back(root);
    // The root that went past the budget came back null from build_root, so `roots` holds only the
    // complete ones built before it.
    if (stopped_) break;
  }
  return roots;
}

SceneObject* ContentBuilder::build_root(const nlohmann::json& entry, SceneObject* parent,
                                        LoadContext& context) {
  SceneObject* root = build(entry, parent, context);
  if (root && stopped_) {
    // Parts of it are missing and their references unresolved: none of it is kept.
    world_.destroy(root);
    return nullptr;
  }
  // Reached only by a root built to its end, so the context never holds one that was destroyed
  // above.
  if (root) context.roots().push_back(root);
  return root;
}

// Also builds children and the root of a template file, so a template's root may itself be a
// template entry. Null means the entry was reported or the build has stopped; callers just go on
// without it.
SceneObject* ContentBuilder::build(const nlohmann::json& entry, SceneObject* parent, LoadContext& context) {
  if (!entry.is_object()) {
    context.report(parent, "an object entry must be a JSON object");
    return nullptr;
  }
  return entry.contains("template") ? build_template_entry(entry, parent, context)
                                    : build_plain(entry, parent, context);
}

bool ContentBuilder::over_budget(const SceneObject* parent, LoadContext& context) {
  if (stopped_) return true;
  // With 100000 objects built, the request for one more sets stopped_ and reports; later calls
  // return at the first line, which keeps it to one report.
  if (objects_built_ < max_objects) return false;
  stopped_ = true;
  const std::string what =
      template_path_.empty() ? std::string("this load") : "template \"" + template_path_ + "\"";
  context.report(parent, what + " goes past " + std::to_string(max_objects) +
                             " objects in one build (does a template contain itself?); the build stops");
  return true;
}

SceneObject* ContentBuilder::build_plain(const nlohmann::json& entry, SceneObject* parent,
                                         LoadContext& context) {
  // Checked before make_object, so nothing is created once the build has stopped.
  if (over_budget(parent, context)) return nullptr;
  ++objects_built_;
  std::string name = "Object";
  // A name of the wrong type leaves "Object" here without a word; apply_object_keys reports it.
  if (auto it = entry.find("name"); it != entry.end() && it->is_string()) name = it->get<std::string>();
  SceneObject& object = world_.make_object(std::move(name), parent, scene_id_);
  // Must come before build_children: a child's "active" key is combined with its parent's active
  // state.
  apply_object_keys(entry, object, context);
  for (const auto& [key, value] : entry.items()) {
    if (!is_object_key(key, false)) context.report(&object, "unknown key \"" + key + "\"");
  }
  // Without overriding, two entries of the same type give the object two components.
  if (auto it = entry.find("components"); it != entry.end()) add_components(*it, object, context, false);
  build_children(entry, object, context);
  return &object;
}

// Builds the template's own content first, then lays the entry's keys, components, overrides and
// children over the copy. Problems inside the template are reported through `inner`, those of the
// entry through `context`.
SceneObject* ContentBuilder::build_template_entry(const nlohmann::json& entry, SceneObject* parent,
                                                  LoadContext& context) {
  const auto& path_json = entry["template"];
  if (!path_json.is_string()) {
    context.report(parent, "\"template\" must be a resource path");
    return nullptr;
  }
  const std::string path = path_json.get<std::string>();
  if (context.depth >= max_template_depth) {
    // Once per template: a template that contains itself reaches this at every leaf.
    if (too_deep_reported_.insert(path).second) {
      context.report(parent, "template \"" + path + "\" nests too deep (does it contain itself?)");
    }
    return nullptr;
  }
  const nlohmann::json* source = world_.content().find_template(path);
  if (!source) {
    context.report(parent, "missing template \"" + path + "\"");
    return nullptr;
  }
  LoadContext inner(world_.content().template_file(path), context);
  // Messages name the innermost template, so the outer path is put aside for the nested build and
  // restored before the entry's own children are built.
  std::string outer_template = std::exchange(template_path_, path);
  SceneObject* root = build(*source, parent, inner);
  template_path_ = std::move(outer_template);
  // A stopped build is dropped whole (see build_root): resolving or overriding it would only add
  // reports about the parts that are missing.
  if (root && !stopped_) {
    // References resolve while the copy holds just the template's objects; the entry's children
    // are added further down.
    inner.roots().push_back(root);
    inner.resolve_references();
  }
  // Added even when the template gave no root, so its errors still count in the outer load.
  context.add_errors(inner.error_count());
  // A stopped build returns its partial root rather than null, because build_root needs the
  // pointer to destroy it.
  if (!root || stopped_) return root;

  // Runs after the template's own keys, so a key present in the entry wins and an absent one
  // leaves the template's value.
  apply_object_keys(entry, *root, context);
  for (const auto& [key, value] : entry.items()) {
    if (!is_object_key(key, true)) context.report(root, "unknown key \"" + key + "\"");
  }
  if (auto it = entry.find("components"); it != entry.end()) add_components(*it, *root, context, true);
  if (auto it = entry.find("overrides"); it != entry.end()) {
    if (!it->is_object()) {
      context.report(root, "\"overrides\" must map object paths to component lists");
    } else {
      for (const auto& [child_path, list] : it->items()) {
        // An empty path stands for the copy's root itself.
        SceneObject* target = child_path.empty() ? root : root->find_child(child_path);
        if (!target) {
          context.report(root, "overrides: no child \"" + child_path + "\"");
          continue;
        }
        add_components(list, *target, context, true);
      }
    }
  }
  // Comes after the overrides, so an override path finds objects of the template, not children
  // that this entry adds.
  build_children(entry, *root, context);
  return root;
}

// Serves new objects and template copies alike: an absent key changes nothing, and a value of the
// wrong kind is reported and leaves the current setting. The keys are handled independently, so
// one bad value does not stop the others.
void ContentBuilder::apply_object_keys(const nlohmann::json& entry, SceneObject& object,
                                       LoadContext& context) {
  if (auto it = entry.find("name"); it != entry.end()) {
    if (it->is_string()) {
      object.set_name(it->get<std::string>());
    } else {
      report_key(context, object, "name", *it, "a text");
    }
  }
  if (auto it = entry.find("tag"); it != entry.end()) {
    if (it->is_string()) {
      object.set_tag(it->get<std::string>());
    } else {
      report_key(context, object, "tag", *it, "a text");
    }
  }
  // The unsigned test comes first because is_number_integer() is true for unsigned values too. 31
  // passes; -1, 32 and 3.0 are refused, and 4294967297 is refused rather than narrowed to 1.
  if (auto it = entry.find("layer"); it != entry.end()) {
    // Compared as 64-bit values: a larger number must not wrap into the range.
    const bool in_range = it->is_number_unsigned() ? it->get<std::uint64_t>() < 32
                          : it->is_number_integer()
                              ? it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32
                              : false;
    if (in_range) {
      object.set_layer(it->get<int>());
    } else {
      report_key(context, object, "layer", *it, "a whole number 0..31");
    }
  }
  if (auto it = entry.find("active"); it != entry.end()) {
    if (it->is_boolean()) {
      object.active_self_ = it->get<bool>();
      // Needs both the object's own switch and the parent's state: "active": true under an
      // inactive parent gives false here.
      object.active_in_hierarchy_ =
          object.active_self_ && (!object.parent() || object.parent()->active_in_hierarchy());
    } else {
      report_key(context, object, "active", *it, "true or false");
    }
  }
  // Shared by the three vector keys; it is used only right after read_vec3 has filled it.
  Vec3 v{};
  if (auto it = entry.find("position"); it != entry.end()) {
    if (read_vec3(*it, v)) {
      object.transform().set_local_position(v);
    } else {
      report_key(context, object, "position", *it, "[x, y, z]");
    }
  }
  if (auto it = entry.find("rotation"); it != entry.end()) {
    if (read_vec3(*it, v)) {
      object.transform().set_local_euler_angles(v);
    } else {
      report_key(context, object, "rotation", *it, "Euler angles [x, y, z] in degrees");
    }
  }
  if (auto it = entry.find("scale"); it != entry.end()) {
    // A lone number is tried first, since read_vec3 accepts nothing but a list.
    if (is_float(*it)) {
      object.transform().set_local_scale(Vec3(it->get<float>()));
    } else if (read_vec3(*it, v)) {
      object.transform().set_local_scale(v);
    } else {
      report_key(context, object, "scale", *it, "a number or [x, y, z]");
    }
  }
}

// With `override_existing`, an entry changes the first component of its type and adds one only if
// there is none. Two entries of one type in an override list thus both configure the same
// component, in list order. A bad entry is reported and skipped.
void ContentBuilder::add_components(const nlohmann::json& list, SceneObject& object, LoadContext& context,
                                    bool override_existing) {
  if (!list.is_array()) {
    context.report(&object, "\"components\" must be a list");
    return;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      context.report(&object, "a component entry needs a \"type\" name");
      continue;
    }
    const std::string type = entry["type"].get<std::string>();
    if (override_existing) {
      Component* existing = nullptr;
      // Matched by registered name, so a component added from code, whose type name is "", is not
      // found by its class name.
      for (const auto& c : object.components()) {
        if (c->type_name() == type) {
          existing = c.get();
          break;
        }
      }
      if (existing) {
        configure(*existing, entry, object, context);
        continue;
      }
    }
    std::unique_ptr<Component> component = world_.registry().create(type);
    if (!component) {
      context.report(&object, "unknown component \"" + type + "\"");
      continue;
    }
    // Taken before the move, which leaves the local pointer empty; the component itself stays at
    // its address.
    Component& ref = *component;
    world_.attach(object, std::move(component));
    configure(ref, entry, object, context);
  }
}

void ContentBuilder::configure(Component& component, const nlohmann::json& entry, SceneObject& object,
                               LoadContext& context) {
  Fields fields(entry, context, object, component.type_name());
  // describe names the fields the type knows, so the check for unknown keys can only follow it.
  component.describe(fields);
  fields.report_unknown_keys();
  if (auto it = entry.find("enabled"); it != entry.end()) {
    if (it->is_boolean()) {
      // Sets the switch directly, so no enable or disable hook runs from here while the load is
      // still being built.
      component.enabled_ = it->get<bool>();
    } else {
      context.report(&object, component.type_name() + ".enabled: expected true or false");
    }
  }
}

void ContentBuilder::build_children(const nlohmann::json& entry, SceneObject& object, LoadContext& context) {
  auto it = entry.find("children");
  if (it == entry.end()) return;
  if (!it->is_array()) {
    context.report(&object, "\"children\" must be a list");
    return;
  }
  // Leaves before the depth check, so an empty list on an object at the deepest level is not
  // reported.
  if (it->empty()) return;
  // Building recurses once per level; past the limit the stack, not the content, would decide.
  if (depth_ + 1 >= max_depth) {
    context.report(&object, "children nest deeper than " + std::to_string(max_depth) +
                                " levels; the ones below this object are skipped");
    return;
  }
  ++depth_;
  for (const auto& child : *it) {
    build(child, &object, context);
    // Leaves the loop, not the function, so that depth_ is lowered again below and stays balanced
    // for callers.
    if (stopped_) break;
  }
  --depth_;
}

}  // namespace engine
