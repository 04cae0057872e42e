#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cassert>

#include "platform/ui/ui_panel.h"

namespace engine {

void UiSystem::set_screen_size(int width, int height) {
  assert(width > 0 && height > 0 && "the screen needs a size");
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void UiSystem::start_fade(UiPanel& panel) {
  for (const auto& p : fading_) {
    if (p.get() == &panel) return;
  }
  fading_.emplace_back(&panel);
}

void UiSystem::on_animate(float dt, float unscaled_dt) {
  // Index loop: a fade's end may start another fade.
  for (std::size_t i = 0; i < fading_.size(); ++i) {
    UiPanel* panel = fading_[i].get();
    if (!panel || !panel->is_fading()) continue;
    // A fade holds while its panel is inactive or disabled, and goes on when it is shown again.
    if (!panel->is_active_and_enabled()) continue;
    panel->advance_fade(panel->unscaled_time() ? unscaled_dt : dt);
  }
  std::erase_if(fading_, [](const Ref<UiPanel>& ref) {
    const UiPanel* panel = ref.get();
    return !panel || !panel->is_fading();
  });
}

}  // namespace engine
