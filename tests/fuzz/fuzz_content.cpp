#include "fuzz_content.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/content_library.h"

namespace fivezones::fuzz {

namespace fs = std::filesystem;

namespace {

// Links every entry of `from` into `to`, but those named `except`.
void LinkEntries(const fs::path& from, const fs::path& to, std::string_view except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name != except) fs::create_directory_symlink(entry.path(), to / name);
  }
}

}  // namespace

const FuzzContent& FuzzContent::instance() {
  static const FuzzContent content;
  return content;
}

FuzzContent::FuzzContent()
    : root_(fs::temp_directory_path() / ("fivezones-fuzz-" + std::to_string(getpid()))) {
  const fs::path real = engine::default_content_dir();
  fs::remove_all(root_);
  // Top-level entries and the templates are linked whole, files and folders alike (a directory
  // symlink to a file still resolves as the file); the scene folder is rebuilt for its index.
  fs::create_directories(root_);
  for (const auto& entry : fs::directory_iterator(real)) {
    const std::string name = entry.path().filename().string();
    if (name != "scenes" && name != "templates") fs::create_directory_symlink(entry.path(), root_ / name);
  }
  LinkEntries(real / "templates", root_ / "templates", "");
  LinkEntries(real / "scenes", root_ / "scenes", "index.json");
  std::ifstream index_in(real / "scenes" / "index.json");
  nlohmann::json index = nlohmann::json::parse(index_in, nullptr, true, true);
  index["scenes"].insert(index["scenes"].begin(), "Fuzz");
  std::ofstream(root_ / "scenes" / "index.json") << index.dump();
}

FuzzContent::~FuzzContent() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void FuzzContent::write(std::string_view relative, const std::uint8_t* data, std::size_t size) const {
  std::ofstream out(root_ / relative, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fivezones::fuzz
