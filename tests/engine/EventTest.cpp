#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using engine::Event;
using engine::Subscription;

namespace {

TEST(EventTest, RaisingWithoutSubscribersIsHarmless) {
  Event<int> event;
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_NO_THROW(event.Raise(1));
}

TEST(EventTest, ChangesDuringARaiseDoNotDisturbIt) {
  Event<> event;
  std::vector<std::string> calls;
  Subscription second;
  event.Subscribe([&] {
    calls.push_back("first");
    second.Reset();                                          // removed later in the list: skipped
    event.Subscribe([&] { calls.push_back("added"); });      // added: waits for the next raise
  });
  second = event.Connect([&] { calls.push_back("second"); });
  event.Subscribe([&] { calls.push_back("third"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(EventTest, SubscriptionEndsWithItsOwnerAndMayOutliveTheEvent) {
  std::vector<int> got;
  auto event = std::make_unique<Event<int>>();
  {
    Subscription scoped = event->Connect([&](int v) { got.push_back(v); });
    event->Raise(1);
    Subscription moved = std::move(scoped);  // the moved-from value owns nothing
    scoped.Reset();
    event->Raise(2);
  }
  event->Raise(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  Subscription dangling = event->Connect([](int) {});
  event.reset();
  dangling.Reset();  // the event is gone: nothing to remove, nothing to crash
}

TEST(EventTest, SubscriptionIdsAreUniqueAcrossEvents) {
  // Removing one event's subscription never removes another event's handler with the same slot.
  Event<> a, b;
  int aCalls = 0, bCalls = 0;
  Subscription first = a.Connect([&] { ++aCalls; });
  Subscription second = b.Connect([&] { ++bCalls; });
  first.Reset();
  a.Raise();
  b.Raise();
  EXPECT_EQ(aCalls, 0);
  EXPECT_EQ(bCalls, 1);
  EXPECT_NE(engine::NextSubscriptionId(), engine::NextSubscriptionId());
}

TEST(EventTest, AThrowingHandlerEndsTheRaiseAndLeavesTheEventUsable) {
  Event<> event;
  std::vector<std::string> calls;
  Subscription gone = event.Connect([&] { calls.push_back("removed while raising"); });
  event.Subscribe([&] {
    calls.push_back("throws");
    gone.Reset();
    throw std::runtime_error("handler failed");
  });
  event.Subscribe([&] { calls.push_back("after"); });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"removed while raising", "throws"}));
  calls.clear();
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"throws"}));
}

class ComponentListenTest : public testing_support::EngineTest {};

struct Publisher : engine::Component {
  Event<int> changed;
};

struct Listener : engine::Component {
  engine::Ref<Publisher> publisher;
  std::vector<int>* got = nullptr;
  void OnCreate() override {
    Listen(publisher->changed, [this](int v) { got->push_back(v); });
  }
  void OnEnable() override {
    ListenWhileEnabled(publisher->changed, [this](int v) { got->push_back(-v); });
  }
};

TEST_F(ComponentListenTest, ListeningEndsWithTheListenerWhicheverDiesFirst) {
  std::vector<int> got;
  auto* publisher = engine::SceneObject::Create("publisher")->AddComponent<Publisher>();
  auto* listenerObject = engine::SceneObject::Create("listener");
  listenerObject->SetActive(false);  // wired before its hooks run
  auto* listener = listenerObject->AddComponent<Listener>();
  listener->publisher = engine::Ref<Publisher>(publisher);
  listener->got = &got;
  listenerObject->SetActive(true);
  publisher->changed.Raise(1);
  EXPECT_EQ(got, (std::vector<int>{1, -1}));

  listenerObject->SetActive(false);  // disabled: only the create-long subscription hears
  publisher->changed.Raise(2);
  EXPECT_EQ(got, (std::vector<int>{1, -1, 2}));

  engine::Destroy(*listenerObject);  // the listener dies before the publisher
  Step();
  publisher->changed.Raise(3);
  EXPECT_EQ(got, (std::vector<int>{1, -1, 2}));
}

TEST_F(ComponentListenTest, APublisherDestroyedFirstLeavesTheListenerSafe) {
  std::vector<int> got;
  auto* publisherObject = engine::SceneObject::Create("publisher");
  auto* publisher = publisherObject->AddComponent<Publisher>();
  auto* listenerObject = engine::SceneObject::Create("listener");
  listenerObject->SetActive(false);
  auto* listener = listenerObject->AddComponent<Listener>();
  listener->publisher = engine::Ref<Publisher>(publisher);
  listener->got = &got;
  listenerObject->SetActive(true);
  engine::DestroyImmediate(*publisherObject);
  Step();
  listenerObject->SetActive(false);  // drops a subscription whose event is gone
  engine::DestroyImmediate(*listenerObject);
  Step();
  EXPECT_TRUE(got.empty());
}

}  // namespace
