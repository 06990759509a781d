/*
 * Holds one latch per run, shared by whoever opens or awaits it.
 */
#include "config/StartUp.h"

#include "engine/PerRun.h"

namespace StartUp {
namespace {
struct State {
  engine::ReadyLatch ended;
};
}  // namespace

engine::ReadyLatch& Ended() { return engine::PerRun<State>().ended; }

}  // namespace StartUp
