/*
 * Turns JSON values of a component's entry into C++ members and reports what does not fit. `field`
 * looks up a key and hands its value to `read_into`, which picks a `read_value` overload by the
 * member's type. An overload returns false with a message instead of reporting it, since only the
 * caller knows the place in the content. `report` then passes both to the load context, which logs
 * and counts the error, and loading goes on with the next field.
 */
#include "platform/core/fields.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/core/content_library.h"
#include "platform/core/scene_object.h"

namespace engine {
namespace {

// A double narrowed to float: values beyond float range are refused rather than left to the
// undefined conversion.
bool to_float(const nlohmann::json& j, float& out, std::string& error) {
  if (!j.is_number()) {
    // The marker for a number like 1e400 is not a JSON number, so it lands here and gets its own
    // message.
    error = is_out_of_range_number(j) ? out_of_range_message(j) : "expected a number";
    return false;
  }
  const double d = j.get<double>();
  // Checked while still a double: 1e39 fits a double but exceeds FLT_MAX, about 3.4e38.
  if (std::fabs(d) > FLT_MAX) {
    error = "number out of range for a float";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

// A list of floats is refused for its shape (callers may say what they wanted instead) or for a
// value out of range (whose message is kept).
enum class FloatList { ok, bad_shape, out_of_range };

// `out` may be partly filled when this fails, so callers read into a local array and copy it to
// the member only on `ok`. Entries past the end of a shorter list keep what the caller put there.
template <std::size_t N>
FloatList read_floats(const nlohmann::json& j, float (&out)[N], std::size_t min_count, std::string& error) {
  if (!j.is_array() || j.size() < min_count || j.size() > N) {
    error = "expected a list of " + std::to_string(min_count) +
            (min_count == N ? "" : " to " + std::to_string(N)) + " numbers";
    return FloatList::bad_shape;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    // The marker passes this shape check so that `to_float` refuses it with the range message,
    // which callers keep.
    if (!j[i].is_number() && !is_out_of_range_number(j[i])) {
      error = "expected numbers in the list";
      return FloatList::bad_shape;
    }
    if (!to_float(j[i], out[i], error)) return FloatList::out_of_range;
  }
  return FloatList::ok;
}

}  // namespace

// Holds references to the entry, context and object, so all three must outlive it. For a nested
// struct, `component_type` is the place so far, such as "Component.field[2]".
Fields::Fields(const nlohmann::json& source, LoadContext& context, SceneObject& self,
               std::string component_type)
    : source_(source), context_(context), self_(self), component_type_(std::move(component_type)) {}

void Fields::report(const std::string& where, const std::string& what) {
  context_.report(&self_, where + ": " + what);
}

// The key counts as read even when absent. A key set to JSON null gives a pointer to that null
// value, not a null pointer.
const nlohmann::json* Fields::take(std::string_view name) {
  std::string key(name);
  read_keys_.insert(key);
  auto it = source_.find(key);
  return it == source_.end() ? nullptr : &*it;
}

// Run only after the fields were listed, or valid keys would be reported as unknown.
void Fields::report_unknown_keys() {
  for (const auto& [key, value] : source_.items()) {
    if (key == "type" || key == "enabled" || read_keys_.contains(key)) continue;
    report(component_type_ + "." + key, "unknown field");
  }
}

bool Fields::read_value(const nlohmann::json& j, bool& v, std::string& error) {
  if (!j.is_boolean()) {
    error = "expected true or false";
    return false;
  }
  v = j.get<bool>();
  return true;
}

// True means the error is already reported and the caller must stop.
bool Fields::report_out_of_range(const nlohmann::json& j, const std::string& where) {
  if (!is_out_of_range_number(j)) return false;
  report(where, out_of_range_message(j));
  return true;
}

// The mixed signedness lets one function print the limits of both 64-bit types, down to -2^63 and
// up to 2^64-1.
std::string Fields::whole_range_error(std::int64_t min, std::uint64_t max) {
  return "whole number out of range " + std::to_string(min) + ".." + std::to_string(max);
}

bool Fields::read_value(const nlohmann::json& j, float& v, std::string& error) {
  return to_float(j, v, error);
}

bool Fields::read_value(const nlohmann::json& j, double& v, std::string& error) {
  if (!j.is_number()) {
    error = "expected a number";
    return false;
  }
  v = j.get<double>();
  return true;
}

bool Fields::read_value(const nlohmann::json& j, std::string& v, std::string& error) {
  if (!j.is_string()) {
    error = "expected a text";
    return false;
  }
  v = j.get<std::string>();
  return true;
}

bool Fields::read_value(const nlohmann::json& j, Vec2& v, std::string& error) {
  float f[2] = {};
  if (read_floats(j, f, 2, error) != FloatList::ok) return false;
  v = {f[0], f[1]};
  return true;
}

bool Fields::read_value(const nlohmann::json& j, Vec3& v, std::string& error) {
  float f[3] = {};
  if (read_floats(j, f, 3, error) != FloatList::ok) return false;
  v = {f[0], f[1], f[2]};
  return true;
}

bool Fields::read_value(const nlohmann::json& j, Vec4& v, std::string& error) {
  float f[4] = {};
  if (read_floats(j, f, 4, error) != FloatList::ok) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

bool Fields::read_value(const nlohmann::json& j, Quat& v, std::string& error) {
  float euler[3] = {};
  const FloatList read = read_floats(j, euler, 3, error);
  // Only a shape error is reworded; an out-of-range message says more and stays.
  if (read == FloatList::bad_shape) error = "expected Euler angles [x, y, z] in degrees";
  if (read != FloatList::ok) return false;
  v = quat_from_euler({euler[0], euler[1], euler[2]});
  return true;
}

bool Fields::read_value(const nlohmann::json& j, Color& v, std::string& error) {
  if (j.is_string()) {
    if (parse_hex_color(j.get<std::string>(), v)) return true;
    error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
  }
  // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
  float f[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  const FloatList read = read_floats(j, f, 3, error);
  if (read == FloatList::bad_shape) error = "expected a colour [r, g, b] or [r, g, b, a] with channels 0..1";
  if (read != FloatList::ok) return false;
  v = {f[0], f[1], f[2], f[3]};
  return true;
}

bool Fields::read_value(const nlohmann::json& j, TemplateRef& v, std::string& error) const {
  // An explicit null clears the reference, while an absent key never gets here and keeps the
  // default.
  if (j.is_null()) {
    v = {};
    return true;
  }
  if (!j.is_string() || j.get<std::string>().rfind('@', 0) != 0) {
    error = "expected a template reference \"@Resource/Path\"";
    return false;
  }
  const std::string path = j.get<std::string>().substr(1);
  // "@Props/Crate" looks up "Props/Crate". `has_template` does not log, so a missing file is
  // reported once, with the field's place.
  if (!context_.library().has_template(path)) {
    error = "missing template \"" + path + "\"";
    return false;
  }
  v.path = path;
  return true;
}

}  // namespace engine
