#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "trace/trace_record.h"

namespace fivezones::trace {

// Where the traces of a run go: one mission played (or none), FILE itself; several, one file each
// beside it, FILE's name with "-" and the mission added ("trace.svg": "trace-0_0.svg",
// "trace-level3.svg"), and FILE itself is not written.
class TraceFiles {
 public:
  static std::vector<std::filesystem::path> paths(const std::vector<MissionTrace>& traces,
                                                  const std::filesystem::path& file);
  // Writes each trace and says on `out` where; a file that cannot be written is named with the
  // reason, and the others are still written. False when any failed.
  static bool write(const std::vector<MissionTrace>& traces, const std::filesystem::path& file,
                    std::ostream& out);
};

}  // namespace fivezones::trace
