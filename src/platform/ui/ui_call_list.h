#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"

namespace engine {

// One method call that content binds to a widget event.
struct UiCall {
  Ref<SceneObject> target;
  // When set, the target is instead the first active object of this name in the world at the moment
  // the call is delivered: a template's widgets reach scene objects outside the template this way.
  std::string find;
  std::string method;
  // Given to the handler as text; used only when has_argument, else the widget's value goes instead.
  std::string argument;
  bool has_argument = false;
  // Set once the call's failure (a gone target, no handler) was logged, so it is logged once.
  bool reported = false;
};

// The content-bound calls of a widget event, written in content as
//   "on_click": [{"target": "Canvas/Menu", "method": "OnButtonPlay"},
//                {"target": "Canvas/Menu", "method": "OnButtonLoadLevel", "argument": 3}]
// "target" is an object path of the same file ("Root/Child", or "." and "./Child" from the widget).
// In place of "target", "find": "Player" names an object looked up in the whole world each time the
// call is delivered (the first active one of that name), for a template bound to objects the scene
// places beside it. "argument" is optional (a text, number or true/false). Each call goes to the target's
// components that implement UiMessageHandler, in component order, until one accepts the method; disabled
// components and inactive targets get it too, as a binding does not depend on them.
class UiCallList {
 public:
  // Binds a call from code (tools and tests; game code adds listeners instead).
  void add(SceneObject& target, std::string method);
  void add(SceneObject& target, std::string method, std::string argument);
  const std::vector<UiCall>& calls() const { return calls_; }
  bool empty() const { return calls_.empty(); }

  // Delivers each call in order. `source` is the widget's object, for messages; `value` goes to calls
  // without an argument of their own.
  void invoke(const SceneObject& source, std::string_view value = {});

 private:
  friend struct FieldReader<UiCallList>;

  std::vector<UiCall> calls_;
};

// One entry of a call list: {"target": path or "find": name, "method": name, "argument": optional}.
void describe_entry(Fields& fields, UiCall& call);

// A UiCallList reads as a list of call entries.
template <>
struct FieldReader<UiCallList> {
  static void read(Fields& fields, const nlohmann::json& j, UiCallList& list, const std::string& where);
};

}  // namespace engine
