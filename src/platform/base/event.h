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

// What subscribing an (owner, key) that is already in an event's list does.
enum class Duplicates {
  replace,  // the new handler takes the old one's place: one handler per (owner, key)
  keep,     // a second entry is appended and called too; unsubscribing removes the last one
};

// A multicast callback list. Each handler is identified by (owner, key) so a subscriber can
// replace or drop its own handlers without keeping tokens around; `owner` is only compared,
// never dereferenced.
//
// The handler list is immutable and shared: changing it builds a new list, and a raise holds
// the list it started with. So handlers may subscribe, unsubscribe (themselves or others) or
// clear the event while it is being raised; such changes show from the next raise on, and a
// raise costs no allocation. Not thread-safe: use it from one thread.
template <Duplicates duplicates, typename... Args>
class BasicEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds `fn` at the end. When duplicates are replaced, a handler already subscribed under the
  // same (owner, key) is replaced in place instead, keeping its position.
  void subscribe(const void* owner, std::string_view key, Handler fn) {
    assert(fn && "Event::subscribe needs a callable handler");
    if (!fn) return;
    auto shared_fn = std::make_shared<const Handler>(std::move(fn));
    auto list = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    if constexpr (duplicates == Duplicates::replace) {
      for (Entry& entry : *list) {
        if (entry.owner == owner && entry.key == key) {
          entry.fn = std::move(shared_fn);
          list_ = std::move(list);
          return;
        }
      }
    }
    list->push_back(Entry{owner, std::string(key), std::move(shared_fn)});
    list_ = std::move(list);
  }

  // Removes the handler under (owner, key), the last subscribed one when duplicates are kept;
  // nothing happens when there is none.
  void unsubscribe(const void* owner, std::string_view key) {
    if (!list_) return;
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Entry& entry = (*list_)[i];
      if (entry.owner != owner || entry.key != key) continue;
      auto list = std::make_shared<List>(*list_);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      set_list(std::move(list));
      return;
    }
  }

  // Removes every handler `owner` subscribed, whatever its key.
  void unsubscribe_all(const void* owner) {
    if (!list_) return;
    auto list = std::make_shared<List>();
    list->reserve(list_->size());
    for (const Entry& entry : *list_) {
      if (entry.owner != owner) list->push_back(entry);
    }
    // Keep the old list when nothing matched so raises in flight and later ones share it.
    if (list->size() != list_->size()) set_list(std::move(list));
  }

  // Calls every handler in subscription order with the same arguments.
  void raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot)
      (*entry.fn)(args...);
  }

  // Handlers in the list, duplicates counted.
  std::size_t size() const { return list_ ? list_->size() : 0; }
  // Handlers under (owner, key): at most one when duplicates are replaced.
  std::size_t count(const void* owner, std::string_view key) const {
    std::size_t n = 0;
    if (list_) {
      for (const Entry& entry : *list_)
        n += entry.owner == owner && entry.key == key ? 1 : 0;
    }
    return n;
  }
  bool empty() const { return size() == 0; }
  void clear() { list_.reset(); }

 private:
  struct Entry {
    const void* owner = nullptr;
    std::string key;
    // Shared so copying the list on a change does not copy what handlers captured.
    std::shared_ptr<const Handler> fn;
  };
  using List = std::vector<Entry>;

  // An emptied list is dropped, so an empty event holds nothing.
  void set_list(std::shared_ptr<List> list) {
    if (list->empty()) {
      list_.reset();
    } else {
      list_ = std::move(list);
    }
  }

  std::shared_ptr<const List> list_;
};

// The engine's event: one handler per (owner, key).
template <typename... Args>
using Event = BasicEvent<Duplicates::replace, Args...>;

}  // namespace engine
