#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class ApplicationTest : public testing_support::EngineTest {};

class Watcher : public Component {
 public:
  static inline std::vector<std::string> seen;
  void OnFocusChanged(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnPauseChanged(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnDestroy() override { seen.push_back("destroy"); }
};

TEST_F(ApplicationTest, ShutdownDestroysEveryLiveObjectAndFlushesTheStore) {
  Watcher::seen.clear();
  SceneObject::Create("w")->AddComponent<Watcher>();
  PrefStore::SetInt("unsaved", 9);
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Restart();
  EXPECT_EQ(Watcher::seen, (std::vector<std::string>{"blur", "pause", "destroy"}));
  EXPECT_EQ(PrefStore::GetInt("unsaved"), 9);
}

// Made inside another state's making, so made first and ended last.
struct EarlyState {
  int value = 0;
  ~EarlyState() { Watcher::seen.push_back("early state"); }
};
struct LateState {
  LateState() { PerRun<EarlyState>(); }
  ~LateState() { Watcher::seen.push_back("late state"); }
};

TEST_F(ApplicationTest, PerRunStateIsMadeOncePerRunAndEndsNewestFirstAfterTheObjects) {
  Watcher::seen.clear();
  SceneObject::Create("w")->AddComponent<Watcher>();
  EXPECT_EQ(&PerRun<LateState>(), &PerRun<LateState>());
  PerRun<EarlyState>().value = 7;
  Restart();
  EXPECT_EQ(Watcher::seen, (std::vector<std::string>{"destroy", "late state", "early state"}));
  EXPECT_EQ(PerRun<EarlyState>().value, 0) << "a new run starts with new state";
}

TEST_F(ApplicationTest, QuitIsRequestedWithItsCode) {
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit(3);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 3);
}

TEST_F(ApplicationTest, LongFramesAreClippedForTheGameClock) {
  Step(1, 2.0);
  EXPECT_FLOAT_EQ(Time::FrameTime(), Time::MAX_FRAME_TIME);
  EXPECT_DOUBLE_EQ(Time::RealSinceStartup(), 2.0);
  EXPECT_EQ(Time::FrameCount(), 1);
}

}  // namespace
