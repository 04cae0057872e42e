#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/base/event.h"

namespace fivezones {

// One of the game's global events: an ordered list of handlers, each one operation bound to one
// object. A handler is named by its owner (the subscribing object, only compared, never
// dereferenced) and a key naming the operation, e.g. (this, "OnWeaponChanged").
//
// Unlike engine::Event this keeps every subscription: subscribing the same (owner, key) twice adds a
// second entry, called once per entry, and unsubscribing removes only the last equal entry. A raise
// walks the list as it was when it began, so handlers may subscribe or unsubscribe anything while
// the event is raised; such changes show from the next raise on.
//
// Only `Owner` raises the event; everyone may subscribe. Main thread only.
template <typename Owner, typename... Args>
class GameEvent {
 public:
  using Handler = typename engine::BasicEvent<engine::Duplicates::keep, Args...>::Handler;

  // Appends the handler, whether or not the same (owner, key) is already in the list.
  void Subscribe(const void* owner, std::string_view key, Handler fn) {
    event_.subscribe(owner, key, std::move(fn));
  }

  // Removes the last entry under (owner, key); nothing happens when there is none.
  void Unsubscribe(const void* owner, std::string_view key) { event_.unsubscribe(owner, key); }

  // Entries in the list, duplicates counted.
  std::size_t Count() const { return event_.size(); }
  // How many entries (owner, key) has.
  std::size_t Count(const void* owner, std::string_view key) const { return event_.count(owner, key); }

 private:
  friend Owner;

  // Calls every entry of the current list in subscription order, before returning.
  void Raise(Args... args) const { event_.raise(std::forward<Args>(args)...); }

  void Clear() { event_.clear(); }

  engine::BasicEvent<engine::Duplicates::keep, Args...> event_;
};

}  // namespace fivezones
