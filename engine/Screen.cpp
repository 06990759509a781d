#include "engine/Screen.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::DEFAULT_WIDTH;
  int height = Screen::DEFAULT_HEIGHT;
  float dpi = Screen::DEFAULT_DPI;
  std::vector<Screen::Resolution> modes;
  bool fullScreen = false;
  std::optional<std::pair<Screen::Resolution, bool>> request;
};

ScreenState& S() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
void Screen::SetSize(int width, int height) {
  S().width = std::max(1, width);
  S().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : DEFAULT_DPI; }

const std::vector<Screen::Resolution>& Screen::Resolutions() { return S().modes; }
void Screen::SetResolutions(std::vector<Resolution> modes) { S().modes = std::move(modes); }
bool Screen::IsFullScreen() { return S().fullScreen; }
void Screen::SetFullScreenState(bool fullScreen) { S().fullScreen = fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  S().request = std::make_pair(Resolution{std::max(1, width), std::max(1, height), 0}, fullScreen);
}

bool Screen::IsResolutionRequested() { return S().request.has_value(); }

std::optional<std::pair<Screen::Resolution, bool>> Screen::TakeResolutionRequest() {
  return std::exchange(S().request, std::nullopt);
}

void detail::ScreenReset() { S() = ScreenState{}; }

}  // namespace engine
