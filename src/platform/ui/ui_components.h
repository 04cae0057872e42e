#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers the UI widget types under their content names: "Panel" and "CanvasGroup", "Image",
// "Label", "Slider", "Button", "Canvas", "Toggle", "ToggleGroup", "ScrollView", "WorldText", "TouchControls".
void register_ui_components(ComponentRegistry& registry);

// Adds the world's UI systems: UiSystem (screen, fades), UiSelection, ImmediateGui.
void install_ui(World& world);

}  // namespace engine
