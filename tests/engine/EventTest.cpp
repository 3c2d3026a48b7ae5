/*
 * Checks the event type's subscriptions, above all changes made while a dispatch is running.
 * Subscribing returns a token that owns the subscription, so handlers run only while their token
 * is alive, and each test keeps its tokens in variables for that reason.
 */
#include "engine/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(Event, RunsHandlersInSubscriptionOrderWithTheArguments) {
  engine::Event<int, std::string> event;
  std::vector<std::string> calls;
  auto first =
      event.Subscribe([&](int n, std::string s) { calls.push_back("a" + s + std::to_string(n)); });
  auto second =
      event.Subscribe([&](int n, std::string s) { calls.push_back("b" + s + std::to_string(n)); });
  event(7, "x");
  EXPECT_THAT(calls, ElementsAre("ax7", "bx7"));
}

TEST(Event, ATokenThatGoesAwayUnsubscribes) {
  engine::Event<> event;
  int calls = 0;
  {
    auto token = event.Subscribe([&] { ++calls; });
    event();
  }
  event();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, UnsubscribingInsideADispatchIsSafe) {
  engine::Event<> event;
  std::vector<int> calls;
  // An optional, so that the first handler can destroy this token in the middle of a dispatch.
  std::optional<engine::Subscription> second;
  auto first = event.Subscribe([&] {
    calls.push_back(1);
    second.reset();  // removes a handler that has not run yet in this dispatch
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  // Comes after the removed handler to show that the dispatch neither stops there nor skips the
  // next one.
  auto third = event.Subscribe([&] { calls.push_back(3); });
  event();
  event();
  EXPECT_THAT(calls, ElementsAre(1, 3, 1, 3));
}

TEST(Event, AHandlerCanRemoveItself) {
  engine::Event<> event;
  int calls = 0;
  engine::Subscription self;
  // self is declared first because the handler captures it by reference and resets the very
  // subscription it is running under.
  self = event.Subscribe([&] {
    ++calls;
    self.Reset();
  });
  event();
  event();
  EXPECT_EQ(calls, 1);
}

TEST(Event, HandlersAddedDuringADispatchRunFromTheNextOne) {
  engine::Event<> event;
  std::vector<engine::Subscription> added;
  int lateCalls = 0;
  auto adder = event.Subscribe([&] { added.push_back(event.Subscribe([&] { ++lateCalls; })); });
  event();
  EXPECT_EQ(lateCalls, 0);
  // This dispatch runs the handler added by the first and adds another, which must wait its turn:
  // the count is 1, not 2.
  event();
  EXPECT_EQ(lateCalls, 1);
}

TEST(Event, ATokenMayOutliveItsEvent) {
  engine::Subscription token;
  {
    engine::Event<> event;
    token = event.Subscribe([] {});
    EXPECT_TRUE(token.IsActive());
  }
  EXPECT_FALSE(token.IsActive());
  // Resetting a token whose event is gone must do nothing, not reach for the destroyed event.
  token.Reset();
}

}  // namespace
