#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math_types.h"

namespace engine {

// The content directory: FIVEZONES_CONTENT_DIR when set, else the source tree's content/.
std::filesystem::path default_content_dir();

// The game's data files: named sprites (content/sprites/index.json), scenes (content/scenes/<Name>.json,
// listed in content/scenes/index.json, whose first entry is the first scene; a name that would leave
// scenes/ is refused), object templates
// (content/templates/<resource path>.json) and other JSON data. Files are parsed once and kept; comments are
// allowed in them.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The scenes of the build, in order; the first is where the program starts.
  const std::vector<std::string>& scene_names() const { return scene_names_; }
  bool has_scene(std::string_view name) const;
  // A scene's parsed file, or null (logged) when it is not in the build or cannot be read.
  const nlohmann::json* scene(std::string_view name) const;
  std::string scene_file(std::string_view name) const;

  // A template by resource path, or null; an unknown path is logged once.
  const nlohmann::json* find_template(std::string_view path) const;
  // Whether a template file exists, without logging.
  bool has_template(std::string_view path) const;
  std::string template_file(std::string_view path) const;
  // Every template resource path under content/templates, sorted.
  std::vector<std::string> template_paths() const;

  // Named images (sprites/index.json lists them): the UI shows sprites by these names. An entry is a
  // name, or {"name": ..., "color": "#RRGGBBAA"}: the colour the picture is drawn in while there is
  // no art for it (a display tints the image by it).
  bool has_sprite(std::string_view name) const;
  const std::set<std::string, std::less<>>& sprite_names() const { return sprite_names_; }
  // The sprite's stand-in colour, if its entry gives one.
  std::optional<Color> sprite_color(std::string_view name) const;

  // Any other JSON file under the content root ("localization/texts.json"), or null (logged).
  const nlohmann::json* data(std::string_view relative_path) const;

 private:
  const nlohmann::json* load(const std::filesystem::path& file, const std::string& label) const;
  void load_sprite_names();

  std::filesystem::path root_;
  std::vector<std::string> scene_names_;
  std::set<std::string, std::less<>> sprite_names_;
  std::map<std::string, Color, std::less<>> sprite_colors_;
  mutable std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache_;
  mutable std::set<std::string, std::less<>> reported_missing_;
};

// Parses JSON text with comments allowed; on failure returns false with a message. A number beyond
// what a double holds ("1e400") does not fail the file: it reads as an out-of-range marker, which
// the readers of the value it stands in report, so the rest of the file still loads.
bool parse_json(std::string_view text, nlohmann::json& out, std::string& error);

// Whether a scene name or template path stays inside its folder: not empty, no "..", no leading
// "/" and no backslash (which some systems take for a separator).
bool is_plain_path(std::string_view path);

// Whether `j` is the marker parse_json leaves where a number was out of double range.
bool is_out_of_range_number(const nlohmann::json& j);
// "number 1e400 is out of range" for such a marker.
std::string out_of_range_message(const nlohmann::json& j);

}  // namespace engine
