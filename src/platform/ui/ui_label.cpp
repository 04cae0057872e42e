/*
 * Loads a label's settings, warns of an unknown alignment name and keeps sizes set from code at 1
 * or more.
 */
#include "platform/ui/ui_label.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/ui/text_alignment.h"

namespace engine {

void UiLabel::describe(Fields& f) {
  f.field("text", text_);
  f.field("color", color_);
  f.field("font_size", font_size_);
  f.field("alignment", alignment_);
  f.field("rect", rect_);
  f.field("wrap", wrap_);
}

void UiLabel::on_create() {
  // The parse serves only as a check: its result is dropped and the name stays stored as written.
  if (!TextAlignment::parse(alignment_)) {
    log::warn(
        "ui: label '{}' has alignment '{}', none of upper_left .. lower_right; it is laid out from the upper "
        "left",
        object().path(), alignment_);
  }
}

void UiLabel::set_font_size(int size) {
  font_size_ = std::max(size, 1);
}

}  // namespace engine
