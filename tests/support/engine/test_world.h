#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/world.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {

// A world over a content folder of the test's own: scenes and templates written as JSON strings.
// Recorder is registered as "Recorder".
class TestContent {
 public:
  TestContent();
  // Adds content/scenes/<name>.json and lists it in the scene index (the first added is first).
  void scene(std::string_view name, std::string_view json);
  // Adds content/templates/<path>.json.
  void template_file(std::string_view path, std::string_view json);
  std::unique_ptr<engine::World> make_world(std::uint64_t seed = 1) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  TempDir dir_;
  std::filesystem::path root_;
  std::vector<std::string> scenes_;
};

}  // namespace fivezones::testing
