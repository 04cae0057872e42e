/*
 * Decides which file each trace goes to, then writes the pictures one after another and reports
 * each outcome on the given stream. write() walks the traces and the result of paths() by the same
 * index, so the two lists must stay in step.
 */
#include "trace/trace_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

#include "trace/trace_svg.h"

namespace fivezones::trace {
namespace {

// The mission as a file name's part: letters, digits, "_" and "-" kept, the rest left out
// ("level 3": "level3").
std::string file_part(const std::string& mission) {
  std::string part;
  for (const char c : mission) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
      part += c;
  }
  return part;
}

}  // namespace

std::vector<std::filesystem::path> TraceFiles::paths(const std::vector<MissionTrace>& traces,
                                                     const std::filesystem::path& file) {
  // An empty list also yields one path, but write() loops over the traces, so it then writes
  // nothing and returns true.
  if (traces.size() <= 1) return {file};
  std::vector<std::filesystem::path> paths;
  for (const MissionTrace& trace : traces) {
    std::filesystem::path path = file;
    path.replace_filename(file.stem().string() + "-" + file_part(trace.mission) + file.extension().string());
    paths.push_back(std::move(path));
  }
  return paths;
}

bool TraceFiles::write(const std::vector<MissionTrace>& traces, const std::filesystem::path& file,
                       std::ostream& out) {
  const std::vector<std::filesystem::path> where = paths(traces, file);
  bool all = true;
  for (std::size_t i = 0; i < traces.size(); ++i) {
    const std::string what = traces[i].mission.empty() ? "the scene " + traces[i].scene : traces[i].mission;
    // Cleared so that a value left by an earlier call is not reported as the reason for this file.
    errno = 0;
    std::ofstream svg(where[i], std::ios::binary | std::ios::trunc);
    if (svg) svg << TraceSvg::write(traces[i]);
    // Closing flushes the buffer, so a full disk can show only here, before success is reported.
    if (svg) svg.close();
    if (!svg) {
      out << "fivezones: cannot write the trace of " << what << " to " << where[i].string() << ": "
          << (errno != 0 ? std::strerror(errno) : "the write failed") << "\n";
      all = false;
      continue;
    }
    out << "fivezones: trace of " << what << " written to " << where[i].string() << "\n";
  }
  return all;
}

}  // namespace fivezones::trace
