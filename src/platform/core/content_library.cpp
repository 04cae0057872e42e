#include "platform/core/content_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"

#ifndef FIVEZONES_DEFAULT_CONTENT_DIR
#define FIVEZONES_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {

std::filesystem::path default_content_dir() {
  if (const char* env = std::getenv("FIVEZONES_CONTENT_DIR"); env && *env) return env;
  return FIVEZONES_DEFAULT_CONTENT_DIR;
}

bool parse_json(std::string_view text, nlohmann::json& out, std::string& error) {
  try {
    out = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    error = e.what();
    return false;
  }
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
  load_sprite_names();
  const nlohmann::json* index = load(root_ / "scenes" / "index.json", "scenes/index.json");
  if (!index) return;
  const auto scenes = index->find("scenes");
  if (scenes == index->end() || !scenes->is_array()) {
    log::warn("content error in scenes/index.json: expected a list \"scenes\"");
    return;
  }
  for (const auto& name : *scenes) {
    if (name.is_string()) {
      scene_names_.push_back(name.get<std::string>());
    } else {
      log::warn("content error in scenes/index.json: scene names must be strings");
    }
  }
}

const nlohmann::json* ContentLibrary::load(const std::filesystem::path& file,
                                           const std::string& label) const {
  if (auto it = cache_.find(label); it != cache_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> parsed;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::warn("content error in {}: cannot read {}", label, file.string());
  } else {
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    std::string error;
    if (parse_json(text.str(), j, error)) {
      parsed = std::make_unique<nlohmann::json>(std::move(j));
    } else {
      log::warn("content error in {}: invalid JSON: {}", label, error);
    }
  }
  // Failures are kept as null so a broken file is reported once, not on every use.
  auto [it, inserted] = cache_.emplace(label, std::move(parsed));
  return it->second.get();
}

void ContentLibrary::load_sprite_names() {
  std::error_code ec;
  if (!std::filesystem::exists(root_ / "sprites" / "index.json", ec)) return;
  const nlohmann::json* index = load(root_ / "sprites" / "index.json", "sprites/index.json");
  if (!index) return;
  const auto sprites = index->find("sprites");
  if (sprites == index->end() || !sprites->is_array()) {
    log::warn("content error in sprites/index.json: expected a list \"sprites\"");
    return;
  }
  for (const auto& name : *sprites) {
    if (name.is_string()) {
      sprite_names_.insert(name.get<std::string>());
    } else {
      log::warn("content error in sprites/index.json: sprite names must be strings");
    }
  }
}

bool ContentLibrary::has_sprite(std::string_view name) const {
  return sprite_names_.find(name) != sprite_names_.end();
}

bool ContentLibrary::has_scene(std::string_view name) const {
  return std::find(scene_names_.begin(), scene_names_.end(), name) != scene_names_.end();
}

std::string ContentLibrary::scene_file(std::string_view name) const {
  return "scenes/" + std::string(name) + ".json";
}

const nlohmann::json* ContentLibrary::scene(std::string_view name) const {
  if (!has_scene(name)) {
    log::warn("scene \"{}\" is not in the build's scene list (scenes/index.json)", name);
    return nullptr;
  }
  return load(root_ / scene_file(name), scene_file(name));
}

std::string ContentLibrary::template_file(std::string_view path) const {
  return "templates/" + std::string(path) + ".json";
}

bool ContentLibrary::has_template(std::string_view path) const {
  if (path.empty() || path.find("..") != std::string_view::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / template_file(path), ec);
}

const nlohmann::json* ContentLibrary::find_template(std::string_view path) const {
  // A template read once is kept: spawning it again touches neither the disk nor its text.
  const std::string file = template_file(path);
  if (auto it = cache_.find(file); it != cache_.end()) return it->second.get();
  if (!has_template(path)) {
    if (reported_missing_.insert(std::string(path)).second) {
      log::warn("no template at resource path \"{}\"", path);
    }
    return nullptr;
  }
  return load(root_ / file, file);
}

std::vector<std::string> ContentLibrary::template_paths() const {
  std::vector<std::string> paths;
  const auto dir = root_ / "templates";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    auto rel = std::filesystem::relative(it->path(), dir).replace_extension("");
    paths.push_back(rel.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

const nlohmann::json* ContentLibrary::data(std::string_view relative_path) const {
  return load(root_ / relative_path, std::string(relative_path));
}

}  // namespace engine
