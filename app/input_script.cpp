#include "input_script.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/base/log.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_driver.h"
#include "platform/window/display_window.h"
#include "platform/window/screen_mapping.h"

namespace fivezones {

namespace {

// Reads one line's entry; an empty text when it is sound, else what is wrong with it.
template <typename Entry>
std::string read_entry(const nlohmann::json& line, Entry& entry) {
  using Kind = typename Entry::Kind;
  if (!line.is_object()) return "an entry is a JSON object";
  if (!line.contains("from") || !line["from"].is_number_integer()) return "\"from\" must be a frame number";
  entry.from = line["from"].template get<std::int64_t>();
  entry.to = entry.from;
  if (line.contains("to")) {
    if (!line["to"].is_number_integer()) return "\"to\" must be a frame number";
    entry.to = line["to"].template get<std::int64_t>();
  }
  if (entry.from < 0 || entry.to < entry.from)
    return "the frames must run from 0 upwards, \"to\" not before \"from\"";
  int kinds = 0;
  for (const auto& [field, kind] : {std::pair{"axis", Kind::axis}, std::pair{"button", Kind::button},
                                    std::pair{"key", Kind::key}, std::pair{"tap", Kind::tap}}) {
    if (!line.contains(field)) continue;
    ++kinds;
    entry.kind = kind;
    if (kind == Kind::tap) {
      const auto& at = line[field];
      if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
        return "\"tap\" must be a point [x, y]";
      entry.point = {at[0].template get<float>(), at[1].template get<float>()};
    } else if (!line[field].is_string() || line[field].template get<std::string>().empty()) {
      return std::string("\"") + field + "\" must be a name";
    } else {
      entry.name = line[field].template get<std::string>();
    }
  }
  if (kinds != 1) return "an entry has exactly one of \"axis\", \"button\", \"key\" and \"tap\"";
  if (entry.kind == Kind::axis) {
    if (!line.contains("value") || !line["value"].is_number()) return "an axis needs a \"value\"";
    entry.value = line["value"].template get<float>();
  }
  return {};
}

// The window's name of a key as the game spells it: "LeftShift" is "Left Shift".
std::string window_key_name(const std::string& name) {
  std::string spaced;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) != 0 &&
        std::islower(static_cast<unsigned char>(name[i - 1])) != 0)
      spaced += ' ';
    spaced += name[i];
  }
  return spaced;
}

}  // namespace

bool InputScript::load(const std::filesystem::path& file, std::ostream& out) {
  entries_.clear();
  std::ifstream in(file);
  if (!in) {
    out << "fivezones: --input " << file.string() << ": cannot read the file\n";
    return false;
  }
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    Entry entry;
    const std::string fault = line.is_discarded() ? "not JSON" : read_entry(line, entry);
    if (!fault.empty()) {
      out << "fivezones: --input " << file.string() << " line " << number << ": " << fault << "\n";
      // Half a script is not played.
      entries_.clear();
      return false;
    }
    entries_.push_back(std::move(entry));
  }
  return true;
}

void InputScript::script(engine::ScriptedInput& input) const {
  for (const Entry& e : entries_) {
    switch (e.kind) {
      case Entry::Kind::axis:
        input.set_axis(e.name, e.value, e.from, e.to);
        break;
      case Entry::Kind::button:
        input.hold_button(e.name, e.from, e.to);
        break;
      case Entry::Kind::key:
        input.hold_key(e.name, e.from, e.to);
        break;
      case Entry::Kind::tap:
        break;
    }
  }
}

void InputScript::tap(engine::World& world, std::int64_t frame) const {
  for (const Entry& e : entries_) {
    if (e.kind == Entry::Kind::tap && e.from == frame) engine::ui::tap(world, e.point);
  }
}

std::string InputScript::key_for(const Entry& entry) {
  switch (entry.kind) {
    case Entry::Kind::axis:
      if (entry.value != 1.0f && entry.value != -1.0f) return {};
      if (entry.name == "Horizontal") return entry.value > 0.0f ? "Right" : "Left";
      if (entry.name == "Vertical") return entry.value > 0.0f ? "Up" : "Down";
      return {};
    case Entry::Kind::button:
      if (entry.name == "Fire1") return "Left Shift";
      if (entry.name == "Fire2") return "Left Ctrl";
      if (entry.name == "Jump") return "Space";
      return {};
    case Entry::Kind::key:
      return window_key_name(entry.name);
    case Entry::Kind::tap:
      return {};
  }
  return {};
}

void InputScript::push(engine::DisplayWindow& window, const engine::ScreenMapping& mapping,
                       std::int64_t frame) const {
  for (const Entry& e : entries_) {
    if (e.kind == Entry::Kind::tap) {
      // The window acts on a click once the frame it was polled for has run: a tap before frame
      // `from` is a click polled for the frame before it.
      if (e.from != frame + 1) continue;
      const engine::Vec2 at = mapping.to_window(e.point);
      window.push_mouse_button(engine::MouseEvent::Button::left, at, true);
      window.push_mouse_button(engine::MouseEvent::Button::left, at, false);
      continue;
    }
    // Pressed before the first frame of the entry, let go before the frame after its last.
    const bool begins = e.from == frame;
    if (!begins && e.to + 1 != frame) continue;
    const std::string key = key_for(e);
    if ((key.empty() || !window.push_key(key, begins)) && begins)
      engine::log::warn("input script: no key of the window plays '{}' (frames {} to {}); it is left out",
                        e.name, e.from, e.to);
  }
}

}  // namespace fivezones
