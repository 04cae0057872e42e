#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

#include "play_options.h"
#include "trace/play_trace.h"

namespace engine {
class World;
}

namespace fivezones::trace {

// The trace of a play in a window: recorded all along, written when the key is pressed (the play so
// far) and, when --trace names a file, once more as the window closes. Without --trace the files go
// to the data folder as "trace.svg".
class TraceKey {
 public:
  static constexpr std::string_view key = "F9";

  TraceKey(engine::World& world, const PlayOptions& options);
  // After each frame, with the keys the window holds.
  void after_frame(const std::set<std::string, std::less<>>& held, std::ostream& out);
  // As the window closes.
  void finish(std::ostream& out) const;

 private:
  PlayTrace trace_;
  std::filesystem::path file_;
  bool asked_ = false;
  bool held_ = false;
};

}  // namespace fivezones::trace
