#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"

namespace fivezones {

// The camera-range and fog presets of a level, stored in content by number (0, 1, 2). Content may
// hold a number past the last preset; it is kept as it is, and applying it changes nothing.
enum class LightingStyle : int { Default = 0, FogFar = 1, FogMedium = 2 };

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::LightingStyle> {
  static std::span<const std::pair<std::string_view, fivezones::LightingStyle>> entries() {
    static constexpr std::pair<std::string_view, fivezones::LightingStyle> names[] = {
        {"Default", fivezones::LightingStyle::Default},
        {"FogFar", fivezones::LightingStyle::FogFar},
        {"FogMedium", fivezones::LightingStyle::FogMedium}};
    return names;
  }
};
