#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "trace/trace_record.h"

namespace engine {
class World;
}

namespace fivezones {
class EnemyBase;
class GameController;
class GameControllerLevels;
class StickmanController;
}  // namespace fivezones

namespace fivezones::trace {

// Records a run for its pictures: per mission (or numbered level) the player's path per life,
// every enemy from where it was first seen to its death, the kills, the pickups taken, where the
// objective was met, and the static colliders of the play scenes. Kills, deaths and weapons come
// from the game's events as they are raised; what has no event (an enemy appearing, gold, food,
// animals, health) is read once a frame. It reads the game and changes nothing.
class PlayTrace {
 public:
  explicit PlayTrace(engine::World& world);
  ~PlayTrace();
  PlayTrace(const PlayTrace&) = delete;
  PlayTrace& operator=(const PlayTrace&) = delete;

  // After each frame.
  void observe();
  // What was recorded, a play still running marked "unfinished". With no play at all, one trace of
  // the scene on screen with its ground, so that a picture is always there to write.
  std::vector<MissionTrace> traces() const;

  // Metres a path moves before a new point is kept: fine enough to follow a chase, coarse enough
  // that a long mission stays a small file.
  static constexpr float path_step = 1.0f;

 private:
  // An enemy being followed and its entry in the mission's enemies.
  struct Followed {
    engine::Ref<EnemyBase> enemy;
    std::size_t index = 0;
    // Where it stood at the last frame, kept on its path or not.
    TracePoint last;
  };

  MissionTrace* playing();
  void start_play(const std::string& mission, const std::string& objective);
  void end_play(const std::string& result);
  void follow_player();
  void follow_enemies();
  void watch_pickups();
  // The enemy's entry, made (first seen where it stands) when it is new.
  Followed& follow(EnemyBase& enemy);
  void add_pickup(const char* kind, std::string detail);

  void on_enemy_killed();
  void on_player_died();
  void on_weapon_changed(WeaponType weapon);

  engine::World& world_;
  // The scene load whose play controller (if any) is held below; -1 before the first look.
  int searched_scene_id_ = -1;
  engine::Ref<GameController> controller_;
  engine::Ref<GameControllerLevels> levels_;
  std::vector<MissionTrace> missions_;
  // The mission of the play running; none between plays.
  std::optional<std::size_t> playing_;
  // The scene load of the play running or ended last; -1 before the first.
  int play_scene_id_ = -1;
  std::vector<Followed> followed_;
  engine::Ref<StickmanController> player_;
  std::optional<TracePoint> player_at_;
  bool new_life_ = true;
  float health_ = 0.0f;
  float gold_ = 0.0f;
  int food_ = 0;
  int animals_ = 0;
};

}  // namespace fivezones::trace
