// The program's command line on arbitrary arguments: the input holds them one a line. Parsing must
// end in a usage error, help or version, or in play options that make sense; the play itself is a
// stand-in (command_line_stand_in.cpp) that checks them.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "fuzz_target.h"

// The program's main, built under this name for the fuzz target.
int fivezones_program_main(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Help and usage texts would flood the fuzzer's own output; the sanitizers and the fuzzer write
  // to the file descriptor, not these streams.
  static std::ofstream nowhere;
  static const bool quiet = [] {
    std::cout.rdbuf(nowhere.rdbuf());
    std::cerr.rdbuf(nowhere.rdbuf());
    return true;
  }();
  (void)quiet;
  std::vector<std::string> arguments{"fivezones"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      arguments.push_back(current);
      current.clear();
    } else if (c != '\0') {
      current += c;
    }
  }
  if (!current.empty()) arguments.push_back(current);
  std::vector<char*> argv;
  for (auto& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  fivezones_program_main(static_cast<int>(arguments.size()), argv.data());
  return 0;
}
