#include "engine/Time.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {
namespace {

struct Clock {
  float frameTime = 0;
  float realFrameTime = 0;
  double gameTime = 0;
  double realTime = 0;
  float scale = 1;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixed = false;
};

Clock& C() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::FrameTime() { return C().inFixed ? FIXED_STEP * C().scale : C().frameTime; }
float Time::RealFrameTime() { return C().realFrameTime; }
double Time::GameTime() { return C().gameTime; }
double Time::RealSinceStartup() { return C().realTime; }
float Time::Scale() { return C().scale; }
void Time::SetScale(float scale) { C().scale = std::max(0.0f, scale); }
int Time::FrameCount() { return C().frameCount; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { C().targetFrameRate = framesPerSecond; }

void detail::TimeReset() { C() = Clock{}; }

void detail::TimeBeginFrame(double realDelta) {
  Clock& c = C();
  realDelta = std::max(0.0, realDelta);
  ++c.frameCount;
  c.realTime += realDelta;
  c.realFrameTime = static_cast<float>(realDelta);
  c.frameTime = std::min(c.realFrameTime, Time::MAX_FRAME_TIME) * c.scale;
  c.gameTime += c.frameTime;
}

void detail::TimeSetFixed(bool inFixed) { C().inFixed = inFixed; }

}  // namespace engine
