/*
 * Keeps calls in a vector in arrival order and answers queries by scanning it, matching method
 * names exactly. Overloads recorded under one name are therefore counted together.
 */
#include "platform/services/service_call_log.h"

#include <algorithm>
#include <utility>

namespace engine {

void ServiceCallLog::record(std::string method, std::vector<std::string> args) {
  calls_.push_back(ServiceCall{std::move(method), std::move(args)});
}

std::vector<std::string> ServiceCallLog::methods() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const auto& call : calls_)
    names.push_back(call.method);
  return names;
}

int ServiceCallLog::count(std::string_view method) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.method == method; }));
}

// Scans from the back, so the first match is the newest; the pointer leads into the vector.
const ServiceCall* ServiceCallLog::last(std::string_view method) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->method == method) return &*it;
  }
  return nullptr;
}

// Returns a copy, which outlives later records. A call without arguments also gives an empty list;
// last() tells the two cases apart.
std::vector<std::string> ServiceCallLog::last_args(std::string_view method) const {
  const ServiceCall* call = last(method);
  return call == nullptr ? std::vector<std::string>{} : call->args;
}

}  // namespace engine
