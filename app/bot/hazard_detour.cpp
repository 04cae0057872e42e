#include "bot/hazard_detour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "bot/scene_reading.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"

namespace fivezones::bot {
namespace {

// A body's width and a stride of room kept between the player and a hazard's edge (metres); the
// corners headed for lie a little farther out, so passing one never grazes the hazard.
constexpr float keep_clear = 1.5f;
constexpr float corner_room = 0.7f;
// A corner this near (metres) counts as reached.
constexpr float corner_reached = 0.3f;

// A hazard's ground rectangle, already widened by the room kept from it.
struct Area {
  float min_x, max_x, min_z, max_z;

  bool contains(const engine::Vec3& p) const {
    return p.x > min_x && p.x < max_x && p.z > min_z && p.z < max_z;
  }
  // Whether the straight leg from `a` to `b` passes through the area (clipping the leg to it).
  bool crossed_by(const engine::Vec3& a, const engine::Vec3& b) const {
    float enter = 0.0f;
    float leave = 1.0f;
    // Liang-Barsky: each side bounds the part of the leg inside, p * t <= q.
    const std::array<float, 4> ps = {-(b.x - a.x), b.x - a.x, -(b.z - a.z), b.z - a.z};
    const std::array<float, 4> qs = {a.x - min_x, max_x - a.x, a.z - min_z, max_z - a.z};
    for (std::size_t i = 0; i < ps.size(); ++i) {
      if (ps[i] == 0.0f) {
        if (qs[i] < 0.0f) return false;
        continue;
      }
      const float t = qs[i] / ps[i];
      if (ps[i] < 0.0f)
        enter = std::max(enter, t);
      else
        leave = std::min(leave, t);
    }
    return enter < leave;
  }
};

// The hazard's box on the ground plane; hazards are laid out square to the world.
Area area_of(const engine::SceneObject& hazard, const engine::BoxCollider& box) {
  const engine::Vec3 centre = hazard.transform().position();
  const engine::Vec3 half = box.size() * hazard.transform().lossy_scale() * 0.5f;
  return Area{centre.x - half.x - keep_clear, centre.x + half.x + keep_clear, centre.z - half.z - keep_clear,
              centre.z + half.z + keep_clear};
}

engine::Vec3 way_out(const Area& area, const engine::Vec3& from) {
  const std::array<engine::Vec3, 4> exits = {engine::Vec3{area.min_x - corner_room, from.y, from.z},
                                             engine::Vec3{area.max_x + corner_room, from.y, from.z},
                                             engine::Vec3{from.x, from.y, area.min_z - corner_room},
                                             engine::Vec3{from.x, from.y, area.max_z + corner_room}};
  return *std::min_element(exits.begin(), exits.end(), [&](const engine::Vec3& a, const engine::Vec3& b) {
    return ground_distance(from, a) < ground_distance(from, b);
  });
}

// The length of the way on from `corner` to `to`: straight when that leg keeps clear, else by way of
// the best other corner.
float way_on(const Area& area, const std::array<engine::Vec3, 4>& corners, const engine::Vec3& corner,
             const engine::Vec3& to) {
  if (!area.crossed_by(corner, to)) return ground_distance(corner, to);
  float best = std::numeric_limits<float>::max();
  for (const engine::Vec3& other : corners) {
    if (&other == &corner || area.crossed_by(corner, other) || area.crossed_by(other, to)) continue;
    best = std::min(best, ground_distance(corner, other) + ground_distance(other, to));
  }
  return best;
}

engine::Vec3 way_round(const Area& area, const engine::Vec3& from, const engine::Vec3& to) {
  const float left = area.min_x - corner_room;
  const float right = area.max_x + corner_room;
  const float near = area.min_z - corner_room;
  const float far = area.max_z + corner_room;
  const std::array<engine::Vec3, 4> corners = {
      engine::Vec3{left, from.y, near}, engine::Vec3{left, from.y, far}, engine::Vec3{right, from.y, near},
      engine::Vec3{right, from.y, far}};
  // Of the corners reached without crossing the hazard, the one with the shortest whole way round:
  // judged on the whole way, the choice holds from one step to the next.
  const engine::Vec3* best = nullptr;
  float best_length = std::numeric_limits<float>::max();
  for (const engine::Vec3& corner : corners) {
    // The corner it stands at is passed already; the way goes on from it.
    if (ground_distance(from, corner) < corner_reached || area.crossed_by(from, corner)) continue;
    const float length = ground_distance(from, corner) + way_on(area, corners, corner, to);
    if (length < best_length) {
      best = &corner;
      best_length = length;
    }
  }
  return best ? *best : way_out(area, from);
}

}  // namespace

engine::Vec3 around_hazards(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to) {
  for (const auto& object : world.objects()) {
    if (object->is_destroyed() || !object->active_in_hierarchy() || object->name() != "Lava") continue;
    const auto* box = object->get_component<engine::BoxCollider>();
    if (!box) continue;
    const Area area = area_of(*object, *box);
    if (area.contains(from)) return way_out(area, from);
    if (area.crossed_by(from, to)) return way_round(area, from, to);
  }
  return to;
}

}  // namespace fivezones::bot
