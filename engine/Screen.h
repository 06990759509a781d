#pragma once
// The size and density of the drawing surface.

#include <optional>
#include <utility>
#include <vector>

namespace engine::Screen {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 720;
constexpr float DEFAULT_DPI = 96;

int Width();
int Height();
float Dpi();
// Set by the backend when the window changes, or by tests.
void SetSize(int width, int height);
void SetDpi(float dpi);

struct Resolution {
  int width = 0, height = 0;
  int refreshRate = 0;
  bool operator==(const Resolution&) const = default;
};
// The display's modes, largest first (filled by the backend; empty without a display).
const std::vector<Resolution>& Resolutions();
void SetResolutions(std::vector<Resolution> modes);
bool IsFullScreen();
// Asks for a window size, in exclusive full screen or not; the backend applies it next frame.
void SetResolution(int width, int height, bool fullScreen);
bool IsResolutionRequested();
// The request not yet applied, taken by the backend.
std::optional<std::pair<Resolution, bool>> TakeResolutionRequest();
void SetFullScreenState(bool fullScreen);

}  // namespace engine::Screen
