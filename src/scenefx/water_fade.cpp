#include "scenefx/water_fade.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void WaterFade::describe(engine::Fields& fields) {
  fields.field("_material", _material);
  fields.field("_speed", _speed);
}

void WaterFade::on_start() {
  // Without its material the fade has nothing to do; binding has said why.
  if (!material_.Bind(*this, _material)) return;
  beginFadeIn();
}

void WaterFade::on_update() {
  if (updateStep) (this->*updateStep)();
}

void WaterFade::beginFadeIn() {
  updateStep = &WaterFade::fadeInStep;
  setAlpha(0.0f);
}

void WaterFade::beginFadeOut() {
  updateStep = &WaterFade::fadeOutStep;
  setAlpha(1.0f);
}

void WaterFade::fadeInStep() {
  const float a = alpha() + world().time().delta() * _speed;
  setAlpha(a);
  if (a > 1.0f) beginFadeOut();
}

void WaterFade::fadeOutStep() {
  const float a = alpha() - world().time().delta() * _speed;
  setAlpha(a);
  if (a < 0.0f) beginFadeIn();
}

float WaterFade::alpha() const {
  return material_.Definition() ? material_.Definition()->color().a : 0.0f;
}

void WaterFade::setAlpha(float a) {
  // Only alpha moves; the colour is always white.
  material_.SetColor({1.0f, 1.0f, 1.0f, a});
}

}  // namespace fivezones
