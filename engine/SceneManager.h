#pragma once
// Scenes: the build list, loading by name or index, and the object search across loaded scenes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace engine {

class SceneObject;
class Component;

// One scene of the build list: its name and the code that fills it.
struct SceneBuildEntry {
  std::string name;
  std::function<void()> build;
};

struct SceneInfo {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
};

// A background scene load; with activation held back it waits at 0.9 until allowed.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneStack;
  void Advance() { SetProgress(0.9f); }
  void Finish() { Complete(); }
  bool allowActivation_ = true;
};

namespace SceneManager {

// Handle of the scene that holds the objects kept across scene loads.
constexpr int PERSISTENT_SCENE = 0;

void SetBuildList(std::vector<SceneBuildEntry> entries);
int BuildIndexOf(const std::string& name);  // −1 when not in the build list
int SceneCountInBuild();

// Replaces the loaded scene at the end of this frame. An unknown name is logged and ignored.
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
// Loads in the background; the scene replaces the current one once activation is allowed.
// Null (and logged) when the scene is not in the build list.
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);

SceneInfo ActiveScene();
const std::string& ActiveSceneName();

// Raised after a scene has been built and its objects created.
Event<const SceneInfo&>& SceneLoaded();

}  // namespace SceneManager

// Keeps the object's root (and so the object) across scene loads.
void DontDestroyOnLoad(SceneObject& object);
// Destroys at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Destroys at once.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

// Every live component in the loaded scenes, in creation order (inactive ones included).
const std::vector<Component*>& AllComponents();
// The first live object with the name or tag that is active in the hierarchy, or null.
SceneObject* FindObject(const std::string& name);
SceneObject* FindWithTag(const std::string& tag);
std::vector<SceneObject*> FindAllWithTag(const std::string& tag);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Component* c : AllComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && (includeInactive || t->Owner().ActiveInHierarchy())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (Component* c : AllComponents())
    if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && (includeInactive || t->Owner().ActiveInHierarchy()))
      found.push_back(t);
  return found;
}

}  // namespace engine
