#pragma once

#include <type_traits>

#include "platform/base/handle.h"

namespace engine {

// A weak handle to a scene object or a component. Copy it freely and store it across frames; it reads
// empty from the moment its target is destroyed, so it never dangles. It never resolves implicitly:
// take the target with get() once where it is used (`if (auto* t = ref.get())`), and ask alive()
// (or test the ref) where only whether the target still exists matters; that check needs no
// definition of T.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): refs read like pointers
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}  // NOLINT(google-explicit-constructor)
  template <typename U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
      : handle_(other.handle()) {}  // NOLINT(google-explicit-constructor)

  // The target, or null once it is destroyed (or when the ref was never set).
  T* get() const { return static_cast<T*>(static_cast<Handled*>(HandleTable::instance().resolve(handle_))); }
  // Whether the target still exists. Asks the handle table only, so it works where T is incomplete.
  bool alive() const { return HandleTable::instance().resolve(handle_) != nullptr; }
  explicit operator bool() const { return alive(); }
  bool empty() const { return !alive(); }
  void reset() { handle_ = {}; }

  // The target as another type, or null when it is not one (or is gone).
  template <typename U>
  U* as() const {
    return dynamic_cast<U*>(get());
  }

  Handle handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  Handle handle_;
};

}  // namespace engine
