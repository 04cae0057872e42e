#include "platform/core/content_builder.h"

#include <array>
#include <string_view>

#include "platform/core/content_library.h"
#include "platform/core/fields.h"
#include "platform/core/load_context.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// Nesting deeper than this is taken for a template that contains itself.
constexpr int max_template_depth = 16;

constexpr std::array<std::string_view, 10> object_keys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "template"};

bool is_object_key(std::string_view key, bool template_entry) {
  for (auto k : object_keys) {
    if (k == key) return true;
  }
  return template_entry && key == "overrides";
}

bool read_vec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j) {
    if (!v.is_number()) return false;
  }
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

}  // namespace

std::vector<SceneObject*> ContentBuilder::build_scene(const nlohmann::json& scene, LoadContext& context) {
  std::vector<SceneObject*> roots;
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    context.report(nullptr, "expected {\"objects\": [...]}");
    return roots;
  }
  for (const auto& entry : scene["objects"]) {
    if (SceneObject* root = build(entry, nullptr, context)) {
      roots.push_back(root);
      context.roots().push_back(root);
    }
  }
  return roots;
}

SceneObject* ContentBuilder::build(const nlohmann::json& entry, SceneObject* parent, LoadContext& context) {
  if (!entry.is_object()) {
    context.report(parent, "an object entry must be a JSON object");
    return nullptr;
  }
  return entry.contains("template") ? build_template_entry(entry, parent, context)
                                    : build_plain(entry, parent, context);
}

SceneObject* ContentBuilder::build_plain(const nlohmann::json& entry, SceneObject* parent,
                                         LoadContext& context) {
  std::string name = "Object";
  if (auto it = entry.find("name"); it != entry.end() && it->is_string()) name = it->get<std::string>();
  SceneObject& object = world_.make_object(std::move(name), parent, scene_id_);
  apply_object_keys(entry, object, context);
  for (const auto& [key, value] : entry.items()) {
    if (!is_object_key(key, false)) context.report(&object, "unknown key \"" + key + "\"");
  }
  if (auto it = entry.find("components"); it != entry.end()) add_components(*it, object, context, false);
  build_children(entry, object, context);
  return &object;
}

SceneObject* ContentBuilder::build_template_entry(const nlohmann::json& entry, SceneObject* parent,
                                                  LoadContext& context) {
  const auto& path_json = entry["template"];
  if (!path_json.is_string()) {
    context.report(parent, "\"template\" must be a resource path");
    return nullptr;
  }
  const std::string path = path_json.get<std::string>();
  if (context.depth >= max_template_depth) {
    context.report(parent, "template \"" + path + "\" nests too deep (does it contain itself?)");
    return nullptr;
  }
  const nlohmann::json* source = world_.content().find_template(path);
  if (!source) {
    context.report(parent, "missing template \"" + path + "\"");
    return nullptr;
  }
  LoadContext inner(world_.content().template_file(path), world_.content());
  inner.depth = context.depth + 1;
  SceneObject* root = build(*source, parent, inner);
  if (root) {
    inner.roots().push_back(root);
    inner.resolve_references();
  }
  context.add_errors(inner.error_count());
  if (!root) return nullptr;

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
        SceneObject* target = child_path.empty() ? root : root->find_child(child_path);
        if (!target) {
          context.report(root, "overrides: no child \"" + child_path + "\"");
          continue;
        }
        add_components(list, *target, context, true);
      }
    }
  }
  build_children(entry, *root, context);
  return root;
}

void ContentBuilder::apply_object_keys(const nlohmann::json& entry, SceneObject& object,
                                       LoadContext& context) {
  if (auto it = entry.find("name"); it != entry.end()) {
    if (it->is_string()) {
      object.set_name(it->get<std::string>());
    } else {
      context.report(&object, "\"name\" must be a text");
    }
  }
  if (auto it = entry.find("tag"); it != entry.end()) {
    if (it->is_string()) {
      object.set_tag(it->get<std::string>());
    } else {
      context.report(&object, "\"tag\" must be a text");
    }
  }
  if (auto it = entry.find("layer"); it != entry.end()) {
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32) {
      object.set_layer(it->get<int>());
    } else {
      context.report(&object, "\"layer\" must be a whole number 0..31");
    }
  }
  if (auto it = entry.find("active"); it != entry.end()) {
    if (it->is_boolean()) {
      object.active_self_ = it->get<bool>();
      object.active_in_hierarchy_ =
          object.active_self_ && (!object.parent() || object.parent()->active_in_hierarchy());
    } else {
      context.report(&object, "\"active\" must be true or false");
    }
  }
  Vec3 v{};
  if (auto it = entry.find("position"); it != entry.end()) {
    if (read_vec3(*it, v)) {
      object.transform().set_local_position(v);
    } else {
      context.report(&object, "\"position\" must be [x, y, z]");
    }
  }
  if (auto it = entry.find("rotation"); it != entry.end()) {
    if (read_vec3(*it, v)) {
      object.transform().set_local_euler_angles(v);
    } else {
      context.report(&object, "\"rotation\" must be Euler angles [x, y, z] in degrees");
    }
  }
  if (auto it = entry.find("scale"); it != entry.end()) {
    if (it->is_number()) {
      object.transform().set_local_scale(Vec3(it->get<float>()));
    } else if (read_vec3(*it, v)) {
      object.transform().set_local_scale(v);
    } else {
      context.report(&object, "\"scale\" must be a number or [x, y, z]");
    }
  }
}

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
    Component& ref = *component;
    world_.attach(object, std::move(component));
    configure(ref, entry, object, context);
  }
}

void ContentBuilder::configure(Component& component, const nlohmann::json& entry, SceneObject& object,
                               LoadContext& context) {
  Fields fields(entry, context, object, component.type_name());
  component.describe(fields);
  fields.report_unknown_keys();
  if (auto it = entry.find("enabled"); it != entry.end()) {
    if (it->is_boolean()) {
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
  for (const auto& child : *it)
    build(child, &object, context);
}

}  // namespace engine
