#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/text_alignment.h"

namespace engine {

class SceneObject;
class World;

// The screen half of a frame, read from the world's widgets without drawing anything: what the UI
// renderer puts over the world on the 1920 x 1080 virtual screen, in drawing order.
//
// Objects are walked as the UI orders them: canvases by their sort order (a subtree without a canvas of
// its own goes with its parent's), and within one roots in world order, each object before its
// children, later siblings over earlier ones. An object's widgets show at the product of the alphas of the
// enabled panels on it and above it (a subtree at alpha 0 shows nothing), inside the viewport of any
// scroll view above it. Each widget is drawn in its rectangle: its own (an image's or label's
// "rect"), else its object's selectable's, else the nearest one above it, moved as far as the content
// of a scroll view it lies in has scrolled. So an image fills its
// button; under a slider, an image named "Fill" covers the slider's value from the left and one
// named "Handle" is a square at the value; a toggle shows a box with a check mark while on; a button
// is darkened while held, lightly while selected, and faded while it takes no input. A label lays its
// text out in its rectangle, or across the whole screen with none; an image with none is not drawn.
// The immediate-mode buttons of the last pass come last, over everything, each captioned. World texts
// are kept apart: they are placed through the camera when drawn.
struct UiDrawList {
  enum class Kind { rect, text };

  struct Item {
    Kind kind = Kind::rect;
    // The rectangle filled, or the box the text is laid out in.
    ScreenRect rect;
    Color color;
    std::string text;
    // Pixels of line height on the virtual screen.
    float font_size = 0.0f;
    TextAlignment alignment;
    bool wrap = false;
    // In the bold face (world texts).
    bool bold = false;
    // Nothing is drawn outside it (a scroll view's viewport); none for no cut.
    std::optional<ScreenRect> clip;
  };

  // A text placed in the world (kill texts, names over heads), facing the screen.
  struct WorldLabel {
    std::string text;
    Vec3 position{0.0f};
    // Metres of line height.
    float height = 0.0f;
    Color color;
    // The point of the text at `position`.
    TextAlignment anchor;
  };

  // `hovered`: the widget under the mouse pointer, if any, shown as the selected one is.
  static UiDrawList gather(const World& world, const SceneObject* hovered = nullptr);
  // The world text as a screen text item at its projected place and size; none when it lies behind
  // the camera or comes out smaller than a pixel.
  static std::optional<Item> place(const WorldLabel& label, const glm::mat4& world_to_clip);

  std::vector<Item> items;
  std::vector<WorldLabel> world_texts;
};

}  // namespace engine
