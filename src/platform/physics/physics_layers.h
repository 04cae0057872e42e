#pragma once

#include <cstdint>

namespace engine {

// A set of physics layers (0..31), one bit per layer; queries take one to say which layers they see.
using LayerMask = std::uint32_t;

// The layers the engine gives a meaning to; content uses the others freely.
namespace physics_layers {
inline constexpr int default_layer = 0;
inline constexpr int transparent_fx = 1;
// Objects on this layer are left out of queries that use the default mask.
inline constexpr int ignore_raycast = 2;
inline constexpr int water = 4;
inline constexpr int ui = 5;
inline constexpr int count = 32;
}  // namespace physics_layers

// The mask of one layer; a layer outside 0..31 gives an empty mask.
constexpr LayerMask layer_mask(int layer) {
  return layer >= 0 && layer < physics_layers::count ? LayerMask{1} << layer : LayerMask{0};
}

// The mask of several layers: layer_mask(0, 4, 10).
template <typename... Layers>
constexpr LayerMask layer_mask(int first, int second, Layers... rest) {
  return layer_mask(first) | layer_mask(second, rest...);
}

constexpr bool mask_contains(LayerMask mask, int layer) {
  return (mask & layer_mask(layer)) != 0;
}

inline constexpr LayerMask all_layers_mask = ~LayerMask{0};
inline constexpr LayerMask no_layers_mask = 0;
// What a query sees unless told otherwise: every layer but ignore_raycast.
inline constexpr LayerMask default_query_mask = all_layers_mask & ~layer_mask(physics_layers::ignore_raycast);

}  // namespace engine
