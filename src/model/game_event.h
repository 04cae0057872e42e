#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fivezones {

// One of the game's global events: an ordered list of handlers, each one operation bound to one
// object. A handler is named by its owner (the subscribing object, only compared, never
// dereferenced) and a key naming the operation, e.g. (this, "OnWeaponChanged").
//
// Unlike engine::Event this keeps every subscription: subscribing the same (owner, key) twice adds a
// second entry, called once per entry, and unsubscribing removes only the last equal entry. The list
// is immutable and shared: a change builds a new list, and a raise walks the list it took when it
// began, so handlers may subscribe or unsubscribe anything while the event is raised; such changes
// show from the next raise on.
//
// Only `Owner` raises the event; everyone may subscribe. Main thread only.
template <typename Owner, typename... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Appends the handler, whether or not the same (owner, key) is already in the list.
  void Subscribe(const void* owner, std::string_view key, Handler fn) {
    assert(fn && "GameEvent::Subscribe needs a callable handler");
    if (!fn) return;
    auto list = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    list->push_back(Entry{owner, std::string(key), std::make_shared<const Handler>(std::move(fn))});
    list_ = std::move(list);
  }

  // Removes the last entry under (owner, key); nothing happens when there is none.
  void Unsubscribe(const void* owner, std::string_view key) {
    if (!list_) return;
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Entry& entry = (*list_)[i];
      if (entry.owner != owner || entry.key != key) continue;
      auto list = std::make_shared<List>(*list_);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      list_ = list->empty() ? nullptr : std::move(list);
      return;
    }
  }

  // Entries in the list, duplicates counted.
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  // How many entries (owner, key) has.
  std::size_t Count(const void* owner, std::string_view key) const {
    std::size_t n = 0;
    if (list_) {
      for (const Entry& entry : *list_)
        n += entry.owner == owner && entry.key == key ? 1 : 0;
    }
    return n;
  }

 private:
  friend Owner;

  struct Entry {
    const void* owner = nullptr;
    std::string key;
    // Shared so that copying the list on a change does not copy what handlers captured.
    std::shared_ptr<const Handler> fn;
  };
  using List = std::vector<Entry>;

  // Calls every entry of the current list in subscription order, before returning.
  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot)
      (*entry.fn)(args...);
  }

  void Clear() { list_.reset(); }

  std::shared_ptr<const List> list_;
};

}  // namespace fivezones
