#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace engine {

// Content writes enums by name. A type opts in by specialising this with
//   static std::span<const std::pair<std::string_view, E>> entries();
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::entries() } -> std::convertible_to<std::span<const std::pair<std::string_view, E>>>;
};

template <NamedEnum E>
std::string_view enum_name(E value) {
  for (const auto& [name, v] : EnumNames<E>::entries()) {
    if (v == value) return name;
  }
  return {};
}

template <NamedEnum E>
bool enum_from_name(std::string_view name, E& out) {
  for (const auto& [n, v] : EnumNames<E>::entries()) {
    if (n == name) {
      out = v;
      return true;
    }
  }
  return false;
}

}  // namespace engine
