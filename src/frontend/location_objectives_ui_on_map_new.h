#pragma once

#include <string>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

class Mission;

// The map's second mission panel: the objective sentence and icon of an open mission, with the start
// button. It has no need-more-stars view of its own; the first panel shows that.
class LocationObjectivesUIOnMapNew : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  // Content binds "CloseObjectives" (the panel's close button).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Shows the objectives view with the mission's sentence and the icon (a sprite resource name).
  void SetObjectives(const Mission& mission, const std::string& icon);
  // Plays the close state and hides the views, as the first panel's close does.
  void CloseObjectives();
  // Does nothing: the first panel shows need-more-stars.
  void SetNeedMoreStars() {}

  // Scene content only; the code reads none of these.
  std::string _checkmarkOnSprite;
  std::string _checkmarkOffSprite;
  engine::Ref<engine::UiImage> _checkbox;

  engine::Ref<engine::UiImage> _objectiveIcon;
  engine::Ref<engine::UiLabel> _objectivesText;
  // "_UIAnimator" in content (C++ reserves names of an underscore and a capital).
  engine::Ref<engine::Animator> _uiAnimator;
  engine::Ref<engine::SceneObject> _objectivesUI;
  // May be absent.
  engine::Ref<engine::SceneObject> _needMoreStarsUI;
  engine::Ref<engine::UiLabel> _needMoreStarsText;
};

}  // namespace fivezones
