#include "engine/World.h"

#include <atomic>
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
  while (!w.perRunMade_.empty()) {
    const std::size_t index = w.perRunMade_.back();
    w.perRunMade_.pop_back();
    const PerRunState made = w.perRun_[index];
    made.destroy(made.state);
    w.perRun_[index] = {};
  }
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

void* World::PerRunSlot(std::size_t index, void* (*make)(), void (*destroy)(void*)) {
  if (index < perRun_.size() && perRun_[index].state) return perRun_[index].state;
  // Made before its slot is taken: making one state may make others first.
  void* state = make();
  if (index >= perRun_.size()) perRun_.resize(index + 1);
  perRun_[index] = {state, destroy};
  perRunMade_.push_back(index);
  return state;
}

std::size_t detail::NewPerRunIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void* detail::PerRunSlot(std::size_t index, void* (*make)(), void (*destroy)(void*)) {
  return World::Get().PerRunSlot(index, make, destroy);
}

}  // namespace engine
