// What the fuzzed command line runs instead of a play: it checks the options the parser made.
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "headless_runner.h"

namespace fivezones {

std::filesystem::path default_data_dir() {
  return "/nonexistent/fivezones-fuzz";
}

int HeadlessRunner::run(std::ostream& /*out*/) {
  const bool sound = options_.plays >= 0 && options_.frames >= 0 && !options_.data_dir.empty();
  if (!sound) {
    std::fprintf(stderr, "command line: options out of range (plays %lld, frames %lld, data dir \"%s\")\n",
                 static_cast<long long>(options_.plays), static_cast<long long>(options_.frames),
                 options_.data_dir.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace fivezones
