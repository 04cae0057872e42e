/*
 * Ties the UI classes to the engine in two steps: one maps content type names to component
 * classes, the other adds the systems that work across a whole world.
 */
#include "platform/ui/ui_components.h"

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/touch_controls.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selection.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_toggle_group.h"
#include "platform/ui/world_text.h"

namespace engine {

void register_ui_components(ComponentRegistry& registry) {
  registry.add<UiPanel>("Panel");
  // A second name for the same class: content using either name gets a UiPanel.
  registry.add<UiPanel>("CanvasGroup");
  registry.add<UiImage>("Image");
  registry.add<UiLabel>("Label");
  registry.add<UiSlider>("Slider");
  registry.add<UiButton>("Button");
  registry.add<UiCanvas>("Canvas");
  registry.add<UiToggle>("Toggle");
  registry.add<UiToggleGroup>("ToggleGroup");
  registry.add<UiScrollView>("ScrollView");
  registry.add<WorldText>("WorldText");
  // The on-screen joystick stand-in drives a character body from the input axes.
  registry.add<TouchControls>("TouchControls");
}

// The UI driver fetches UiSelection and ImmediateGui from the world by type and uses them without
// a null check, so this must run before its select and click_gui are called.
void install_ui(World& world) {
  world.add_system<UiSystem>();
  world.add_system<UiSelection>();
  world.add_system<ImmediateGui>();
}

}  // namespace engine
