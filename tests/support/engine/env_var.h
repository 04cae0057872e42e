#pragma once

#include <optional>
#include <string>

namespace fivezones::testing {

// Sets an environment variable for the life of the guard and restores what was there before: build
// settings read their overrides from the environment at each get.
class EnvVar {
 public:
  EnvVar(std::string name, const std::string& value);
  ~EnvVar();
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace fivezones::testing
