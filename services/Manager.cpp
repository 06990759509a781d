#include "services/Manager.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"

namespace Lumo {
namespace {
struct AdEvents {
  engine::Event<> willPresent, dismissed;
  engine::Ref<Manager> instance;
};
}  // namespace

engine::Event<>& Manager::OnFullScreenContentWillPresent() { return engine::PerRun<AdEvents>().willPresent; }
engine::Event<>& Manager::OnFullScreenContentDismissed() { return engine::PerRun<AdEvents>().dismissed; }

void Manager::OnCreate() {
  auto& state = engine::PerRun<AdEvents>();
  if (state.instance) {
    engine::Destroy(Owner());
    return;
  }
  state.instance = this;
  engine::DontDestroyOnLoad(Owner());
}

}  // namespace Lumo
