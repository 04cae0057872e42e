#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/math_types.h"

namespace engine {

// How a surface is drawn: a name, a colour and textures by slot ("main", "bump", ...), each slot
// with its own UV offset and scale. Headless it is data that game code animates and a front end
// draws; a texture is named, not loaded.
class Material {
 public:
  // The slot of the surface's main (albedo) texture.
  static constexpr std::string_view main_texture_slot = "main";

  struct TextureSlot {
    std::string texture;
    Vec2 offset{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
  };

  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }

  // The texture name in a slot, or "" when the slot has none.
  const std::string& texture(std::string_view slot) const;
  // Sets a slot's texture (making the slot if needed); its offset and scale stay.
  void set_texture(std::string_view slot, std::string texture);
  const std::string& main_texture() const { return texture(main_texture_slot); }
  void set_main_texture(std::string texture) { set_texture(main_texture_slot, std::move(texture)); }

  // UV offset of a slot, (0, 0) for a slot never set.
  Vec2 texture_offset(std::string_view slot) const;
  void set_texture_offset(std::string_view slot, const Vec2& offset);
  // UV scale (tiling) of a slot, (1, 1) for a slot never set.
  Vec2 texture_scale(std::string_view slot) const;
  void set_texture_scale(std::string_view slot, const Vec2& scale);

  bool has_slot(std::string_view slot) const { return slots_.find(slot) != slots_.end(); }
  const std::map<std::string, TextureSlot, std::less<>>& slots() const { return slots_; }

 private:
  TextureSlot& slot(std::string_view name);

  std::string name_;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  std::map<std::string, TextureSlot, std::less<>> slots_;
};

}  // namespace engine
