#include "ui/EscapeOrder.h"

#include <algorithm>
#include <vector>

#include "engine/PerRun.h"

namespace EscapeOrder {
namespace {

struct State {
  std::vector<engine::Ref<engine::Component>> open;
};

// The open ones, without those destroyed since.
std::vector<engine::Ref<engine::Component>>& Open() {
  auto& open = engine::PerRun<State>().open;
  std::erase_if(open, [](const auto& c) { return !c; });
  return open;
}

}  // namespace

void Opened(engine::Component& component) {
  Closed(component);
  Open().emplace_back(&component);
}

void Closed(const engine::Component& component) {
  std::erase_if(Open(), [&](const auto& c) { return c.Get() == &component; });
}

bool IsOpen(const engine::Component& component) {
  const auto& open = Open();
  return std::any_of(open.begin(), open.end(), [&](const auto& c) { return c.Get() == &component; });
}

bool IsLast(const engine::Component& component) {
  const auto& open = Open();
  return !open.empty() && open.back().Get() == &component;
}

}  // namespace EscapeOrder
