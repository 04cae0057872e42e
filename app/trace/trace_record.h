#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fivezones::trace {

// A place on the ground seen from above: world x (east) and z (north), metres.
struct TracePoint {
  float x = 0.0f;
  float z = 0.0f;
};

// A static collider seen from above: a box as the outline of its footprint, a sphere or capsule as
// a circle.
struct TraceShape {
  std::string name;
  // The outline, counter-clockwise; empty for a circle.
  std::vector<TracePoint> outline;
  TracePoint centre;
  // Circles only, metres.
  float radius = 0.0f;
  // Height of its top, metres: ground lies low, cover stands above it.
  float top = 0.0f;
};

// One enemy from where it was first seen to where it died (or was last seen).
struct TraceEnemy {
  // "Gun", "Melee", "MeleeSword", "MeleeKnight", "Alien", "Zombie", "Spider", "Dummy".
  std::string kind;
  std::string name;
  std::vector<TracePoint> path;
  bool died = false;
  // "player": a kill the game counted; "despawned": counted although removed far from the player;
  // "other": a death the player did not cause.
  std::string killed_by;
  // Seconds of play at the death.
  float death_time = 0.0f;
};

// Something the player took: "weapon" (detail: the weapon), "health", "food", "gold" (detail: kg),
// "animal".
struct TracePickup {
  std::string kind;
  std::string detail;
  TracePoint at;
  float time = 0.0f;
};

// One life of the player in one play: its path, and where it ended.
struct TraceLife {
  std::vector<TracePoint> path;
  bool died = false;
};

// Everything recorded of one mission (or numbered level), all its plays together.
struct MissionTrace {
  // The mission id ("0_2") or "level 3".
  std::string mission;
  // The scenes it was played in ("Survival + Zone0").
  std::string scene;
  std::string objective;
  // "won", "lost", or "unfinished" when the run ended during a play; empty for no play at all.
  std::string result;
  double game_seconds = 0.0;
  int plays = 0;
  std::vector<TraceShape> shapes;
  std::vector<TraceLife> lives;
  std::vector<TraceEnemy> enemies;
  std::vector<TracePickup> pickups;
  // Where the player stood when the objective was met, and the seconds of play then.
  std::optional<TracePoint> objective_at;
  float objective_time = 0.0f;
};

}  // namespace fivezones::trace
