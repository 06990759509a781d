#pragma once
// The size and density of the drawing surface.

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

}  // namespace engine::Screen
