#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace engine {
class Component;
}

namespace fivezones {

// A material that several objects show together, named as in the material library. Renderers copy
// their materials when they are created, so editing the shared material means editing the library's
// definition (what renderers made later copy) and every renderer that already shows a copy of it.
class SharedMaterial {
 public:
  // Finds the definition named `name` and the renderers of the world showing it. With no such
  // definition it says so, naming `owner`, and stays unbound (every edit then does nothing).
  bool Bind(engine::Component& owner, const std::string& name);

  // The library's definition, or null when unbound.
  const engine::Material* Definition() const { return definition_; }
  void SetColor(const engine::Color& color);
  void SetTextureOffset(std::string_view slot, const engine::Vec2& offset);

 private:
  template <typename Edit>
  void edit(Edit&& change);

  engine::Material* definition_ = nullptr;
  // Each renderer with the index of its copy.
  std::vector<std::pair<engine::Ref<engine::Renderer>, std::size_t>> users_;
};

// The material slot that a texture name from content means: the conventional "_MainTex" and
// "_BumpMap" are the engine's "main" and "bump" slots; any other name is a slot of its own.
std::string_view MaterialSlot(std::string_view texture_name);

}  // namespace fivezones
