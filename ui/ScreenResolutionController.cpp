#include "ui/ScreenResolutionController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PerRun.h"

namespace {

struct State {
  std::vector<ScreenResolutionController::Resolution> resolutions;
  ScreenResolutionController::Resolution current;
  int currentID = 0;
  engine::Event<const ScreenResolutionController::Resolution&> changed;
};
State& S() { return engine::PerRun<State>(); }

}  // namespace

const std::vector<ScreenResolutionController::Resolution>& ScreenResolutionController::Resolutions() {
  return S().resolutions;
}
const ScreenResolutionController::Resolution& ScreenResolutionController::CurrentResolution() { return S().current; }
int ScreenResolutionController::CurrentResolutionID() { return S().currentID; }

void ScreenResolutionController::SetCurrentResolutionID(int id) {
  S().currentID = std::clamp(id, 0, std::max(0, static_cast<int>(S().resolutions.size()) - 1));
}

engine::Event<const ScreenResolutionController::Resolution&>& ScreenResolutionController::OnResolutionChanged() {
  return S().changed;
}

int ScreenResolutionController::GetResolutionID(const Resolution& r) {
  const auto& list = S().resolutions;
  const auto same = std::find(list.begin(), list.end(), r);
  if (same != list.end()) return static_cast<int>(same - list.begin());
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (list[i].width >= r.width || list[i].height >= r.height) return i;
  return 0;
}

const ScreenResolutionController::Resolution& ScreenResolutionController::GetResolutionByID(int id) {
  const auto& list = S().resolutions;
  if (list.empty()) throw std::out_of_range("no display resolutions to choose from");
  return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)] : list.front();
}

void ScreenResolutionController::SetResolution(const Resolution& r) {
  S().current = r;
  engine::Screen::SetResolution(r.width, r.height, engine::Screen::IsFullScreen());
  OnResolutionChanged().Raise(r);
}

void ScreenResolutionController::SetResolution(int id) { SetResolution(GetResolutionByID(id)); }

ScreenResolutionController::Resolution ScreenResolutionController::ScreenNow() {
  Resolution now{engine::Screen::Width(), engine::Screen::Height(), 0};
  // The window's size with the refresh rate of the display mode of that size, when there is one.
  for (const Resolution& mode : S().resolutions)
    if (mode.width == now.width && mode.height == now.height) return mode;
  return now;
}

void ScreenResolutionController::OnStart() {
  // Smallest first, so that the increasing step gives a larger screen.
  auto modes = engine::Screen::Resolutions();
  std::reverse(modes.begin(), modes.end());
  S().resolutions = std::move(modes);
  S().current = ScreenNow();
  SetCurrentResolutionID(GetResolutionID(S().current));
  OnResolutionChanged().Raise(S().current);
}

void ScreenResolutionController::OnUpdate() {
  if (engine::Screen::IsResolutionRequested()) return;
  const Resolution now = ScreenNow();
  if (now.width == S().current.width && now.height == S().current.height) return;
  S().current = now;
  SetCurrentResolutionID(GetResolutionID(now));
  OnResolutionChanged().Raise(now);
}
