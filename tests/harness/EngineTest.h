#pragma once
// The base fixture: a fresh engine over a temporary data folder and resource root, a clock the
// test drives, and input the test injects.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "tests/harness/TempDir.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  // Runs frames of `realDelta` seconds each.
  void Step(int frames = 1, double realDelta = FRAME);
  // Runs frames until the predicate holds or the real-time budget is spent; true when it held.
  bool StepUntil(const std::function<bool()>& done, double maxRealSeconds = 5);
  // Restarts the engine on the same folders (a new run of the program).
  void Restart();

  // Input, applied when the next frame begins.
  void PressAt(engine::Vector2 position, int button = 0);
  void MoveTo(engine::Vector2 position);
  void Release(int button = 0);
  // A tap as a hand makes it: the pointer moves there, presses, and lets go a frame later.
  void Tap(engine::Vector2 position);

  std::filesystem::path DataDir() const { return temp_.Path() / "data"; }
  std::filesystem::path ResourcesDir() const { return temp_.Path() / "Resources"; }
  std::filesystem::path StreamingDir() const { return temp_.Path() / "StreamingAssets"; }
  const TempDir& Temp() const { return temp_; }
  engine::LogCapture& Logs() { return *logs_; }

  virtual engine::ApplicationOptions Options() const;

 private:
  TempDir temp_;
  std::unique_ptr<engine::LogCapture> logs_;
};

}  // namespace testing_support
