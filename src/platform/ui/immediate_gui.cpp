#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <cassert>

#include "platform/base/log.h"
#include "platform/core/component.h"

namespace engine {

void ImmediateGui::add_drawer(Component& owner, Drawer draw) {
  assert(draw && "ImmediateGui::add_drawer needs a callable");
  if (draw) drawers_.push_back(Entry{&owner, &owner, std::move(draw)});
}

void ImmediateGui::remove_drawers(const Component& owner) {
  // During a pass the entries are only emptied, so the pass can go on over them.
  for (Entry& e : drawers_) {
    if (e.key == &owner) e.draw = nullptr;
  }
}

bool ImmediateGui::button(const ScreenRect& rect, std::string_view label) {
  assert(in_pass_ && "ImmediateGui::button is called from a drawer");
  drawing_.push_back(DrawnButton{std::string(label), rect, color_});
  auto it = std::find(armed_clicks_.begin(), armed_clicks_.end(), label);
  if (it == armed_clicks_.end()) return false;
  armed_clicks_.erase(it);
  return true;
}

void ImmediateGui::click_next_frame(std::string label) {
  pending_clicks_.push_back(std::move(label));
}

bool ImmediateGui::was_drawn(std::string_view label) const {
  return std::any_of(drawn_.begin(), drawn_.end(), [&](const DrawnButton& b) { return b.label == label; });
}

void ImmediateGui::on_animate(float /*dt*/, float /*unscaled_dt*/) {
  armed_clicks_ = std::move(pending_clicks_);
  pending_clicks_.clear();
  drawing_.clear();
  color_ = Color{};
  in_pass_ = true;
  // Index loop over the drawers present at the start: a drawer may add others, which run next pass.
  const std::size_t count = drawers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* owner = drawers_[i].owner.get();
    if (!owner || !drawers_[i].draw || !owner->is_active_and_enabled()) continue;
    const Drawer draw = drawers_[i].draw;  // the drawer may remove itself
    draw(*this);
  }
  in_pass_ = false;
  std::erase_if(drawers_, [](const Entry& e) { return !e.draw || !e.owner; });
  for (const std::string& label : armed_clicks_) {
    log::warn("ui: click on immediate-mode button '{}' found no such button this frame", label);
  }
  armed_clicks_.clear();
  drawn_ = std::move(drawing_);
  drawing_.clear();
}

}  // namespace engine
