#pragma once
// The start-up manager of the first scene: has the local configuration read, becomes the single
// instance of the run, creates the enabled services by the names of the text resources in
// "CustomCode", waits for the remote configuration, moves on to the start scene and raises its
// end-of-start-up event.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ReadyLatch.h"
#include "engine/Log.h"

class VornResourcesManager;

// One row of the service table: the text resource name that selects a service, its enable
// flag, the object made for it, how its component is added, and its line in the start-up log.
struct ServiceEntry {
  std::string assetName;
  bool VornResourcesManager::*enableFlag;
  std::string objectName;
  std::function<void(engine::SceneObject&)> addComponent;
  std::string pluginLine;
};

class VornResourcesManager : public engine::Component {
 public:
  static constexpr const char* CUSTOM_ITEM_PATH = "CustomCode";
  static constexpr const char* CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";

  // Scene settings.
  std::string customCodeSceneName = CUSTOM_CODE_SCENE_NAME;
  bool shouldLoadNextScene = false;
  bool enableInternetChecking = true;
  bool enableLumoLogger = true;
  bool enableAnalyticsManager = true;
  bool enableGDPRController = true;
  bool enableGameControlCenter = true;
  bool enableLumoManager = true;
  // The services this build can create, by resource name (filled by the scene builder).
  std::vector<ServiceEntry> serviceTable;

  // Runs the callback at once when start-up has ended, else once when it ends (StartUp::Ended).
  static void isInitPlugin(std::function<void()> callback);

  struct State {
    engine::Ref<VornResourcesManager> Instance;
    bool isLoadScript = false;
    bool isLoading = false;
    engine::TaggedLogger log{"[<color=green><b>VornResourceManager</b></color>]: "};
  };
  static State& S();

 protected:
  void OnCreate() override;

 private:
  void Init();
  void LoadPlugin();
  void CollectNames();
  void CreateServices();
  void StartApp();
  void LoadNextScene();
  void InitGCC();

  std::string pluginsNames_;
  std::vector<std::string> classes_;
};
