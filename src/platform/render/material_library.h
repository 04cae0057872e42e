#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/render/material.h"

namespace engine {

class World;

// The world's material definitions by name, which renderers copy when content names them. They come
// from content/materials.json (a missing file is an empty library), an object of name -> material:
//   {"Water": {"color": [1, 1, 1, 0.5],
//              "textures": {"main": "water", "bump": {"texture": "water_n", "offset": [0, 0.5],
//                                                     "scale": [2, 2]}}}}
// A slot is a texture name, or an object of "texture", "offset" and "scale" (each optional). Colours
// are [r, g, b] or [r, g, b, a], channels 0..1.
class MaterialLibrary : public WorldSystem {
 public:
  static constexpr std::string_view table_path = "materials.json";

  explicit MaterialLibrary(World& world) : world_(world) {}

  // The definition of that name, editable; null when there is none.
  Material* find(std::string_view name);
  // A copy of the definition; an unknown name is logged once and gives a plain white material of
  // that name.
  Material material(std::string_view name);
  // Adds or replaces a definition.
  void add(Material material);

 private:
  void load();
  void load_entry(const std::string& name, const nlohmann::json& entry);

  World& world_;
  bool loaded_ = false;
  std::map<std::string, Material, std::less<>> materials_;
  std::vector<std::string> reported_unknown_;
};

}  // namespace engine
