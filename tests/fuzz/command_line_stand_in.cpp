// What the fuzzed command line runs instead of a play (headless or in a window): it checks the options
// the parser made.
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "headless_runner.h"
#include "window_runner.h"

namespace fivezones {

std::filesystem::path default_data_dir() {
  return "/nonexistent/fivezones-fuzz";
}

namespace {

int check(const PlayOptions& options) {
  const bool sound = options.plays >= 0 && options.frames >= 0 && !options.data_dir.empty();
  if (!sound) {
    std::fprintf(stderr, "command line: options out of range (plays %lld, frames %lld, data dir \"%s\")\n",
                 static_cast<long long>(options.plays), static_cast<long long>(options.frames),
                 options.data_dir.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace

int HeadlessRunner::run(std::ostream& /*out*/) {
  return check(options_);
}

int WindowRunner::run(std::ostream& /*out*/) {
  return check(options_);
}

}  // namespace fivezones
