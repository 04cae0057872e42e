#pragma once

#include <string>

#include "model/mission.h"
#include "platform/base/enum_names.h"

namespace fivezones::testing {

// The icon the map's mission button leaves for the HUD when it is pressed (GameModel's
// SelectedMissionIcon): the mission's own icon, else the one of its objective type.
inline std::string MissionIconPath(const Mission& mission) {
  return "ObjectiveIcons/" + (mission.IconName.empty()
                                  ? std::string(engine::enum_name(mission.Objective.Type()))
                                  : mission.IconName);
}

}  // namespace fivezones::testing
