#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One call a stand-in received: the method name and each argument as text (bools as "true"/"false",
// numbers in decimal, string maps as one JSON object).
struct ServiceCall {
  std::string method;
  std::vector<std::string> args;
};

// The calls a stand-in received, in order, for tests to inspect. It holds secrets (keys, app ids,
// signatures) as given because tests compare them, so it must never be logged or written to a file.
class ServiceCallLog {
 public:
  void record(std::string method, std::vector<std::string> args = {});
  const std::vector<ServiceCall>& calls() const { return calls_; }
  // The method names in call order, for checks on the order of calls.
  std::vector<std::string> methods() const;
  int count(std::string_view method) const;
  // The most recent call of `method`, or nullptr if there was none; valid until the next record() or clear().
  const ServiceCall* last(std::string_view method) const;
  // The arguments of the most recent call of `method`, empty if there was none.
  std::vector<std::string> last_args(std::string_view method) const;
  void clear() { calls_.clear(); }

  static std::string bool_text(bool value) { return value ? "true" : "false"; }

 private:
  std::vector<ServiceCall> calls_;
};

}  // namespace engine
