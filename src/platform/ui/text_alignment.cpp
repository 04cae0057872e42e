/*
 * Turns an alignment name into two fractions by splitting it at its first underscore and looking
 * each half up in a small table, the column half through the parser that also serves a column name
 * alone.
 */
#include "platform/ui/text_alignment.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, float>, 3> rows{
    {{"upper", 0.0f}, {"middle", 0.5f}, {"lower", 1.0f}}};
constexpr std::array<std::pair<std::string_view, float>, 3> columns{
    {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}}};

}  // namespace

std::optional<TextAlignment> TextAlignment::parse(std::string_view name) {
  // For "lower_center" the cut is 5, so "center" gives 0.5 and "lower" gives 1; a bare "left" has
  // no cut and yields none.
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const std::optional<float> horizontal = parse_horizontal(name.substr(cut + 1));
  if (!horizontal) return std::nullopt;
  for (const auto& [row, vertical] : rows)
    if (name.substr(0, cut) == row) return TextAlignment{*horizontal, vertical};
  return std::nullopt;
}

std::optional<float> TextAlignment::parse_horizontal(std::string_view name) {
  for (const auto& [column, horizontal] : columns)
    if (name == column) return horizontal;
  return std::nullopt;
}

}  // namespace engine
