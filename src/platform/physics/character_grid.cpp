/*
 * Tracks each capsule by a handle while it shifts between the column lists and the outside list.
 * The handle indexes places_, which holds the list and the position in it; put and take keep that
 * index true whenever a shape enters or leaves a list. Adding and moving widen the extent, store
 * the shape, and only then lay the columns anew if it is too wide or too many stand outside. The
 * extent may therefore be loose until refit. For rays, start_walk finds the first column and
 * advance steps to the next, driven by visit_ray.
 */
#include "platform/physics/character_grid.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Shapes outside the columns that are read whole before the columns are laid anew: reading a few
// dozen shapes side by side is quicker than a walk over columns of mostly empty ground.
constexpr std::size_t few_outside = 48;
// Room left round the shapes when the columns are laid, in columns, so a crowd on the move stays in.
constexpr int spare_columns = 8;
// The most columns there may be along either axis (at the smallest width, 2 km).
constexpr int most_columns = 1024;
// A shape reaches at most this share of a column past the middle of its own, safely under a half.
constexpr float reach_share = 0.4f;

}  // namespace

CharacterGrid::Slot CharacterGrid::slot_of(const ColliderShape& shape, std::uint32_t handle,
                                           const Component* owner) {
  return {shape.center, shape.radius, shape.half_height, handle, owner};
}

std::uint32_t CharacterGrid::add(const ColliderShape& shape, const ColliderRecord* record,
                                 const Component* owner) {
  std::uint32_t handle = 0;
  if (!free_handles_.empty()) {
    // The handle freed last is given out first, so one kept after its removal may come to name
    // another shape.
    handle = free_handles_.back();
    free_handles_.pop_back();
  } else {
    handle = static_cast<std::uint32_t>(places_.size());
    places_.emplace_back();
  }
  // Counted before grow, which takes a count of one with both lists empty as the first shape and
  // sets the extent instead of merging into it.
  ++count_;
  places_[handle].record = record;
  const Slot slot = slot_of(shape, handle, owner);
  grow(slot.bounds());
  put(slot);
  // The shape is already stored, so rebuild gathers it with the rest. With 2 m columns, a radius
  // of 0.8 stays and 1.0 lays them anew.
  if (slot.radius > reach_share * cell_) {
    rebuild();
  } else {
    rebuild_if_crowded_outside();
  }
  return handle;
}

void CharacterGrid::move(std::uint32_t handle, const ColliderShape& shape) {
  // A copy, because put overwrites this entry of places_.
  const Place place = places_[handle];
  const std::uint32_t cell = cell_of(shape.center);
  Slot& now = place.cell == outside ? outside_[place.slot] : cells_[place.cell].slots[place.slot];
  // Built before take, which may overwrite or drop the slot that `now` refers to; the owner is
  // carried over from there.
  const Slot moved = slot_of(shape, handle, now.owner);
  const Bounds bounds = moved.bounds();
  grow(bounds);
  // Staying in its column, the shape is overwritten in place and its index stays valid. The marks
  // only widen here, as finding the exact ones would mean reading the whole column.
  if (cell == place.cell && cell != outside) {
    Cell& c = cells_[cell];
    now = moved;
    c.low = std::min(c.low, bounds.min.y);
    c.high = std::max(c.high, bounds.max.y);
    reach_ = std::max(reach_, moved.radius);
  } else {
    take(place);
    put(moved);
  }
  if (moved.radius > reach_share * cell_) {
    rebuild();
  } else if (cell == outside) {
    rebuild_if_crowded_outside();
  }
}

// The handle must be a live one: its place is not cleared, so a second call would take out
// whatever stands there by then. The extent is left as it was.
void CharacterGrid::remove(std::uint32_t handle) {
  take(places_[handle]);
  places_[handle].record = nullptr;
  free_handles_.push_back(handle);
  --count_;
}

CharacterGrid::Entry CharacterGrid::entry(std::uint32_t handle) const {
  const Place& p = places_[handle];
  const Slot& slot = p.cell == outside ? outside_[p.slot] : cells_[p.cell].slots[p.slot];
  return entry_of(slot, slot.bounds());
}

bool CharacterGrid::extent(Bounds& out) const {
  if (count_ == 0) return false;
  out = extent_;
  return true;
}

// Starts from an inverted box so that the first shape sets both ends. With no shapes it stays
// inverted, but extent() returns false then.
void CharacterGrid::refit() {
  constexpr float big = std::numeric_limits<float>::max();
  extent_ = {Vec3(big), Vec3(-big)};
  const auto fit = [&](const Bounds& b) {
    extent_.min = glm::min(extent_.min, b.min);
    extent_.max = glm::max(extent_.max, b.max);
  };
  for (const Slot& slot : outside_)
    fit(slot.bounds());
  // The columns' marks only grow while their shapes move; here they are made exact again.
  for (Cell& c : cells_) {
    if (c.slots.empty()) continue;
    c.low = big;
    c.high = -big;
    for (const Slot& slot : c.slots) {
      const Bounds b = slot.bounds();
      fit(b);
      c.low = std::min(c.low, b.min.y);
      c.high = std::max(c.high, b.max.y);
    }
  }
}

std::uint32_t CharacterGrid::cell_of(const Vec3& center) const {
  const float x = std::floor((center.x - origin_x_) / cell_);
  const float z = std::floor((center.z - origin_z_) / cell_);
  // Written so that NaN stands outside too.
  if (!(x >= 0.0f && z >= 0.0f && x < static_cast<float>(columns_x_) && z < static_cast<float>(columns_z_))) {
    // Also the answer for every shape before the first rebuild, when there are no columns. The
    // range is checked in floats because casting one that does not fit an integer is undefined.
    return outside;
  }
  return static_cast<std::uint32_t>(z) * static_cast<std::uint32_t>(columns_x_) +
         static_cast<std::uint32_t>(x);
}

void CharacterGrid::put(const Slot& slot) {
  const std::uint32_t cell = cell_of(slot.center);
  Place& place = places_[slot.handle];
  place.cell = cell;
  if (cell == outside) {
    place.slot = static_cast<std::uint32_t>(outside_.size());
    outside_.push_back(slot);
    return;
  }
  Cell& c = cells_[cell];
  const Bounds b = slot.bounds();
  // An emptied column still has the marks of shapes that left, so the first one in sets them
  // afresh.
  if (c.slots.empty()) {
    c.low = b.min.y;
    c.high = b.max.y;
  } else {
    c.low = std::min(c.low, b.min.y);
    c.high = std::max(c.high, b.max.y);
  }
  place.slot = static_cast<std::uint32_t>(c.slots.size());
  c.slots.push_back(slot);
  occupied_[cell] = 1;
  reach_ = std::max(reach_, slot.radius);
}

// Fills the gap with the last slot, so removal costs the same at any length but does not keep
// order. Taking A from A, B, C leaves C, B, and C's place must then say 0.
void CharacterGrid::take(const Place& place) {
  std::vector<Slot>& list = place.cell == outside ? outside_ : cells_[place.cell].slots;
  if (place.slot + 1 != list.size()) {
    list[place.slot] = list.back();
    places_[list[place.slot].handle].slot = place.slot;
  }
  list.pop_back();
  if (place.cell != outside && list.empty()) occupied_[place.cell] = 0;
}

void CharacterGrid::grow(const Bounds& bounds) {
  if (count_ == 1 && cells_.empty() && outside_.empty()) {
    extent_ = bounds;
    return;
  }
  extent_.min = glm::min(extent_.min, bounds.min);
  extent_.max = glm::max(extent_.max, bounds.max);
}

// The doubling keeps far-off shapes that no layout can cover from causing a rebuild on every add.
// With none left outside last time the 49th triggers it; with 60 left, the 121st.
void CharacterGrid::rebuild_if_crowded_outside() {
  if (outside_.size() > few_outside && outside_.size() > 2 * outside_after_rebuild_) rebuild();
}

void CharacterGrid::rebuild() {
  std::vector<Slot> all;
  all.reserve(count_);
  all.insert(all.end(), outside_.begin(), outside_.end());
  for (Cell& c : cells_)
    all.insert(all.end(), c.slots.begin(), c.slots.end());
  outside_.clear();
  cells_.clear();
  float widest = 0.0f;
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(-std::numeric_limits<float>::max());
  Vec3 sum(0.0f);
  std::size_t finite = 0;
  for (const Slot& slot : all) {
    widest = std::max(widest, slot.radius);
    const Vec3& middle = slot.center;
    if (!std::isfinite(middle.x) || !std::isfinite(middle.z)) continue;
    low = glm::min(low, middle);
    high = glm::max(high, middle);
    sum += middle;
    ++finite;
  }
  // The extra hundredth keeps the widest shape under the limit despite rounding, or it would set
  // off a rebuild at each move. Radius 1.0 gives 2.525 m columns, whose limit is 1.01.
  cell_ = std::max(smallest_cell, widest / reach_share * 1.01f);
  reach_ = 0.0f;
  if (finite == 0) {
    columns_x_ = columns_z_ = 0;
  } else {
    const float spare = static_cast<float>(spare_columns) * cell_;
    const auto lay = [&](float from, float to, float mean, float& origin, int& count) {
      // Centres from 0 to 40 with 2 m columns: 16 m spare on each side gives 36, plus one makes
      // 37, starting at -16.
      const float wanted = std::ceil((to - from + 2.0f * spare) / cell_) + 1.0f;
      count = static_cast<int>(std::min(wanted, static_cast<float>(most_columns)));
      // Too wide to cover: the columns are centred on where most of the crowd is.
      origin = wanted <= static_cast<float>(most_columns) ? from - spare
                                                          : mean - 0.5f * static_cast<float>(count) * cell_;
    };
    const Vec3 mean = sum / static_cast<float>(finite);
    lay(low.x, high.x, mean.x, origin_x_, columns_x_);
    lay(low.z, high.z, mean.z, origin_z_, columns_z_);
    cells_.resize(static_cast<std::size_t>(columns_x_) * static_cast<std::size_t>(columns_z_));
  }
  // Sized before the loop, since put marks columns here. Handles stay the same; only their places
  // are rewritten.
  occupied_.assign(cells_.size(), 0);
  for (const Slot& slot : all)
    put(slot);
  outside_after_rebuild_ = outside_.size();
}

CharacterGrid::RayWalk CharacterGrid::start_walk(const Vec3& origin, const Vec3& delta, float limit) const {
  RayWalk walk;
  // The walk runs over the columns and a ring of one more round them, whose neighbours are columns.
  const float low_x = origin_x_ - cell_;
  const float low_z = origin_z_ - cell_;
  const float high_x = origin_x_ + static_cast<float>(columns_x_ + 1) * cell_;
  const float high_z = origin_z_ + static_cast<float>(columns_z_ + 1) * cell_;
  float t0 = 0.0f;
  float t1 = limit;
  const auto clip = [&](float o, float d, float low, float high) {
    if (d == 0.0f) return o >= low && o <= high;
    float a = (low - o) / d;
    float b = (high - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
  };
  // Above or below every shape there is nothing to meet.
  if (!clip(origin.x, delta.x, low_x, high_x) || !clip(origin.z, delta.z, low_z, high_z) ||
      !clip(origin.y, delta.y, extent_.min.y - walk_slack, extent_.max.y + walk_slack)) {
    return walk;
  }
  const float inverse = 1.0f / cell_;
  const auto column = [&](float p, float o, int count) {
    const int c = static_cast<int>(std::floor((p - o) * inverse));
    // Rounding at the rim could give an index beyond the ring, so it is held to -1 through count.
    return std::clamp(c, -1, count);
  };
  walk.x = column(origin.x + delta.x * t0, origin_x_, columns_x_);
  walk.z = column(origin.z + delta.z * t0, origin_z_, columns_z_);
  const auto axis = [&](float o, float d, int at, float corner, int& step, float& next, float& each) {
    constexpr float never = std::numeric_limits<float>::infinity();
    if (d == 0.0f) {
      step = 0;
      next = never;
      each = never;
      return;
    }
    step = d > 0.0f ? 1 : -1;
    // A ray going up an axis leaves by the far edge, one going down by the near edge. From 1 with
    // delta 4 in a column from 0 to 2, next is 0.25 and each 0.5.
    const float edge = corner + static_cast<float>(at + (step > 0 ? 1 : 0)) * cell_;
    next = (edge - o) / d;
    each = cell_ / std::abs(d);
  };
  axis(origin.x, delta.x, walk.x, origin_x_, walk.step_x, walk.next_x, walk.delta_x);
  axis(origin.z, delta.z, walk.z, origin_z_, walk.step_z, walk.next_z, walk.delta_z);
  walk.t = t0;
  walk.end = t1;
  walk.active = true;
  return walk;
}

void CharacterGrid::advance(RayWalk& walk, int last_x, int last_z) {
  // For a vertical ray both crossings are infinite, so t passes the end and the walk stops after
  // one column.
  if (walk.next_x < walk.next_z) {
    walk.x += walk.step_x;
    walk.t = walk.next_x;
    walk.next_x += walk.delta_x;
  } else {
    walk.z += walk.step_z;
    walk.t = walk.next_z;
    walk.next_z += walk.delta_z;
  }
  walk.active = walk.t <= walk.end && walk.x >= -1 && walk.z >= -1 && walk.x <= last_x && walk.z <= last_z;
}

}  // namespace engine
