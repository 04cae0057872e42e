#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The code-wired callbacks of a widget event (a click, a new value). Listeners run in the order they
// were added. A listener may add or remove listeners, or destroy the widget, while the event is being
// raised: such changes show from the next raise on.
template <typename... Args>
class UiListeners {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for remove_listener.
  int add_listener(Listener listener) {
    assert(listener && "UiListeners::add_listener needs a callable");
    const int id = next_id_++;
    if (listener) entries_.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return id;
  }

  void remove_listener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void remove_all_listeners() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot)
      (*entry.fn)(args...);
  }

 private:
  struct Entry {
    int id;
    // Shared so the snapshot of a raise does not copy what listeners captured.
    std::shared_ptr<const Listener> fn;
  };

  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace engine
