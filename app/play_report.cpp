/*
 * Turns the game's own state into a log of finished plays. `observe`, called after a frame, finds
 * the play controller and, once the play is won, lost or past its bound, hands it to `end_play`,
 * which adds time and kills to the entry that `entry` finds or makes. The ids of the scene loads
 * tell plays apart, so a result left on screen is counted once. `write_summary` reads the stored
 * progress besides the run's totals, while `write_table` uses just the gathered entries.
 */
#include "play_report.h"

#include <fmt/format.h>

#include <ostream>

#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_controller_levels.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/core/world.h"
#include "play_bound.h"

namespace fivezones {
namespace {

// The zone of a mission id "z_i".
std::string zone_of(const std::string& id) {
  // An id without '_' comes back whole: `find` gives npos, so "?" is its own zone, while "2_13"
  // gives "2".
  return id.substr(0, id.find('_'));
}

// The prefix keeps levels apart from mission ids in `entries_`, where the name alone is the key.
std::string level_name(int level) {
  return "level " + std::to_string(level);
}

}  // namespace

// Looks up by name alone: for a known name the zone, objective and bound passed in are ignored and
// those of the first play stay. The reference points into `entries_`, so it holds only until
// another entry is added.
PlayReport::Entry& PlayReport::entry(const std::string& zone, const std::string& name,
                                     const std::string& objective, float bound) {
  for (Entry& existing : entries_) {
    if (existing.name == name) return existing;
  }
  entries_.push_back(Entry{zone, name, objective});
  entries_.back().bound = bound;
  return entries_.back();
}

// Adds the play to its entry while `GameModel` still holds that play's time and kills, so it must
// run before the next play resets them. Called twice for one play, it would count it twice.
void PlayReport::end_play(Entry& played, bool won) {
  (won ? won_ : lost_) += 1;
  played.won = won;
  played.plays += 1;
  played.game_seconds += GameModel::TimeSurvived;
  played.wall_ms +=
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - play_started_)
          .count();
  played.kills += GameModel::KilledEnemiesCount;
  // Only the first entry to go past is kept. A win past the bound does not set the message, though
  // `write_table` still marks it PAST.
  if (!won && played.game_seconds > played.bound && past_bound_.empty()) {
    past_bound_ = fmt::format("{} not won within its bound of {:.0f} s of game time ({} plays, {:.1f} s)",
                              played.name, played.bound, played.plays, played.game_seconds);
  }
}

// Compares the running play plus the earlier ones with the bound: with 120 s granted and 70 s
// already used, the play is cut once its own time exceeds 50 s. After one entry has gone past, it
// returns false at once and later plays run to their own end.
bool PlayReport::check_bound(const engine::World& world, const std::string& zone, const std::string& name,
                             const Mission* mission, float bound) {
  if (!past_bound_.empty()) return false;
  double before = 0.0;
  for (const Entry& existing : entries_) {
    if (existing.name == name) before = existing.game_seconds;
  }
  if (before + GameModel::TimeSurvived <= bound) return false;
  // The play cut short here counts as lost.
  ended_scene_id_ = world.active_scene_id();
  end_play(
      entry(zone, name, mission ? MissionDatabase::ObjectiveText(mission->Objective) : std::string(), bound),
      false);
  return true;
}

bool PlayReport::observe(const engine::World& world, std::ostream& out) {
  // The scene stays active for a while after its play ends, with the controller still won or lost.
  // Without this check the same result would be added again on the next frame.
  if (world.active_scene_id() == ended_scene_id_) return false;
  const auto* levels = world.find_first<GameControllerLevels>();
  const GameController* controller = levels ? nullptr : world.find_first<GameController>();
  if (!levels && !controller) return false;
  // The wall clock starts at the first call that sees a controller in a new scene load, so loading
  // before that is not measured.
  if (world.active_scene_id() != started_scene_id_) {
    started_scene_id_ = world.active_scene_id();
    play_started_ = std::chrono::steady_clock::now();
  }
  if (levels) {
    const int level = GameModel::PlayedLevelIndex;
    const std::string zone = std::to_string(GameModel::LastPlayedZone());
    if (!(levels->IsWon() || levels->IsLost())) {
      return levels->IsPlaying() &&
             check_bound(world, zone, level_name(level), nullptr, PlayBound::for_level);
    }
    ended_scene_id_ = world.active_scene_id();
    const bool won = levels->IsWon();
    end_play(entry(zone, level_name(level), "", PlayBound::for_level), won);
    // Set anew at the end of a numbered level, so a later loss or a lower level clears it.
    last_level_won_ = won && level >= GameModel::LevelIndexMax;
    // The zone whose environment the level played in: the stored one.
    out << fmt::format("level {}: level {} zone {} {} {:.1f} s, {} kills\n", plays(), level, zone,
                       won ? "won" : "lost", GameModel::TimeSurvived, GameModel::KilledEnemiesCount)
        << std::flush;
    return true;
  }
  // Without a current mission the play is filed under "?" and `check_bound` is not asked, as there
  // is no objective to derive a bound from.
  const Mission* mission = GameModel::CurrentMission;
  const std::string id = mission ? mission->Id : std::string("?");
  const float bound = mission ? PlayBound::for_mission(*mission) : 0.0f;
  if (!(controller->IsWon() || controller->IsLost())) {
    // Before its playing step the play state still holds the last play's time.
    return controller->IsPlaying() && mission && check_bound(world, zone_of(id), id, mission, bound);
  }
  ended_scene_id_ = world.active_scene_id();
  const bool won = controller->IsWon();
  const std::string objective = mission ? MissionDatabase::ObjectiveText(mission->Objective) : std::string();
  end_play(entry(zone_of(id), id, objective, bound), won);
  out << fmt::format("mission {}: zone {} {} \"{}\" {} {:.1f} s, {} kills\n", plays(), zone_of(id), id,
                     objective, won ? "won" : "lost", GameModel::TimeSurvived, GameModel::KilledEnemiesCount)
      << std::flush;
  return true;
}

bool PlayReport::next_scene_loaded(const engine::World& world) const {
  // The -1 test keeps this false until a first play has ended; otherwise any loaded scene would
  // differ from -1 and pass.
  return ended_scene_id_ != -1 && world.active_scene_id() != ended_scene_id_;
}

void PlayReport::write_summary(std::ostream& out) const {
  // A run may end before anything has set up the mission database, and the counts below come from
  // it.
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

void PlayReport::write_table(std::ostream& out) const {
  // Heading and rows share this format, so the columns stay aligned. The bound and the seconds are
  // rounded to text first, because the same fields must also take the heading's words.
  constexpr std::string_view row = "{:<4}  {:<8}  {:<27}  {:<6}  {:>6}  {:>8}  {:>8}  {:>5}  {:>5}\n";
  out << fmt::format(fmt::runtime(row), "zone", "mission", "objective", "result", "bound", "game s",
                     "wall ms", "kills", "plays");
  double game_seconds = 0.0;
  std::int64_t wall_ms = 0;
  int kills = 0;
  for (const Entry& e : entries_) {
    // Won past the bound is no better than lost.
    const char* result = e.game_seconds > e.bound ? "PAST" : e.won ? "won" : "LOST";
    out << fmt::format(fmt::runtime(row), e.zone, e.name, e.objective, result, fmt::format("{:.0f}", e.bound),
                       fmt::format("{:.1f}", e.game_seconds), e.wall_ms, e.kills, e.plays);
    game_seconds += e.game_seconds;
    wall_ms += e.wall_ms;
    kills += e.kills;
  }
  // 90 s of game time in 1500 ms gives 60. Plays too short to measure can leave `wall_ms` at 0,
  // and the speed is then given as 0 instead of dividing by it.
  const double speed = wall_ms > 0 ? game_seconds * 1000.0 / static_cast<double>(wall_ms) : 0.0;
  out << fmt::format(
      "totals: {} won, {} lost; {:.1f} s of game time in {} ms; {} kills; {:.0f} game s per wall s\n", won_,
      lost_, game_seconds, wall_ms, kills, speed);
}

}  // namespace fivezones
