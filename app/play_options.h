#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fivezones {

// What `fivezones play` was asked to do.
struct PlayOptions {
  std::uint64_t seed = 1;
  // Frames to run at 1/60 s each; 0 runs until the game quits.
  std::int64_t frames = 600;
  std::filesystem::path data_dir;
  // Analytics events as JSON lines; empty for none.
  std::filesystem::path events_file;
  std::string log_level = "warn";
};

// The data folder when none is given: $XDG_DATA_HOME/fivezones, or ~/.local/share/fivezones.
std::filesystem::path default_data_dir();

}  // namespace fivezones
