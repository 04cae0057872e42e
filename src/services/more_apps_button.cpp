/*
 * Decides at scene start whether a promotion is shown, and opens its store link on a press. The
 * start either draws an index, which selects the picture now and the link later, or hides the
 * button. The press arrives by name through on_ui_message. The start count and Instance are shared
 * by the process, while the drawn index belongs to one component.
 */
#include "services/more_apps_button.h"

#include <algorithm>

#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace fivezones {

void MoreAppsButton::describe(engine::Fields& fields) {
  fields.field("_buttonGO", _buttonGO);
  fields.field("_image", _image);
  fields.field("_sprites", _sprites);
  fields.field("_urls", _urls);
}

void MoreAppsButton::on_start() {
  // Counted before the test below: with kHiddenStarts at 3, starts 1 to 3 hide the button and the
  // 4th is the first that can show it.
  ++level_load_counter_;
  // Only pictures that have a link can be promoted; with none the button stays hidden.
  const int promos = static_cast<int>(std::min(_sprites.size(), _urls.size()));
  if (promos == 0)
    engine::log::warn("MoreAppsButton on '{}': {} pictures and {} links, nothing to promote", object().path(),
                      _sprites.size(), _urls.size());
  if (GameModel::LastPlayedZone() >= 1 && level_load_counter_ > kHiddenStarts && promos > 0) {
    _chosenPromoIndex = world().random().range(0, promos);
    if (engine::UiImage* image = _image.get())
      image->set_sprite(_sprites[static_cast<std::size_t>(_chosenPromoIndex)]);
  } else {
    SetButtonActive(false);
  }
  Instance = engine::Ref<MoreAppsButton>(this);
}

bool MoreAppsButton::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method != "OnPressMoreApps") return false;
  OnPressMoreApps();
  return true;
}

void MoreAppsButton::SetButtonActive(bool active) {
  if (engine::SceneObject* button = _buttonGO.get()) button->set_active(active);
}

void MoreAppsButton::OnPressMoreApps() {
  AnalyticsStartup::LogEvent(kPressEvent);
  // Also covers an empty _urls, where even the initial index 0 has no link. The event has already
  // been sent by then.
  if (_chosenPromoIndex < 0 || static_cast<std::size_t>(_chosenPromoIndex) >= _urls.size()) {
    engine::log::warn("MoreAppsButton on '{}': no link at {}", object().path(), _chosenPromoIndex);
    return;
  }
  world().services().application().open_url(_urls[static_cast<std::size_t>(_chosenPromoIndex)]);
}

void MoreAppsButton::ResetForTests() {
  Instance = {};
  level_load_counter_ = 0;
}

}  // namespace fivezones
