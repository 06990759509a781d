#pragma once
// A scene with a catalogue of a few records, the culture chosen per test, and the analytics
// events collected.

#include <string>
#include <vector>

#include "content/ServerInfoController.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "tests/harness/EngineTest.h"

namespace panels_test {

// The catalogue without its start: it publishes what the test gives it, nothing else.
class Catalogue : public ServerControl::ServerInfoController {
 protected:
  void OnStart() override {}
};

struct Record {
  std::string defaultName, name, category, description;
};

constexpr const char* COUNTRY = "5fb39fc287760fde635ab186";
constexpr const char* SIGHT = "5fb4d5df87760f44c75ac6a4";
constexpr const char* ANIMAL = "610915c78b8ed54ce294e37a";

class PanelsFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    catalogue = engine::SceneObject::Create("ServerInfoController")->AddComponent<Catalogue>();
    engine::SceneObject::Create("EventLogger")->AddComponent<Analytics::EventLogger>();
    events_ = AnalyticsManager::EventManager::S().EventAnalytics.Connect([this](const std::string& n) { events.push_back(n); });
  }
  void TearDown() override {
    engine::Device::Configure(DataDir(), "");
    EngineTest::TearDown();
  }
  void UseCulture(const std::string& language) { engine::Device::Configure(DataDir(), language); }
  void Publish(const std::vector<Record>& records) {
    ServerControl::ObjectsDictionary list;
    for (const Record& r : records) {
      ServerControl::ServerInfoObject object;
      object.defaultName = r.defaultName;
      object.categoryId = r.category;
      if (!r.name.empty()) object.UpdateName(r.name);
      object.UpdateDescription(r.description);
      list.Add(std::move(object));
    }
    catalogue->SetObjectsList(std::move(list), nullptr);
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }

  engine::Ref<Catalogue> catalogue;
  std::vector<std::string> events;

 private:
  engine::Subscription events_;
};

}  // namespace panels_test
