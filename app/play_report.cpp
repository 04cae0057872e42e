#include "play_report.h"

#include <fmt/format.h>

#include <ostream>

#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_controller_levels.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

// The zone of a mission id "z_i".
std::string zone_of(const std::string& id) {
  return id.substr(0, id.find('_'));
}

}  // namespace

bool PlayReport::observe(const engine::World& world, std::ostream& out) {
  if (world.active_scene_id() == ended_scene_id_) return false;
  if (const auto* levels = world.find_first<GameControllerLevels>()) {
    if (!(levels->IsWon() || levels->IsLost())) return false;
    ended_scene_id_ = world.active_scene_id();
    const bool won = levels->IsWon();
    (won ? won_ : lost_) += 1;
    // The zone whose environment the level played in: the stored one.
    out << fmt::format("level {}: level {} zone {} {} {:.1f} s, {} kills\n", plays(),
                       GameModel::PlayedLevelIndex, GameModel::LastPlayedZone(), won ? "won" : "lost",
                       GameModel::TimeSurvived, GameModel::KilledEnemiesCount)
        << std::flush;
    return true;
  }
  const GameController* controller = world.find_first<GameController>();
  if (!controller || !(controller->IsWon() || controller->IsLost())) return false;
  ended_scene_id_ = world.active_scene_id();
  const bool won = controller->IsWon();
  (won ? won_ : lost_) += 1;
  const Mission* mission = GameModel::CurrentMission;
  const std::string id = mission ? mission->Id : std::string("?");
  const std::string objective = mission ? MissionDatabase::ObjectiveText(mission->Objective) : std::string();
  out << fmt::format("mission {}: zone {} {} \"{}\" {} {:.1f} s, {} kills\n", plays(), zone_of(id), id,
                     objective, won ? "won" : "lost", GameModel::TimeSurvived, GameModel::KilledEnemiesCount)
      << std::flush;
  return true;
}

bool PlayReport::next_scene_loaded(const engine::World& world) const {
  return ended_scene_id_ != -1 && world.active_scene_id() != ended_scene_id_;
}

void PlayReport::write_summary(std::ostream& out) const {
  if (!MissionDatabase::IsInitialised()) MissionDatabase::Init();
  std::string stars;
  int open = 0;
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    stars += fmt::format("{}{}/{}", zone == 0 ? "" : " ", MissionDatabase::CompletedCount(zone),
                         MissionDatabase::MissionCount(zone));
    if (!MissionDatabase::IsZoneLocked(zone)) ++open;
  }
  out << fmt::format(
      "summary: {} won, {} lost; difficulty {}; stars {}; zones open {}; levels open {}\n", won_, lost_,
      GameModel::DifficultyModeSet() ? GameModel::DifficultyName() : std::string("not drawn yet"), stars,
      open, GameModel::LevelUnlocked());
}

}  // namespace fivezones
