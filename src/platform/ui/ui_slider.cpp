/*
 * Keeps a slider's value inside its range and reports changes. The setters, those for the range
 * and for whole numbers included, end in set(), which constrains the value, returns when nothing
 * changed, and otherwise stores it before notifying; on_create constrains without notifying.
 */
#include "platform/ui/ui_slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/fields.h"

namespace engine {

void UiSlider::describe(Fields& f) {
  UiSelectable::describe(f);
  f.field("min_value", min_value_);
  f.field("max_value", max_value_);
  f.field("value", value_);
  f.field("whole_numbers", whole_numbers_);
  f.field("on_value_changed", on_value_changed_calls_);
}

void UiSlider::on_create() {
  // std::clamp in constrain() needs min <= max, so the range is put right before the value.
  if (min_value_ > max_value_) {
    log::warn("ui: slider '{}' has min_value {} above max_value {}; using {}..{}", object().path(),
              min_value_, max_value_, min_value_, min_value_);
    max_value_ = min_value_;
  }
  value_ = constrain(value_);
}

float UiSlider::normalized_value() const {
  const float span = max_value_ - min_value_;
  return span > 0.0f ? (value_ - min_value_) / span : 0.0f;
}

void UiSlider::set_normalized_value(float normalized) {
  // In a range of 10..30, 0.25 gives 10 + 20 * 0.25 = 15.
  set_value(min_value_ + (max_value_ - min_value_) * std::clamp(normalized, 0.0f, 1.0f));
}

void UiSlider::set_range(float min_value, float max_value) {
  assert(min_value <= max_value && "a slider range needs min <= max");
  min_value_ = std::min(min_value, max_value);
  max_value_ = std::max(min_value, max_value);
  // The old value goes through set() again: 8 in a range cut to 0..5 becomes 5 and notifies.
  set_value(value_);
}

void UiSlider::set_whole_numbers(bool whole) {
  whole_numbers_ = whole;
  set_value(value_);
}

float UiSlider::constrain(float value) const {
  value = std::clamp(value, min_value_, max_value_);
  return whole_numbers_ ? std::round(value) : value;
}

void UiSlider::set(float value, bool notify) {
  value = constrain(value);
  if (value == value_) return;
  value_ = value;
  if (!notify) return;
  on_value_changed_calls_.invoke(object(), fmt::format("{}", value_));
  on_value_changed_.invoke(value_);
}

}  // namespace engine
