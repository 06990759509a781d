#include <httplib.h>

#include <nlohmann/json.hpp>

#include "app/CustomSceneManager.h"
#include "app/InitScene.h"
#include "app/LumoLoggerConsole.h"
#include "app/VornResourcesManager.h"
#include "config/GCCconfigsHandler.h"
#include "config/StartUp.h"
#include "engine/SceneManager.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BuildList.h"
#include "scenes/ServiceTable.h"
#include "tests/harness/ConfigFiles.h"
#include "app/VersionConfigs.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/LoopbackServer.h"

using namespace engine;

namespace {

std::vector<std::string> created;

class Probe : public Component {
 protected:
  void OnCreate() override { created.push_back(Owner().Name()); }
};

class StartupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    created.clear();
    server.Routes().Post("/api/v1/get-config", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(testing_support::ServiceDocument("served").dump(), "application/json");
    });
    server.Start();
    testing_support::WriteConfigFiles(Temp(), testing_support::DefaultAppConfig(server.Url()),
                                      testing_support::DefaultStorageConfig());
    for (const char* name : {"LumoLoggerConsole", "GCCconfigsHandler", "Manager", "Probe", "Unknown"})
      Temp().Write(std::string("Resources/CustomCode/") + name + ".txt", name);
  }

  // The first scene with a manager configured by `configure`, loaded and run for a frame.
  VornResourcesManager* StartFirstScene(std::function<void(VornResourcesManager&)> configure = nullptr,
                                        std::string sceneName = "SceneCustomCode") {
    SceneManager::SetBuildList({
        {sceneName,
         [this, configure] {
           manager = SceneObject::Create("VornResourcesManager")->AddComponent<VornResourcesManager>();
           manager->shouldLoadNextScene = true;
           manager->serviceTable = scenes::ServiceTable();
           manager->serviceTable.push_back({"Probe", &VornResourcesManager::enableLumoManager, "ProbeAfterAds",
                                            [](SceneObject& o) { o.AddComponent<Probe>(); }, "    Probe"});
           if (configure) configure(*manager);
         }},
        {"startScene", [] { SceneObject::Create("InitScene")->AddComponent<InitScene>(); }},
        {"GlobeMainScene", [] { SceneObject::Create("globe"); }},
    });
    SceneManager::LoadScene(0);
    Step();
    return manager;
  }

  testing_support::LoopbackServer server;
  VornResourcesManager* manager = nullptr;
};

TEST_F(StartupTest, RunsThroughTheStartSceneToTheMainScene) {
  StartFirstScene();
  EXPECT_TRUE(Logs().Contains("Starts with plugins:\n    Lumo Configs Parser\n    Game Control Center\n"
                              "    Lumo Manager\n    Probe\n    Lumo Logger"))
      << "LumoLoggerConsole is listed first but created last; unknown names are skipped";
  EXPECT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "startScene"; }));
  EXPECT_TRUE(StartUp::Ended().IsOpen());
  EXPECT_TRUE(FindObjectOfType<LumoLoggerConsole>()->customCodeIsInit);
  EXPECT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GlobeMainScene"; }));
  EXPECT_EQ(CustomSceneManager::CurrentScene(), Scenes::Main);
  EXPECT_NE(FindObject("GameControlCenter"), nullptr) << "services live on across scenes";
  EXPECT_NE(FindObject("LumoConfigsParser"), nullptr);
  EXPECT_NE(FindObject("VornResourcesManager"), nullptr);
}

TEST_F(StartupTest, WithoutRemoteConfigurationTheNextSceneIsAskedForAtOnce) {
  int ended = 0;
  VornResourcesManager::isInitPlugin([&] { ++ended; });
  StartFirstScene([](VornResourcesManager& m) { m.enableGameControlCenter = false; });
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(FindObject("GameControlCenter"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "startScene") << "loaded at the end of the first frame";
  int late = 0;
  VornResourcesManager::isInitPlugin([&] { ++late; });
  EXPECT_EQ(late, 1) << "after the end of start-up the callback runs before isInitPlugin returns";
}

TEST_F(StartupTest, StaysInTheFirstSceneWhenToldSoButStillEnds) {
  StartFirstScene([](VornResourcesManager& m) { m.shouldLoadNextScene = false; });
  EXPECT_TRUE(StepUntil([] { return StartUp::Ended().IsOpen(); }));
  Step(5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "SceneCustomCode");
}

TEST_F(StartupTest, AFirstSceneWithAnotherNameDoesNotMoveOn) {
  StartFirstScene(nullptr, "Elsewhere");
  EXPECT_TRUE(StepUntil([] { return StartUp::Ended().IsOpen(); }));
  Step(5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Elsewhere");
}

TEST_F(StartupTest, DisabledServicesAreSkippedAndAFailingOneIsLogged) {
  StartFirstScene([](VornResourcesManager& m) {
    m.enableLumoLogger = false;
    m.serviceTable.push_back({"Unknown", &VornResourcesManager::enableLumoManager, "Broken",
                              [](SceneObject&) { throw std::runtime_error("cannot create"); }, "    Broken"});
  });
  EXPECT_EQ(FindObject("LumoLogger"), nullptr);
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "cannot create"));
  EXPECT_EQ(created, std::vector<std::string>{"ProbeAfterAds"});
}

TEST_F(StartupTest, ASecondManagerDestroysItself) {
  StartFirstScene();
  EXPECT_TRUE(StepUntil([] { return StartUp::Ended().IsOpen(); }));
  Ref<SceneObject> second(SceneObject::Create("second"));
  second->AddComponent<VornResourcesManager>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(created.size(), 1u) << "nothing is created twice";
}

TEST_F(StartupTest, TheShippedBuildListStartsAndCountsTheRun) {
  SceneManager::SetBuildList(scenes::BuildList());
  SceneManager::LoadScene(0);
  EXPECT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "GlobeMainScene"; }));
  EXPECT_EQ(PrefStore::GetInt("SESSION"), 1);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  Step(30);  // the cover over the start has lifted
  auto press = [this](const char* name) {
    PressAt(FindObject(name)->GetComponent<RectTransform>()->ScreenRect().Center());
    Release();
    Step();
  };
  press("HelpButton");  // the version stands at the help's foot
  Step();
  EXPECT_EQ(FindObjectOfType<VersionConfigs>()->Owner().GetComponent<Text>()->text, "served") << "quotes taken off";
  press("CloseHelp");
  Step(30);
  press("ExitButton");
  EXPECT_FALSE(Application::IsQuitRequested()) << "the exit button asks first";
  press("QuitButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(CustomSceneManagerTest, SceneNames) {
  EXPECT_EQ(CustomSceneManager::GetSceneName(Scenes::Start), "startScene");
  EXPECT_EQ(CustomSceneManager::GetSceneName(Scenes::Main), "GlobeMainScene");
  EXPECT_EQ(CustomSceneManager::GetSceneName(Scenes::Undefined), "GlobeMainScene");
}

}  // namespace
