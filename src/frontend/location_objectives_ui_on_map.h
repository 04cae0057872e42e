#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

// The map's first mission panel: the need-more-stars view for a locked mission, and the objectives
// view that the plain mission buttons open. The map closes it on every zone change.
class LocationObjectivesUIOnMap : public engine::Component, public engine::UiMessageHandler {
 public:
  // The panel's animator states, played on layer 0 from their start.
  static constexpr std::string_view kAppearState = "ObjectivesUIAppear";
  static constexpr std::string_view kCloseState = "ObjectivesUIClose";

  void describe(engine::Fields& fields) override;
  // Content binds "CloseObjectives" (the panel's close button).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // The objectives view, shown with the appear state.
  void SetObjectives();
  // The need-more-stars view, shown with the appear state.
  void SetNeedMoreStars();
  // Plays the close state. Both views are hidden with it: a closed panel takes no taps.
  void CloseObjectives();

  // Scene content only; the code reads none of these.
  std::string _starOn;
  std::string _starOff;
  std::vector<engine::Ref<engine::UiImage>> _stars;
  engine::Ref<engine::UiLabel> _objectivesText;

  // "_UIAnimator" in content (C++ reserves names of an underscore and a capital).
  engine::Ref<engine::Animator> _uiAnimator;
  engine::Ref<engine::SceneObject> _objectivesUI;
  engine::Ref<engine::SceneObject> _needMoreStarsUI;
  engine::Ref<engine::UiLabel> _needMoreStarsText;
};

}  // namespace fivezones
