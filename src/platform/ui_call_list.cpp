/*
 * Sends a UI control's bound calls to the objects they name. Calls come from code through add() or
 * from content through the field() reader, and invoke() runs them in list order, passing each to
 * the target's message handlers. Each call carries its own argument or takes the value given to
 * invoke(), and a failing call is logged once while the rest still run.
 */
#include "platform/ui_call_list.h"

#include <fmt/format.h>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/ui_message_handler.h"

namespace engine {
namespace {

// The first handler to return true ends the search, so at most one component takes a call, by
// component order.
bool deliver(SceneObject& target, std::string_view method, std::string_view argument) {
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
    out = std::to_string(j.get<long long>());
  } else if (j.is_number()) {
    out = fmt::format("{}", j.get<double>());
  } else {
    // Null, lists and objects have no text form; `out` is left as it was.
    return false;
  }
  return true;
}

}  // namespace

void UiCallList::add(SceneObject& target, std::string method) {
  calls_.push_back(UiCall{&target, std::move(method), {}, false, false});
}

void UiCallList::add(SceneObject& target, std::string method, std::string argument) {
  calls_.push_back(UiCall{&target, std::move(method), std::move(argument), true, false});
}

void UiCallList::invoke(const SceneObject& source, std::string_view value) {
  // Index loop: a handler may bind more calls to this list while it runs.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    SceneObject* target = calls_[i].target.get();
    // Copied, because a handler that binds another call may make the vector reallocate under a
    // reference.
    const std::string method = calls_[i].method;
    // A bound argument wins even when it is empty; `has_argument` decides, not the text.
    const std::string argument = calls_[i].has_argument ? calls_[i].argument : std::string(value);
    if (!target) {
      if (!calls_[i].reported)
        log::warn("ui: '{}' calls '{}' on an object that is missing or destroyed", source.path(), method);
      calls_[i].reported = true;
      continue;
    }
    if (deliver(*target, method, argument)) continue;
    // The same flag serves the missing target above, so a call is logged once in all, whichever
    // way it fails first.
    if (!calls_[i].reported) {
      calls_[i].reported = true;
      log::warn("ui: '{}' calls unknown method '{}' on '{}'", source.path(), method, target->path());
    }
  }
}

template <>
void Fields::field<UiCallList>(std::string_view name, UiCallList& value) {
  std::string key(name);
  read_keys_.insert(key);
  auto it = source_.find(key);
  // An absent key keeps the calls already bound; a list, even an empty one, replaces them.
  if (it == source_.end()) return;
  const std::string where = component_type_ + "." + key;
  if (!it->is_array()) {
    report(where, "expected a list of {\"target\": path, \"method\": name} entries");
    return;
  }
  value.calls_.clear();
  // The targets resolve after the whole load, into these elements: the list must not grow past this.
  value.calls_.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& entry = (*it)[i];
    const std::string entry_where = where + "[" + std::to_string(i) + "]";
    const auto method = entry.is_object() ? entry.find("method") : entry.end();
    if (!entry.is_object() || !entry.contains("target") || method == entry.end() || !method->is_string() ||
        method->get<std::string>().empty()) {
      report(entry_where, "expected {\"target\": path, \"method\": name}");
      // A bad entry is dropped and the others still load, so positions in `calls_` can differ from
      // those in the content.
      continue;
    }
    UiCall& call = value.calls_.emplace_back();
    Fields call_fields(entry, context_, self_, entry_where);
    call_fields.field("target", call.target);
    call_fields.field("method", call.method);
    // Marked by hand, since the argument is read straight from the entry and not through field().
    call_fields.read_keys_.insert("argument");
    if (auto arg = entry.find("argument"); arg != entry.end()) {
      call.has_argument = argument_text(*arg, call.argument);
      // The call itself stays, and without an argument of its own it passes on the value given to
      // invoke().
      if (!call.has_argument) report(entry_where + ".argument", "expected a text, a number or true/false");
    }
    call_fields.report_unknown_keys();
  }
}

}  // namespace engine
