/*
 * Finds a library material by name, remembers which renderers hold a copy of it, and sends each
 * edit to the definition and to those copies. Bind comes first, since the setters do nothing
 * without a definition. The list of copies is taken once, in Bind, and is not refreshed by the
 * edits.
 */
#include "scenefx/shared_material.h"

#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/material_library.h"

namespace fivezones {

bool SharedMaterial::Bind(engine::Component& owner, const std::string& name) {
  // Cleared before the lookup, so a failed rebind keeps no renderers of the earlier material.
  users_.clear();
  auto* library = owner.world().system<engine::MaterialLibrary>();
  definition_ = library ? library->find(name) : nullptr;
  if (!definition_) {
    engine::log::warn("{} on '{}': no material \"{}\" to animate", owner.type_name(), owner.object().path(),
                      name);
    return false;
  }
  for (engine::Renderer* renderer : owner.world().find_all<engine::Renderer>()) {
    const auto& materials = renderer->materials();
    // One renderer can show the material in several slots; each matching slot gets its own entry.
    for (std::size_t i = 0; i < materials.size(); ++i)
      if (materials[i].name() == name) users_.emplace_back(renderer, i);
  }
  return true;
}

template <typename Edit>
void SharedMaterial::edit(Edit&& change) {
  if (!definition_) return;
  change(*definition_);
  // A renderer may have gone, or lost that slot, since Bind; such entries are skipped.
  for (const auto& [ref, index] : users_)
    if (engine::Renderer* renderer = ref.get())
      if (engine::Material* copy = renderer->material(index)) change(*copy);
}

void SharedMaterial::SetColor(const engine::Color& color) {
  edit([&color](engine::Material& m) { m.set_color(color); });
}

void SharedMaterial::SetTextureOffset(std::string_view slot, const engine::Vec2& offset) {
  edit([slot, &offset](engine::Material& m) { m.set_texture_offset(slot, offset); });
}

std::string_view MaterialSlot(std::string_view texture_name) {
  if (texture_name == "_MainTex") return engine::Material::main_texture_slot;
  if (texture_name == "_BumpMap") return "bump";
  return texture_name;
}

}  // namespace fivezones
