#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

// A light from a direction (the sun: its object's forward axis), from a point, or a cone from a point.
enum class LightType { directional, point, spot };

// A light source at its object's transform. Headless it is state that a front end draws with.
//
// Content ("Light"): "light_type" ("directional", "point", "spot"), "color", "intensity" (0 or
// more), "range" (metres, point and spot), "spot_angle" (degrees, the cone's full angle).
class Light : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  LightType light_type() const { return light_type_; }
  void set_light_type(LightType type) { light_type_ = type; }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  float intensity() const { return intensity_; }
  // Negative is taken as 0.
  void set_intensity(float intensity);
  float range() const { return range_; }
  // Negative is taken as 0.
  void set_range(float metres);
  float spot_angle() const { return spot_angle_; }
  // Clamped to 1..179.
  void set_spot_angle(float degrees);

 private:
  LightType light_type_ = LightType::point;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spot_angle_ = 30.0f;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::LightType> {
  static std::span<const std::pair<std::string_view, engine::LightType>> entries() {
    static constexpr std::pair<std::string_view, engine::LightType> names[] = {
        {"directional", engine::LightType::directional},
        {"point", engine::LightType::point},
        {"spot", engine::LightType::spot}};
    return names;
  }
};
