/*
 * Pins down how GameEvent orders, matches and removes its handlers, above all when a handler
 * changes the subscriptions during a raise. Each scenario subscribes handlers on a harness, raises
 * 1, optionally changes the subscriptions, then raises 2. Every handler writes its label and
 * argument to the harness's journal, so comparing the journal after each raise shows who ran, in
 * what order and with which value.
 */
#include "model/game_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fivezones {
namespace {

using ::testing::ElementsAreArray;

// Owns a test event (only the owner may raise it) and journals every handler call as "label:arg".
struct EventHarness {
  GameEvent<EventHarness, int> event;
  std::vector<std::string> journal;

  void Raise(int value) { event.Raise(value); }

  // Subscribes (owner, key) with a handler that journals `label`, then runs `then`.
  void Add(const void* owner, const std::string& key, const std::string& label,
           std::function<void()> then = {}) {
    // The label and the action are copied into the handler, but the harness is held by pointer, so
    // it must stay where it is while subscribed.
    event.Subscribe(owner, key, [this, label, then](int value) {
      // Journals before running the action, so a handler that unsubscribes itself is already on
      // record.
      journal.push_back(label + ":" + std::to_string(value));
      if (then) then();
    });
  }
};

// Only the addresses serve, as owner identities; the characters are never read.
const char kOwnerA = 'a';
const char kOwnerB = 'b';

struct Scenario {
  const char* name;
  // Subscriptions before the first raise.
  std::function<void(EventHarness&)> setup;
  // Expected journal of raise(1), then of raise(2) after `between` ran.
  std::vector<std::string> first;
  // May be left empty, in which case both raises see the same setup apart from what the handlers
  // themselves changed.
  std::function<void(EventHarness&)> between;
  std::vector<std::string> second;
};

const Scenario kScenarios[] = {
    {"EmptyRaiseDoesNothing", [](EventHarness&) {}, {}, {}, {}},
    {"HandlersRunInSubscriptionOrderWithTheArgument",
     [](EventHarness& h) {
       h.Add(&kOwnerB, "OnHit", "B");
       h.Add(&kOwnerA, "OnHit", "A");
     },
     {"B:1", "A:1"},
     {},
     {"B:2", "A:2"}},
    {"DuplicateIsCalledOncePerEntryAndOneUnsubscribeLeavesOne",
     [](EventHarness& h) {
       h.Add(&kOwnerA, "OnHit", "A");
       // An equal owner and key is not merged with the first: the handler runs twice per raise,
       // and one Unsubscribe takes away one entry.
       h.Add(&kOwnerA, "OnHit", "A");
     },
     {"A:1", "A:1"},
     [](EventHarness& h) { h.event.Unsubscribe(&kOwnerA, "OnHit"); },
     {"A:2"}},
    {"UnsubscribeRemovesTheLastEqualEntry",
     [](EventHarness& h) {
       h.Add(&kOwnerA, "OnHit", "A-first");
       h.Add(&kOwnerB, "OnHit", "B");
       // Same owner and key as the first entry but another label, so the second journal shows
       // which of the two was removed.
       h.Add(&kOwnerA, "OnHit", "A-last");
     },
     {"A-first:1", "B:1", "A-last:1"},
     [](EventHarness& h) { h.event.Unsubscribe(&kOwnerA, "OnHit"); },
     {"A-first:2", "B:2"}},
    {"UnsubscribeNeedsOwnerAndKeyToMatch",
     [](EventHarness& h) {
       h.Add(&kOwnerA, "OnHit", "A-hit");
       h.Add(&kOwnerA, "OnDie", "A-die");
       h.Add(&kOwnerB, "OnHit", "B-hit");
     },
     {"A-hit:1", "A-die:1", "B-hit:1"},
     [](EventHarness& h) {
       h.event.Unsubscribe(&kOwnerB, "OnDie");  // not subscribed: nothing changes
       h.event.Unsubscribe(&kOwnerA, "OnHit");
     },
     {"A-die:2", "B-hit:2"}},
    {"UnsubscribingAnotherDuringARaiseTakesEffectNextRaise",
     [](EventHarness& h) {
       // The harness outlives the setup call, so the action may use it later. B still runs in the
       // raise that removes it, because changes made during a raise do not affect that raise.
       h.Add(&kOwnerA, "OnHit", "A", [&h] { h.event.Unsubscribe(&kOwnerB, "OnHit"); });
       h.Add(&kOwnerB, "OnHit", "B");
     },
     {"A:1", "B:1"},
     {},
     {"A:2"}},
    {"UnsubscribingItselfDuringARaiseStillRunsTheRest",
     [](EventHarness& h) {
       // Removing the entry that is running must not make the raise skip the one after it.
       h.Add(&kOwnerA, "OnHit", "A", [&h] { h.event.Unsubscribe(&kOwnerA, "OnHit"); });
       h.Add(&kOwnerB, "OnHit", "B");
     },
     {"A:1", "B:1"},
     {},
     {"B:2"}},
    {"SubscribingDuringARaiseTakesEffectNextRaise",
     [](EventHarness& h) {
       h.Add(&kOwnerA, "OnHit", "A", [&h] {
         // A runs in both raises; the check keeps it from adding a second B in the later one.
         if (h.event.Count(&kOwnerB, "OnHit") == 0) h.Add(&kOwnerB, "OnHit", "B");
       });
     },
     {"A:1"},
     {},
     {"A:2", "B:2"}},
};

class GameEventScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(GameEventScenario, JournalsEachRaise) {
  const Scenario& s = GetParam();
  EventHarness h;
  s.setup(h);
  h.Raise(1);
  EXPECT_THAT(h.journal, ElementsAreArray(s.first)) << "first raise";
  // Without this the second comparison would also see the entries from the first raise.
  h.journal.clear();
  // Calling an empty std::function throws, and several scenarios leave this step out.
  if (s.between) s.between(h);
  h.Raise(2);
  EXPECT_THAT(h.journal, ElementsAreArray(s.second)) << "second raise";
}

INSTANTIATE_TEST_SUITE_P(GameEvent, GameEventScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& param) { return param.param.name; });

TEST(GameEvent, UnsubscribingEverythingLeavesAnEmptyEvent) {
  EventHarness h;
  h.Add(&kOwnerA, "OnHit", "A");
  h.Add(&kOwnerA, "OnHit", "A");
  h.event.Unsubscribe(&kOwnerA, "OnHit");
  h.event.Unsubscribe(&kOwnerA, "OnHit");
  // One more removal than there are entries: with nothing left to match, it must change nothing.
  h.event.Unsubscribe(&kOwnerA, "OnHit");
  EXPECT_EQ(h.event.Count(), 0u);
  h.Raise(1);
  EXPECT_TRUE(h.journal.empty());
}

}  // namespace
}  // namespace fivezones
