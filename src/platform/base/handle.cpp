/*
 * Hands out slots from one growing vector and takes them back on a free list threaded through
 * next_free, so the slot released last is reused first.
 */
#include "platform/base/handle.h"

#include <cassert>

namespace engine {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

Handle HandleTable::acquire(Handled* target) {
  std::uint32_t slot = free_head_;
  // A free_head_ of 0 means the list is empty, because slot 0 is never handed out.
  if (slot != 0) {
    free_head_ = slots_[slot].next_free;
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[slot];
  s.target = target;
  s.next_free = 0;
  return {slot, s.generation};
}

void HandleTable::release(Handle handle) {
  assert(resolve(handle) != nullptr && "releasing a handle twice");
  Slot& s = slots_[handle.slot];
  s.target = nullptr;
  // Generation 0 is skipped so that a default handle never matches a reused slot.
  if (++s.generation == 0) s.generation = 1;
  s.next_free = free_head_;
  free_head_ = handle.slot;
}

}  // namespace engine
