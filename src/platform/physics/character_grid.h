#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/segment_test.h"

namespace engine {

class Component;
struct ColliderRecord;

// The character bodies' shapes (upright capsules), held by value in a flat grid of square columns
// over the ground (x and z; a column has no top or bottom). Each shape lives in the one column that
// holds its centre, and no shape reaches further than half a column past it, so what meets a box or
// a ray lies in the columns it crosses and their neighbours. A crowd moves every frame: keeping the
// shapes side by side in a few columns, 32 bytes each, instead of in the nodes of a tree, makes a
// move's neighbours and a ray's walk a read of a few short arrays.
//
// Until a few dozen shapes stand outside the columns they live in a short list that every query
// reads whole (for so few, quicker than walking columns); then the columns are laid anew over all of
// them (also when a wider shape comes in).
class CharacterGrid {
 public:
  // What a query is handed: the shape and its bounds (as ColliderShape::bounds gives them).
  struct Entry {
    Bounds bounds;
    ColliderShape shape;
    const ColliderRecord* record = nullptr;
    // The body the shape stands for (a character body is its own collider and its own owner).
    const Component* owner = nullptr;
    std::uint32_t handle = 0;
  };

  // The narrowest a column is made, metres.
  static constexpr float smallest_cell = 2.0f;

  // Takes an upright capsule (its rotation is not kept); returns the handle that names the entry
  // until it is removed.
  std::uint32_t add(const ColliderShape& shape, const ColliderRecord* record, const Component* owner);
  void move(std::uint32_t handle, const ColliderShape& shape);
  void remove(std::uint32_t handle);
  Entry entry(std::uint32_t handle) const;
  std::size_t size() const { return count_; }
  // A box around every entry's bounds, false when there are none. It may be larger than they are
  // (it only grows as they move) until refit().
  bool extent(Bounds& out) const;
  void refit();
  // Width of a column, and how many shapes stand outside the columns (both for tests).
  float cell_size() const { return cell_; }
  std::size_t outside_count() const { return outside_.size(); }

  // Every entry whose bounds meet the box, each once.
  template <typename Visit>
  void visit_box(const Bounds& box, Visit&& visit) const;
  // Every entry whose bounds (grown by a millimetre, for rounding) the segment origin + t * delta
  // meets with t in [0, limit], each once, columns nearer the origin first; a visit may shorten
  // `limit`, which ends the walk sooner.
  template <typename Visit>
  void visit_ray(const Vec3& origin, const Vec3& delta, const float& limit, Visit&& visit) const;

 private:
  // A shape as a column holds it.
  struct Slot {
    Vec3 center{0.0f};
    float radius = 0.0f;
    float half_height = 0.0f;
    std::uint32_t handle = 0;
    const Component* owner = nullptr;

    // Worked out as ColliderShape::bounds() does for an upright capsule, to the last bit.
    Bounds bounds() const {
      return {Vec3(center.x, center.y - half_height, center.z) - Vec3(radius),
              Vec3(center.x, center.y + half_height, center.z) + Vec3(radius)};
    }
  };
  struct Cell {
    std::vector<Slot> slots;
    // Lowest and highest point of the shapes since the column was last empty or refitted.
    float low = 0.0f;
    float high = 0.0f;
    mutable std::uint32_t stamp = 0;
  };
  // Where an entry is: its column, or `outside`, and its place there; and whose it is.
  struct Place {
    std::uint32_t cell = 0;
    std::uint32_t slot = 0;
    const ColliderRecord* record = nullptr;
  };
  // The columns a walk along a ray crosses, one at a time.
  struct RayWalk {
    int x = 0;
    int z = 0;
    int step_x = 0;
    int step_z = 0;
    float next_x = 0.0f;
    float next_z = 0.0f;
    float delta_x = 0.0f;
    float delta_z = 0.0f;
    // Where the ray enters the current column, and where it leaves the grid.
    float t = 0.0f;
    float end = 0.0f;
    bool active = false;
  };
  static constexpr std::uint32_t outside = ~std::uint32_t{0};
  // Room round a shape's bounds, and a column's, when a ray is tried against them, for rounding.
  static constexpr float walk_slack = 1e-3f;

  static Slot slot_of(const ColliderShape& shape, std::uint32_t handle, const Component* owner);
  Entry entry_of(const Slot& slot, const Bounds& bounds) const;
  std::uint32_t cell_of(const Vec3& center) const;
  void put(const Slot& slot);
  void take(const Place& place);
  void grow(const Bounds& bounds);
  // Lays the columns anew over every entry.
  void rebuild();
  void rebuild_if_crowded_outside();
  RayWalk start_walk(const Vec3& origin, const Vec3& delta, float limit) const;
  static void advance(RayWalk& walk, int last_x, int last_z);
  // Visits the entries of the column at (x, z) that the ray meets, if this walk has not seen it yet.
  template <typename Visit>
  void visit_column(int x, int z, const SegmentTest& ray, float limit, Visit& visit) const;

  std::vector<Cell> cells_;
  // Whether each column holds a shape, packed apart so that a walk over empty ground reads little.
  std::vector<std::uint8_t> occupied_;
  std::vector<Slot> outside_;
  std::vector<Place> places_;
  std::vector<std::uint32_t> free_handles_;
  std::size_t count_ = 0;
  // The columns: corner (x, z), width, and how many along x and z.
  float origin_x_ = 0.0f;
  float origin_z_ = 0.0f;
  float cell_ = smallest_cell;
  int columns_x_ = 0;
  int columns_z_ = 0;
  // The largest half width of any shape since the columns were laid (at most 0.4 of a column).
  float reach_ = 0.0f;
  // How many stood outside when the columns were last laid (they did not fit in the most there may be).
  std::size_t outside_after_rebuild_ = 0;
  Bounds extent_;
  mutable std::uint32_t walk_stamp_ = 0;
};

inline CharacterGrid::Entry CharacterGrid::entry_of(const Slot& slot, const Bounds& bounds) const {
  Entry e;
  e.bounds = bounds;
  e.shape.kind = ColliderShape::Kind::capsule;
  e.shape.center = slot.center;
  e.shape.radius = slot.radius;
  e.shape.half_height = slot.half_height;
  e.record = places_[slot.handle].record;
  e.owner = slot.owner;
  e.handle = slot.handle;
  return e;
}

template <typename Visit>
void CharacterGrid::visit_box(const Bounds& box, Visit&& visit) const {
  for (const Slot& slot : outside_) {
    const Bounds b = slot.bounds();
    if (b.intersects(box)) visit(entry_of(slot, b));
  }
  if (cells_.empty()) return;
  const float inverse = 1.0f / cell_;
  const auto first = [&](float low, float origin, int count) {
    const float c = std::floor((low - reach_ - origin) * inverse);
    return c < 0.0f ? 0 : (c >= static_cast<float>(count) ? count : static_cast<int>(c));
  };
  const auto last = [&](float high, float origin, int count) {
    const float c = std::floor((high + reach_ - origin) * inverse);
    return c < 0.0f ? -1 : (c >= static_cast<float>(count) ? count - 1 : static_cast<int>(c));
  };
  const int x0 = first(box.min.x, origin_x_, columns_x_);
  const int x1 = last(box.max.x, origin_x_, columns_x_);
  const int z0 = first(box.min.z, origin_z_, columns_z_);
  const int z1 = last(box.max.z, origin_z_, columns_z_);
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      const std::size_t index =
          static_cast<std::size_t>(z) * static_cast<std::size_t>(columns_x_) + static_cast<std::size_t>(x);
      if (!occupied_[index]) continue;
      const Cell& cell = cells_[index];
      if (cell.high < box.min.y || cell.low > box.max.y) continue;
      for (const Slot& slot : cell.slots) {
        const Bounds b = slot.bounds();
        if (b.intersects(box)) visit(entry_of(slot, b));
      }
    }
  }
}

template <typename Visit>
void CharacterGrid::visit_column(int x, int z, const SegmentTest& ray, float limit, Visit& visit) const {
  const std::size_t index =
      static_cast<std::size_t>(z) * static_cast<std::size_t>(columns_x_) + static_cast<std::size_t>(x);
  // An empty column needs no stamp: it hands over nothing however often it is looked at.
  if (!occupied_[index]) return;
  const Cell& cell = cells_[index];
  if (cell.stamp == walk_stamp_) return;
  cell.stamp = walk_stamp_;
  // Its shapes stand over the column and up to `reach_` round it, between its low and high marks.
  const Bounds room{{origin_x_ + static_cast<float>(x) * cell_ - reach_, cell.low,
                     origin_z_ + static_cast<float>(z) * cell_ - reach_},
                    {origin_x_ + static_cast<float>(x + 1) * cell_ + reach_, cell.high,
                     origin_z_ + static_cast<float>(z + 1) * cell_ + reach_}};
  if (!ray.meets(room, limit, walk_slack)) return;
  for (const Slot& slot : cell.slots) {
    const Bounds b = slot.bounds();
    if (ray.meets(b, limit, walk_slack)) visit(entry_of(slot, b));
  }
}

template <typename Visit>
void CharacterGrid::visit_ray(const Vec3& origin, const Vec3& delta, const float& limit,
                              Visit&& visit) const {
  const SegmentTest ray(origin, delta);
  for (const Slot& slot : outside_) {
    const Bounds b = slot.bounds();
    if (ray.meets(b, limit, walk_slack)) visit(entry_of(slot, b));
  }
  if (cells_.empty()) return;
  RayWalk walk = start_walk(origin, delta, limit);
  if (!walk.active) return;
  if (++walk_stamp_ == 0) {
    for (const Cell& cell : cells_)
      cell.stamp = 0;
    walk_stamp_ = 1;
  }
  // A shape the ray meets while it crosses a column stands in a column within `reach_` of that
  // stretch of the ray; once a column is entered past `limit`, nothing nearer is left.
  const float inverse = 1.0f / cell_;
  const auto columns = [&](float a, float b, float corner, int count, int& first, int& last) {
    const float low = std::min(a, b) - reach_ - walk_slack;
    const float high = std::max(a, b) + reach_ + walk_slack;
    first = std::max(static_cast<int>(std::floor((low - corner) * inverse)), 0);
    last = std::min(static_cast<int>(std::floor((high - corner) * inverse)), count - 1);
  };
  while (walk.active && walk.t <= limit) {
    const float leave = std::min({walk.next_x, walk.next_z, walk.end, limit});
    int x0 = 0;
    int x1 = 0;
    int z0 = 0;
    int z1 = 0;
    columns(origin.x + delta.x * walk.t, origin.x + delta.x * leave, origin_x_, columns_x_, x0, x1);
    columns(origin.z + delta.z * walk.t, origin.z + delta.z * leave, origin_z_, columns_z_, z0, z1);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x)
        visit_column(x, z, ray, limit, visit);
    }
    advance(walk, columns_x_, columns_z_);
  }
}

}  // namespace engine
