#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip_animation.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class ImmediateGui;
}

namespace fivezones {

// A developer panel: one immediate-mode button per clip of a character's clip animation, in the
// animation's own order, that plays the clip pressed (with its particle effect, when it has one).
// Hidden clips take no row. There is one column of maxButtonRow + 1 rows: the next clip after the
// last row lands on row 0 again, over the first button.
class AnimationButtons : public engine::Component {
 public:
  static constexpr float kButtonWidth = 190.0f;
  // Height of a button and the step between two rows, in screen pixels.
  static constexpr float kButtonHeight = 20.0f;

  void describe(engine::Fields& fields) override;
  void on_create() override;
  // With revertToIdleAfterAnim, starts the idle clip whenever nothing plays.
  void on_update() override;

  // One pass of the panel.
  void OnGUI(engine::ImmediateGui& gui);

  engine::Ref<engine::ClipAnimation> characterAnimation;
  // Clip names that get no button.
  std::vector<std::string> hiddenAnimsList;
  // Clip names that come with a particle effect, the template at characterAnimation's object name +
  // "/" + the clip name; a name listed twice makes two.
  std::vector<std::string> animsWithParticles;
  bool revertToIdleAfterAnim = false;
  std::string idleAnimName = "Idle0";
  // Screen x of the button column, in pixels.
  int horizontalButtonOffset = 0;

 private:
  bool isHiddenAnimation(std::string_view name) const;
  void spawnAnimationParticles(const std::string& name);

  // The last row index of the column.
  int maxButtonRow = 24;
};

}  // namespace fivezones
