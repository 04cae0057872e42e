// Feeds every file of the folders (or the files) named on the command line to the fuzz target, so a
// normal build checks that no input found so far crashes, hangs or trips an assertion again.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_target.h"

namespace {

void Feed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Through the descriptor: a target may have silenced the standard streams.
  std::fprintf(stderr, "input %s (%zu bytes)\n", file.c_str(), bytes.size());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (!std::filesystem::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // An empty corpus would pass while checking nothing.
  if (files.empty()) {
    std::fputs("corpus replay: no input files given\n", stderr);
    return 1;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    Feed(file);
  std::fprintf(stderr, "%zu inputs replayed\n", files.size());
  return 0;
}
