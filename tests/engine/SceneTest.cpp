#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class Marker : public Component {
 public:
  explicit Marker(int value = 0) : value(value) {}
  int value;
  int valueAtCreate = -1;
  void OnCreate() override { valueAtCreate = value; }
};

class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::SetBuildList({
        {"First", [] { SceneObject::Create("first-object"); }},
        {"Second",
         [] {
           auto* marker = SceneObject::Create("second-object")->AddComponent<Marker>();
           marker->value = 7;  // a scene setting, written after the component was added
         }},
    });
  }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrame) {
  SceneManager::LoadScene("First");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
  EXPECT_NE(FindObject("first-object"), nullptr);
  SceneManager::LoadScene(1);
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
  EXPECT_EQ(SceneManager::ActiveScene().buildIndex, 1);
  EXPECT_EQ(FindObject("first-object"), nullptr);
}

TEST_F(SceneTest, ComponentsAreCreatedAfterTheSceneIsBuilt) {
  SceneManager::LoadScene("Second");
  Step();
  auto* marker = FindObjectOfType<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->valueAtCreate, 7);
}

TEST_F(SceneTest, KeptObjectsSurviveSceneLoads) {
  SceneObject* kept = SceneObject::Create("kept");
  SceneObject* child = SceneObject::Create("kept-child", &kept->GetTransform());
  DontDestroyOnLoad(*child);  // keeps the whole root
  Ref<SceneObject> dropped(SceneObject::Create("dropped"));
  SceneManager::LoadScene("First");
  Step();
  SceneManager::LoadScene("Second");
  Step();
  EXPECT_NE(FindObject("kept"), nullptr);
  EXPECT_NE(FindObject("kept-child"), nullptr);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivationAndRaisesCompletion) {
  std::vector<std::string> loaded;
  auto loadedSub = SceneManager::SceneLoaded().Connect([&](const SceneInfo& s) { loaded.push_back(s.name); });
  auto operation = SceneManager::LoadSceneAsync("First");
  ASSERT_NE(operation, nullptr);
  bool completed = false;
  operation->Completed.Subscribe([&](AsyncOperation&) { completed = true; });
  operation->SetAllowSceneActivation(false);
  Step(3);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  operation->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(loaded, std::vector<std::string>{"First"});
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync(9), nullptr);
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "scene \"Nowhere\" is not in the build list"));
  EXPECT_EQ(SceneManager::BuildIndexOf("Second"), 1);
}

}  // namespace
