#pragma once

#include <functional>

namespace engine {
class World;
}

namespace fivezones::fuzz {

// A fresh process state and a game world over the fuzz content (in-memory store), bound as the
// game's world; `load` puts the input into it, then a few frames run, so what the loader built also
// starts, updates and ends. Aborts when a content error was counted but no message said where.
void PlayAfter(const std::function<void(engine::World&)>& load);

}  // namespace fivezones::fuzz
