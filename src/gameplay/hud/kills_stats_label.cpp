/*
 * Formats a count for a referenced label and sets its font size in the same call.
 */
#include "gameplay/hud/kills_stats_label.h"

#include <string>

#include "platform/core/fields.h"

namespace fivezones {

void KillsStatsLabel::describe(engine::Fields& fields) {
  fields.field("_text", _text);
}

void KillsStatsLabel::SetNumber(int n) {
  engine::UiLabel* label = _text.get();
  if (!label) return;
  label->set_text("x" + std::to_string(n));
  // 999 shows as "x999" at size 80, 1000 as "x1000" at size 45.
  label->set_font_size(n < 1000 ? 80 : 45);
}

}  // namespace fivezones
