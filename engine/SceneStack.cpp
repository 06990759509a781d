#include "engine/SceneStack.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ObjectRegistry.h"

namespace engine {

SceneStack::SceneStack() {
  scenes_.push_back({SceneManager::PERSISTENT_SCENE, "DontDestroyOnLoad", -1});
  scenes_.push_back({nextHandle_++, "Untitled", -1});
  activeScene_ = scenes_.back().handle;
}

void SceneStack::QueueLoad(int buildIndex, std::shared_ptr<SceneLoadOperation> operation) {
  pendingLoads_.push_back({buildIndex, std::move(operation)});
}

void SceneStack::ProcessLoads(ObjectRegistry& objects) {
  while (!pendingLoads_.empty()) {
    PendingLoad load = pendingLoads_.front();
    if (load.operation && !load.operation->AllowSceneActivation()) {
      load.operation->Advance();
      return;
    }
    pendingLoads_.erase(pendingLoads_.begin());
    Replace(load.buildIndex, objects);
    if (load.operation) load.operation->Finish();
  }
}

void SceneStack::Replace(int buildIndex, ObjectRegistry& objects) {
  objects.DestroyRootsOutside(SceneManager::PERSISTENT_SCENE);
  std::erase_if(scenes_, [](const LoadedScene& s) { return s.handle != SceneManager::PERSISTENT_SCENE; });
  const SceneBuildEntry& entry = buildList_[buildIndex];
  scenes_.push_back({nextHandle_++, entry.name, buildIndex});
  activeScene_ = scenes_.back().handle;
  const SceneInfo info{activeScene_, entry.name, buildIndex};
  objects.BeginDeferral();
  try {
    if (entry.build) entry.build();
  } catch (const std::exception& error) {
    Log::Exception("building scene \"" + entry.name + "\": " + error.what());
  }
  objects.EndDeferral();
  loaded_.Raise(info);
}

SceneInfo SceneStack::Active() const {
  for (const auto& s : scenes_)
    if (s.handle == activeScene_) return {s.handle, s.name, s.buildIndex};
  return {};
}

const std::string& SceneStack::ActiveName() const {
  for (const auto& s : scenes_)
    if (s.handle == activeScene_) return s.name;
  static const std::string none;
  return none;
}

}  // namespace engine
