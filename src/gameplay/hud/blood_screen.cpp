/*
 * Drives an overlay's opacity from damage events. While enabled, each event sets alpha to 1, and
 * every frame takes the elapsed time off it until it is 0 or less. The image's own colour holds
 * the fade's progress, so no timer is kept.
 */
#include "gameplay/hud/blood_screen.h"

#include "model/game_model.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

constexpr const char* kSetBlood = "SetBlood";

void SetAlpha(engine::UiImage& image, float alpha) {
  image.set_color(engine::Color{1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace

void BloodScreen::describe(engine::Fields& fields) {
  fields.field("_bloodImage", _bloodImage);
}

void BloodScreen::on_enable() {
  GameModel::PlayerDamaged.Subscribe(this, kSetBlood, [this](bool with_sound) { SetBlood(with_sound); });
}

void BloodScreen::on_disable() {
  GameModel::PlayerDamaged.Unsubscribe(this, kSetBlood);
}

void BloodScreen::on_start() {
  if (engine::UiImage* image = _bloodImage.get()) SetAlpha(*image, 0.0f);
}

// With frames of 0.25 s, alpha runs 1, 0.75, 0.5, 0.25, 0.
void BloodScreen::on_update() {
  engine::UiImage* image = _bloodImage.get();
  if (!image || image->color().a <= 0.0f) return;
  // The last step may go slightly below 0, which draws as transparent and ends the fade.
  SetAlpha(*image, image->color().a - world().time().delta());
}

void BloodScreen::SetBlood(bool /*withSound*/) {
  // Damage during a fade restarts it from 1.
  if (engine::UiImage* image = _bloodImage.get()) SetAlpha(*image, 1.0f);
}

}  // namespace fivezones
