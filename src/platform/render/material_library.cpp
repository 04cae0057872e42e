/*
 * Turns a JSON table into named materials on first use and serves them by name. find() and add()
 * both run load() first, and material() goes through find(), so no caller has to load explicitly.
 * load() passes each table entry to load_entry(), which uses the read_ helpers and stores the
 * result in the map. Bad content is logged and dropped piece by piece, so one mistake does not
 * cost the rest of the table.
 */
#include "platform/render/material_library.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// The caller's buffer must hold max_count floats. A bad element stops the loop after earlier ones
// were written, so callers pass a local array and copy it on only after success.
bool read_numbers(const nlohmann::json& j, std::size_t min_count, std::size_t max_count, float* out) {
  if (!j.is_array() || j.size() < min_count || j.size() > max_count) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool read_color(const nlohmann::json& j, Color& out) {
  // Starting from ones makes a three-number colour opaque: [1, 0.5, 0] fills c[0] to c[2] and
  // leaves alpha at 1.
  float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  if (!read_numbers(j, 3, 4, c)) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool read_vec2(const nlohmann::json& j, Vec2& out) {
  float v[2] = {};
  if (!read_numbers(j, 2, 2, v)) return false;
  out = {v[0], v[1]};
  return true;
}

// One texture slot; false with `error` set when it is malformed.
bool read_slot(const nlohmann::json& j, Material::TextureSlot& slot, std::string& error) {
  if (j.is_string()) {
    slot.texture = j.get<std::string>();
    return true;
  }
  if (!j.is_object()) {
    error = "expected a texture name or {\"texture\", \"offset\", \"scale\"}";
    return false;
  }
  const auto texture = j.find("texture");
  const auto offset = j.find("offset");
  const auto scale = j.find("scale");
  if (texture != j.end() && !texture->is_string()) {
    error = "\"texture\" must be a name";
  } else if (offset != j.end() && !read_vec2(*offset, slot.offset)) {
    error = "\"offset\" must be [u, v]";
  } else if (scale != j.end() && !read_vec2(*scale, slot.scale)) {
    error = "\"scale\" must be [u, v]";
  }
  // This tests the string rather than a flag, so `error` must come in empty. On failure the offset
  // may already be written, and the caller has to discard the slot.
  if (!error.empty()) return false;
  if (texture != j.end()) slot.texture = texture->get<std::string>();
  return true;
}

}  // namespace

Material* MaterialLibrary::find(std::string_view name) {
  load();
  // The map's transparent comparison looks up the view without building a string. Its nodes do not
  // move, so a returned pointer survives later additions, and add() under the same name assigns
  // into the same object.
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : &it->second;
}

Material MaterialLibrary::material(std::string_view name) {
  if (const Material* found = find(name)) return *found;
  if (std::find(reported_unknown_.begin(), reported_unknown_.end(), name) == reported_unknown_.end()) {
    reported_unknown_.emplace_back(name);
    log::warn("materials: unknown material \"{}\" (not in {}); a plain one is used", name, table_path);
  }
  return Material(std::string(name));
}

void MaterialLibrary::add(Material material) {
  // Loading first lets the added definition win; a later load would overwrite it with the table's
  // entry of that name.
  load();
  // The name is copied out before the material is moved, so the key never depends on a moved-from
  // object.
  std::string name = material.name();
  materials_.insert_or_assign(std::move(name), std::move(material));
}

void MaterialLibrary::load() {
  if (loaded_) return;
  // Set before any early return, so a missing or malformed table is tried once and not on every
  // lookup.
  loaded_ = true;
  std::error_code ec;
  // With the error code, a failed check does not throw and counts as a missing file.
  if (!std::filesystem::exists(world_.content().root() / table_path, ec)) return;
  const nlohmann::json* table = world_.content().data(table_path);
  if (!table) return;  // the library has logged why
  if (!table->is_object()) {
    log::warn("materials: {} must be an object of material name -> material", table_path);
    return;
  }
  for (const auto& [name, entry] : table->items())
    load_entry(name, entry);
}

void MaterialLibrary::load_entry(const std::string& name, const nlohmann::json& entry) {
  const auto report = [&name](std::string_view what) {
    log::warn("materials: {}: material \"{}\": {}; skipped", table_path, name, what);
  };
  Material material(name);
  if (!entry.is_object()) {
    report("expected an object");
    return;
  }
  for (const auto& [key, value] : entry.items()) {
    if (key == "color") {
      Color color;
      if (read_color(value, color)) {
        material.set_color(color);
      } else {
        report("\"color\" must be [r, g, b] or [r, g, b, a]");
      }
    } else if (key == "textures" && value.is_object()) {
      for (const auto& [slot_name, slot_value] : value.items()) {
        // A fresh slot and error for each round keep one slot's offset, scale or failure from
        // reaching the next.
        Material::TextureSlot slot;
        std::string error;
        if (!read_slot(slot_value, slot, error)) {
          report(fmt::format("texture slot \"{}\": {}", slot_name, error));
          continue;
        }
        material.set_texture(slot_name, slot.texture);
        material.set_texture_offset(slot_name, slot.offset);
        material.set_texture_scale(slot_name, slot.scale);
      }
    } else {
      report(key == "textures" ? "\"textures\" must be an object of slot -> texture"
                               : "unknown key \"" + key + "\"");
    }
  }
  // Reached even when keys were rejected: an entry with a bad "color" and good "textures" is
  // stored with its textures and the default colour.
  materials_.insert_or_assign(name, std::move(material));
}

}  // namespace engine
