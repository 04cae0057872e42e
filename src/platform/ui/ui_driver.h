#pragma once

#include <string_view>

#include "platform/base/math_types.h"

namespace engine {

class UiScrollView;
class UiSelectable;
class World;

// Operating the UI as a player would, for the bot and tests. Widgets are found by object name, or by
// the end of their path ("Pause/Resume") where names repeat; only active objects count. Each call
// returns whether the input reached the widget and logs why when it did not.
namespace ui {

// Taps the button (press, release, click); false when there is no active, interactable button of
// that name, or when a finger holds it already.
bool press(World& world, std::string_view name);
// Puts a finger on the button and keeps it there (its press events); false as for press.
bool press_down(World& world, std::string_view name);
// Lifts the finger from the held button of that name (its release events), even one hidden or
// disabled since it was pressed; false when no button of that name is held.
bool release(World& world, std::string_view name);
// Sets the toggle as a tap would (notifying on a change); false when there is no active,
// interactable toggle of that name.
bool set_toggle(World& world, std::string_view name, bool on);
// Drags the slider to `value` (clamped, notifying on a change); false as above.
bool set_slider(World& world, std::string_view name, float value);
// Makes the named object the controller selection; false when there is no active object of that name.
bool select(World& world, std::string_view name);
// Clicks an immediate-mode button by its caption in the next frame.
void click_gui(World& world, std::string_view label);

// The interactable widget under a virtual-screen point (origin top-left) whose rect contains it and
// whose panels let touches through, the one drawn on top: on the canvas of the highest sort order, the
// last in object order among those; null for none.
UiSelectable* widget_at(World& world, const Vec2& point);
// The scroll view with content whose viewport holds a virtual-screen point and whose panels let
// touches through, the one drawn on top as for widget_at; null for none.
UiScrollView* scroll_view_at(World& world, const Vec2& point);
// Scrolls the scroll view at a virtual-screen point by `pixels` (see UiScrollView::scroll_by), as a
// mouse wheel or a drag there does. False when no scroll view is there.
bool scroll(World& world, const Vec2& point, const Vec2& pixels);
// A tap at a virtual-screen point: presses the button there, or flips the toggle there. False when
// nothing interactable is there.
bool tap(World& world, const Vec2& point);

}  // namespace ui
}  // namespace engine
