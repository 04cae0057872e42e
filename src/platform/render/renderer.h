#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace engine {

// The surface a renderer shows, there being no art assets: its object's collider, or a primitive
// that fills a box of the renderer's size (a capsule's caps are half its width; a quad is a flat
// rectangle in the object's X-Y plane, facing along its forward axis).
enum class RenderShape { collider, box, sphere, capsule, cylinder, quad };

// Draws its object's surface with a list of materials (one per sub-mesh). Headless it is state: each
// renderer holds its own copies of its materials, which game code edits freely; the component's
// enabled flag is whether it is shown.
//
// Content ("Renderer"): "materials" (names from the material library, copied when the object is
// created), "sorting_order" (higher draws later, over lower), "sorting_layer" (a layer name,
// "Default" unless set), "shape" ("collider" unless set, "box", "sphere", "capsule", "cylinder",
// "quad"), "size" (the primitive's extent along the object's axes before its scale, (1, 1, 1) unless
// set; not negative) and "offset" (the primitive's centre in the object's axes). A size with a
// negative part is reported and the renderer shows its collider instead.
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

  RenderShape shape() const { return shape_; }
  void set_shape(RenderShape shape) { shape_ = shape; }
  const Vec3& size() const { return size_; }
  void set_size(const Vec3& size) { size_ = size; }
  const Vec3& offset() const { return offset_; }
  void set_offset(const Vec3& offset) { offset_ = offset; }

  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }

 private:
  std::vector<std::string> material_names_;
  std::vector<Material> materials_;
  int sorting_order_ = 0;
  std::string sorting_layer_ = "Default";
  RenderShape shape_ = RenderShape::collider;
  Vec3 size_{1.0f, 1.0f, 1.0f};
  Vec3 offset_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::RenderShape> {
  static std::span<const std::pair<std::string_view, engine::RenderShape>> entries() {
    static constexpr std::pair<std::string_view, engine::RenderShape> names[] = {
        {"collider", engine::RenderShape::collider}, {"box", engine::RenderShape::box},
        {"sphere", engine::RenderShape::sphere},     {"capsule", engine::RenderShape::capsule},
        {"cylinder", engine::RenderShape::cylinder}, {"quad", engine::RenderShape::quad}};
    return names;
  }
};
