#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"

namespace engine {

class Component;

// Every delayed call of a world: a component's call by name, due after some seconds of scaled time.
// Calls run in due order, ties in the order they were scheduled. Any number may wait under one name.
// A call whose component (or its object) was destroyed never runs. A call scheduled while due calls
// run, even with 0 s, waits for the next frame, so nothing loops within one frame.
class Scheduler {
 public:
  using Call = std::function<void()>;
  // Only compared and checked for being alive, never resolved, so Component may stay incomplete here.
  using Owner = Ref<const Component>;

  // `owner` is the component the call belongs to. Negative delays count as 0.
  void invoke(Owner owner, std::string_view name, double now, float seconds, Call call);
  // Runs first after `first_delay`, then every `period` seconds (at least one frame apart).
  void invoke_repeating(Owner owner, std::string_view name, double now, float first_delay, float period,
                        Call call);
  bool is_invoking(Owner owner, std::string_view name) const;
  bool is_invoking(Owner owner) const;
  void cancel(Owner owner, std::string_view name);
  void cancel_all(Owner owner);
  // Drops every call of owners that are gone.
  void drop_dead_owners();

  // Runs the calls due at `now` that were scheduled before this pass began.
  void run_due(double now);
  std::size_t pending() const;

 private:
  struct Entry {
    Owner owner;
    std::string name;
    Call call;
    float period = -1.0f;  // < 0: runs once
    bool cancelled = false;
  };
  struct Key {
    double due;
    std::uint64_t sequence;
    friend bool operator<(const Key& a, const Key& b) {
      return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    }
  };
  using EntryPtr = std::shared_ptr<Entry>;

  void schedule(double due, EntryPtr entry);
  template <typename Match>
  void cancel_where(Match&& match);

  std::map<Key, EntryPtr> queue_;
  // Calls taken out of the queue by the running pass and not yet run; cancels must reach them too.
  std::vector<EntryPtr> running_;
  std::size_t running_next_ = 0;
  std::uint64_t next_sequence_ = 0;
};

}  // namespace engine
