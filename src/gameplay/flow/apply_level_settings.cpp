/*
 * Turns a lighting style into a camera far plane and fog values through a small table. Init finds
 * the camera and the style, then SetLighting checks the style and applies its row. SetLighting can
 * also be called directly, and then uses whatever camera is already set.
 */
#include "gameplay/flow/apply_level_settings.h"

#include "gameplay/flow/level_settings.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"

namespace fivezones {
namespace {

// The distances are used only when fog is true, so the zeros in the first row never reach the
// render settings.
struct Preset {
  float far_clip_plane;
  bool fog;
  float fog_start;
  float fog_end;
};

// Indexed by LightingStyle. Default leaves the fog's mode and distances as they are.
constexpr Preset kPresets[] = {
    {1000.0f, false, 0.0f, 0.0f},
    {200.0f, true, 75.0f, 170.0f},
    {200.0f, true, 45.0f, 100.0f},
};

}  // namespace

void ApplyLevelSettings::describe(engine::Fields& fields) {
  fields.field("_camera", _camera);
}

void ApplyLevelSettings::Init() {
  // The found camera is kept in the field, so a later Init searches again only if the reference is
  // empty.
  if (!_camera) _camera = engine::Camera::main(world());
  const LevelSettings* settings = world().find_first<LevelSettings>();
  engine::log::debug("settings = {}", settings ? settings->object().path() : "");
  SetLighting(settings ? settings->LightingStyle : LightingStyle::Default);
}

void ApplyLevelSettings::SetLighting(LightingStyle style) {
  const int number = static_cast<int>(style);
  const std::string_view name = engine::enum_name(style);
  if (name.empty()) {
    engine::log::debug("SetLighting = {}", number);
    engine::log::warn("ApplyLevelSettings on '{}': no lighting style {}; camera and fog stay as they are",
                      object().path(), number);
    return;
  }
  engine::log::debug("SetLighting = {}", name);
  // The name check above guards this index, so each named style needs a row at its own number.
  // Style 1, for example, gives a far plane of 200 and fog from 75 to 170.
  const Preset& preset = kPresets[number];
  if (engine::Camera* camera = _camera.get()) {
    camera->set_far_clip_plane(preset.far_clip_plane);
  } else {
    engine::log::warn("ApplyLevelSettings on '{}': no camera set and no main camera; far plane not set",
                      object().path());
  }
  auto* render = world().system<engine::RenderSettings>();
  if (!render) return;
  render->set_fog(preset.fog);
  if (!preset.fog) return;
  render->set_fog_mode(engine::FogMode::linear);
  render->set_fog_start(preset.fog_start);
  render->set_fog_end(preset.fog_end);
}

}  // namespace fivezones
