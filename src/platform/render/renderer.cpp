/*
 * Reads a renderer's content, then swaps its material names for private copies from the world's
 * MaterialLibrary on creation. After that, materials are reached by slot index.
 */
#include "platform/render/renderer.h"

#include <cassert>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/material_library.h"

namespace engine {

void Renderer::describe(Fields& f) {
  f.field("materials", material_names_);
  f.field("sorting_order", sorting_order_);
  f.field("sorting_layer", sorting_layer_);
  f.field("shape", shape_);
  f.field("size", size_);
  f.field("offset", offset_);
  // Checked after the fields are read. A size of (2, -1, 1) is reset to (1, 1, 1) as well, so a
  // primitive shape set later starts from a valid box.
  if (size_.x < 0.0f || size_.y < 0.0f || size_.z < 0.0f) {
    f.report(f.where() + ".size", "must not be negative; the collider is shown instead");
    shape_ = RenderShape::collider;
    size_ = Vec3{1.0f, 1.0f, 1.0f};
  }
}

void Renderer::on_create() {
  // Without names, materials already set are kept and no library is needed.
  if (material_names_.empty()) return;
  MaterialLibrary* library = world().system<MaterialLibrary>();
  assert(library && "the world has no MaterialLibrary system");
  materials_.clear();
  for (const auto& name : material_names_)
    materials_.push_back(library->material(name));
  // The names served the load; from here on the materials themselves are the state.
  material_names_.clear();
}

// The pointer goes into the vector, so appending through set_material() or replacing the list can
// invalidate it.
Material* Renderer::material(std::size_t index) {
  return index < materials_.size() ? &materials_[index] : nullptr;
}

const Material* Renderer::material(std::size_t index) const {
  return index < materials_.size() ? &materials_[index] : nullptr;
}

// With three materials, index 1 replaces, 3 appends and 4 is logged, so the list never gets gaps.
void Renderer::set_material(const Material& material, std::size_t index) {
  if (index < materials_.size()) {
    materials_[index] = material;
  } else if (index == materials_.size()) {
    materials_.push_back(material);
  } else {
    log::warn("Renderer on '{}': no material slot {} (it has {}); \"{}\" not set", object().path(), index,
              materials_.size(), material.name());
  }
}

}  // namespace engine
