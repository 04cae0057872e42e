#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fivezones {

// What `fivezones play` was asked to do.
struct PlayOptions {
  enum class Mode { missions, levels };

  Mode mode = Mode::missions;
  // Plays to run in the mode (`--missions N` or `--levels N`); 0 runs until the frame cap.
  std::int64_t plays = 0;
  // `--missions all`: until every mission is won; `--levels all`: until the last level is won. Each
  // mission (or level) must be won within its bound of game time, all its plays together.
  bool all = false;
  // The bot plays (true), or walks the menus but never moves or fires in play (`--bot idle`).
  bool bot_plays = true;
  std::uint64_t seed = 1;
  // Frames to run at 1/60 s each; 0 for no cap. Without `--frames`: 600 when no play count is given,
  // no cap with one.
  std::int64_t frames = 600;
  std::filesystem::path data_dir;
  // Analytics events as JSON lines; empty for none.
  std::filesystem::path events_file;
  // Pictures of the play as SVG (trace/TraceFiles names one per mission); empty for none.
  std::filesystem::path trace_file;
  std::string log_level = "warn";
  // The scene to start at, one of the build's list; empty for where the mode starts.
  std::string scene;
  // A script of the play's input (`--input`): played instead of the bot headless, besides the
  // person's own input in a window. Empty for none.
  std::filesystem::path input_file;
  // Runs as inside the development editor: its aids on, no ad or consent SDK calls.
  bool editor = false;
};

// The data folder when none is given: $XDG_DATA_HOME/fivezones, or ~/.local/share/fivezones.
std::filesystem::path default_data_dir();

}  // namespace fivezones
