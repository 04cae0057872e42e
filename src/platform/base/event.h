#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Each handler is identified by (owner, key) so a subscriber can
// replace or drop its own handlers without keeping tokens around; `owner` is only compared,
// never dereferenced.
//
// The handler list is immutable and shared: changing it builds a new list, and a raise holds
// the list it started with. So handlers may subscribe, unsubscribe (themselves or others) or
// clear the event while it is being raised; such changes show from the next raise on, and a
// raise costs no allocation. Not thread-safe: use it from one thread.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds `fn` at the end, or replaces in place (keeping its position) the handler already
  // subscribed under the same (owner, key).
  void subscribe(const void* owner, std::string_view key, Handler fn) {
    assert(fn && "Event::subscribe needs a callable handler");
    if (!fn) return;
    auto shared_fn = std::make_shared<const Handler>(std::move(fn));
    auto list = copy_list();
    for (Entry& entry : *list) {
      if (entry.owner == owner && entry.key == key) {
        entry.fn = std::move(shared_fn);
        list_ = std::move(list);
        return;
      }
    }
    list->push_back(Entry{owner, std::string(key), std::move(shared_fn)});
    list_ = std::move(list);
  }

  // Removes the handler under (owner, key); nothing happens when there is none.
  void unsubscribe(const void* owner, std::string_view key) {
    remove_if([&](const Entry& e) { return e.owner == owner && e.key == key; });
  }

  // Removes every handler `owner` subscribed, whatever its key.
  void unsubscribe_all(const void* owner) {
    remove_if([&](const Entry& e) { return e.owner == owner; });
  }

  // Calls every handler in subscription order with the same arguments.
  void raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot)
      (*entry.fn)(args...);
  }

  std::size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }
  void clear() { list_.reset(); }

 private:
  struct Entry {
    const void* owner;
    std::string key;
    // Shared so copying the list on a change does not copy what handlers captured.
    std::shared_ptr<const Handler> fn;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<List> copy_list() const {
    return list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
  }

  template <typename Pred>
  void remove_if(Pred pred) {
    if (!list_) return;
    auto list = std::make_shared<List>();
    list->reserve(list_->size());
    for (const Entry& entry : *list_) {
      if (!pred(entry)) list->push_back(entry);
    }
    // Keep the old list when nothing matched so raises in flight and later ones share it.
    if (list->size() == list_->size()) return;
    if (list->empty()) {
      list_.reset();
    } else {
      list_ = std::move(list);
    }
  }

  std::shared_ptr<const List> list_;
};

}  // namespace engine
