#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's texts by key in each language, read from a JSON object of language code to an object
// of key to text: {"EN": {"menu.play": "Play"}, "DE": {"menu.play": "Spielen"}}.
// A text missing in the current language comes from English, and failing that is the key itself.
class Localization {
 public:
  static constexpr std::string_view fallback_language = "EN";
  // Where the texts live, relative to the content folder.
  static constexpr std::string_view content_path = "localization/texts.json";

  // Replaces the table with the file's. A missing or broken file warns with the path and the reason
  // and leaves the table empty; returns whether the file was read.
  bool load(const std::filesystem::path& path);
  // Replaces the table with `texts`; entries of the wrong shape are warned about and skipped.
  bool load_from_json(const nlohmann::json& texts);

  // Switches to `code` if the table has it; an unknown code warns (once per code) and keeps the
  // current language. Returns whether the language changed to `code`.
  bool set_language(std::string_view code);
  // The current language code, "EN" until set.
  const std::string& language() const { return language_; }
  bool has_language(std::string_view code) const { return texts_.contains(code); }
  std::vector<std::string> languages() const;

  // The text for `key` in the current language, else in English, else the key itself (warned once
  // per key).
  std::string text(std::string_view key) const;
  // Whether text(key) finds a text rather than falling back to the key.
  bool has_text(std::string_view key) const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  bool load_table(const nlohmann::json& texts, std::string_view source);
  const std::string* find(std::string_view code, std::string_view key) const;

  std::map<std::string, Texts, std::less<>> texts_;
  std::string language_{fallback_language};
  std::set<std::string, std::less<>> warned_languages_;
  // text() is a read, but it remembers which missing keys it has already warned about.
  mutable std::set<std::string, std::less<>> warned_keys_;
};

}  // namespace engine
