/*
 * Binds the component's list of texture names to its content field.
 */
#include "services/preload_stuff.h"

#include "platform/core/fields.h"

namespace fivezones {

void PreloadStuff::describe(engine::Fields& fields) {
  fields.field("_textures", _textures);
}

}  // namespace fivezones
