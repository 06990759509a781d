#include "engine/World.h"

#include <stdexcept>

#include "engine/PerRun.h"
#include "engine/Time.h"

namespace engine {

std::unique_ptr<World>& World::Slot() {
  static std::unique_ptr<World> world;
  return world;
}

World& World::Get() {
  auto& world = Slot();
  if (!world) throw std::logic_error("the engine is not initialised (Application::Init)");
  return *world;
}

bool World::Exists() { return Slot() != nullptr; }

void World::Create() { Slot() = std::make_unique<World>(); }

void World::Destroy() {
  auto& slot = Slot();
  if (!slot) return;
  World& w = *slot;
  w.objects.DestroyAll();
  w.objects.ReleaseDead();
  // Newest first: state made later may refer to state made earlier.
  for (auto it = w.perRun_.rbegin(); it != w.perRun_.rend(); ++it) it->destroy(it->state);
  w.perRun_.clear();
  slot.reset();
}

void World::RunFixedSteps(float frameTime) {
  fixedAccumulator_ += frameTime;
  const float step = Time::FIXED_STEP * Time::Scale();
  if (step <= 0) return;
  detail::TimeSetFixed(true);
  while (fixedAccumulator_ >= step) {
    fixedAccumulator_ -= step;
    routines.CountFixedStep();
    objects.RunFixedUpdates();
    routines.ResumeWaiting({WaitKind::FixedStep});
  }
  detail::TimeSetFixed(false);
}

void* World::PerRunSlot(std::type_index type, void* (*make)(), void (*destroy)(void*)) {
  for (auto& slot : perRun_)
    if (slot.type == type) return slot.state;
  perRun_.push_back({type, make(), destroy});
  return perRun_.back().state;
}

void* detail::PerRunSlot(std::type_index type, void* (*make)(), void (*destroy)(void*)) {
  return World::Get().PerRunSlot(type, make, destroy);
}

}  // namespace engine
