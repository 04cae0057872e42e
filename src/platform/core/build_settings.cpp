/*
 * Loads a flat JSON object into a map and answers typed lookups from it. Each lookup asks the
 * environment first, then the map, then falls back to the caller's default. Loading parses the
 * file and hands the result to from_json, which filters the entries. Problems are logged by key,
 * variable name or path, never by value.
 */
#include "platform/core/build_settings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/base/log.h"

namespace engine {
namespace {

std::optional<bool> parse_bool(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "1" || lower == "true") return true;
  if (lower == "0" || lower == "false") return false;
  return std::nullopt;
}

// The whole text must be one decimal number: "42" and "-7" pass, while "42x", " 42", "+42", an
// empty text and a number too large for int give nullopt.
std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A parse error names the token it stopped at ("last read: ..."), which can be part of a secret;
// keep only the position and the kind of error.
std::string without_token(std::string_view what) {
  // Without the marker, find gives npos and substr keeps the whole message.
  auto cut = what.find("; last read");
  return std::string(what.substr(0, cut));
}

}  // namespace

bool BuildSettings::load(const std::filesystem::path& path) {
  // Clearing before the file is opened means a failed load leaves no values from an earlier one.
  values_.clear();
  std::ifstream in(path);
  if (!in.is_open()) {
    log::warn("build settings: cannot open {}: {}; using defaults", path.string(), std::strerror(errno));
    return false;
  }
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {
    log::warn("build settings: cannot parse {}: {}; using defaults", path.string(), without_token(e.what()));
    return false;
  }
  if (!settings.is_object()) {
    log::warn("build settings: {} is not a JSON object; using defaults", path.string());
    return false;
  }
  return from_json(settings);
}

bool BuildSettings::from_json(const nlohmann::json& settings) {
  // Repeated here because from_json can also be called directly, without load.
  values_.clear();
  if (!settings.is_object()) {
    log::warn("build settings: expected a JSON object, found {}; using defaults", settings.type_name());
    return false;
  }
  for (const auto& [key, value] : settings.items()) {
    if (!value.is_string() && !value.is_boolean() && !value.is_number()) {
      log::warn("build settings: '{}' is a {}, not a string, bool or number; skipped", key,
                value.type_name());
      continue;
    }
    values_[key] = value;
  }
  return true;
}

std::string BuildSettings::get_string(std::string_view key, std::string_view fallback) const {
  // A variable that is set but empty still counts as a value and overrides the file.
  if (auto env = env_value(key)) return *env;
  const nlohmann::json* value = file_value(key);
  if (value == nullptr) return std::string(fallback);
  // A string is returned bare, since dump would wrap it in quotes; the number 5 becomes "5" and
  // true becomes "true".
  return value->is_string() ? value->get<std::string>() : value->dump();
}

bool BuildSettings::get_bool(std::string_view key, bool fallback) const {
  if (auto env = env_value(key)) {
    if (auto parsed = parse_bool(*env)) return *parsed;
    // An unreadable override does not end the lookup: the file's value is tried next, and the
    // fallback only after that.
    log::warn("build settings: {} is not a bool (1/true/0/false); ignored", env_name(key));
  }
  const nlohmann::json* value = file_value(key);
  if (value == nullptr) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  // Text in the file follows the same rules as the environment, but a JSON number does not count:
  // "1" is true, while a bare 1 warns and gives the fallback.
  if (value->is_string()) {
    if (auto parsed = parse_bool(value->get_ref<const std::string&>())) return *parsed;
  }
  log::warn("build settings: '{}' is not a bool; using the default", key);
  return fallback;
}

int BuildSettings::get_int(std::string_view key, int fallback) const {
  if (auto env = env_value(key)) {
    if (auto parsed = parse_int(*env)) return *parsed;
    log::warn("build settings: {} is not an integer; ignored", env_name(key));
  }
  const nlohmann::json* value = file_value(key);
  if (value == nullptr) return fallback;
  // Unsigned is tested first because is_number_integer is also true for unsigned values, and one
  // above the int64 range would not survive the signed read. 3000000000 lands here, exceeds int
  // and falls through to the warning; -5 takes the signed branch; 3.0 is a float and matches no
  // branch.
  if (value->is_number_unsigned()) {
    auto u = value->get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
  } else if (value->is_number_integer()) {
    auto s = value->get<std::int64_t>();
    if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) {
      return static_cast<int>(s);
    }
  } else if (value->is_string()) {
    if (auto parsed = parse_int(value->get_ref<const std::string&>())) return *parsed;
  }
  log::warn("build settings: '{}' is not an integer in range; using the default", key);
  return fallback;
}

bool BuildSettings::has(std::string_view key) const {
  // Tells only that a value is present; get_int or get_bool may still reject it and use the
  // fallback.
  return env_value(key).has_value() || file_value(key) != nullptr;
}

std::string BuildSettings::env_name(std::string_view key) {
  std::string name = "FIVEZONES_";
  // Reading the characters as unsigned char matters, because toupper is undefined for negative
  // values other than EOF.
  for (unsigned char c : key)
    name.push_back(static_cast<char>(std::toupper(c)));
  return name;
}

std::optional<std::string> BuildSettings::env_value(std::string_view key) {
  const char* value = std::getenv(env_name(key).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The pointer refers into values_, so it holds only until the next load or from_json.
const nlohmann::json* BuildSettings::file_value(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
