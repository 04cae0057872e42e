/*
 * Reads the calls that content binds to a widget event and delivers them when the event fires.
 * Loading checks each entry and blanks the method of a malformed one, which is the mark that makes
 * invoke pass over it. Invoke then finds each target, picks the argument and offers the call to
 * the target's components until one accepts it.
 */
#include "platform/ui/ui_call_list.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/ui/ui_message_handler.h"

namespace engine {
namespace {

bool deliver(SceneObject& target, std::string_view method, std::string_view argument) {
  // The first handler to return true ends the search, so later components never see a call that an
  // earlier one accepted.
  for (const auto& component : target.components()) {
    if (component->is_destroyed()) continue;
    auto* handler = dynamic_cast<UiMessageHandler*>(component.get());
    if (handler && handler->on_ui_message(method, argument)) return true;
  }
  return false;
}

// The argument as text: numbers in their shortest form, booleans as true/false.
bool argument_text(const nlohmann::json& j, std::string& out) {
  if (j.is_string()) {
    out = j.get<std::string>();
  } else if (j.is_boolean()) {
    out = j.get<bool>() ? "true" : "false";
  } else if (j.is_number_integer()) {
    // Integers are tested before numbers in general, since the JSON library counts them as both: 3
    // gives "3", and 2.5 falls through to the next branch.
    out = std::to_string(j.get<long long>());
  } else if (j.is_number()) {
    out = fmt::format("{}", j.get<double>());
  } else {
    return false;
  }
  return true;
}

}  // namespace

void UiCallList::add(SceneObject& target, std::string method) {
  calls_.push_back(UiCall{&target, {}, std::move(method), {}, false, false});
}

void UiCallList::add(SceneObject& target, std::string method, std::string argument) {
  calls_.push_back(UiCall{&target, {}, std::move(method), std::move(argument), true, false});
}

void UiCallList::invoke(const SceneObject& source, std::string_view value) {
  // Index loop: a handler may bind more calls to this list while it runs.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].method.empty()) continue;  // malformed in content, reported when loaded
    // The find name, method and argument are copied because a handler may add calls, which can
    // reallocate the vector and leave references or views into its elements dangling. For the same
    // reason the entry is indexed afresh after delivery.
    const std::string find = calls_[i].find;
    SceneObject* target = find.empty() ? calls_[i].target.get() : source.world().find_object(find);
    const std::string method = calls_[i].method;
    const std::string argument = calls_[i].has_argument ? calls_[i].argument : std::string(value);
    if (!target) {
      // A call that failed before is still tried each time, so it works once its target appears;
      // only the log message is limited to one per call.
      if (calls_[i].reported) continue;
      calls_[i].reported = true;
      if (find.empty()) {
        log::warn("ui: '{}' calls '{}' on an object that is missing or destroyed", source.path(), method);
      } else {
        log::warn("ui: '{}' calls '{}' on '{}', and no active object has that name", source.path(), method,
                  find);
      }
      continue;
    }
    if (deliver(*target, method, argument)) continue;
    if (!calls_[i].reported) {
      calls_[i].reported = true;
      log::warn("ui: '{}' calls unknown method '{}' on '{}'", source.path(), method, target->path());
    }
  }
}

void describe_entry(Fields& fields, UiCall& call) {
  const nlohmann::json* target = fields.take("target");
  const nlohmann::json* find = fields.take("find");
  fields.field("method", call.method);
  // Kept in the list (deferred targets point into it) but never delivered.
  if (target && find) {
    fields.report(fields.where(), "give \"target\" or \"find\", not both");
    call.method.clear();
    return;
  }
  // An empty name is refused because invoke takes an empty find to mean that the target reference
  // is used.
  if (find && !(find->is_string() && !find->get<std::string>().empty())) {
    fields.report(fields.where() + ".find", "expected an object name");
    call.method.clear();
    return;
  }
  if ((!target && !find) || call.method.empty()) {
    fields.report(fields.where(),
                  "expected {\"target\": path, \"method\": name} or {\"find\": name, \"method\": name}");
    call.method.clear();
    return;
  }
  if (find) {
    call.find = find->get<std::string>();
  } else {
    fields.read_into(*target, call.target, fields.where() + ".target");
  }
  if (const nlohmann::json* given = fields.take("argument")) {
    // An argument of another kind, such as a list, is reported and leaves has_argument false; the
    // method stays, so the call is still delivered, with the widget's value.
    call.has_argument = argument_text(*given, call.argument);
    if (!call.has_argument)
      fields.report(fields.where() + ".argument", "expected a text, a number or true/false");
  }
}

void FieldReader<UiCallList>::read(Fields& fields, const nlohmann::json& j, UiCallList& list,
                                   const std::string& where) {
  if (!j.is_array()) {
    fields.report(where, "expected a list of {\"target\": path, \"method\": name} entries");
    return;
  }
  // The targets resolve after the whole load, into these elements: read_into sizes the list once.
  fields.read_into(j, list.calls_, where);
}

}  // namespace engine
