#pragma once

#include <string>

namespace engine {

// A reference to an object template by resource path ("Game/Ragdoll"). In content it is written
// "@Game/Ragdoll". An empty path is no template.
struct TemplateRef {
  std::string path;

  bool empty() const { return path.empty(); }
  explicit operator bool() const { return !path.empty(); }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

}  // namespace engine
