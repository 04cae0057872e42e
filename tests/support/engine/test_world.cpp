/*
 * Writes scenes and templates into a temporary content folder and makes worlds that use it as
 * their content directory.
 */
#include "support/engine/test_world.h"

#include <nlohmann/json.hpp>

#include "platform/engine_components.h"
#include "support/engine/recorder.h"

namespace fivezones::testing {

TestContent::TestContent() : root_(dir_.path() / "content") {
  dir_.write("content/scenes/index.json", R"({"scenes": []})");
}

void TestContent::scene(std::string_view name, std::string_view json) {
  dir_.write("content/scenes/" + std::string(name) + ".json", json);
  // The whole index is rewritten from this list: after "A" and then "B" it reads
  // {"scenes":["A","B"]}. A repeated name replaces the file but is listed twice.
  scenes_.emplace_back(name);
  nlohmann::json index{{"scenes", scenes_}};
  dir_.write("content/scenes/index.json", index.dump());
}

void TestContent::template_file(std::string_view path, std::string_view json) {
  dir_.write("content/templates/" + std::string(path) + ".json", json);
}

std::unique_ptr<engine::World> TestContent::make_world(std::uint64_t seed) const {
  engine::WorldConfig config;
  config.seed = seed;
  config.content_dir = root_;
  auto world = engine::make_world(std::move(config));
  // Registered before the caller can load a scene that names this type.
  world->registry().add<Recorder>("Recorder");
  return world;
}

}  // namespace fivezones::testing
