#include "bot/route.h"

#include "bot/scene_reading.h"
#include "platform/core/world.h"
#include "platform/nav/navigation.h"

namespace fivezones::bot {
namespace {

// Frames between plans: enemies and animals move, and a way planned from a corner cut short goes stale.
constexpr int replan_frames = 30;
// A goal that moved this far (metres) from where the way leads is planned for again at once.
constexpr float goal_drift = 2.0f;
// A corner this near (metres) counts as reached.
constexpr float corner_reached = 0.8f;

}  // namespace

void Route::clear() {
  corners_.clear();
  planned_ = false;
  age_ = 0;
}

void Route::plan(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to) {
  corners_.clear();
  const engine::Navigation* navigation = world.system<engine::Navigation>();
  // The first corner is where `from` snaps onto the mesh, which may lie a step aside (the mesh keeps
  // off walls by a body's width): heading there first would swing the bot back and forth.
  if (navigation && navigation->find_path(from, to, corners_)) corners_.erase(corners_.begin());
  goal_ = to;
  age_ = 0;
  planned_ = true;
}

bool Route::reaches(float within) const {
  return corners_.empty() || ground_distance(corners_.back(), goal_) < within;
}

engine::Vec3 Route::next_point(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to) {
  if (!planned_ || ++age_ >= replan_frames || ground_distance(goal_, to) > goal_drift) plan(world, from, to);
  // The way's own end is where the mesh gets nearest the goal; the goal itself lies past it (an item
  // on a spot, an enemy's centre), so the last leg heads for the goal.
  for (std::size_t i = 0; i + 1 < corners_.size(); ++i) {
    if (ground_distance(corners_[i], from) > corner_reached) {
      // Corners already passed are dropped so the next one is always ahead.
      corners_.erase(corners_.begin(), corners_.begin() + static_cast<std::ptrdiff_t>(i));
      return corners_.front();
    }
  }
  return to;
}

}  // namespace fivezones::bot
