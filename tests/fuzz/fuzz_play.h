#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace fivezones::fuzz {

// A fresh process state and a game world over the fuzz content (in-memory store), bound as the
// game's world; `load` puts the input into it, then a few frames run, so what the loader built also
// starts, updates and ends. Aborts when a content error was counted but no message named `file`
// (the fuzzed file, as messages name it: "scenes/Fuzz.json").
void PlayAfter(const std::function<void(engine::World&)>& load, const std::string& file);

}  // namespace fivezones::fuzz
