/*
 * Draws a column of buttons from a shared list of names and loads the scene whose button is
 * pressed. Creation hands OnGUI to the world's immediate-mode GUI as a drawer; in a world without
 * that system nothing is registered.
 */
#include "frontend/scenes_menu.h"

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"

namespace fivezones {

namespace {

constexpr engine::Color kHeadingColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kSceneColor{1.0f, 1.0f, 1.0f, 1.0f};

// The brace counts anywhere in the name, not just at its start.
bool IsHeading(std::string_view name) {
  return name.find('{') != std::string_view::npos;
}

}  // namespace

void ScenesMenu::on_create() {
  if (auto* gui = world().system<engine::ImmediateGui>())
    gui->add_drawer(*this, [this](engine::ImmediateGui& pass) { OnGUI(pass); });
}

void ScenesMenu::OnGUI(engine::ImmediateGui& gui) {
  for (std::size_t i = 0; i < scene_names_.size(); ++i) {
    const std::string& name = scene_names_[i];
    gui.set_color(IsHeading(name) ? kHeadingColor : kSceneColor);
    if (name.empty()) continue;
    // Rows begin at 5, 40.1 and 75.2 for i = 0, 1 and 2. An empty name still uses up its index, so
    // it leaves a gap in the column.
    const float y =
        static_cast<float>(kMargin) + (kButtonHeight + static_cast<float>(kMargin)) * static_cast<float>(i);
    const engine::ScreenRect rect{static_cast<float>(kMargin) + kColumnX, y, kButtonWidth, kButtonHeight};
    // A name the build does not list is reported by the loader, and the current scene stays.
    if (gui.button(rect, name) && !IsHeading(name)) world().load_scene(name);
  }
}

void ScenesMenu::ResetForTests() {
  // Repeats the initial list written in the header; the two must be changed together.
  scene_names_ = {"MainCharacter", "BadGuy"};
}

}  // namespace fivezones
