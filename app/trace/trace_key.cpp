/*
 * Feeds the recorder after each frame and writes its traces on a fresh key press or at the end of
 * the run.
 */
#include "trace/trace_key.h"

#include "trace/trace_files.h"

namespace fivezones::trace {

TraceKey::TraceKey(engine::World& world, const PlayOptions& options)
    : trace_(world),
      file_(options.trace_file.empty() ? options.data_dir / "trace.svg" : options.trace_file),
      asked_(!options.trace_file.empty()) {}

void TraceKey::after_frame(const std::set<std::string, std::less<>>& held, std::ostream& out) {
  trace_.observe();
  // Once a press: holding the key writes nothing more.
  const bool down = held.contains(key);
  if (down && !held_) TraceFiles::write(trace_.traces(), file_, out);
  // Updated even when nothing is written, so that releasing the key readies the next press.
  held_ = down;
}

void TraceKey::finish(std::ostream& out) const {
  if (asked_) TraceFiles::write(trace_.traces(), file_, out);
}

}  // namespace fivezones::trace
