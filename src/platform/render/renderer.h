#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// Draws its object's surface with a list of materials (one per sub-mesh). Headless it is state: each
// renderer holds its own copies of its materials, which game code edits freely; the component's
// enabled flag is whether it is shown.
//
// Content ("Renderer"): "materials" (names from the material library, copied when the object is
// created), "sorting_order" (higher draws later, over lower), "sorting_layer" (a layer name,
// "Default" unless set).
class Renderer : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  const std::vector<Material>& materials() const { return materials_; }
  std::vector<Material>& materials() { return materials_; }
  void set_materials(std::vector<Material> materials) { materials_ = std::move(materials); }
  // The material at `index` (the first by default), or null past the end.
  Material* material(std::size_t index = 0);
  const Material* material(std::size_t index = 0) const;
  // Replaces the material at `index`; index == the count appends one. Further out it is logged
  // and ignored.
  void set_material(const Material& material, std::size_t index = 0);

  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }

 private:
  std::vector<std::string> material_names_;
  std::vector<Material> materials_;
  int sorting_order_ = 0;
  std::string sorting_layer_ = "Default";
};

}  // namespace engine
