#include "gameplay/flow/level_settings.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/fields.h"

// Presets are numbers in content, and an unknown number is no load error: it is kept for
// ApplyLevelSettings, which logs it and changes nothing. Names are taken too.
template <>
struct engine::FieldReader<fivezones::LightingStyle> {
  // NOLINTNEXTLINE(readability-identifier-naming): the engine's reader interface names it
  static void read(Fields& fields, const nlohmann::json& j, fivezones::LightingStyle& value,
                   const std::string& where) {
    const bool whole = j.is_number_unsigned()
                           ? std::in_range<int>(j.get<std::uint64_t>())
                           : j.is_number_integer() && std::in_range<int>(j.get<std::int64_t>());
    if (whole) {
      value = static_cast<fivezones::LightingStyle>(j.get<int>());
    } else if (!j.is_string() || !enum_from_name(j.get<std::string>(), value)) {
      fields.report(where, "expected a lighting style number or name (Default, FogFar, FogMedium)");
    }
  }
};

namespace fivezones {

void LevelSettings::describe(engine::Fields& fields) {
  fields.field("LightingStyle", LightingStyle);
}

}  // namespace fivezones
