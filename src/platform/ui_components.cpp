/*
 * Two separate setup steps for the UI: one enters its component types in a registry under the
 * names content uses, the other adds its systems to a world. They share no state, and neither
 * calls the other.
 */
#include "platform/ui_components.h"

#include "platform/component_registry.h"
#include "platform/immediate_gui.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_panel.h"
#include "platform/ui_scroll_view.h"
#include "platform/ui_selection.h"
#include "platform/ui_slider.h"
#include "platform/ui_system.h"
#include "platform/ui_toggle.h"
#include "platform/ui_toggle_group.h"
#include "platform/world.h"
#include "platform/world_text.h"

namespace engine {

void register_ui_components(ComponentRegistry& registry) {
  registry.add<UiPanel>("Panel");
  // A second name for the same type: "Panel" and "CanvasGroup" both give a UiPanel, with no
  // difference made here.
  registry.add<UiPanel>("CanvasGroup");
  registry.add<UiImage>("Image");
  registry.add<UiLabel>("Label");
  registry.add<UiSlider>("Slider");
  registry.add<UiButton>("Button");
  registry.add<UiToggle>("Toggle");
  registry.add<UiToggleGroup>("ToggleGroup");
  registry.add<UiScrollView>("ScrollView");
  registry.add<WorldText>("WorldText");
}

void install_ui(World& world) {
  world.add_system<UiSystem>();
  world.add_system<UiSelection>();
  world.add_system<ImmediateGui>();
}

}  // namespace engine
