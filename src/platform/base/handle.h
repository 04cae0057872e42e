#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A slot and a generation: names one live object or component, or nothing. Slot 0 is never used, so
// a zero handle is the empty one.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend bool operator==(const Handle&, const Handle&) = default;
};

class Handled;

// The table behind every `Ref`. It is process-wide on purpose: the game keeps refs in its static play
// state for the life of the process, across worlds (every test makes its own), and a ref into a world
// that is gone must still read empty instead of dangling. Main thread only, like the rest of the engine.
class HandleTable {
 public:
  static HandleTable& instance();

  Handle acquire(Handled* target);
  // Bumps the slot's generation so every handle to it reads empty, and frees the slot for reuse.
  void release(Handle handle);
  Handled* resolve(Handle handle) const {
    if (handle.slot == 0 || handle.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.slot];
    return s.generation == handle.generation ? s.target : nullptr;
  }

 private:
  struct Slot {
    Handled* target = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t next_free = 0;
  };
  std::vector<Slot> slots_{1};
  std::uint32_t free_head_ = 0;
};

// Base of everything a `Ref` can name: scene objects and components.
class Handled {
 public:
  Handled() : handle_(HandleTable::instance().acquire(this)) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;

  Handle handle() const { return handle_; }

 protected:
  ~Handled() { invalidate_handle(); }
  // From this moment every ref to this reads empty; the memory stays valid until it is released.
  void invalidate_handle() {
    if (handle_.slot != 0) HandleTable::instance().release(handle_);
    handle_ = {};
  }

 private:
  Handle handle_;
};

}  // namespace engine
