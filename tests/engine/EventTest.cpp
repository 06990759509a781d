#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;
using engine::Subscription;

namespace {

struct Listener {
  std::vector<int> got;
  void OnValue(int value) { got.push_back(value); }
  void OnOther(int value) { got.push_back(-value); }
};

TEST(EventTest, RaisingWithoutSubscribersIsHarmless) {
  Event<int> event;
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_NO_THROW(event.Raise(1));
}

TEST(EventTest, ChangesDuringARaiseDoNotDisturbIt) {
  Event<> event;
  std::vector<std::string> calls;
  engine::SubscriptionId second = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(second);                               // removed later in the list: skipped
    event.Subscribe([&] { calls.push_back("added"); });      // added: waits for the next raise
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Subscribe([&] { calls.push_back("third"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(EventTest, SubscriberRemovingItselfDuringTheRaise) {
  Event<int> event;
  int calls = 0;
  engine::SubscriptionId self = 0;
  self = event.Subscribe([&](int) {
    ++calls;
    event.Unsubscribe(self);
  });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, MemberFunctionsAreRemovedByObjectAndFunction) {
  Event<int> event;
  Listener a, b;
  event.Subscribe(&a, &Listener::OnValue);
  event.Subscribe(&a, &Listener::OnOther);
  event.Subscribe(&b, &Listener::OnValue);
  event.Unsubscribe(&a, &Listener::OnValue);
  event.Raise(5);
  EXPECT_EQ(a.got, std::vector<int>{-5});
  EXPECT_EQ(b.got, std::vector<int>{5});
}

TEST(EventTest, SubscriptionEndsWithItsOwnerAndMayOutliveTheEvent) {
  Listener listener;
  auto event = std::make_unique<Event<int>>();
  {
    Subscription scoped = event->Connect([&](int v) { listener.OnValue(v); });
    event->Raise(1);
  }
  event->Raise(2);
  EXPECT_EQ(listener.got, std::vector<int>{1});
  Subscription dangling = event->Connect([](int) {});
  event.reset();
  dangling.Reset();  // the event is gone: nothing to remove, nothing to crash
}

}  // namespace
