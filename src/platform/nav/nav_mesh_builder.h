#pragma once

#include <memory>
#include <vector>

#include "platform/base/math_types.h"

class dtNavMesh;

namespace engine {

// Half the side of the cube, centred on the origin, that navigation covers, metres. Beyond it a
// float no longer resolves the cells of a walking surface, and a voxel grid reaching there would
// not fit in memory; geometry outside it is left out of the mesh.
inline constexpr float nav_world_extent = 100000.0f;

// True when `point` is finite and lies within nav_world_extent of the origin on every axis.
bool within_nav_world(const Vec3& point);

// How the walkable surface is carved out of geometry, sized for stickman characters.
struct NavMeshSettings {
  // Clearance kept from walls and edges, metres.
  float agent_radius = 0.5f;
  // Headroom a surface needs to be walkable, metres.
  float agent_height = 2.0f;
  // The highest step an agent walks up or down, metres.
  float agent_max_climb = 0.4f;
  // The steepest walkable slope, degrees (0..89).
  float agent_max_slope = 45.0f;
  // Horizontal voxel size, metres; smaller is finer and slower. A world too wide for the tiles a
  // mesh holds gets coarser cells.
  float cell_size = 0.25f;
  // Vertical voxel size, metres; agent heights come out within this of the true surface. Heights
  // span at most 8191 cells (about 400 m at 0.05).
  float cell_height = 0.05f;
  // Voxels along one side of a tile (tile_size * cell_size metres); grows by itself for huge worlds,
  // up to max_tile_cells, after which the cells grow instead.
  int tile_size = 64;
  // Islands with fewer cells than this are dropped (boxes' tops, ledges).
  int min_region_cells = 64;
  // Regions below this many cells merge into a neighbour when they can.
  int merge_region_cells = 400;
  // Longest polygon edge along walls, metres.
  float max_edge_length = 12.0f;
  // How far a simplified wall outline may stray from the voxels, in cells.
  float max_edge_error = 1.3f;
  // Height sampling step of the detail mesh, in cells (0: no detail samples).
  float detail_sample_cells = 6.0f;
  // How far the detail mesh may stray from the voxel surface, in cell heights.
  float detail_max_error_cells = 1.0f;
};

// The most voxels along a tile's side however wide the world: one tile's voxel grid stays within a
// few megabytes, and a whole build within some hundred million voxels.
inline constexpr int max_tile_cells = 256;

// Frees a mesh made by NavMeshBuilder.
struct DetourNavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourNavMeshPtr = std::unique_ptr<dtNavMesh, DetourNavMeshDeleter>;

// Turns world-space triangle soup into a tiled Detour navigation mesh. Either winding of a triangle
// counts: a surface is walkable when it is flat enough, whichever way it faces.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(const NavMeshSettings& settings = {});

  // Three indices per triangle into `vertices`. Returns null when nothing walkable comes out (no
  // triangles, or none flat enough); bad indices are logged and their triangles skipped, as are
  // triangles reaching outside the navigation world (one warning for all of them).
  DetourNavMeshPtr build(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

  // What the last build produced.
  int tile_count() const { return tile_count_; }
  int polygon_count() const { return polygon_count_; }
  int triangle_count() const { return triangle_count_; }
  // Horizontal voxel size, metres, and voxels along a tile's side: the settings' own unless the
  // world was too wide for them.
  float cell_size() const { return cell_size_; }
  int tile_cells() const { return tile_cells_; }

 private:
  NavMeshSettings settings_;
  int tile_count_ = 0;
  int polygon_count_ = 0;
  int triangle_count_ = 0;
  float cell_size_ = 0.0f;
  int tile_cells_ = 0;
};

}  // namespace engine
