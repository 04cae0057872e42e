#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/load_context.h"
#include "platform/core/scene_object.h"
#include "platform/core/template_ref.h"

namespace engine {

class Component;
class SceneObject;

// The content fields of one component, as its type lists them in `describe`:
//   void describe(Fields& f) override { f.field("_speed", speed_); f.field("_target", target_); }
// Loading reads each named field from the component's JSON entry when present; an absent field keeps
// the member's default. Accepted types: bool, whole numbers (int, unsigned, ...), float, double, std::string,
// Vec2/3/4, Quat (Euler degrees), Color ([r,g,b(,a)] or "#RRGGBB(AA)"), named enums (by name or number),
// TemplateRef
// ("@Path"), Ref<SceneObject> and Ref<Component types> (object paths inside the loaded file), and
// std::vector of any of these. A value of the wrong type, or a number outside the range of its field's
// type (4294967296 for an int, -1 for an unsigned, 1e39 for a float), is reported and skipped.
//
// A scene reference the component cannot do without is listed with `required` instead of `field`:
//   f.required("_camera", camera_);
// Once the whole load is built (a template's own value and the overrides of the entry that places
// it both count), a required reference that no entry set is a content error of that object.
//
// Plain structs nested in content (a list of clips, of transitions) read as JSON objects once their
// namespace declares `void describe_entry(Fields&, T&)`, which lists the struct's fields the same way.
// A type that reads from some other JSON shape specialises `FieldReader<T>` instead.
class Fields;

template <typename T>
struct FieldReader;  // static void read(Fields&, const nlohmann::json&, T&, const std::string& where);

template <typename T>
concept DescribedEntry = requires(Fields& f, T& v) {
  describe_entry(f, v);
};

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

template <typename T>
concept CustomFieldReader = requires(Fields& f, const nlohmann::json& j, T& v, const std::string& where) {
  FieldReader<T>::read(f, j, v, where);
};

class Fields {
 public:
  Fields(const nlohmann::json& source, LoadContext& context, SceneObject& self, std::string component_type);

  template <typename T>
  void field(std::string_view name, T& value);
  // A reference the content must set; see the note above the class.
  template <typename T>
  void required(std::string_view name, Ref<T>& value);

  // Reports keys of the entry that no field read (typos in content).
  void report_unknown_keys();

  // The raw value of a key, marked as read, or null when absent: for fields whose shape varies.
  const nlohmann::json* take(std::string_view name);
  // Reports a content error at `where` ("Component.field[2].name") of this entry's object.
  void report(const std::string& where, const std::string& what);
  // Where this entry's keys are reported from ("Component" or "Component.field[2]").
  const std::string& where() const { return component_type_; }
  // Reads any accepted type from `j`, reporting at `where`; for FieldReader specialisations.
  template <typename T>
  void read_into(const nlohmann::json& j, T& value, const std::string& where);

 private:
  template <typename T>
  void defer_ref(const nlohmann::json& j, Ref<T>& value, const std::string& where);

  // Reports the marker of a number beyond double range (see parse_json); false for any other value.
  bool report_out_of_range(const nlohmann::json& j, const std::string& where);
  static std::string whole_range_error(std::int64_t min, std::uint64_t max);

  static bool read_value(const nlohmann::json& j, bool& v, std::string& error);
  template <WholeNumber I>
  static bool read_value(const nlohmann::json& j, I& v, std::string& error);
  static bool read_value(const nlohmann::json& j, float& v, std::string& error);
  static bool read_value(const nlohmann::json& j, double& v, std::string& error);
  static bool read_value(const nlohmann::json& j, std::string& v, std::string& error);
  static bool read_value(const nlohmann::json& j, Vec2& v, std::string& error);
  static bool read_value(const nlohmann::json& j, Vec3& v, std::string& error);
  static bool read_value(const nlohmann::json& j, Vec4& v, std::string& error);
  static bool read_value(const nlohmann::json& j, Quat& v, std::string& error);
  static bool read_value(const nlohmann::json& j, Color& v, std::string& error);
  bool read_value(const nlohmann::json& j, TemplateRef& v, std::string& error) const;
  template <NamedEnum E>
  static bool read_value(const nlohmann::json& j, E& v, std::string& error);

  const nlohmann::json& source_;
  LoadContext& context_;
  SceneObject& self_;
  std::string component_type_;
  std::unordered_set<std::string> read_keys_;
};

template <typename T>
struct is_ref : std::false_type {};
template <typename T>
struct is_ref<Ref<T>> : std::true_type {};
template <typename T>
struct is_vector : std::false_type {};
template <typename T, typename A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <typename T>
void Fields::field(std::string_view name, T& value) {
  std::string key(name);
  read_keys_.insert(key);
  auto it = source_.find(key);
  if (it == source_.end()) return;
  read_into(*it, value, component_type_ + "." + key);
}

template <typename T>
void Fields::required(std::string_view name, Ref<T>& value) {
  field(name, value);
  const auto it = source_.find(std::string(name));
  LoadContext::RequiredRef check{&self_, &value, component_type_ + "." + std::string(name),
                                 it != source_.end() && !it->is_null(),
                                 [&value] { return value.get() != nullptr; }};
  context_.require(std::move(check));
}

template <typename T>
void Fields::read_into(const nlohmann::json& j, T& value, const std::string& where) {
  if (j.is_binary() && report_out_of_range(j, where)) return;
  if constexpr (CustomFieldReader<T>) {
    FieldReader<T>::read(*this, j, value, where);
  } else if constexpr (DescribedEntry<T>) {
    if (!j.is_object()) {
      report(where, "expected an object");
      return;
    }
    Fields nested(j, context_, self_, where);
    describe_entry(nested, value);
    nested.report_unknown_keys();
  } else if constexpr (is_ref<T>::value) {
    defer_ref(j, value, where);
  } else if constexpr (is_vector<T>::value) {
    if (!j.is_array()) {
      report(where, "expected a list");
      return;
    }
    value.clear();
    value.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      read_into(j[i], value[i], where + "[" + std::to_string(i) + "]");
    }
  } else {
    std::string error;
    if (!read_value(j, value, error)) report(where, error);
  }
}

template <typename T>
void Fields::defer_ref(const nlohmann::json& j, Ref<T>& value, const std::string& where) {
  if (j.is_null()) {
    value.reset();
    return;
  }
  if (!j.is_string()) {
    report(where, "expected an object path");
    return;
  }
  Ref<T>* target = &value;
  LoadContext::PendingRef pending{&self_, j.get<std::string>(), where, nullptr, ""};
  if constexpr (std::is_same_v<T, SceneObject>) {
    pending.assign = [target](SceneObject& o) {
      *target = &o;
      return true;
    };
  } else {
    pending.wanted = "a component of the referenced type";
    pending.assign = [target](SceneObject& o) {
      T* c = o.template get_component<T>();
      *target = c;
      return c != nullptr;
    };
  }
  context_.defer(std::move(pending));
}

template <WholeNumber I>
bool Fields::read_value(const nlohmann::json& j, I& v, std::string& error) {
  using Limits = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    const auto n = j.get<std::uint64_t>();
    if (std::in_range<I>(n)) {
      v = static_cast<I>(n);
      return true;
    }
  } else if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (std::in_range<I>(n)) {
      v = static_cast<I>(n);
      return true;
    }
  } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    const double d = j.get<double>();
    // 2^digits is exact in a double where the largest value itself may round up past the range.
    if (d >= static_cast<double>(Limits::min()) && d < std::ldexp(1.0, Limits::digits)) {
      v = static_cast<I>(d);
      return true;
    }
  } else {
    error = "expected a whole number";
    return false;
  }
  error =
      whole_range_error(static_cast<std::int64_t>(Limits::min()), static_cast<std::uint64_t>(Limits::max()));
  return false;
}

template <NamedEnum E>
bool Fields::read_value(const nlohmann::json& j, E& v, std::string& error) {
  if (j.is_number_unsigned() && !std::in_range<long long>(j.get<std::uint64_t>())) {
    error = "no enum value " + std::to_string(j.get<std::uint64_t>());
    return false;
  }
  if (j.is_number_integer()) {
    const auto n = j.get<long long>();
    for (const auto& [name, value] : EnumNames<E>::entries()) {
      if (static_cast<long long>(value) == n) {
        v = value;
        return true;
      }
    }
    error = "no enum value " + std::to_string(n);
    return false;
  }
  if (!j.is_string()) {
    error = "expected an enum name";
    return false;
  }
  if (!enum_from_name(j.get<std::string>(), v)) {
    error = "unknown enum name \"" + j.get<std::string>() + "\"";
    return false;
  }
  return true;
}

}  // namespace engine
