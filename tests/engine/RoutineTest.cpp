#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

class Runner : public Component {
 public:
  int steps = 0;
  RoutineId id = 0;

  Routine Count(Wait (*wait)()) {
    for (;;) {
      co_await wait();
      ++steps;
    }
  }
  Routine WaitGame(double seconds) {
    co_await Seconds(seconds);
    trace.push_back("game");
  }
  Routine WaitReal(double seconds) {
    co_await RealSeconds(seconds);
    trace.push_back("real");
  }
  Routine Child(const char* name) {
    trace.push_back(std::string(name) + ".begin");
    co_await NextFrame();
    trace.push_back(std::string(name) + ".end");
  }
  Routine Parent() {
    trace.push_back("parent.begin");
    co_await Child("child");
    trace.push_back("parent.end");
  }
  Routine ThrowingChild() {
    co_await NextFrame();
    throw std::runtime_error("child failed");
  }
  Routine ParentOfThrowingChild() {
    co_await ThrowingChild();
    trace.push_back("parent went on");  // never reached: the failure ends the whole routine
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine StopsItself() {
    co_await NextFrame();
    trace.push_back("before");
    StopRoutine(id);
    co_await NextFrame();
    trace.push_back("after");  // never reached
  }
  Routine Restarts() {
    co_await NextFrame();
    trace.push_back("restart");
    StopRoutine(id);
    id = StartRoutine(Count(&NextFrame));
  }
};

class Phases : public Component {
 public:
  void OnFixedUpdate() override { trace.push_back("fixed"); }
  void OnUpdate() override { trace.push_back("update"); }
  Routine Watch(Wait (*wait)(), const char* name) {
    co_await wait();
    trace.push_back(name);
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace.clear();
    runner = SceneObject::Create("runner")->AddComponent<Runner>();
  }
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  runner->StartRoutine(runner->WaitGame(0.5));
  runner->StartRoutine(runner->WaitReal(0.5));
  Time::SetScale(0);
  Step(40, 0.02);  // 0.8 real seconds, no game time
  EXPECT_EQ(trace, std::vector<std::string>{"real"});
  Time::SetScale(2);
  Step(12, 0.02);  // 0.48 game seconds
  EXPECT_EQ(trace.size(), 1u);
  Step(1, 0.02);
  EXPECT_EQ(trace, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, TheEngineTellsHowLongItMayRestBeforeARoutineIsDue) {
  const double NEVER = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(Runner&)> start;
    float scale;
    double due;  // real seconds after a first frame of 0.1 s
  };
  const Case cases[] = {
      {"nothing waits", [](Runner&) {}, 1, NEVER},
      {"real seconds", [](Runner& r) { r.StartRoutine(r.WaitReal(0.5)); }, 1, 0.4},
      {"game seconds, slowed", [](Runner& r) { r.StartRoutine(r.WaitGame(0.5)); }, 0.5f, 0.9},
      {"game seconds, stopped clock", [](Runner& r) { r.StartRoutine(r.WaitGame(0.5)); }, 0, NEVER},
      {"the soonest of two", [](Runner& r) { r.StartRoutine(r.WaitReal(2)); r.StartRoutine(r.WaitReal(0.3)); }, 1, 0.2},
      {"every frame", [](Runner& r) { r.StartRoutine(r.Count(&NextFrame)); }, 1, 0},
      {"the end of every frame", [](Runner& r) { r.StartRoutine(r.Count(&EndOfFrame)); }, 1, 0},
      {"each fixed step", [](Runner& r) { r.StartRoutine(r.Count(&FixedStep)); }, 1, 0},
  };
  for (const Case& c : cases) {
    Restart();
    auto* r = SceneObject::Create("runner")->AddComponent<Runner>();
    Time::SetScale(c.scale);
    c.start(*r);
    EXPECT_EQ(Application::SecondsUntilDue(), 0) << c.name << ": a component waits to start";
    Step(1, 0.1);
    if (c.due == NEVER) EXPECT_EQ(Application::SecondsUntilDue(), NEVER) << c.name;
    else EXPECT_NEAR(Application::SecondsUntilDue(), c.due, 1e-6) << c.name;
  }
}

TEST_F(RoutineTest, WaitsResumeInTheirFramePhase) {
  auto* phases = SceneObject::Create("phases")->AddComponent<Phases>();
  Application::RenderPhase().Subscribe([] { trace.push_back("render"); });
  phases->StartRoutine(phases->Watch(&EndOfFrame, "end-of-frame"));
  phases->StartRoutine(phases->Watch(&NextFrame, "next-frame"));
  phases->StartRoutine(phases->Watch(&FixedStep, "fixed-step"));
  Step(1, Time::FIXED_STEP);
  Application::RenderPhase().Clear();
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "fixed-step", "update", "next-frame", "render",
                                             "end-of-frame"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runner->StartRoutine(runner->Count(&NextFrame));
  Step(5);
  EXPECT_EQ(runner->steps, 5);
}

TEST_F(RoutineTest, StopsWithItsComponentAndObject) {
  runner->id = runner->StartRoutine(runner->Count(&NextFrame));
  Step(2);
  runner->Owner().SetActive(false);
  EXPECT_FALSE(runner->IsRoutineRunning(runner->id));
  runner->Owner().SetActive(true);
  Step(3);
  EXPECT_EQ(runner->steps, 2) << "a routine stopped by deactivation does not come back";

  runner->id = runner->StartRoutine(runner->Count(&NextFrame));
  Destroy(*runner);
  Step(3);
  EXPECT_EQ(Logs().Count(LogLevel::Exception), 0);
}

TEST_F(RoutineTest, RefusesToStartOnAnInactiveComponent) {
  runner->SetEnabled(false);
  EXPECT_EQ(runner->StartRoutine(runner->Count(&NextFrame)), 0u);
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "not active and enabled"));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
  runner->StartRoutine(runner->Parent());
  EXPECT_EQ(trace, (std::vector<std::string>{"parent.begin", "child.begin"}));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.end"}));
}

TEST_F(RoutineTest, StoppingAParentWhileItsChildWaitsEndsBoth) {
  runner->id = runner->StartRoutine(runner->Parent());
  runner->StopRoutine(runner->id);
  Step(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"parent.begin", "child.begin"}));
  EXPECT_FALSE(runner->IsRoutineRunning(runner->id));
}

TEST_F(RoutineTest, AFailingAwaitedChildEndsItsParentAndIsLogged) {
  runner->StartRoutine(runner->ParentOfThrowingChild());
  runner->StartRoutine(runner->Count(&NextFrame));
  Step(3);
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "child failed"));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, StoppingFromInsideItselfAndRestarting) {
  runner->id = runner->StartRoutine(runner->StopsItself());
  Step(2);
  EXPECT_EQ(trace, std::vector<std::string>{"before"});

  runner->id = runner->StartRoutine(runner->Restarts());
  Step(4);
  EXPECT_EQ(trace.back(), "restart");
  EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, StartedFromAnEventHandlerAndStoppedFromAnother) {
  Event<> start, stop;
  start.Subscribe([&] { runner->id = runner->StartRoutine(runner->Count(&NextFrame)); });
  stop.Subscribe([&] { runner->StopRoutine(runner->id); });
  start.Raise();
  Step(2);
  stop.Raise();
  Step(2);
  EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  runner->StartRoutine(runner->Throws());
  runner->StartRoutine(runner->Count(&NextFrame));
  Step(3);
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "routine failed"));
  EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, UntilChecksEachFrame) {
  bool ready = false;
  struct Waiter : Component {
    bool* flag = nullptr;
    bool done = false;
    Routine Go() {
      co_await Until([this] { return *flag; });
      done = true;
    }
  };
  auto* waiter = SceneObject::Create("w")->AddComponent<Waiter>();
  waiter->flag = &ready;
  waiter->StartRoutine(waiter->Go());
  Step(3);
  EXPECT_FALSE(waiter->done);
  ready = true;
  Step();
  EXPECT_TRUE(waiter->done);
}

}  // namespace
