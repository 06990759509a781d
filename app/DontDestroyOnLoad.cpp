#include "app/DontDestroyOnLoad.h"

#include "engine/SceneManager.h"

void DontDestroyOnLoad::OnCreate() { engine::DontDestroyOnLoad(Owner()); }
