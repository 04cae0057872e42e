/*
 * Keeps delayed calls in a map sorted by due time and sequence number, so the next one to run is
 * at the front. A run pass first moves the due entries to a running list, then walks that list by
 * index while the calls themselves may schedule or cancel. Cancels and queries by owner therefore
 * search both the queue and the part of the running list not yet reached.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(double due, EntryPtr entry) {
  // The rising sequence number makes each key unique, so two calls due at 3.0 both stay in the
  // map.
  queue_.emplace(Key{due, next_sequence_++}, std::move(entry));
}

void Scheduler::invoke(Owner owner, std::string_view name, double now, float seconds, Call call) {
  auto entry = std::make_shared<Entry>(Entry{owner, std::string(name), std::move(call)});
  schedule(now + std::max(seconds, 0.0f), std::move(entry));
}

void Scheduler::invoke_repeating(Owner owner, std::string_view name, double now, float first_delay,
                                 float period, Call call) {
  // A negative period is raised to 0, since below 0 it would mark the entry as one that runs once.
  auto entry =
      std::make_shared<Entry>(Entry{owner, std::string(name), std::move(call), std::max(period, 0.0f)});
  schedule(now + std::max(first_delay, 0.0f), std::move(entry));
}

bool Scheduler::is_invoking(Owner owner, std::string_view name) const {
  auto matches = [&](const EntryPtr& e) { return !e->cancelled && e->owner == owner && e->name == name; };
  if (std::any_of(queue_.begin(), queue_.end(), [&](const auto& kv) { return matches(kv.second); }))
    return true;
  // A one-shot entry no longer counts while its own call runs; a repeating one does, being back in
  // the queue.
  return std::any_of(running_.begin() + static_cast<std::ptrdiff_t>(running_next_), running_.end(), matches);
}

bool Scheduler::is_invoking(Owner owner) const {
  auto matches = [&](const EntryPtr& e) { return !e->cancelled && e->owner == owner; };
  if (std::any_of(queue_.begin(), queue_.end(), [&](const auto& kv) { return matches(kv.second); }))
    return true;
  return std::any_of(running_.begin() + static_cast<std::ptrdiff_t>(running_next_), running_.end(), matches);
}

template <typename Match>
void Scheduler::cancel_where(Match&& match) {
  for (auto it = queue_.begin(); it != queue_.end();) {
    if (match(*it->second)) {
      it->second->cancelled = true;
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  // Only flagged, not erased, because run_due is indexing this list.
  for (std::size_t i = running_next_; i < running_.size(); ++i) {
    if (match(*running_[i])) running_[i]->cancelled = true;
  }
}

void Scheduler::cancel(Owner owner, std::string_view name) {
  cancel_where([&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void Scheduler::cancel_all(Owner owner) {
  cancel_where([&](const Entry& e) { return e.owner == owner; });
}

void Scheduler::drop_dead_owners() {
  cancel_where([](const Entry& e) { return !e.owner; });
}

void Scheduler::run_due(double now) {
  // Take the due calls out first: whatever they schedule lands in the queue for a later pass.
  running_.clear();
  running_next_ = 0;
  while (!queue_.empty() && queue_.begin()->first.due <= now) {
    running_.push_back(std::move(queue_.begin()->second));
    queue_.erase(queue_.begin());
  }
  while (running_next_ < running_.size()) {
    EntryPtr entry = running_[running_next_++];
    if (entry->cancelled || !entry->owner) continue;
    // Counted from now, not from the old due time: due at 1.0 with period 0.5 but run at 1.2, it
    // comes next at 1.7.
    if (entry->period >= 0.0f) {
      // Rescheduled before it runs, so the call can cancel itself by name.
      schedule(now + entry->period, entry);
    }
    entry->call();
  }
  running_.clear();
  running_next_ = 0;
}

std::size_t Scheduler::pending() const {
  return queue_.size();
}

}  // namespace engine
