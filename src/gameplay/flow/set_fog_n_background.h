#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Kept so that scenes which carry it still load: it has no fields and does nothing. Fog and
// background are set by AmbientLightSettings and ApplyLevelSettings.
class SetFogNBackground : public engine::Component {};

}  // namespace fivezones
