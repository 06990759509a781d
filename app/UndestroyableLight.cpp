#include "app/UndestroyableLight.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace {
struct LightTable {
  std::map<std::string, engine::Ref<UndestroyableLight>> table;
};
}  // namespace

std::map<std::string, engine::Ref<UndestroyableLight>>& UndestroyableLight::Undestoyable() {
  return engine::PerRun<LightTable>().table;
}

void UndestroyableLight::OnCreate() {
  auto& table = Undestoyable();
  if (table.contains(Owner().Name())) {
    engine::Destroy(Owner());
    return;
  }
  table[Owner().Name()] = this;
  engine::DontDestroyOnLoad(Owner());
}
