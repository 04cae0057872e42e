/*
 * Flattens the world's widgets into a list of rectangles and texts. gather() queues every root
 * object in a Walk, whose run() keeps taking the queued subtree of lowest sort order and handing
 * it to visit(). visit() appends an object's items, then goes down to its children with an Above
 * holding the inherited alpha, rectangle, clip and slider, or queues a child whose canvas has
 * another order. World texts bypass the walk and wait as labels until place() projects them with a
 * camera matrix.
 */
#include "platform/window/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/content_library.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"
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
#include "platform/ui/world_text.h"

namespace engine {

namespace {

constexpr ScreenRect whole_screen{0.0f, 0.0f, static_cast<float>(UiSystem::default_width),
                                  static_cast<float>(UiSystem::default_height)};
// A world text of font size 0 takes this one.
constexpr int default_world_font_size = 14;

// Colour multipliers of a widget's image by its state.
constexpr float held_shade = 0.78f;
constexpr float selected_shade = 0.92f;
constexpr float inactive_alpha = 0.5f;
const Color check_mark_color{0.1f, 0.1f, 0.1f, 1.0f};
const Color caption_color{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float caption_size = 24.0f;

// What an object inherits from those above it.
struct Above {
  // The product of the enabled panels' alphas so far; it starts at 1 at a root.
  float alpha = 1.0f;
  // The rectangle of the nearest object above that had one; empty at a root, which sends a label
  // to the whole screen and leaves an image undrawn.
  ScreenRect rect;
  std::optional<ScreenRect> clip;
  // Set while walking below a slider, null again below any other selectable.
  const UiSlider* slider = nullptr;
  // The sort order of the canvas being drawn.
  int order = 0;
};

// The first enabled component of the type, or null; a disabled one is passed over, not taken as
// the answer.
template <typename T>
const T* enabled(const SceneObject& object) {
  for (const T* c : object.get_components<T>())
    if (c->enabled()) return c;
  return nullptr;
}

// The overlap of two rectangles; empty when they do not overlap.
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  // Spans 0 to 100 and 150 to 200 give x0 = 150 and x1 = 100; the width of -50 is raised to 0, so
  // the result counts as empty.
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

Color faded(Color color, float alpha) {
  color.a *= alpha;
  return color;
}

// An image's colour times the colour its sprite stands for, while the window draws no pictures.
Color pictured(const UiImage& image) {
  // The two colours are multiplied channel by channel, alpha included. An image without a sprite,
  // or whose sprite has no colour in the content library, keeps its own colour.
  Color color = image.color();
  if (image.sprite().empty()) return color;
  const std::optional<Color> stand_in = image.world().content().sprite_color(image.sprite());
  if (!stand_in) return color;
  return {color.r * stand_in->r, color.g * stand_in->g, color.b * stand_in->b, color.a * stand_in->a};
}

// Darkens without touching alpha, so a shaded widget stays as opaque as it was.
Color shaded(Color color, float shade) {
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

// The image colour a selectable shows for its state: switched off, held, or selected (by the d-pad,
// or as the one under the mouse pointer).
Color tinted(Color color, const UiSelectable& widget, const SceneObject* selected,
             const SceneObject* hovered) {
  // The first state that fits wins: a widget that takes no input never shows as held or selected.
  // Being selected and hovered at once darkens it only once.
  if (!widget.can_interact()) {
    color = shaded(color, held_shade);
    color.a *= inactive_alpha;
    return color;
  }
  if (const auto* button = dynamic_cast<const UiButton*>(&widget); button && button->is_held())
    return shaded(color, held_shade);
  if (selected == &widget.object() || hovered == &widget.object()) return shaded(color, selected_shade);
  return color;
}

// Where an image below a slider sits: the value's share of the track for its fill, a square at the
// value for its handle, the whole track otherwise.
ScreenRect slider_part(const ScreenRect& track, const UiSlider& slider, const std::string& name) {
  // With a track at x = 100, 400 wide and 20 high, a value of 0.25 gives a fill 100 wide and a
  // handle at x = 100 + 100 - 10 = 190. The handle is centred on the value, so at either end it
  // reaches half its width past the track.
  const float value = slider.normalized_value();
  if (name == "Fill") return {track.x, track.y, track.width * value, track.height};
  if (name == "Handle")
    return {track.x + track.width * value - track.height * 0.5f, track.y, track.height, track.height};
  // A container between the slider and its fill or handle passes the full track on, so the parts
  // below it still measure against the whole slider.
  return track;
}

// Holds a reference to the list it fills, so the list must outlive the walk.
class Walk {
 public:
  Walk(const World& world, UiDrawList& list, const SceneObject* hovered) : list_(list), hovered_(hovered) {
    const auto* selection = world.system<UiSelection>();
    selected_ = selection ? selection->current_selected() : nullptr;
  }

  // `above` is taken by value: what this object changes reaches its children but not its siblings.
  void visit(const SceneObject& object, Above above) {
    if (object.is_destroyed() || !object.active_in_hierarchy()) return;
    for (const UiPanel* panel : object.get_components<UiPanel>())
      if (panel->enabled()) above.alpha *= panel->alpha();
    // Returning here skips the children as well, so a canvas below an invisible panel is not even
    // queued.
    if (above.alpha <= 0.0f) return;
    if (const auto* scroll = enabled<UiScrollView>(object); scroll && !scroll->rect().empty()) {
      // A scroll view inside another's content moves with it.
      const ScreenRect view = UiScrollView::placed(object, scroll->rect());
      // Nested viewports can only narrow the clip. If they do not overlap it becomes empty, and
      // add_rect() and add_text() then drop everything below.
      above.clip = above.clip ? intersect(*above.clip, view) : view;
    }

    const UiSelectable* widget = enabled<UiSelectable>(object);
    const UiImage* image = enabled<UiImage>(object);
    const UiLabel* label = enabled<UiLabel>(object);
    ScreenRect rect = above.rect;
    // The selectable's rectangle comes first, then the image's, then a slider part, and otherwise
    // the inherited one stays. An empty rectangle means "not given" and falls through to the next
    // choice.
    if (widget && !widget->rect().empty()) {
      rect = widget->screen_rect();
    } else if (image && !image->rect().empty()) {
      rect = UiScrollView::placed(object, image->rect());
    } else if (above.slider && !above.rect.empty()) {
      rect = slider_part(above.rect, *above.slider, object.name());
    }

    // The order of these calls is the stacking order: the image lies under the check mark, and the
    // label over both.
    if (image) draw_image(*image, widget, rect, above);
    if (const auto* toggle = dynamic_cast<const UiToggle*>(widget); toggle && !rect.empty())
      draw_toggle(*toggle, image != nullptr, rect, above);
    if (label) draw_label(*label, rect, above);

    // Children inherit this rectangle, not the label's own box, which draw_label() keeps to
    // itself.
    above.rect = rect;
    if (const auto* slider = dynamic_cast<const UiSlider*>(widget))
      above.slider = slider;
    else if (widget)
      above.slider = nullptr;
    for (const SceneObject* child : object.children()) {
      // A child canvas of the same order is drawn in place; one of another order is queued with
      // the alpha, rectangle and clip it has inherited here.
      if (canvas_order(*child).value_or(above.order) == above.order) {
        visit(*child, above);
      } else {
        defer(*child, above);
      }
    }
  }

  // A subtree drawn in the turn of its canvas's sort order (its parent's when it has no canvas).
  void defer(const SceneObject& object, Above above) {
    above.order = canvas_order(object).value_or(above.order);
    pending_.push_back({&object, above});
  }

  // Draws the deferred subtrees, the lowest sort order first and in the order they came among equals;
  // a subtree met on the way waits its turn.
  void run() {
    while (!pending_.empty()) {
      // min_element returns the first of equal minima and erase() keeps the rest in sequence;
      // together they keep equal orders in the order they were queued.
      const auto next =
          std::min_element(pending_.begin(), pending_.end(),
                           [](const Pending& a, const Pending& b) { return a.above.order < b.above.order; });
      // Copied before the erase, which invalidates the iterator; visit() may also grow the vector
      // while it runs.
      const Pending turn = *next;
      pending_.erase(next);
      visit(*turn.object, turn.above);
    }
  }

  void add_rect(const ScreenRect& rect, const Color& color, const std::optional<ScreenRect>& clip) {
    // Items that could not show are dropped here, so callers need not test for a zero width, full
    // transparency or an empty clip.
    if (rect.empty() || color.a <= 0.0f || (clip && clip->empty())) return;
    UiDrawList::Item item;
    item.rect = rect;
    item.color = color;
    item.clip = clip;
    list_.items.push_back(std::move(item));
  }

  void add_text(std::string text, const ScreenRect& box, float size, const Color& color,
                TextAlignment alignment, bool wrap, const std::optional<ScreenRect>& clip) {
    // Unlike add_rect(), this does not test the box: text with an empty box still goes on the
    // list.
    if (text.empty() || color.a <= 0.0f || (clip && clip->empty())) return;
    UiDrawList::Item item;
    item.kind = UiDrawList::Kind::text;
    item.rect = box;
    item.color = color;
    item.text = std::move(text);
    item.font_size = size;
    item.alignment = alignment;
    item.wrap = wrap;
    item.clip = clip;
    list_.items.push_back(std::move(item));
  }

 private:
  void draw_image(const UiImage& image, const UiSelectable* widget, ScreenRect rect, const Above& above) {
    if (rect.empty()) return;
    Color color = faded(pictured(image), above.alpha);
    if (widget) color = tinted(color, *widget, selected_, hovered_);
    // Only the local copy narrows, from the right: 200 wide at a fill of 0.25 leaves 50. Children
    // still inherit the full rectangle.
    rect.width *= image.fill_amount();
    add_rect(rect, color, above.clip);
  }

  void draw_toggle(const UiToggle& toggle, bool has_image, const ScreenRect& rect, const Above& above) {
    // With an image, draw_image() has already drawn and tinted the box; without one the toggle
    // draws a box in the default colour.
    if (!has_image)
      add_rect(rect, tinted(faded(Color{}, above.alpha), toggle, selected_, hovered_), above.clip);
    if (!toggle.is_on()) return;
    // A quarter of the shorter side is left free all round: a 100 x 40 toggle has an inset of 10
    // and a mark of 80 x 20.
    const float inset = std::min(rect.width, rect.height) * 0.25f;
    add_rect({rect.x + inset, rect.y + inset, rect.width - 2.0f * inset, rect.height - 2.0f * inset},
             faded(check_mark_color, above.alpha), above.clip);
  }

  void draw_label(const UiLabel& label, const ScreenRect& rect, const Above& above) {
    ScreenRect box = UiScrollView::placed(label.object(), label.rect());
    // Without a rectangle of its own the label takes the one visit() settled on, and the whole
    // screen only when that is empty too.
    if (label.rect().empty()) box = rect.empty() ? whole_screen : rect;
    // An unknown name was said when the label was made; it lays out from the upper left.
    const TextAlignment alignment = TextAlignment::parse(label.alignment()).value_or(TextAlignment{});
    add_text(label.text(), box, static_cast<float>(label.font_size()), faded(label.color(), above.alpha),
             alignment, label.wrap(), above.clip);
  }

  struct Pending {
    const SceneObject* object;
    Above above;
  };

  // None, rather than 0, when there is no enabled canvas, so callers can fall back on the
  // inherited order.
  static std::optional<int> canvas_order(const SceneObject& object) {
    if (const auto* canvas = enabled<UiCanvas>(object)) return canvas->sort_order();
    return std::nullopt;
  }

  UiDrawList& list_;
  const SceneObject* selected_ = nullptr;
  const SceneObject* hovered_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace

UiDrawList UiDrawList::gather(const World& world, const SceneObject* hovered) {
  UiDrawList list;
  Walk walk(world, list, hovered);
  // Roots are queued, not visited at once, so that their canvases are sorted against each other
  // before anything is drawn.
  for (const auto& object : world.objects())
    if (!object->parent()) walk.defer(*object, Above{});
  walk.run();

  if (const auto* gui = world.system<ImmediateGui>()) {
    // Added after run() has emptied the queue, which puts them above every canvas whatever its
    // sort order. They take no clip and no panel alpha.
    for (const ImmediateGui::DrawnButton& button : gui->buttons_drawn()) {
      walk.add_rect(button.rect, button.color, std::nullopt);
      walk.add_text(button.label, button.rect, caption_size, caption_color, {0.5f, 0.5f}, false,
                    std::nullopt);
    }
  }

  for (const WorldText* text : world.find_all<WorldText>()) {
    WorldLabel label;
    label.text = text->text();
    label.position = text->transform().position();
    // A negative size takes the default too. With the default of 14 and a character size of 0.1
    // the line is 1.4 high.
    const int size = text->font_size() > 0 ? text->font_size() : default_world_font_size;
    label.height = static_cast<float>(size) * text->character_size();
    // The walk's running alpha is not available here, so the panels' effect is asked for per
    // object.
    label.color = faded(text->color(), UiPanel::effective_alpha(text->object()));
    label.anchor = TextAlignment::parse(text->anchor()).value_or(TextAlignment{});
    if (!label.text.empty() && label.color.a > 0.0f) list.world_texts.push_back(std::move(label));
  }
  return list;
}

std::optional<UiDrawList::Item> UiDrawList::place(const WorldLabel& label, const glm::mat4& world_to_clip) {
  const glm::vec4 at = world_to_clip * glm::vec4(label.position, 1.0f);
  // A second point one line height up the world's y axis; its distance on screen from the first
  // gives the font size, so text shrinks with distance and when seen from steeply above.
  const glm::vec4 top = world_to_clip * glm::vec4(label.position + Vec3(0.0f, label.height, 0.0f), 1.0f);
  // Must come before the division by w: a point behind the camera would otherwise be mirrored onto
  // the screen.
  if (at.w <= 0.0f || top.w <= 0.0f) return std::nullopt;
  const auto to_screen = [](const glm::vec4& clip) {
    // Maps -1..1 to the virtual screen with y turned over: x/w = 0 lands at 960, and y/w = 0.5 at
    // 0.25 * 1080 = 270.
    return Vec2((clip.x / clip.w + 1.0f) * 0.5f * whole_screen.width,
                (1.0f - clip.y / clip.w) * 0.5f * whole_screen.height);
  };
  const Vec2 point = to_screen(at);
  const float size = glm::length(to_screen(top) - point);
  // A NaN would pass the comparison with 1, so finiteness is tested first.
  if (!std::isfinite(size) || size < 1.0f) return std::nullopt;
  Item item;
  item.kind = Kind::text;
  // A box of no size: the text is aligned about the projected point itself.
  item.rect = {point.x, point.y, 0.0f, 0.0f};
  item.color = label.color;
  item.text = label.text;
  item.font_size = size;
  item.alignment = label.anchor;
  item.bold = true;
  return item;
}

}  // namespace engine
