/*
 * Turns a file of JSON lines into entries and plays them by one of two routes. Headless, script
 * hands the axes, buttons and keys to the scripted source with their frame ranges, and point,
 * called for each frame, performs the taps, wheel turns and drag scrolling on the UI. In a window,
 * push is called for each poll instead and queues key and mouse events. Both routes take a drag's
 * path from drag_point, so a change to its timing moves both. Loading must come first; playing
 * leaves the entries unchanged.
 */
#include "input_script.h"

#include <cctype>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/base/log.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_driver.h"
#include "platform/window/display_window.h"
#include "platform/window/mouse_input.h"
#include "platform/window/screen_mapping.h"

namespace fivezones {

namespace {

// Reads a point [x, y] from `at`; false when it is not one.
bool read_point(const nlohmann::json& at, engine::Vec2& point) {
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) return false;
  point = {at[0].get<float>(), at[1].get<float>()};
  return true;
}

// Reads a pointer entry's place (a tap's, a wheel's, a drag's); an empty text when it is sound.
template <typename Entry>
std::string read_pointer(const nlohmann::json& at, Entry& entry) {
  using Kind = typename Entry::Kind;
  switch (entry.kind) {
    case Kind::tap:
      return read_point(at, entry.point) ? "" : "\"tap\" must be a point [x, y]";
    case Kind::wheel:
      if (!at.is_array() || at.size() != 3 || !at[2].is_number() ||
          !read_point(nlohmann::json::array({at[0], at[1]}), entry.point))
        return "\"wheel\" must be [x, y, notches]";
      entry.value = at[2].template get<float>();
      return {};
    case Kind::drag:
      if (!at.is_array() || at.size() != 2 || !read_point(at[0], entry.point) ||
          !read_point(at[1], entry.end))
        return "\"drag\" must be two points [[x, y], [x, y]]";
      // Uses the same limit and the same <= as dragged_by, so a drag accepted here has scrolled by
      // its last frame.
      if (glm::length(entry.end - entry.point) <= engine::MouseInput::drag_threshold) {
        return "a drag must move more than " +
               std::to_string(static_cast<int>(engine::MouseInput::drag_threshold)) +
               " pixels; a shorter one is a tap";
      }
      return {};
    default:
      return {};
  }
}

// Reads one line's entry; an empty text when it is sound, else what is wrong with it.
template <typename Entry>
std::string read_entry(const nlohmann::json& line, Entry& entry) {
  using Kind = typename Entry::Kind;
  // Entry is a private type of InputScript, so this free function takes it as a deduced template
  // parameter and never names it.
  if (!line.is_object()) return "an entry is a JSON object";
  // contains comes first because a const JSON object must not be indexed by a missing key. A
  // number written 60.0 is refused too, as it is not an integer to the parser.
  if (!line.contains("from") || !line["from"].is_number_integer()) return "\"from\" must be a frame number";
  entry.from = line["from"].template get<std::int64_t>();
  entry.to = entry.from;
  if (line.contains("to")) {
    if (!line["to"].is_number_integer()) return "\"to\" must be a frame number";
    entry.to = line["to"].template get<std::int64_t>();
  }
  if (entry.from < 0 || entry.to < entry.from)
    return "the frames must run from 0 upwards, \"to\" not before \"from\"";
  // Counting rather than stopping at the first match lets an entry with both "tap" and "key" be
  // refused below, as is one with neither.
  int kinds = 0;
  for (const auto& [field, kind] :
       {std::pair{"axis", Kind::axis}, std::pair{"button", Kind::button}, std::pair{"key", Kind::key},
        std::pair{"tap", Kind::tap}, std::pair{"wheel", Kind::wheel}, std::pair{"drag", Kind::drag}}) {
    if (!line.contains(field)) continue;
    ++kinds;
    entry.kind = kind;
    if (kind == Kind::tap || kind == Kind::wheel || kind == Kind::drag) {
      if (std::string fault = read_pointer(line[field], entry); !fault.empty()) return fault;
    } else if (!line[field].is_string() || line[field].template get<std::string>().empty()) {
      return std::string("\"") + field + "\" must be a name";
    } else {
      entry.name = line[field].template get<std::string>();
    }
  }
  if (kinds != 1)
    return "an entry has exactly one of \"axis\", \"button\", \"key\", \"tap\", \"wheel\" and \"drag\"";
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
    // A space goes in only where a capital follows a small letter, so "F12" and "Escape" stay as
    // they are. The casts matter because these functions are undefined for negative char values.
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) != 0 &&
        std::islower(static_cast<unsigned char>(name[i - 1])) != 0)
      spaced += ' ';
    spaced += name[i];
  }
  return spaced;
}

}  // namespace

bool InputScript::load(const std::filesystem::path& file, std::ostream& out) {
  // Cleared before the file is opened, so a failed load leaves an empty script, not the previous
  // one.
  entries_.clear();
  std::ifstream in(file);
  if (!in) {
    out << "fivezones: --input " << file.string() << ": cannot read the file\n";
    return false;
  }
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Blank lines are skipped but still counted, so the number in a message matches the line in
    // the file. The \r covers files with Windows line ends.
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
      // The scripted source is given none of these; point plays them frame by frame.
      case Entry::Kind::tap:
      case Entry::Kind::wheel:
      case Entry::Kind::drag:
        break;
    }
  }
}

// With from 30 and to 60 the pointer is at the start for poll 29, 1/30 of the way for poll 30,
// 29/30 for poll 58 and at the end from poll 59 on.
engine::Vec2 InputScript::drag_point(const Entry& entry, std::int64_t frame) {
  // Pressed at the start in the poll before its first frame (let go at once at the end when it
  // has no more frames), then moved an even step a poll, reaching the end in the poll before its last.
  if (frame < entry.from - 1) return entry.point;
  if (frame == entry.from - 1) return entry.to == entry.from ? entry.end : entry.point;
  if (frame >= entry.to - 1) return entry.end;
  // The returns above leave only frames from "from" to "to" - 2, so the divisor is at least 2.
  const float along = static_cast<float>(frame - entry.from + 1) / static_cast<float>(entry.to - entry.from);
  return entry.point + (entry.end - entry.point) * along;
}

engine::Vec2 InputScript::dragged_by(const Entry& entry, std::int64_t frame) {
  if (frame < entry.from) return {0.0f, 0.0f};
  // The content follows the pointer once it has moved farther than a press may.
  const engine::Vec2 moved = drag_point(entry, frame - 1) - entry.point;
  // The total stays zero up to the limit, then jumps to the full distance moved, so the first
  // pixels are not lost.
  if (glm::length(moved) <= engine::MouseInput::drag_threshold) return {0.0f, 0.0f};
  // Only x changes sign: moving from (960, 900) to (960, 300) scrolls by -600 in y.
  return {-moved.x, moved.y};
}

void InputScript::point(engine::World& world, std::int64_t frame) const {
  for (const Entry& e : entries_) {
    if (e.kind == Entry::Kind::tap && e.from == frame) engine::ui::tap(world, e.point);
    // Here the notches are multiplied by wheel_step, while push_pointer hands the window the bare
    // count.
    if (e.kind == Entry::Kind::wheel && e.from == frame)
      engine::ui::scroll(world, e.point, {0.0f, e.value * engine::MouseInput::wheel_step});
    if (e.kind == Entry::Kind::drag && frame >= e.from && frame <= e.to) {
      // One frame's scroll is the difference between two running totals, so the steps over the
      // entry add up to the whole drag. A one-frame drag gives it all at once, as the total is
      // zero before its frame and the full distance at it.
      const engine::Vec2 step = dragged_by(e, frame) - dragged_by(e, frame - 1);
      if (step != engine::Vec2(0.0f, 0.0f)) engine::ui::scroll(world, e.point, step);
    }
  }
}

std::string InputScript::key_for(const Entry& entry) {
  switch (entry.kind) {
    case Entry::Kind::axis:
      // The comparison is exact: 0.5 yields no key, and push then warns.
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
    case Entry::Kind::wheel:
    case Entry::Kind::drag:
      return {};
  }
  return {};
}

void InputScript::push_pointer(const Entry& e, engine::DisplayWindow& window,
                               const engine::ScreenMapping& mapping, std::int64_t frame) const {
  using engine::MouseEvent;
  // The window acts on the mouse once the frame it was polled for has run: what comes before frame
  // `from` is polled for the frame before it.
  const engine::Vec2 at = mapping.to_window(e.point);
  switch (e.kind) {
    case Entry::Kind::tap:
      if (e.from != frame + 1) return;
      window.push_mouse_button(MouseEvent::Button::left, at, true);
      window.push_mouse_button(MouseEvent::Button::left, at, false);
      return;
    case Entry::Kind::wheel:
      if (e.from != frame + 1) return;
      window.push_mouse_motion(at);
      window.push_mouse_wheel({0.0f, e.value});
      return;
    case Entry::Kind::drag:
      if (frame + 1 < e.from || frame + 1 > e.to) return;
      // A drag of one frame meets both this test and the one for its last frame, so the press, the
      // move to the end and the release share one poll.
      if (frame + 1 == e.from) {
        window.push_mouse_motion(at);
        window.push_mouse_button(MouseEvent::Button::left, at, true);
      }
      window.push_mouse_motion(mapping.to_window(drag_point(e, frame)));
      if (frame + 1 == e.to)
        window.push_mouse_button(MouseEvent::Button::left, mapping.to_window(e.end), false);
      return;
    default:
      return;
  }
}

void InputScript::push(engine::DisplayWindow& window, const engine::ScreenMapping& mapping,
                       std::int64_t frame) const {
  // Events go out in file order. If one entry holds a key from 10 to 20 and a later one holds it
  // from 21, poll 21 gets the release and then the press.
  for (const Entry& e : entries_) {
    if (e.kind == Entry::Kind::tap || e.kind == Entry::Kind::wheel || e.kind == Entry::Kind::drag) {
      push_pointer(e, window, mapping, frame);
      continue;
    }
    // Pressed before the first frame of the entry, let go before the frame after its last.
    const bool begins = e.from == frame;
    if (!begins && e.to + 1 != frame) continue;
    const std::string key = key_for(e);
    // An empty name never reaches push_key, and testing begins keeps the release from warning a
    // second time.
    if ((key.empty() || !window.push_key(key, begins)) && begins)
      engine::log::warn("input script: no key of the window plays '{}' (frames {} to {}); it is left out",
                        e.name, e.from, e.to);
  }
}

}  // namespace fivezones
