#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_label.h"

namespace fivezones {

// A kill-count label: "x" and the count, in a smaller font once the count has four digits.
class KillsStatsLabel : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Shows "x" + n; font size 80 below 1000, else 45.
  void SetNumber(int n);

  engine::Ref<engine::UiLabel> _text;
};

}  // namespace fivezones
