#include "platform/ui/world_text.h"

#include "platform/core/fields.h"

namespace engine {

void WorldText::describe(Fields& f) {
  f.field("text", text_);
  f.field("color", color_);
  f.field("font_size", font_size_);
  f.field("character_size", character_size_);
  f.field("anchor", anchor_);
  f.field("alignment", alignment_);
}

}  // namespace engine
