// The settings store opened on arbitrary bytes as its file: it must open, read, write, and keep what
// it wrote across a reopen whenever it says it writes to the file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_target.h"
#include "platform/services/settings_store.h"

namespace {

namespace fs = std::filesystem;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "settings store: %s\n", what);
  std::abort();
}

const fs::path& Folder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("fivezones-store-fuzz-" + std::to_string(getpid()));
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A folder of its own per input: the store moves corrupt files aside and keeps journal files.
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const fs::path file = Folder() / "settings.db";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  bool persistent = false;
  {
    auto store = engine::SettingsStore::open(file);
    // Whatever the file held, reads answer with a value of the asked type.
    store->get_int("LEVEL_UNLOCKED", 1);
    store->get_float("HIGH_SCORE", 0.0f);
    store->get_string("EASY_MODE", "");
    store->set_int("FUZZ_INT", 7);
    store->set_string("FUZZ_TEXT", "kept");
    Require(store->get_int("FUZZ_INT", 0) == 7, "a value just set reads back otherwise");
    persistent = store->is_persistent();
  }
  if (persistent) {
    auto again = engine::SettingsStore::open(file);
    Require(again->get_int("FUZZ_INT", 0) == 7 && again->get_string("FUZZ_TEXT", "") == "kept",
            "a value written to the file is gone after a reopen");
    again->delete_all();
    Require(!again->has_key("FUZZ_INT"), "a key is still there after delete_all");
  }
  fs::remove_all(Folder());
  return 0;
}
