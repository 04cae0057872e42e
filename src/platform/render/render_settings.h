#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/core/world_system.h"

namespace engine {

// How fog thickens with distance: between start and end, or by density (exp, exp squared).
enum class FogMode { linear, exponential, exponential_squared };
// Where ambient light comes from: the skybox, a sky/equator/ground gradient, or one flat colour.
enum class AmbientMode { skybox, gradient, flat };

// The world's render environment: fog, ambient light and the skybox. Headless it is state that
// tests read and a window front end draws. It is the world's, not a scene's: values stay until
// something sets them again (a SceneRenderSettings object of a loaded scene, or game code).
class RenderSettings : public WorldSystem {
 public:
  bool fog() const { return fog_; }
  void set_fog(bool on) { fog_ = on; }
  FogMode fog_mode() const { return fog_mode_; }
  void set_fog_mode(FogMode mode) { fog_mode_ = mode; }
  const Color& fog_color() const { return fog_color_; }
  void set_fog_color(const Color& color) { fog_color_ = color; }
  // Metres from the camera where linear fog begins and where it is full.
  float fog_start() const { return fog_start_; }
  void set_fog_start(float metres) { fog_start_ = metres; }
  float fog_end() const { return fog_end_; }
  void set_fog_end(float metres) { fog_end_ = metres; }
  // For the exponential modes; 0 or more (negative is taken as 0).
  float fog_density() const { return fog_density_; }
  void set_fog_density(float density);

  const Color& ambient_light() const { return ambient_light_; }
  void set_ambient_light(const Color& color) { ambient_light_ = color; }
  // Multiplier of the ambient light, 0 or more (negative is taken as 0).
  float ambient_intensity() const { return ambient_intensity_; }
  void set_ambient_intensity(float intensity);
  AmbientMode ambient_mode() const { return ambient_mode_; }
  void set_ambient_mode(AmbientMode mode) { ambient_mode_ = mode; }

  // The material name the sky is drawn with; empty for none.
  const std::string& skybox() const { return skybox_; }
  void set_skybox(std::string material) { skybox_ = std::move(material); }

 private:
  bool fog_ = false;
  FogMode fog_mode_ = FogMode::exponential_squared;
  Color fog_color_{0.5f, 0.5f, 0.5f, 1.0f};
  float fog_start_ = 0.0f;
  float fog_end_ = 300.0f;
  float fog_density_ = 0.01f;
  Color ambient_light_{0.2f, 0.2f, 0.2f, 1.0f};
  float ambient_intensity_ = 1.0f;
  AmbientMode ambient_mode_ = AmbientMode::skybox;
  std::string skybox_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::FogMode> {
  static std::span<const std::pair<std::string_view, engine::FogMode>> entries() {
    static constexpr std::pair<std::string_view, engine::FogMode> names[] = {
        {"linear", engine::FogMode::linear},
        {"exponential", engine::FogMode::exponential},
        {"exponential_squared", engine::FogMode::exponential_squared}};
    return names;
  }
};

template <>
struct engine::EnumNames<engine::AmbientMode> {
  static std::span<const std::pair<std::string_view, engine::AmbientMode>> entries() {
    static constexpr std::pair<std::string_view, engine::AmbientMode> names[] = {
        {"skybox", engine::AmbientMode::skybox},
        {"gradient", engine::AmbientMode::gradient},
        {"flat", engine::AmbientMode::flat}};
    return names;
  }
};
