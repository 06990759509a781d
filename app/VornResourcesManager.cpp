#include "app/VornResourcesManager.h"

#include <algorithm>

#include "app/LumoLoggerConsole.h"
#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "config/StartUp.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

VornResourcesManager::State& VornResourcesManager::S() { return engine::PerRun<State>(); }

void VornResourcesManager::isInitPlugin(std::function<void()> callback) { StartUp::Ended().WhenReady(std::move(callback)); }

void VornResourcesManager::OnCreate() {
  // NOTE: the parser's line goes in first: a parser that ends at once runs Init (and the
  // start-up log) before this hook returns.
  pluginsNames_ += "    Lumo Configs Parser\n";
  engine::SceneObject* parserObject = engine::SceneObject::Create("LumoConfigsParser");
  parserObject->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
  engine::Ref<VornResourcesManager> self(this);
  LumoConfigsParser::LumoParseJsonConfig::isParseEnd([self] {
    if (self) self->Init();
  });
}

void VornResourcesManager::Init() {
  State& s = S();
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  LoadPlugin();
}

void VornResourcesManager::LoadPlugin() {
  State& s = S();
  if (s.isLoading) return;
  s.isLoading = true;
  CollectNames();
  CreateServices();
  if (!s.isLoadScript) {
    s.isLoadScript = true;
    StartApp();
    s.isLoading = false;
  }
}

void VornResourcesManager::CollectNames() {
  classes_ = engine::Resources::ListTexts(CUSTOM_ITEM_PATH);
  auto console = std::find(classes_.begin(), classes_.end(), "LumoLoggerConsole");
  if (console != classes_.end()) {
    classes_.erase(console);
    classes_.push_back("LumoLoggerConsole");
  }
}

void VornResourcesManager::CreateServices() {
  for (const std::string& name : classes_) {
    auto entry = std::find_if(serviceTable.begin(), serviceTable.end(),
                              [&](const ServiceEntry& e) { return e.assetName == name; });
    if (entry == serviceTable.end() || !(this->*(entry->enableFlag))) continue;
    try {
      engine::SceneObject* object = engine::SceneObject::Create(entry->objectName);
      entry->addComponent(*object);
      pluginsNames_ += entry->pluginLine + "\n";
    } catch (const std::exception& error) {
      S().log.Exception(error);
    }
  }
  if (!pluginsNames_.empty()) pluginsNames_.pop_back();
  S().log.Info("Starts with plugins:\n" + pluginsNames_);
}

void VornResourcesManager::StartApp() {
  engine::Ref<VornResourcesManager> self(this);
  try {
    if (shouldLoadNextScene) {
      if (enableGameControlCenter)
        GCCconfigsHandler::isInitPlugin([self] {
          if (self) self->LoadNextScene();
        });
      else
        LoadNextScene();
    }
  } catch (const std::exception&) {
    engine::Log::Error("Error Parse Start App");
  }
  if (enableGameControlCenter)
    GCCconfigsHandler::isInitPlugin([self] {
      if (self) self->InitGCC();
    });
  else
    InitGCC();
}

void VornResourcesManager::LoadNextScene() {
  if (engine::SceneManager::ActiveSceneName() == customCodeSceneName) engine::SceneManager::LoadScene(1);
}

void VornResourcesManager::InitGCC() {
  StartUp::Ended().Open();
  if (auto* console = engine::FindObjectOfType<LumoLoggerConsole>()) console->customCodeIsInit = true;
}
