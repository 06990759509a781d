#pragma once
// The known scenes and their loading.

#include <memory>
#include <string>

#include "engine/SceneManager.h"

enum class Scenes { Start = 0, Main = 1, Undefined = 2 };

namespace CustomSceneManager {

constexpr const char* START_SCENE = "startScene";
constexpr const char* MAIN_SCENE = "GlobeMainScene";

// "startScene" for Start, "GlobeMainScene" for any other value.
std::string GetSceneName(Scenes scene);
// Starts loading in the background with activation held back.
std::shared_ptr<engine::SceneLoadOperation> LoadSceneAsync(Scenes scene);
void LoadScene(Scenes scene);
// The active scene as a known scene; Undefined for any other name.
Scenes CurrentScene();

}  // namespace CustomSceneManager
