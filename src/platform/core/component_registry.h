#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace engine {

// Component type names that content can use, each with a factory. A type lists its content fields in
// its own `describe`, so registering the name is all a new component needs.
class ComponentRegistry {
 public:
  template <typename T>
  void add(std::string name);

  bool contains(std::string_view name) const { return types_.find(name) != types_.end(); }
  // A new component of the named type (its hooks and type name set), or null for an unknown name.
  std::unique_ptr<Component> create(std::string_view name) const;
  std::size_t size() const { return types_.size(); }

 private:
  struct Type {
    std::function<std::unique_ptr<Component>()> make;
    std::uint32_t hooks = 0;
  };
  std::map<std::string, Type, std::less<>> types_;
};

template <typename T>
void ComponentRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  types_[std::move(name)] = Type{[] { return std::make_unique<T>(); }, Component::hooks_of<T>()};
}

}  // namespace engine
