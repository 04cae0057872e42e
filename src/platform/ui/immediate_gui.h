#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/world_system.h"
#include "platform/ui/screen_rect.h"

namespace engine {

class Component;

// Buttons drawn anew every frame by code (developer panels, debug menus), one per world. Components
// add a drawer; once per frame, in step 5b, each drawer whose owner is active and enabled runs and
// calls button(). Headless, nothing is pressed by hand: click_next_frame(label) makes the first button
// of that label drawn in the next pass return true, once. The buttons of the last pass are kept for
// tests, the bot and a front end.
class ImmediateGui : public WorldSystem {
 public:
  using Drawer = std::function<void(ImmediateGui&)>;

  struct DrawnButton {
    std::string label;
    ScreenRect rect;
    Color color;
  };

  // `draw` runs in every pass while `owner` is active and enabled, in the order drawers were added; it
  // is dropped when the owner is destroyed.
  void add_drawer(Component& owner, Drawer draw);
  void remove_drawers(const Component& owner);

  // Only inside a drawer: a button at `rect` (virtual-screen pixels) captioned `label`; true when it
  // was clicked for this frame.
  bool button(const ScreenRect& rect, std::string_view label);
  // The colour of the buttons drawn next; white at the start of each pass.
  void set_color(const Color& color) { color_ = color; }
  const Color& color() const { return color_; }

  // Clicks the first button captioned `label` in the next pass. A click that no button of the next pass
  // takes is logged and dropped.
  void click_next_frame(std::string label);
  // The buttons of the last finished pass, in draw order.
  const std::vector<DrawnButton>& buttons_drawn() const { return drawn_; }
  // True when the last pass drew a button of that caption.
  bool was_drawn(std::string_view label) const;

  void on_animate(float dt, float unscaled_dt) override;

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* key;
    Drawer draw;
  };

  std::vector<Entry> drawers_;
  std::vector<DrawnButton> drawing_;
  std::vector<DrawnButton> drawn_;
  std::vector<std::string> pending_clicks_;
  std::vector<std::string> armed_clicks_;
  Color color_;
  bool in_pass_ = false;
};

}  // namespace engine
