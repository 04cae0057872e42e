#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The build's settings (service keys, feature switches) from a flat JSON object of string, bool and
// number values. Any value can be overridden by the environment variable "FIVEZONES_" + the upper-cased
// key (analytics_key -> FIVEZONES_ANALYTICS_KEY), read at each get, so CI can inject secrets without
// a file. Many values are secrets: no value is ever logged, only keys and paths.
class BuildSettings {
 public:
  // Where the settings live, relative to the content folder.
  static constexpr std::string_view content_path = "build.json";

  // Replaces the values with the file's. A missing or broken file warns with the path and the reason,
  // leaving no values, so every get reads its default unless the environment sets it.
  bool load(const std::filesystem::path& path);
  // Replaces the values with `settings`; values that are not string, bool or number are warned
  // about and skipped.
  bool from_json(const nlohmann::json& settings);

  // The value as text; numbers and bools in their JSON spelling.
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;
  // Accepts a JSON bool, or text "1"/"true"/"0"/"false" (any case); anything else warns and gives
  // `fallback`.
  bool get_bool(std::string_view key, bool fallback) const;
  // Accepts a JSON integer or decimal text in the range of int; anything else warns and gives `fallback`.
  int get_int(std::string_view key, int fallback) const;
  // Whether the file or the environment gives a value for `key`.
  bool has(std::string_view key) const;

  // The environment variable that overrides `key`.
  static std::string env_name(std::string_view key);

 private:
  static std::optional<std::string> env_value(std::string_view key);
  const nlohmann::json* file_value(std::string_view key) const;

  std::map<std::string, nlohmann::json, std::less<>> values_;
};

}  // namespace engine
