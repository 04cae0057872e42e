/*
 * Compares the button's level with the highest unlocked one each time the object is enabled, and
 * changes the button only when its level is locked or the newest. With level 3 unlocked, button 2
 * is left alone, 3 turns green, and 4 loses its UiButton and turns grey.
 */
#include "frontend/level_button.h"

#include "model/game_model.h"
#include "platform/base/log.h"
#include "platform/base/math_types.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"

namespace fivezones {
namespace {

constexpr engine::Color kLockedColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr engine::Color kNewestColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void LevelButton::describe(engine::Fields& fields) {
  fields.field("_levelIndex", _levelIndex);
}

void LevelButton::on_enable() {
  const int unlocked = GameModel::LevelUnlocked();
  if (unlocked < _levelIndex) {
    if (engine::UiButton* button = object().get_component<engine::UiButton>()) world().destroy(button);
  } else if (unlocked != _levelIndex) {
    return;
  }
  // Only a locked or the newest level gets here, so the two colours below cover both cases.
  engine::UiImage* image = object().get_component<engine::UiImage>();
  if (!image) {
    engine::log::warn("LevelButton on '{}': no image to colour for level {}", object().path(), _levelIndex);
    return;
  }
  image->set_color(unlocked < _levelIndex ? kLockedColor : kNewestColor);
}

}  // namespace fivezones
