#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/render/renderer.h"
#include "scenefx/fairy_costume_settings.h"

namespace engine {
class ImmediateGui;
}

namespace fivezones {

// A developer panel that dresses a character in one of its costumes: one immediate-mode button per
// costume, captioned with the costume object's name. The first costume is put on at the start.
class FairyCostumes : public engine::Component {
 public:
  static constexpr float kButtonWidth = 250.0f;
  // Height of a button and the step between two, in screen pixels.
  static constexpr float kButtonHeight = 30.0f;

  void describe(engine::Fields& fields) override;
  void on_create() override;
  void on_start() override;

  // One pass of the panel.
  void OnGUI(engine::ImmediateGui& gui);

  // Every costume-specific renderer; all are hidden before a costume's own are shown.
  std::vector<engine::Ref<engine::Renderer>> _specialRenderers;
  // The renderers that take the costume's material.
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  // The costumes, in button order.
  std::vector<engine::Ref<FairyCostumeSettings>> _costumes;
  // Screen position of the first button, in pixels from the top-left corner.
  engine::Vec2 _screenPos{0.0f, 0.0f};

 private:
  // Gives the renderers costume `index`'s material, hides every special renderer and shows the
  // costume's own, in that order: a renderer on both lists ends shown. An index with no costume
  // behind it changes nothing.
  void applyCostume(int index);
};

}  // namespace fivezones
