#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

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
  World::Get().scenes.QueueLoad(buildIndex, operation);
  return operation;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) { World::Get().scenes.SetBuildList(std::move(entries)); }

int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = World::Get().scenes.BuildList();
  auto it = std::find_if(list.begin(), list.end(), [&](const SceneBuildEntry& e) { return e.name == name; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int SceneManager::SceneCountInBuild() { return static_cast<int>(World::Get().scenes.BuildList().size()); }

void SceneManager::LoadScene(const std::string& name) { QueueLoad(ResolveName(name), false); }
void SceneManager::LoadScene(int buildIndex) { QueueLoad(ResolveIndex(buildIndex), false); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return QueueLoad(ResolveName(name), true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return QueueLoad(ResolveIndex(buildIndex), true);
}

SceneInfo SceneManager::ActiveScene() { return World::Get().scenes.Active(); }

const std::string& SceneManager::ActiveSceneName() { return World::Get().scenes.ActiveName(); }

Event<const SceneInfo&>& SceneManager::SceneLoaded() { return World::Get().scenes.Loaded(); }

}  // namespace engine
