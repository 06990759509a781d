#include "tests/harness/EngineTest.h"

#include <chrono>
#include <thread>

namespace testing_support {

engine::ApplicationOptions EngineTest::Options() const {
  engine::ApplicationOptions options;
  options.dataDir = DataDir();
  options.resourcesRoot = ResourcesDir();
  options.streamingAssets = StreamingDir();
  options.language = "English";
  options.logToFile = false;
  return options;
}

void EngineTest::SetUp() {
  engine::Log::SetQuiet(true);
  std::filesystem::create_directories(ResourcesDir());
  std::filesystem::create_directories(StreamingDir());
  logs_ = std::make_unique<engine::LogCapture>();
  engine::Application::Init(Options());
}

void EngineTest::TearDown() {
  engine::Application::Shutdown();
  logs_.reset();
}

void EngineTest::Step(int frames, double realDelta) {
  for (int i = 0; i < frames; ++i) engine::Application::RunFrame(realDelta);
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double maxRealSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }
  return true;
}

void EngineTest::Restart() {
  engine::Application::Shutdown();
  engine::Application::Init(Options());
}

void EngineTest::PressAt(engine::Vector2 position, int button) {
  engine::Input::QueuePointer(position);
  engine::Input::QueueButton(button, true);
}

void EngineTest::MoveTo(engine::Vector2 position) { engine::Input::QueuePointer(position); }

void EngineTest::Release(int button) { engine::Input::QueueButton(button, false); }

void EngineTest::Tap(engine::Vector2 position) {
  MoveTo(position);
  Step();
  PressAt(position);
  Step();
  Release();
  Step();
}

}  // namespace testing_support
