/*
 * Fills a two-level map, language code to key to text, and answers lookups from it. Both loaders
 * empty the old table before they look at the new data, then pass parsed JSON to load_table, which
 * keeps the entries of the right shape. Lookups try the current language, then the fallback. The
 * current language survives a reload even if the new table lacks it.
 */
#include "platform/services/localization.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace engine {

bool Localization::load(const std::filesystem::path& path) {
  texts_.clear();
  warned_keys_.clear();
  std::ifstream in(path);
  if (!in.is_open()) {
    log::warn("localization: cannot open {}: {}", path.string(), std::strerror(errno));
    return false;
  }
  nlohmann::json texts;
  try {
    // Syntax errors are thrown here, so the catch below can log the parser's reason.
    texts = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {
    log::warn("localization: cannot parse {}: {}", path.string(), e.what());
    return false;
  }
  return load_table(texts, path.string());
}

bool Localization::load_from_json(const nlohmann::json& texts) {
  texts_.clear();
  warned_keys_.clear();
  return load_table(texts, "json");
}

bool Localization::load_table(const nlohmann::json& texts, std::string_view source) {
  if (!texts.is_object()) {
    log::warn("localization: {}: expected an object of languages, found {}", source, texts.type_name());
    return false;
  }
  for (const auto& [code, entries] : texts.items()) {
    if (!entries.is_object()) {
      log::warn("localization: {}: language '{}' is not an object of texts, skipped", source, code);
      continue;
    }
    // Creates the language even if its object is empty: {"DE": {}} makes "DE" selectable, with its
    // texts coming from the fallback.
    Texts& table = texts_[code];
    for (const auto& [key, value] : entries.items()) {
      if (!value.is_string()) {
        log::warn("localization: {}: text '{}' in '{}' is not a string, skipped", source, key, code);
        continue;
      }
      table[key] = value.get<std::string>();
    }
  }
  return true;
}

bool Localization::set_language(std::string_view code) {
  if (!texts_.contains(code)) {
    // Unlike warned_keys_, this set isn't cleared by a load, so a code already warned about stays
    // quiet afterwards.
    if (warned_languages_.insert(std::string(code)).second) {
      log::warn("localization: unknown language '{}', keeping '{}'", code, language_);
    }
    return false;
  }
  language_ = code;
  return true;
}

std::vector<std::string> Localization::languages() const {
  std::vector<std::string> codes;
  codes.reserve(texts_.size());
  for (const auto& entry : texts_)
    codes.push_back(entry.first);
  return codes;
}

// Null means an unknown language or key; an empty text still counts as found. The pointer leads
// into texts_, so a reload invalidates it.
const std::string* Localization::find(std::string_view code, std::string_view key) const {
  auto lang = texts_.find(code);
  if (lang == texts_.end()) return nullptr;
  auto it = lang->second.find(key);
  return it == lang->second.end() ? nullptr : &it->second;
}

std::string Localization::text(std::string_view key) const {
  if (const std::string* found = find(language_, key)) return *found;
  if (const std::string* found = find(fallback_language, key)) return *found;
  if (warned_keys_.insert(std::string(key)).second) {
    log::warn("localization: no text for '{}' in '{}' or '{}', showing the key", key, language_,
              fallback_language);
  }
  return std::string(key);
}

bool Localization::has_text(std::string_view key) const {
  return find(language_, key) != nullptr || find(fallback_language, key) != nullptr;
}

}  // namespace engine
