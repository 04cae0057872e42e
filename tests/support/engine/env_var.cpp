/*
 * Saves the variable's old value, overrides it, and puts it back on destruction.
 */
#include "support/engine/env_var.h"

#include <cstdlib>
#include <utility>

namespace fivezones::testing {

EnvVar::EnvVar(std::string name, const std::string& value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  ::setenv(name_.c_str(), value.c_str(), 1);
}

EnvVar::~EnvVar() {
  // A variable that was set but empty is restored as empty, not unset.
  if (old_) {
    ::setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace fivezones::testing
