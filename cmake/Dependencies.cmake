# Every library comes from a Debian package installed by `make deps`; nothing is downloaded here.
find_package(Bullet REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 QUIET CONFIG)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

# Bullet's package config gives variables, not targets.
add_library(fivezones_bullet INTERFACE)
target_include_directories(fivezones_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(fivezones_bullet INTERFACE BulletDynamics BulletCollision LinearMath)

# Recast/Detour ships plain libraries and headers without a package config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(fivezones_recast INTERFACE)
target_include_directories(fivezones_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(fivezones_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# GLM and CLI11 are header-only.
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
add_library(fivezones_glm INTERFACE)
target_include_directories(fivezones_glm SYSTEM INTERFACE ${GLM_INCLUDE_DIR})
target_compile_definitions(fivezones_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

if(NOT TARGET CLI11::CLI11)
  find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 INTERFACE ${CLI11_INCLUDE_DIR})
endif()

# The window: SDL2 for the display and its input, libepoxy to reach OpenGL.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# stb: TrueType glyphs for the window's text and PNG writing for its screenshots.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(FIVEZONES_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FIVEZONES_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
