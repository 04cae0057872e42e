#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Where text sits in its box: 0 at the left or top, 0.5 in the middle, 1 at the right or bottom. Content
// names it "upper_left", "upper_center", "upper_right", "middle_left", ... "lower_right".
struct TextAlignment {
  float horizontal = 0.0f;
  float vertical = 0.0f;

  // None for a name that is not one of the nine.
  static std::optional<TextAlignment> parse(std::string_view name);
  // How lines line up with each other: "left", "center" or "right" (0, 0.5, 1); none for another name.
  static std::optional<float> parse_horizontal(std::string_view name);
};

}  // namespace engine
