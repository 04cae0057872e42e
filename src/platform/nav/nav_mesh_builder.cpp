#include "platform/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/log.h"

namespace engine {

namespace {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "vertices are handed to Recast as packed floats");

// The polygon flag every walkable polygon carries; queries include it.
constexpr unsigned short walkable_flag = 1;
// Detour's 32-bit polygon references split 22 bits between tiles and polygons per tile.
constexpr int reference_bits = 22;
constexpr int min_polygon_bits = 10;
// Tiles are built side by side on up to this many threads.
constexpr int max_build_threads = 8;
// Cells the triangles may cover at most (as covered_area counts them). Voxelising takes time by the
// cells covered: ground of square kilometres at fine cells would hold a scene load for many seconds,
// so past this the cells grow. A yard of a few hundred metres stays well below it.
constexpr double max_covered_cells = 1 << 24;

// Validated input of one build.
struct Geometry {
  const float* vertices = nullptr;
  int vertex_count = 0;
  // Three valid vertex indices per triangle.
  std::vector<int> triangles;
  // Per triangle: RC_WALKABLE_AREA when flat enough, else RC_NULL_AREA.
  std::vector<unsigned char> areas;
  // Per triangle: min x, min z, max x, max z, to pick the triangles of a tile.
  std::vector<float> footprints;
  float bmin[3] = {0.0f, 0.0f, 0.0f};
  float bmax[3] = {0.0f, 0.0f, 0.0f};
};

// Per-tile lists reused from tile to tile.
struct TileScratch {
  std::vector<int> triangles;
  std::vector<unsigned char> areas;
};

// What a build made, tile by tile.
struct BuildCounts {
  int tiles = 0;
  int polygons = 0;
};

// Keeps Recast's warnings and errors of one worker until the build is done; the debug log is
// written from the calling thread only.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) {}

  void report() const {
    for (const std::string& m : messages_)
      log::warn("navigation mesh build: {}", m);
  }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_PROGRESS) return;
    messages_.emplace_back(message, static_cast<std::size_t>(length));
  }

 private:
  std::vector<std::string> messages_;
};

// The Recast data of one tile, freed together whichever step stops the build.
struct TileWork {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polygons = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

  TileWork() = default;
  TileWork(const TileWork&) = delete;
  TileWork& operator=(const TileWork&) = delete;
  ~TileWork() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polygons);
    rcFreePolyMeshDetail(detail);
  }
};

// Detour tile data ready to hand to the mesh (which then owns it).
struct TileData {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
};

int ceil_pow2_bits(std::int64_t value) {
  int bits = 0;
  while ((std::int64_t{1} << bits) < value)
    ++bits;
  return bits;
}

unsigned char area_of(const float* a, const float* b, const float* c, float min_normal_y) {
  const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  float n[3];
  rcVcross(n, e0, e1);
  const float length = std::sqrt(rcVdot(n, n));
  if (length <= 1e-9f) return RC_NULL_AREA;
  return std::fabs(n[1]) / length >= min_normal_y ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

rcConfig tile_config(const NavMeshSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.agent_max_slope;
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agent_height / s.cell_height)));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agent_max_climb / s.cell_height));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / s.cell_size));
  cfg.maxEdgeLen = static_cast<int>(s.max_edge_length / s.cell_size);
  cfg.maxSimplificationError = s.max_edge_error;
  cfg.minRegionArea = s.min_region_cells;
  cfg.mergeRegionArea = s.merge_region_cells;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tile_size;
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  cfg.detailSampleDist = s.detail_sample_cells < 0.9f ? 0.0f : s.cell_size * s.detail_sample_cells;
  cfg.detailSampleMaxError = s.cell_height * s.detail_max_error_cells;
  return cfg;
}

// Voxelises the triangles that touch the config's bounds and carves the walkable surface.
bool build_surface(BuildContext& ctx, const rcConfig& cfg, const float* vertices, int vertex_count,
                   const std::vector<int>& triangles, const std::vector<unsigned char>& areas,
                   TileWork& work) {
  const int count = static_cast<int>(areas.size());
  if (!rcCreateHeightfield(&ctx, *work.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  if (!rcRasterizeTriangles(&ctx, vertices, vertex_count, triangles.data(), areas.data(), count, *work.solid,
                            cfg.walkableClimb)) {
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *work.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *work.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *work.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *work.solid, *work.compact)) {
    return false;
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *work.compact)) return false;
  if (!rcBuildDistanceField(&ctx, *work.compact)) return false;
  return rcBuildRegions(&ctx, *work.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
}

// Outlines, polygons and the height detail of a carved surface; false also when it is empty.
bool build_polygons(BuildContext& ctx, const rcConfig& cfg, TileWork& work) {
  if (!rcBuildContours(&ctx, *work.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *work.contours))
    return false;
  if (work.contours->nconts == 0) return false;
  if (!rcBuildPolyMesh(&ctx, *work.contours, cfg.maxVertsPerPoly, *work.polygons)) return false;
  if (work.polygons->npolys == 0) return false;
  return rcBuildPolyMeshDetail(&ctx, *work.polygons, *work.compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *work.detail);
}

TileData make_tile_data(const NavMeshSettings& s, const rcConfig& cfg, int tx, int ty, TileWork& work) {
  rcPolyMesh& pm = *work.polygons;
  for (int i = 0; i < pm.npolys; ++i)
    pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? walkable_flag : 0;
  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = work.detail->meshes;
  params.detailVerts = work.detail->verts;
  params.detailVertsCount = work.detail->nverts;
  params.detailTris = work.detail->tris;
  params.detailTriCount = work.detail->ntris;
  params.walkableHeight = s.agent_height;
  params.walkableRadius = s.agent_radius;
  params.walkableClimb = s.agent_max_climb;
  params.tileX = tx;
  params.tileY = ty;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileData tile;
  if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
  tile.polygons = pm.npolys;
  return tile;
}

// Checks the input and works out each triangle's walkability and footprint; false when no
// triangle is left.
bool prepare(const NavMeshSettings& settings, const std::vector<Vec3>& vertices,
             const std::vector<int>& indices, Geometry& geometry) {
  if (indices.size() % 3 != 0) {
    log::warn("navigation mesh build: {} indices is not a whole number of triangles; the last {} are ignored",
              indices.size(), indices.size() % 3);
  }
  const int vertex_count = static_cast<int>(vertices.size());
  const float min_normal_y = std::cos(glm::radians(std::clamp(settings.agent_max_slope, 0.0f, 89.0f)));
  int skipped = 0;
  int outside = 0;
  geometry.vertices = reinterpret_cast<const float*>(vertices.data());
  geometry.vertex_count = vertex_count;
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertex_count || b >= vertex_count || c >= vertex_count) {
      ++skipped;
      continue;
    }
    const Vec3& va = vertices[static_cast<std::size_t>(a)];
    const Vec3& vb = vertices[static_cast<std::size_t>(b)];
    const Vec3& vc = vertices[static_cast<std::size_t>(c)];
    if (!within_nav_world(va) || !within_nav_world(vb) || !within_nav_world(vc)) {
      ++outside;
      continue;
    }
    geometry.triangles.insert(geometry.triangles.end(), {a, b, c});
    low = glm::min(low, glm::min(va, glm::min(vb, vc)));
    high = glm::max(high, glm::max(va, glm::max(vb, vc)));
    geometry.areas.push_back(area_of(&va.x, &vb.x, &vc.x, min_normal_y));
    geometry.footprints.insert(geometry.footprints.end(),
                               {std::min({va.x, vb.x, vc.x}), std::min({va.z, vb.z, vc.z}),
                                std::max({va.x, vb.x, vc.x}), std::max({va.z, vb.z, vc.z})});
  }
  if (skipped > 0) {
    log::warn("navigation mesh build: {} triangles refer to vertices beyond the {} given; skipped", skipped,
              vertex_count);
  }
  if (outside > 0) {
    log::warn("navigation mesh build: {} triangles reach beyond {} m of the origin; left out", outside,
              nav_world_extent);
  }
  if (geometry.areas.empty()) return false;
  // Only the triangles kept count: a vertex no triangle uses must not widen the grid.
  rcVcopy(geometry.bmin, &low.x);
  rcVcopy(geometry.bmax, &high.x);
  return true;
}

// Builds the data of one tile; empty when nothing walkable is there.
TileData build_tile(const NavMeshSettings& settings, BuildContext& ctx, const rcConfig& cfg,
                    const Geometry& geometry, int tx, int tz, int max_polygons, TileScratch& scratch) {
  scratch.triangles.clear();
  scratch.areas.clear();
  for (std::size_t t = 0; t < geometry.areas.size(); ++t) {
    const float* f = &geometry.footprints[t * 4];
    if (f[0] > cfg.bmax[0] || f[2] < cfg.bmin[0] || f[1] > cfg.bmax[2] || f[3] < cfg.bmin[2]) continue;
    const auto first = geometry.triangles.begin() + static_cast<std::ptrdiff_t>(t * 3);
    scratch.triangles.insert(scratch.triangles.end(), first, first + 3);
    scratch.areas.push_back(geometry.areas[t]);
  }
  if (scratch.areas.empty()) return {};
  TileWork work;
  if (!build_surface(ctx, cfg, geometry.vertices, geometry.vertex_count, scratch.triangles, scratch.areas,
                     work)) {
    return {};
  }
  if (!build_polygons(ctx, cfg, work)) return {};
  if (work.polygons->npolys > max_polygons) {
    ctx.log(RC_LOG_WARNING, "tile %d,%d has %d polygons, more than the %d a tile holds; left out", tx, tz,
            work.polygons->npolys, max_polygons);
    return {};
  }
  return make_tile_data(settings, cfg, tx, tz, work);
}

// How the geometry's footprint is cut into tiles.
struct TileLayout {
  rcConfig cfg{};
  int tiles_x = 0;
  int tiles_z = 0;
  int tile_bits = 0;
  float tile_width = 0.0f;
};

// What voxelising the triangles costs, in square metres of their footprints (an upper bound: each
// counts its whole bounding rectangle, and stacked floors count each).
double covered_area(const Geometry& geometry) {
  double area = 0.0;
  for (std::size_t i = 0; i + 3 < geometry.footprints.size(); i += 4) {
    area += (static_cast<double>(geometry.footprints[i + 2]) - geometry.footprints[i]) *
            (static_cast<double>(geometry.footprints[i + 3]) - geometry.footprints[i + 1]);
  }
  return area;
}

TileLayout lay_out_tiles(const NavMeshSettings& settings, const Geometry& geometry) {
  assert(settings.cell_size > 0.0f && settings.tile_size > 0 && "navigation mesh settings need a size");
  NavMeshSettings s = settings;
  TileLayout layout;
  const double area = covered_area(geometry);
  for (;;) {
    layout.cfg = tile_config(s);
    // In 64 bits and from doubles: a wide world at fine cells has more tiles than an int counts.
    const auto tiles_along = [&](int axis) {
      const double cells =
          std::ceil((static_cast<double>(geometry.bmax[axis]) - geometry.bmin[axis]) / s.cell_size);
      return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(cells / s.tile_size)));
    };
    const std::int64_t tiles_x = tiles_along(0), tiles_z = tiles_along(2);
    layout.tile_bits = ceil_pow2_bits(tiles_x * tiles_z);
    const bool too_many_cells = area / (static_cast<double>(s.cell_size) * s.cell_size) > max_covered_cells;
    if (!too_many_cells && layout.tile_bits <= reference_bits - min_polygon_bits) {
      layout.tiles_x = static_cast<int>(tiles_x);
      layout.tiles_z = static_cast<int>(tiles_z);
      break;
    }
    // Huge worlds get bigger tiles so every tile keeps room for enough polygons, and past the
    // largest tile, coarser cells so no tile's voxels outgrow memory; ground covering too many cells
    // gets coarser cells at once.
    if (!too_many_cells && s.tile_size * 2 <= max_tile_cells) {
      s.tile_size *= 2;
    } else {
      s.cell_size *= 2.0f;
    }
  }
  if (s.cell_size != settings.cell_size) {
    log::warn("navigation mesh build: the geometry spans {:.0f} x {:.0f} m; cells of {} m instead of {} m",
              geometry.bmax[0] - geometry.bmin[0], geometry.bmax[2] - geometry.bmin[2], s.cell_size,
              settings.cell_size);
  }
  layout.tile_width = static_cast<float>(layout.cfg.tileSize) * layout.cfg.cs;
  return layout;
}

// The config of one tile: its own bounds, widened by the border Recast needs to join tiles.
rcConfig tile_bounds(const TileLayout& layout, const Geometry& geometry, int tx, int tz) {
  rcConfig cfg = layout.cfg;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = geometry.bmin[0] + static_cast<float>(tx) * layout.tile_width - border;
  // Almost a cell below the lowest point: surface heights round up to a cell's top, and this way a
  // surface a whole number of cells above the lowest point comes out where it is, not a cell higher.
  cfg.bmin[1] = geometry.bmin[1] - 0.99f * cfg.ch;
  cfg.bmin[2] = geometry.bmin[2] + static_cast<float>(tz) * layout.tile_width - border;
  cfg.bmax[0] = geometry.bmin[0] + static_cast<float>(tx + 1) * layout.tile_width + border;
  cfg.bmax[1] = geometry.bmax[1];
  cfg.bmax[2] = geometry.bmin[2] + static_cast<float>(tz + 1) * layout.tile_width + border;
  return cfg;
}

// Tiles are independent: workers take them in turn, and the mesh gets them afterwards, in order.
std::vector<TileData> build_all_tiles(const NavMeshSettings& settings, const TileLayout& layout,
                                      const Geometry& geometry, int max_polygons) {
  const int count = layout.tiles_x * layout.tiles_z;
  std::vector<TileData> tiles(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  auto work = [&](BuildContext& ctx) {
    TileScratch scratch;
    for (int t = next++; t < count; t = next++) {
      const int tx = t % layout.tiles_x, tz = t / layout.tiles_x;
      const rcConfig cfg = tile_bounds(layout, geometry, tx, tz);
      tiles[static_cast<std::size_t>(t)] =
          build_tile(settings, ctx, cfg, geometry, tx, tz, max_polygons, scratch);
    }
  };
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  const int workers = std::clamp(std::min(hardware, count), 1, max_build_threads);
  std::vector<BuildContext> contexts(static_cast<std::size_t>(workers));
  std::vector<std::thread> threads;
  for (int w = 1; w < workers; ++w)
    threads.emplace_back(work, std::ref(contexts[static_cast<std::size_t>(w)]));
  work(contexts[0]);
  for (std::thread& t : threads)
    t.join();
  for (const BuildContext& ctx : contexts)
    ctx.report();
  return tiles;
}

DetourNavMeshPtr build_tiles(const NavMeshSettings& settings, const Geometry& geometry, BuildCounts& counts,
                             float& cell_size, int& tile_cells) {
  const TileLayout layout = lay_out_tiles(settings, geometry);
  cell_size = layout.cfg.cs;
  tile_cells = layout.cfg.tileSize;
  const int max_polygons = 1 << (reference_bits - layout.tile_bits);
  DetourNavMeshPtr mesh(dtAllocNavMesh());
  dtNavMeshParams params{};
  rcVcopy(params.orig, geometry.bmin);
  params.tileWidth = layout.tile_width;
  params.tileHeight = layout.tile_width;
  params.maxTiles = 1 << layout.tile_bits;
  params.maxPolys = max_polygons;
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    log::error("navigation mesh build: cannot set up a mesh of {} x {} tiles", layout.tiles_x,
               layout.tiles_z);
    return nullptr;
  }
  std::vector<TileData> tiles = build_all_tiles(settings, layout, geometry, max_polygons);
  for (TileData& tile : tiles) {
    if (!tile.data) continue;
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(tile.data);
      continue;
    }
    ++counts.tiles;
    counts.polygons += tile.polygons;
  }
  if (counts.tiles == 0) return nullptr;
  return mesh;
}

}  // namespace

bool within_nav_world(const Vec3& point) {
  // Written so that a NaN fails every comparison and is outside.
  const auto within = [](float v) { return v >= -nav_world_extent && v <= nav_world_extent; };
  return within(point.x) && within(point.y) && within(point.z);
}

void DetourNavMeshDeleter::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

NavMeshBuilder::NavMeshBuilder(const NavMeshSettings& settings) : settings_(settings) {}

DetourNavMeshPtr NavMeshBuilder::build(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
  tile_count_ = 0;
  polygon_count_ = 0;
  triangle_count_ = 0;
  cell_size_ = settings_.cell_size;
  tile_cells_ = settings_.tile_size;
  const auto started = std::chrono::steady_clock::now();
  Geometry geometry;
  const bool any = prepare(settings_, vertices, indices, geometry);
  triangle_count_ = static_cast<int>(geometry.areas.size());
  if (!any) return nullptr;
  BuildCounts counts;
  DetourNavMeshPtr mesh = build_tiles(settings_, geometry, counts, cell_size_, tile_cells_);
  tile_count_ = counts.tiles;
  polygon_count_ = counts.polygons;
  const auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (mesh) {
    log::info("navigation mesh built: {} tiles, {} polygons from {} triangles in {:.1f} ms", tile_count_,
              polygon_count_, triangle_count_, ms);
  }
  return mesh;
}

}  // namespace engine
