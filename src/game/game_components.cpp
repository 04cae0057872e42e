#include "game/game_components.h"

namespace fivezones {

void RegisterGameComponents(engine::ComponentRegistry& /*registry*/) {}

}  // namespace fivezones
