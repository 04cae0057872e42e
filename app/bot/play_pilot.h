#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bot/gunfight.h"
#include "bot/objective_goal.h"
#include "bot/pilot_command.h"
#include "bot/progress_watch.h"
#include "bot/route.h"
#include "platform/base/math_types.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace fivezones::bot {

// Plays a mission as a person would, from what the screen shows: without a weapon (no fire button on
// the HUD) it fetches one; low on health or food it fetches those; otherwise it goes for what the
// objective asks (enemies of the kind, gold, animals, food) along the navigation mesh, and it turns
// to face and shoots any enemy that comes near. When it gets nowhere it backs off, turns and for a
// while leaves the item it could not reach. In a numbered level it runs for the finish, fetching a
// weapon only when one lies on the way, shooting the gunmen that come into its line as it runs and
// keeping off the lava; it clears the level instead when the finish cannot be reached.
class PlayPilot {
 public:
  // A play starts: what the player has been told the objective is, and nothing remembered.
  void begin(ObjectiveGoal goal);
  // The command for this frame.
  PilotCommand step(const engine::World& world);

 private:
  struct Target {
    engine::Vec3 position{0.0f};
    // An item to pick up (left alone for a while when it cannot be reached), not an enemy.
    bool item = false;
    bool found = false;
    // Health or food fetched because the bar is low: worth running past enemies for.
    bool urgent = false;
  };
  // The nearest of the candidates it is shown, on the ground plane, within a distance.
  struct Nearest {
    engine::Vec3 from;
    bool item;
    float best_distance = std::numeric_limits<float>::max();
    Target best;
    void consider(const engine::SceneObject& object);
  };
  struct Avoided {
    engine::Vec3 position;
    int until_frame;
  };

  Target choose_target(const engine::World& world, const engine::Vec3& from) const;
  Target objective_target(const engine::World& world, const engine::Vec3& from) const;
  Target nearest_item(const engine::World& world, const engine::Vec3& from, bool (*wanted)(std::string_view),
                      float within) const;
  Target nearest_tagged(const engine::World& world, const engine::Vec3& from, const char* tag) const;
  // Of the kind given, or of any kind for none.
  Target nearest_enemy(const engine::World& world, const engine::Vec3& from, const ObjectiveGoal* kind) const;
  bool avoided(const engine::Vec3& position) const;
  // Gunmen near enough to count in a fight.
  std::vector<engine::Vec3> gunmen_near(const engine::World& world, const engine::Vec3& at) const;
  // In a rescue fought against gunmen alone, the animal whose place on the aim line decides which way
  // the bot runs: the gunmen close in within seconds, and every animal met before counts. Where other
  // enemies are near too, running at them for an animal costs more than it gains.
  std::optional<engine::Vec3> animal_lure(const engine::World& world, const engine::Vec3& at,
                                          const Target& target) const;
  // A weapon whose fetching lengthens the way to `goal` only a little, when unarmed.
  Target weapon_on_the_way(const engine::World& world, const engine::Vec3& from,
                           const engine::Vec3& goal) const;
  // Faces the gunman to shoot (with the look area when the HUD has one, else the stick) and runs
  // along the aim line as the gunfight plans.
  PilotCommand fight_gunmen(const engine::World& world, const engine::Vec3& at, const engine::Vec3& forward,
                            const Target& target);
  PilotCommand run_for_finish(const engine::World& world, const engine::Vec3& at, const engine::Vec3& forward,
                              const engine::Vec3& finish);
  // Backs off for a while when the watch finds the player stalled; true when it does.
  bool check_stalled(const engine::Vec3& at, const Target& target, float target_distance,
                     const PilotCommand& command);
  // The fire button, pulsed while an enemy stands in the line ahead.
  bool fire_in_line(const engine::World& world, const engine::Vec3& at, const engine::Vec3& forward,
                    bool armed);
  // The stick turned towards `direction` from `forward`, full from `full_turn` radians off; walking
  // when roughly facing it.
  static PilotCommand steer(const engine::Vec3& forward, const engine::Vec3& direction, bool walk,
                            float full_turn = 0.5f);
  bool pulse_fire();

  ObjectiveGoal goal_;
  Route route_;
  ProgressWatch watch_;
  std::vector<Avoided> avoided_;
  int frame_ = 0;
  // Frames left of backing away from where it got stuck, and the side it turns to.
  int escape_frames_ = 0;
  float escape_turn_ = 1.0f;
  int fire_frames_ = 0;
  // Times the run for the finish got stuck; past a few the finish counts as out of reach.
  int finish_stalls_ = 0;
  Gunfight gunfight_;
};

}  // namespace fivezones::bot
