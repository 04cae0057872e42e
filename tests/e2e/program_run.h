#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/services/settings_store.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {

// A run of the program as a user starts it: its exit code and what it printed (stderr too).
struct PlayRun {
  int code = -1;
  std::string output;
};

inline PlayRun Play(const std::string& arguments) {
  const std::string command = std::string(FIVEZONES_PROGRAM) + " play " + arguments + " 2>&1";
  PlayRun run;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
    run.output += buffer.data();
  const int status = pclose(pipe.release());
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A fresh install whose difficulty was drawn already, as the first mission start does.
inline void StoreDifficulty(const TempDir& data, bool easy) {
  auto store = engine::SettingsStore::open(data.path() / "settings.db");
  store->set_int("EASY_MODE", easy ? 1 : 0);
  store->set_int("DIFFICULTY_MODE_SET", 1);
}

}  // namespace fivezones::testing
