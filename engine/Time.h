#pragma once
// Game time (scaled) and real time, as the frame loop advances them.

namespace engine::Time {

// Length of one fixed (physics) step in game seconds.
constexpr float FIXED_STEP = 0.02f;
// Longest frame the game clock accepts; a longer pause is clipped to this.
constexpr float MAX_FRAME_TIME = 1.0f / 3.0f;

// Game seconds of this frame (FIXED_STEP inside a fixed step); 0 while the scale is 0.
float FrameTime();
// Real seconds of this frame, not scaled.
float RealFrameTime();
// Game seconds since start-up.
double GameTime();
// Real seconds since start-up.
double RealSinceStartup();
float Scale();
void SetScale(float scale);
// Frames begun since start-up.
int FrameCount();
// The wanted frames per second; −1 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::Time
