/*
 * Finds content files under a root directory, parses them and keeps the results. The constructor
 * reads the sprite and scene indexes; scenes, templates and data files are read on first request.
 * All reading goes through load, whose cache is shared by every kind of file, and from there
 * through parse_json, which keeps numbers too big for a double as markers instead of failing the
 * whole file. Failures are logged and come back as null pointers or missing entries.
 */
#include "platform/core/content_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"

#ifndef FIVEZONES_DEFAULT_CONTENT_DIR
// Used only when the build defines no directory; being relative, it depends on the working
// directory.
#define FIVEZONES_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {

// A non-empty environment variable wins over the built-in directory; one set to "" counts as
// unset.
std::filesystem::path default_content_dir() {
  if (const char* env = std::getenv("FIVEZONES_CONTENT_DIR"); env && *env) return env;
  return FIVEZONES_DEFAULT_CONTENT_DIR;
}

namespace {

// Binary values cannot come from JSON text, so this one is unmistakably the marker of a number that
// did not fit; every reader that wants a number, text or list already rejects it by type.
constexpr std::uint8_t out_of_range_subtype = 0x4e;
// The marker in the rewritten text before it becomes a binary value: a string no content writes,
// since a raw control character cannot appear in JSON text.
constexpr char marker_lead = '\x1f';

// Without an exponent, fewer than 300 characters stay below 1e300, while a double reaches about
// 1.8e308. "1e400" is short but has an exponent, so it goes on to strtod, which gives infinity.
bool overflows_double(std::string_view token) {
  // Short tokens without an exponent are far inside the range; most numbers stop here.
  if (token.size() < 300 && token.find_first_of("eE") == std::string_view::npos) return false;
  // strtod needs a terminated string, and a view into the text has no terminator of its own.
  const std::string text(token);
  return std::isinf(std::strtod(text.c_str(), nullptr));
}

// `i` is at the opening quote; the result is the index just past the closing one. A backslash
// skips the character after it, so an escaped quote does not end the string. Unterminated text
// runs to the end and is left for the parser to refuse.
std::size_t skip_string(std::string_view text, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

// The caller has checked that text[i + 1] exists and is a slash or a star. A line comment ends
// before its newline, which is then copied as ordinary text.
std::size_t skip_comment(std::string_view text, std::size_t i) {
  if (text[i + 1] == '/') {
    const std::size_t end = text.find('\n', i);
    return end == std::string_view::npos ? text.size() : end;
  }
  // The search starts after the opening pair, so its star cannot also serve as the closing one.
  const std::size_t end = text.find("*/", i + 2);
  return end == std::string_view::npos ? text.size() : end + 2;
}

// Deliberately loose: it only finds where a token ends, and the parser judges whether the token is
// a valid number.
bool is_number_char(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' ||
         c == 'E';
}

// The text with every number token beyond double range replaced by a marker string; strings and
// comments are passed over, so digits inside them are left alone.
std::string mark_out_of_range_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    std::size_t end = i + 1;
    if (c == '"') {
      end = skip_string(text, i);
    } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      end = skip_comment(text, i);
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      // Takes the whole token, so a part of a longer number is never judged alone.
      while (end < text.size() && is_number_char(text[end]))
        ++end;
      const std::string_view token = text.substr(i, end - i);
      if (overflows_double(token)) {
        out += "\"\\u001f";
        out += token;
        out += '"';
        i = end;
        continue;
      }
    }
    out += text.substr(i, end - i);
    i = end;
  }
  return out;
}

// Turns the marker strings left by mark_out_of_range_numbers into binary markers. Iterative, as
// content may nest deeper than the stack allows.
void convert_markers(nlohmann::json& root) {
  // The pointers on the stack stay valid because only leaves are replaced, in place; no array or
  // object changes size.
  std::vector<nlohmann::json*> stack{&root};
  while (!stack.empty()) {
    nlohmann::json* j = stack.back();
    stack.pop_back();
    if (j->is_structured()) {
      for (auto& child : *j)
        stack.push_back(&child);
    } else if (j->is_string()) {
      // `text` refers into *j, so its bytes are copied into a new value before *j is assigned. The
      // lead character is dropped: the marker for 1e400 holds the five bytes of "1e400".
      const auto& text = j->get_ref<const std::string&>();
      if (text.empty() || text[0] != marker_lead) continue;
      *j = nlohmann::json::binary(std::vector<std::uint8_t>(text.begin() + 1, text.end()),
                                  out_of_range_subtype);
    }
  }
}

}  // namespace

// Refuses ".." anywhere, not just as a whole path segment, so a name like "a..b" is turned down
// too.
bool is_plain_path(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
         path.find('\\') == std::string_view::npos;
}

// The inner handler takes only the range error; other errors, including one from the second parse,
// reach the outer handler, which fills `error` and returns false. Comments are accepted in both
// passes.
bool parse_json(std::string_view text, nlohmann::json& out, std::string& error) {
  try {
    try {
      out = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::out_of_range&) {
      // Only a number beyond double range gets here (the parser's error 406). Rare, so the normal
      // path pays nothing for it: mark such numbers and parse again.
      out = nlohmann::json::parse(mark_out_of_range_numbers(text), nullptr, true, /*ignore_comments=*/true);
      convert_markers(out);
    }
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
}

// The subtype is compared as well, so not every binary value counts as a marker.
bool is_out_of_range_number(const nlohmann::json& j) {
  return j.is_binary() && j.get_binary().has_subtype() && j.get_binary().subtype() == out_of_range_subtype;
}

// Call only for a value that is_out_of_range_number accepts, as get_binary throws on other types.
// A token of 30 characters is shown as its first 24 and "...".
std::string out_of_range_message(const nlohmann::json& j) {
  constexpr std::size_t shown = 24;
  const auto& bytes = j.get_binary();
  std::string token(bytes.begin(),
                    bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), shown)));
  if (bytes.size() > shown) token += "...";
  return "number " + token + " is out of range";
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
  load_sprite_names();
  const nlohmann::json* index = load(root_ / "scenes" / "index.json", "scenes/index.json");
  // With an unreadable index the library still exists but lists no scenes, so scene() refuses
  // every name.
  if (!index) return;
  const auto scenes = index->find("scenes");
  if (scenes == index->end() || !scenes->is_array()) {
    log::warn("content error in scenes/index.json: expected a list \"scenes\"");
    return;
  }
  for (const auto& name : *scenes) {
    // Tested before is_string(), which a marker also fails, so that the message gives the number
    // instead of just asking for a string.
    if (is_out_of_range_number(name)) {
      log::warn("content error in scenes/index.json: scenes: {}", out_of_range_message(name));
    } else if (!name.is_string()) {
      log::warn("content error in scenes/index.json: scene names must be strings");
    } else if (!is_plain_path(name.get<std::string>())) {
      log::warn(
          "content error in scenes/index.json: scene name \"{}\" is refused: a scene is named by a "
          "path inside scenes/ (no \"..\", no leading \"/\", no \"\\\")",
          name.get<std::string>());
    } else {
      scene_names_.push_back(name.get<std::string>());
    }
  }
}

// The cache is keyed by `label`, not by `file`, so a label must stand for one file only. The
// parsed value is held through a unique_ptr, so a returned pointer stays good when more files are
// cached.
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
  // The sprite index is optional: without the file this returns quietly, whereas a missing scene
  // index is logged.
  if (!std::filesystem::exists(root_ / "sprites" / "index.json", ec)) return;
  const nlohmann::json* index = load(root_ / "sprites" / "index.json", "sprites/index.json");
  if (!index) return;
  const auto sprites = index->find("sprites");
  if (sprites == index->end() || !sprites->is_array()) {
    log::warn("content error in sprites/index.json: expected a list \"sprites\"");
    return;
  }
  for (std::size_t i = 0; i < sprites->size(); ++i) {
    const nlohmann::json& entry = (*sprites)[i];
    if (entry.is_string()) {
      sprite_names_.insert(entry.get<std::string>());
      continue;
    }
    // For an entry that is not an object `name` is only a placeholder; the next test checks
    // is_object() again before using it.
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      log::warn(
          "content error in sprites/index.json: sprites[{}] must be a name or {{\"name\": ..., \"color\": "
          "...}}",
          i);
      continue;
    }
    // Added before the colour is read, so a sprite with a bad colour still exists, just without
    // one.
    sprite_names_.insert(name->get<std::string>());
    const auto color = entry.find("color");
    if (color == entry.end()) continue;
    Color value;
    if (color->is_string() && parse_hex_color(color->get<std::string>(), value)) {
      // emplace keeps the first colour when a name is listed twice.
      sprite_colors_.emplace(name->get<std::string>(), value);
    } else {
      log::warn(
          "content error in sprites/index.json: sprites[{}].color: expected a colour \"#RRGGBB\" or "
          "\"#RRGGBBAA\"",
          i);
    }
  }
}

// Empty both for an unknown sprite and for one listed without a valid colour; has_sprite tells
// them apart.
std::optional<Color> ContentLibrary::sprite_color(std::string_view name) const {
  const auto found = sprite_colors_.find(name);
  if (found == sprite_colors_.end()) return std::nullopt;
  return found->second;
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
  // Only listed names go further, and the constructor listed only those that is_plain_path
  // accepts.
  if (!has_scene(name)) {
    log::warn("scene \"{}\" is not in the build's scene list (scenes/index.json)", name);
    return nullptr;
  }
  return load(root_ / scene_file(name), scene_file(name));
}

// The result is both the path below the root and the cache label, so find_template and load agree
// on the key.
std::string ContentLibrary::template_file(std::string_view path) const {
  return "templates/" + std::string(path) + ".json";
}

bool ContentLibrary::has_template(std::string_view path) const {
  if (!is_plain_path(path)) return false;
  std::error_code ec;
  // A file system error is taken as "no such template" rather than thrown.
  return std::filesystem::is_regular_file(root_ / template_file(path), ec);
}

const nlohmann::json* ContentLibrary::find_template(std::string_view path) const {
  // A template read once is kept: spawning it again touches neither the disk nor its text.
  const std::string file = template_file(path);
  // A template that failed to parse is cached as null and returns here without a second warning.
  if (auto it = cache_.find(file); it != cache_.end()) return it->second.get();
  if (!has_template(path)) {
    // Warns once per path. The miss is not put in the cache, so a file created later is still
    // found.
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
  // A missing directory sets `ec` and gives an empty list; an error while advancing ends the walk
  // with the paths found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    // templates/Game/Ragdoll.json becomes "Game/Ragdoll", with forward slashes on every platform,
    // the form that find_template takes.
    auto rel = std::filesystem::relative(it->path(), dir).replace_extension("");
    paths.push_back(rel.generic_string());
  }
  // Directory order is unspecified; sorting makes the list the same on every run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Shares the cache with the other readers: "scenes/index.json" returns the value already parsed by
// the constructor.
const nlohmann::json* ContentLibrary::data(std::string_view relative_path) const {
  return load(root_ / relative_path, std::string(relative_path));
}

}  // namespace engine
