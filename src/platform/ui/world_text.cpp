/*
 * Binds a world text's fields to their content keys and, at creation, checks the two names among
 * them, warning of an unknown one.
 */
#include "platform/ui/world_text.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/ui/text_alignment.h"

namespace engine {

void WorldText::describe(Fields& f) {
  f.field("text", text_);
  f.field("color", color_);
  f.field("font_size", font_size_);
  f.field("character_size", character_size_);
  f.field("anchor", anchor_);
  f.field("alignment", alignment_);
}

// Only the warning depends on the parse results: the strings stay as loaded, and the setters do
// not repeat this check.
void WorldText::on_create() {
  if (!TextAlignment::parse(anchor_)) {
    log::warn(
        "ui: world text '{}' has anchor '{}', none of upper_left .. lower_right; it hangs from its upper "
        "left",
        object().path(), anchor_);
  }
  if (!TextAlignment::parse_horizontal(alignment_)) {
    log::warn(
        "ui: world text '{}' has alignment '{}', none of left, center, right; its lines line up on the left",
        object().path(), alignment_);
  }
}

}  // namespace engine
