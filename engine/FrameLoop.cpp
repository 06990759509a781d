#include "engine/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Time.h"

namespace engine {

int RunWithoutWindow(int frames) {
  using Clock = std::chrono::steady_clock;
  constexpr int DEFAULT_RATE = 60;
  auto last = Clock::now();
  for (int frame = 0; (frames < 0 || frame < frames) && !Application::IsQuitRequested(); ++frame) {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DEFAULT_RATE;
    const auto period = std::chrono::duration<double>(1.0 / rate);
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(period));
    const auto now = Clock::now();
    Application::RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return Application::ExitCode();
}

}  // namespace engine
