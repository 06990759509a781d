#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes "<name>.<hook>" for every life-cycle call.
class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  int updates = 0;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { journal.push_back(name_ + "." + hook); }
  std::string name_;
};

class LifeCycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
  }
};

using Journal = std::vector<std::string>;

TEST_F(LifeCycleTest, ActivationCases) {
  struct Case {
    const char* what;
    std::function<void()> act;
    Journal expected;
  };
  // Each case starts from a fresh object "o" (active) with a child "c"; the action runs, then one frame.
  SceneObject* o = nullptr;
  SceneObject* c = nullptr;
  const std::vector<Case> cases = {
      {"added to an active object", [&] { o->AddComponent<Recorder>("a"); },
       {"a.create", "a.enable", "a.start"}},
      {"added to an inactive object, never activated",
       [&] { o->SetActive(false); o->AddComponent<Recorder>("a"); }, {}},
      {"added to an inactive object, then activated",
       [&] { o->SetActive(false); o->AddComponent<Recorder>("a"); o->SetActive(true); },
       {"a.create", "a.enable", "a.start"}},
      {"added to a child of an inactive parent, parent activated",
       [&] { o->SetActive(false); c->AddComponent<Recorder>("a"); o->SetActive(true); },
       {"a.create", "a.enable", "a.start"}},
      {"deactivated and activated again",
       [&] { o->AddComponent<Recorder>("a"); o->SetActive(false); o->SetActive(true); },
       {"a.create", "a.enable", "a.disable", "a.enable", "a.start"}},
      {"child of a deactivated parent",
       [&] { c->AddComponent<Recorder>("a"); o->SetActive(false); },
       {"a.create", "a.enable", "a.disable"}},
      {"inactive child stays inactive when its parent is activated",
       [&] { c->SetActive(false); o->SetActive(false); c->AddComponent<Recorder>("a"); o->SetActive(true); },
       {}},
      {"added disabled, then enabled",
       [&] {
         auto* r = o->AddComponent<Recorder>("a");
         r->SetEnabled(false);
         r->SetEnabled(true);
       },
       {"a.create", "a.enable", "a.disable", "a.enable", "a.start"}},
      {"disabled before the first frame is created but not started",
       [&] { o->AddComponent<Recorder>("a")->SetEnabled(false); },
       {"a.create", "a.enable", "a.disable"}},
      {"destroyed at the end of the frame",
       [&] { Destroy(*o->AddComponent<Recorder>("a")); },
       {"a.create", "a.enable", "a.start", "a.disable", "a.destroy"}},
      {"destroyed at once", [&] { DestroyImmediate(*o->AddComponent<Recorder>("a")); },
       {"a.create", "a.enable", "a.disable", "a.destroy"}},
      {"inactive object destroyed: never created, so no destroy hook",
       [&] { o->SetActive(false); o->AddComponent<Recorder>("a"); DestroyImmediate(*o); }, {}},
      {"parent destroyed takes its children",
       [&] { c->AddComponent<Recorder>("a"); DestroyImmediate(*o); },
       {"a.create", "a.enable", "a.disable", "a.destroy"}},
  };
  for (const Case& test : cases) {
    o = SceneObject::Create("o");
    c = SceneObject::Create("c", &o->GetTransform());
    Ref<SceneObject> keep(o);
    journal.clear();
    test.act();
    Step();
    EXPECT_EQ(journal, test.expected) << test.what;
    if (keep) DestroyImmediate(*keep);
    Step();
  }
}

TEST_F(LifeCycleTest, UpdatesRunInCreationOrderAndStopWhenInactive) {
  SceneObject* o = SceneObject::Create("o");
  auto* first = o->AddComponent<Recorder>("first");
  auto* second = SceneObject::Create("p")->AddComponent<Recorder>("second");
  Step(3);
  EXPECT_EQ(first->updates, 3);
  EXPECT_EQ(second->updates, 3);
  o->SetActive(false);
  Step(2);
  EXPECT_EQ(first->updates, 3);
  EXPECT_EQ(journal, (Journal{"first.create", "first.enable", "second.create", "second.enable", "first.start",
                              "second.start", "first.disable"}));
}

TEST_F(LifeCycleTest, ReferencesReadEmptyOnceDestroyed) {
  SceneObject* o = SceneObject::Create("o");
  Ref<SceneObject> objectRef(o);
  Ref<Recorder> componentRef(o->AddComponent<Recorder>("a"));
  Destroy(*o);
  EXPECT_TRUE(objectRef) << "Destroy takes effect at the end of the frame";
  EXPECT_TRUE(componentRef);
  Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_THROW(componentRef->updates++, NullReferenceError);
}

TEST_F(LifeCycleTest, HookThatThrowsIsLoggedAndOthersGoOn) {
  struct Faulty : Component {
    void OnUpdate() override { throw std::runtime_error("boom"); }
  };
  SceneObject::Create("bad")->AddComponent<Faulty>();
  auto* good = SceneObject::Create("good")->AddComponent<Recorder>("good");
  Step(2);
  EXPECT_EQ(good->updates, 2);
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "Faulty.OnUpdate on \"bad\": boom"));
}

TEST_F(LifeCycleTest, FindByTypeSkipsInactiveUnlessAsked) {
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto* inactive = hidden->AddComponent<Recorder>("x");
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(true), inactive);
  auto* active = SceneObject::Create("shown")->AddComponent<Recorder>("y");
  EXPECT_EQ(FindObjectOfType<Recorder>(), active);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(active->TypeName(), "Recorder");
}

TEST_F(LifeCycleTest, ComponentsAddedDuringAnUpdateStartNextFrame) {
  struct Spawner : Component {
    Recorder* spawned = nullptr;
    void OnUpdate() override {
      if (!spawned) spawned = SceneObject::Create("child")->AddComponent<Recorder>("late");
    }
  };
  auto* spawner = SceneObject::Create("s")->AddComponent<Spawner>();
  Step();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(journal, (Journal{"late.create", "late.enable"}));
  EXPECT_EQ(spawner->spawned->updates, 0);
  Step();
  EXPECT_EQ(journal.back(), "late.start");
  EXPECT_EQ(spawner->spawned->updates, 1);
}

}  // namespace
