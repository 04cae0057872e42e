/*
 * Stores textures by slot name, where reading an unknown slot gives defaults and writing to one
 * creates it.
 */
#include "platform/render/material.h"

namespace engine {

const std::string& Material::texture(std::string_view slot) const {
  // Static, so the returned reference outlives the call when the slot is missing.
  static const std::string none;
  auto it = slots_.find(slot);
  return it == slots_.end() ? none : it->second.texture;
}

void Material::set_texture(std::string_view slot_name, std::string texture) {
  slot(slot_name).texture = std::move(texture);
}

Vec2 Material::texture_offset(std::string_view slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? Vec2{0.0f, 0.0f} : it->second.offset;
}

void Material::set_texture_offset(std::string_view slot_name, const Vec2& offset) {
  // This may create a slot that has no texture yet, and has_slot() is true for it from then on.
  slot(slot_name).offset = offset;
}

Vec2 Material::texture_scale(std::string_view slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? Vec2{1.0f, 1.0f} : it->second.scale;
}

void Material::set_texture_scale(std::string_view slot_name, const Vec2& scale) {
  slot(slot_name).scale = scale;
}

Material::TextureSlot& Material::slot(std::string_view name) {
  auto it = slots_.find(name);
  // The key string is built only for a new slot, since find() takes the view directly.
  if (it == slots_.end()) it = slots_.emplace(std::string(name), TextureSlot{}).first;
  return it->second;
}

}  // namespace engine
