/*
 * Exposes one costume's material name and renderers as content fields; FairyCostumes reads them
 * when it applies the costume.
 */
#include "scenefx/fairy_costume_settings.h"

#include "platform/core/fields.h"

namespace fivezones {

void FairyCostumeSettings::describe(engine::Fields& fields) {
  fields.field("CostumeMaterial", CostumeMaterial);
  fields.field("SpecialRenderers", SpecialRenderers);
}

}  // namespace fivezones
