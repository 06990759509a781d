#include "engine/Screen.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::DEFAULT_WIDTH;
  int height = Screen::DEFAULT_HEIGHT;
  float dpi = Screen::DEFAULT_DPI;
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

void detail::ScreenReset() { S() = ScreenState{}; }

}  // namespace engine
