/*
 * Pins down which handlers an event runs, in what order, and what happens when a handler changes
 * the event while it is being raised. The fixture's handlers append "name:argument" to one log, so
 * a single vector comparison shows who ran, when and with what value. A subscription is identified
 * by an owner's address together with a string key. The last two tests work without the fixture
 * and cover reference arguments and the variant that keeps duplicate subscriptions.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Two distinct owners; only their addresses matter.
int owner_a = 0;
int owner_b = 0;

// An event with a log of which handler ran with which argument.
class EventTest : public ::testing::Test {
 protected:
  // Subscribes a handler that records "<name>:<arg>".
  void add(const void* owner, const std::string& key, const std::string& name) {
    // Captures the fixture by pointer and the name by value: the log must be the shared one, while
    // the name has to outlive this call.
    event_.subscribe(owner, key, [this, name](int v) { calls_.push_back(name + ":" + std::to_string(v)); });
  }

  Event<int> event_;
  std::vector<std::string> calls_;
};

TEST_F(EventTest, CallsHandlersInSubscriptionOrder) {
  add(&owner_a, "x", "a.x");
  add(&owner_b, "x", "b.x");
  add(&owner_a, "y", "a.y");
  event_.raise(7);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a.x:7", "b.x:7", "a.y:7"}));
  EXPECT_EQ(event_.size(), 3u);
}

TEST_F(EventTest, RaiseWithoutHandlersDoesNothing) {
  EXPECT_TRUE(event_.empty());
  event_.raise(1);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(EventTest, SubscribingSameOwnerAndKeyReplacesInPlace) {
  add(&owner_a, "x", "first");
  add(&owner_b, "x", "other");
  // Takes over the slot of "first", which is ahead of "other". Removing and appending instead
  // would log "other:1" before "second:1".
  add(&owner_a, "x", "second");
  event_.raise(1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"second:1", "other:1"}));
  EXPECT_EQ(event_.size(), 2u);
}

TEST_F(EventTest, UnsubscribeRemovesOnlyThatOwnerAndKey) {
  add(&owner_a, "x", "a.x");
  add(&owner_a, "y", "a.y");
  add(&owner_b, "x", "b.x");
  event_.unsubscribe(&owner_a, "x");
  // A pair that was not subscribed is ignored: owner_b keeps its "x" handler, which still logs
  // "b.x:2".
  event_.unsubscribe(&owner_b, "missing");
  event_.raise(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"a.y:2", "b.x:2"}));
}

TEST_F(EventTest, UnsubscribeAllRemovesEveryKeyOfTheOwner) {
  add(&owner_a, "x", "a.x");
  add(&owner_b, "x", "b.x");
  add(&owner_a, "y", "a.y");
  event_.unsubscribe_all(&owner_a);
  event_.raise(3);
  EXPECT_EQ(calls_, (std::vector<std::string>{"b.x:3"}));
  event_.unsubscribe_all(&owner_b);
  EXPECT_TRUE(event_.empty());
}

TEST_F(EventTest, HandlerUnsubscribingItselfFinishesThisRaiseOnly) {
  std::string captured = "kept alive";
  // The string lives inside the closure, so if the event destroyed the closure on unsubscribe, the
  // read after it would touch freed memory.
  event_.subscribe(&owner_a, "self", [this, captured](int v) {
    event_.unsubscribe(&owner_a, "self");
    // The closure must still be alive after removing itself.
    calls_.push_back(captured + ":" + std::to_string(v));
  });
  add(&owner_b, "after", "after");
  event_.raise(1);
  event_.raise(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"kept alive:1", "after:1", "after:2"}));
}

TEST_F(EventTest, HandlerUnsubscribingALaterOneStillRunsItThisRaise) {
  event_.subscribe(&owner_a, "remover", [this](int v) {
    calls_.push_back("remover:" + std::to_string(v));
    // The event drops "victim" now, yet the raise in progress still runs it with 1. Raise 2 no
    // longer finds it.
    event_.unsubscribe(&owner_b, "victim");
  });
  add(&owner_b, "victim", "victim");
  event_.raise(1);
  event_.raise(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"remover:1", "victim:1", "remover:2"}));
}

TEST_F(EventTest, HandlerSubscribingRunsTheNewOneFromTheNextRaise) {
  event_.subscribe(&owner_a, "adder", [this](int v) {
    calls_.push_back("adder:" + std::to_string(v));
    // Raise 2 comes through here again and replaces the entry made by raise 1, because owner and
    // key match. That is why "added:2" appears once.
    add(&owner_b, "added", "added");
  });
  event_.raise(1);
  event_.raise(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"adder:1", "adder:2", "added:2"}));
}

TEST_F(EventTest, HandlerClearingTheEventFinishesThisRaise) {
  event_.subscribe(&owner_a, "clearer", [this](int v) {
    calls_.push_back("clearer:" + std::to_string(v));
    event_.clear();
  });
  add(&owner_b, "next", "next");
  event_.raise(1);
  event_.raise(2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"clearer:1", "next:1"}));
  EXPECT_TRUE(event_.empty());
}

TEST_F(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
  event_.subscribe(&owner_a, "outer", [this](int v) {
    calls_.push_back("outer:" + std::to_string(v));
    // Without this test the nested raise would call this handler again and recurse without end.
    if (v == 1) {
      add(&owner_b, "late", "late");
      event_.raise(2);
    }
  });
  event_.raise(1);
  // The nested raise starts after "late" was added, so it sees it; the outer one does not.
  EXPECT_EQ(calls_, (std::vector<std::string>{"outer:1", "outer:2", "late:2"}));
}

TEST(Event, PassesSeveralArgumentsAndReferences) {
  Event<int&, const std::string&> event;
  event.subscribe(&owner_a, "x",
                  [](int& total, const std::string& s) { total += static_cast<int>(s.size()); });
  event.subscribe(&owner_b, "x", [](int& total, const std::string&) { total *= 10; });
  // Handlers share the caller's variable: 1 + 3 gives 4, then 4 * 10 gives 40. The other order
  // would give 13, and passing by value would leave 1.
  int total = 1;
  event.raise(total, "abc");
  EXPECT_EQ(total, 40);
}

TEST(Event, KeptDuplicatesRunPerEntryAndLeaveOneAtATime) {
  BasicEvent<Duplicates::keep, int> event;
  std::vector<std::string> calls;
  auto add = [&](const void* owner, const std::string& name) {
    event.subscribe(owner, "x", [&calls, name](int v) { calls.push_back(name + ":" + std::to_string(v)); });
  };
  add(&owner_a, "a.first");
  add(&owner_b, "b");
  add(&owner_a, "a.last");
  EXPECT_EQ(event.count(&owner_a, "x"), 2u);
  event.raise(1);
  // Takes away the newest of the two matching entries: "a.last" is gone in raise 2 while "a.first"
  // still runs.
  event.unsubscribe(&owner_a, "x");
  event.raise(2);
  add(&owner_a, "a.again");
  // Unlike unsubscribe(), this drops both remaining entries of the owner, "a.first" and "a.again",
  // in one call.
  event.unsubscribe_all(&owner_a);
  event.raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.first:1", "b:1", "a.last:1", "a.first:2", "b:2", "b:3"}));
  EXPECT_EQ(event.size(), 1u);
}

}  // namespace
}  // namespace engine
