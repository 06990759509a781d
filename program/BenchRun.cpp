#include "program/BenchRun.h"

#include <cmath>
#include <numbers>

#include "app/CustomSceneManager.h"
#include "backend/sdl/SyntheticInput.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace program {
namespace {

// Lets the cover fade and the globe's first moves end before the state's input begins.
constexpr double SETTLE_SECONDS = 1.5;
// Lets the state take hold (a spin slow down, a drag get going) before it is measured.
constexpr double LEAD_SECONDS = 0.5;
// The drag: a circle this far from the window's centre, once round every this many seconds.
constexpr double DRAG_RADIUS = 60;
constexpr double DRAG_PERIOD_SECONDS = 2;

double Since(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

BenchRun::BenchRun(BenchState state, double seconds, const backend::PlatformStats& stats)
    : state_(state), seconds_(seconds), stats_(stats) {
  loadedSub_ = engine::SceneManager::SceneLoaded().Connect([this](const engine::SceneInfo& scene) {
    if (scene.name == CustomSceneManager::MAIN_SCENE && !loaded_) loaded_ = Clock::now();
  });
  frameSub_ = engine::Application::RenderPhase().Connect([this] { OnFrame(); });
}

void BenchRun::OnFrame() {
  if (!loaded_ || end_) return;
  if (!inputStart_) {
    if (Since(*loaded_) < SETTLE_SECONDS) return;
    inputStart_ = Clock::now();
  }
  const double sinceInput = Since(*inputStart_);
  Drive(sinceInput);
  if (!begin_ && sinceInput >= LeadSeconds()) begin_ = StatsMark::Begin(stats_);
  if (begin_ && Since(begin_->at) >= seconds_) {
    end_ = StatsMark::End(stats_);
    engine::Application::Quit(0);
  }
}

// Resting is measured once the idle rest has begun.
double BenchRun::LeadSeconds() const {
  return state_ == BenchState::Resting ? engine::Input::IDLE_SECONDS + 2 * LEAD_SECONDS : LEAD_SECONDS;
}

// Pushes this frame's input of the state; the drag's point goes round the window's centre.
void BenchRun::Drive(double sinceInput) {
  const int centreX = engine::Screen::Width() / 2, centreY = engine::Screen::Height() / 2;
  const double angle = 2 * std::numbers::pi * sinceInput / DRAG_PERIOD_SECONDS;
  const int x = centreX + static_cast<int>(std::lround(DRAG_RADIUS * std::cos(angle)));
  const int y = centreY + static_cast<int>(std::lround(DRAG_RADIUS * std::sin(angle)));
  switch (state_) {
    case BenchState::Paused:
    case BenchState::Resting:
      if (!pressed_) backend::SyntheticInput::PushKey(engine::Key::Space, true);
      else if (!released_) backend::SyntheticInput::PushKey(engine::Key::Space, false);
      break;
    case BenchState::Dragging:
      if (!pressed_) backend::SyntheticInput::PushLeftButton(x, y, true);
      else backend::SyntheticInput::PushMouseMotion(x, y);
      break;
    case BenchState::Spinning:
    case BenchState::None: break;
  }
  released_ = pressed_;
  pressed_ = true;
}

}  // namespace program
