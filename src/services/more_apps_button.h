#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

// A cross-promotion button: hidden until its scene has been started more than kHiddenStarts times in
// this process and the last mission played lies past the first zone; then it shows a promotion
// picture drawn at random, and a press opens the store link of that picture.
class MoreAppsButton : public engine::Component, public engine::UiMessageHandler {
 public:
  // Starts in a process that keep the button hidden.
  static constexpr int kHiddenStarts = 3;
  static constexpr std::string_view kPressEvent = "OnPressMoreApps";

  void describe(engine::Fields& fields) override;
  void on_start() override;
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  void SetButtonActive(bool active);
  // Sends "OnPressMoreApps" and opens the link of the picture shown; a pick without a link (content
  // with fewer links than pictures) opens nothing.
  void OnPressMoreApps();
  int ChosenPromoIndex() const { return _chosenPromoIndex; }
  // Starts of any MoreAppsButton in this process; never stored.
  static int LevelLoadCounter() { return level_load_counter_; }

  // Tests only: no instance and no start counted, as in a fresh process.
  static void ResetForTests();

  // The component that started last; empty once it is gone.
  static inline engine::Ref<MoreAppsButton> Instance;

  engine::Ref<engine::SceneObject> _buttonGO;
  engine::Ref<engine::UiImage> _image;
  // Sprite names, each promoting the app whose store link has the same index in _urls.
  std::vector<std::string> _sprites;
  std::vector<std::string> _urls;

 private:
  int _chosenPromoIndex = 0;
  static inline int level_load_counter_ = 0;
};

}  // namespace fivezones
