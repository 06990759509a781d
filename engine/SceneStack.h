#pragma once
// Engine-internal: the build list, the loaded scenes (the keep-across-loads scene and the active
// one) and the loads waiting for the end of the frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/SceneManager.h"

namespace engine {

class ObjectRegistry;

class SceneStack {
 public:
  SceneStack();
  SceneStack(const SceneStack&) = delete;
  SceneStack& operator=(const SceneStack&) = delete;

  void SetBuildList(std::vector<SceneBuildEntry> entries) { buildList_ = std::move(entries); }
  const std::vector<SceneBuildEntry>& BuildList() const { return buildList_; }
  void QueueLoad(int buildIndex, std::shared_ptr<SceneLoadOperation> operation);
  // Loads in the order requested; one whose activation is held back waits, and so do those behind it.
  void ProcessLoads(ObjectRegistry& objects);
  bool HasPendingLoads() const { return !pendingLoads_.empty(); }

  int ActiveHandle() const { return activeScene_; }
  SceneInfo Active() const;
  const std::string& ActiveName() const;
  Event<const SceneInfo&>& Loaded() { return loaded_; }

 private:
  struct LoadedScene {
    int handle;
    std::string name;
    int buildIndex;
  };
  struct PendingLoad {
    int buildIndex;
    std::shared_ptr<SceneLoadOperation> operation;  // null for an immediate load
  };
  void Replace(int buildIndex, ObjectRegistry& objects);

  std::vector<SceneBuildEntry> buildList_;
  std::vector<LoadedScene> scenes_;  // scenes_[0] is the keep-across-loads scene
  int activeScene_ = 0;
  int nextHandle_ = 1;
  std::vector<PendingLoad> pendingLoads_;
  Event<const SceneInfo&> loaded_;
};

}  // namespace engine
