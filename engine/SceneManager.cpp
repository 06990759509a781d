#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

Event<const SceneInfo&>& LoadedEvent() {
  static Event<const SceneInfo&> event;
  return event;
}

int ResolveIndex(int buildIndex) {
  const int count = SceneManager::SceneCountInBuild();
  if (buildIndex < 0 || buildIndex >= count) {
    Log::Error("scene with build index " + std::to_string(buildIndex) + " is not in the build list (" +
               std::to_string(count) + " scenes)");
    return -1;
  }
  return buildIndex;
}

int ResolveName(const std::string& name) {
  const int index = SceneManager::BuildIndexOf(name);
  if (index < 0) Log::Error("scene \"" + name + "\" is not in the build list");
  return index;
}

std::shared_ptr<SceneLoadOperation> QueueLoad(int buildIndex, bool async) {
  if (buildIndex < 0) return nullptr;
  std::shared_ptr<SceneLoadOperation> operation;
  if (async) operation = std::make_shared<SceneLoadOperation>();
  World::Get().pendingLoads.push_back({buildIndex, operation});
  return operation;
}

}  // namespace

void World::ProcessSceneLoads() {
  // Loads are taken in the order requested; one held back waits, and so do those behind it.
  while (!pendingLoads.empty()) {
    PendingLoad load = pendingLoads.front();
    if (load.operation && !load.operation->AllowSceneActivation()) {
      load.operation->Advance();
      return;
    }
    pendingLoads.erase(pendingLoads.begin());
    ReplaceScene(load.buildIndex);
    if (load.operation) load.operation->Finish();
  }
}

void World::ReplaceScene(int buildIndex) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SceneObject* object = objects[i].get();
    if (object && !object->destroyed_ && object->scene_ != SceneManager::PERSISTENT_SCENE &&
        !object->GetTransform().Parent())
      DestroyNow(*object);
  }
  std::erase_if(scenes, [](const LoadedScene& s) { return s.handle != SceneManager::PERSISTENT_SCENE; });
  const SceneBuildEntry& entry = buildList[buildIndex];
  scenes.push_back({nextSceneHandle++, entry.name, buildIndex});
  activeScene = scenes.back().handle;
  const SceneInfo info{activeScene, entry.name, buildIndex};
  BeginDeferral();
  try {
    if (entry.build) entry.build();
  } catch (const std::exception& error) {
    Log::Exception("building scene \"" + entry.name + "\": " + error.what());
  }
  EndDeferral();
  LoadedEvent().Raise(info);
}

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) { World::Get().buildList = std::move(entries); }

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = World::Get().buildList;
  auto it = std::find_if(list.begin(), list.end(), [&](const SceneBuildEntry& e) { return e.name == name; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int SceneManager::SceneCountInBuild() { return static_cast<int>(World::Get().buildList.size()); }

void SceneManager::LoadScene(const std::string& name) { QueueLoad(ResolveName(name), false); }
void SceneManager::LoadScene(int buildIndex) { QueueLoad(ResolveIndex(buildIndex), false); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return QueueLoad(ResolveName(name), true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return QueueLoad(ResolveIndex(buildIndex), true);
}

SceneInfo SceneManager::ActiveScene() {
  const World& world = World::Get();
  for (const auto& s : world.scenes)
    if (s.handle == world.activeScene) return {s.handle, s.name, s.buildIndex};
  return {};
}

const std::string& SceneManager::ActiveSceneName() {
  const World& world = World::Get();
  for (const auto& s : world.scenes)
    if (s.handle == world.activeScene) return s.name;
  static const std::string none;
  return none;
}

Event<const SceneInfo&>& SceneManager::SceneLoaded() { return LoadedEvent(); }

}  // namespace engine
