#pragma once

#include <filesystem>

namespace engine {

// Saves the current frame as a PNG at `file`, scaled by `size_factor` (1: the screen's own
// resolution). Headless there is no frame: nothing is written, the path is logged and false returned.
// A window front end writes the file and returns true.
bool capture_screen(const std::filesystem::path& file, int size_factor);

}  // namespace engine
