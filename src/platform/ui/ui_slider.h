#pragma once

#include "platform/ui/ui_call_list.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

// A value in min..max shown as a bar with a handle (content type "Slider"; health and ammo bars too).
// A change of value runs the content-bound "on_value_changed" calls (given the value as text when they
// carry no argument of their own), then the listeners.
class UiSlider : public UiSelectable {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  float value() const { return value_; }
  // Clamped to min..max (and rounded when whole_numbers); a change notifies.
  void set_value(float value) { set(value, true); }
  void set_value_without_notify(float value) { set(value, false); }
  // 0..1 across min..max; 0 when the range is empty.
  float normalized_value() const;
  void set_normalized_value(float normalized);

  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }
  // Needs min <= max; the value is clamped into the new range, notifying when that changes it.
  void set_range(float min_value, float max_value);
  bool whole_numbers() const { return whole_numbers_; }
  void set_whole_numbers(bool whole);

  UiListeners<float>& on_value_changed() { return on_value_changed_; }
  UiCallList& on_value_changed_calls() { return on_value_changed_calls_; }

 private:
  float constrain(float value) const;
  void set(float value, bool notify);

  float min_value_ = 0.0f;
  float max_value_ = 1.0f;
  float value_ = 0.0f;
  bool whole_numbers_ = false;
  UiListeners<float> on_value_changed_;
  UiCallList on_value_changed_calls_;
};

}  // namespace engine
