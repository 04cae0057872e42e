#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace engine {
class ImmediateGui;
}

namespace fivezones {

// A developer panel: one immediate-mode button per listed object, captioned with the object's name
// and its own active flag ("Stickman = True"), that switches the flag over when pressed. The flag is
// the object's own: under an inactive parent it reads "True" although nothing shows.
class EnableDisableObjects : public engine::Component {
 public:
  static constexpr float kButtonWidth = 190.0f;
  // Height of a button and the step between two, in screen pixels.
  static constexpr float kButtonHeight = 20.0f;

  void describe(engine::Fields& fields) override;
  void on_create() override;

  // One pass of the panel. An entry whose object is gone gets no button; the rows keep their places.
  void OnGUI(engine::ImmediateGui& gui);

  std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
  // Screen position of the first button, in pixels from the top-left corner.
  engine::Vec2 _screenPos{0.0f, 0.0f};
};

}  // namespace fivezones
