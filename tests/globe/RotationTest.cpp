#include <limits>

#include "app/Definitions.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "globe/EarthSensitivityRotation.h"
#include "globe/EarthSpeedRotationController.h"
#include "engine/Input.h"
#include "globe/InputEarthRotation.h"
#include "globe/KeyboardEarthRotation.h"
#include "globe/SliderController.h"
#include "globe/StaticRotation.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;
using namespace Earth::Rotation;

namespace {

class RotationTest : public GlobeFixture {};

TEST_F(RotationTest, AnglesAreWrittenOnceAndReadBackNormalised) {
  int changes = 0;
  controller->OnRotationChanged.Subscribe([&] { ++changes; });
  model->SetRotation(370.0f);
  EXPECT_NEAR(Angles().y, 10, 1e-4);
  model->SetRotation(Vector3(-20, 10, 0));
  EXPECT_NEAR(Angles().x, 340, 1e-4);
  model->SetRotation(Vector3(340, 10, 0));  // the same angles again
  EXPECT_EQ(changes, 2);
}

TEST_F(RotationTest, TheSpinYieldsToADynamicMovementAndComesBack) {
  auto spin = std::make_shared<MovementAction>(MovementAction::Type::Static);
  auto drag = std::make_shared<MovementAction>(MovementAction::Type::Dynamic);
  model->StartRotation(spin);
  spin->SetRotation(5.0f);
  EXPECT_NEAR(Angles().y, 5, 1e-4);
  model->StartRotation(drag);
  model->StartRotation(drag);  // opened twice
  spin->SetRotation(9.0f);
  EXPECT_NEAR(Angles().y, 5, 1e-4) << "ignored while the drag is open";
  drag->EndMovement();
  EXPECT_EQ(model->MovementActions().size(), 2u) << "opened twice and ended once: still open once";
  drag->EndMovement();
  spin->SetRotation(9.0f);
  EXPECT_NEAR(Angles().y, 9, 1e-4);
}

TEST_F(RotationTest, ADamagedStoredSpeedGivesTheConfiguredSpin) {
  PrefStore::SetFloat(Definitions::ROTATION_SPEED_PREFS_KEY, std::numeric_limits<float>::quiet_NaN());
  auto* spin = rig->AddComponent<StaticRotation>();
  spin->earthRotationModel = model;
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(spin->rotationSpeed, spin->settingsConfig->RotationSpeed);
}

TEST_F(RotationTest, TheSpinStartsAfterItsDelayAtTheConfiguredSpeed) {
  auto* spin = rig->AddComponent<StaticRotation>();
  spin->earthRotationModel = model;
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(spin->rotationSpeed, spin->settingsConfig->RotationSpeed) << "\"earthSpeed\" never written";
  Step(2, 0.1);
  EXPECT_NEAR(Angles().y, 0, 1e-4) << "still within the 0.3 s delay";
  Step(20, 0.1);
  const float y = Angles().y;
  EXPECT_GT(y, 0);
  spin->SetRotationLocked(true);
  Step(5, 0.1);
  EXPECT_FLOAT_EQ(Angles().y, y) << "locked";
  EXPECT_TRUE(model->MovementActions().empty());
}

TEST_F(RotationTest, TheSpeedSliderStartsAtTheSpinsSpeedAndItsChangesSetTheSpin) {
  auto* spin = rig->AddComponent<StaticRotation>();
  spin->earthRotationModel = model;
  SceneObject* sliderObject = Element("Speed", {0, 0, 100, 10});
  auto* slider = sliderObject->AddComponent<Slider>();
  slider->SetRange(0, 30);
  sliderObject->AddComponent<EarthSpeedRotationController>();
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), spin->settingsConfig->RotationSpeed) << "the speed the globe spins at";
  EXPECT_FLOAT_EQ(spin->rotationSpeed, spin->settingsConfig->RotationSpeed);
  slider->SetValue(12);
  EXPECT_FLOAT_EQ(spin->rotationSpeed, 12);
  EXPECT_FLOAT_EQ(PrefStore::GetFloat(Definitions::ROTATION_SPEED_PREFS_KEY), 12);
}

// Both persisted sliders: a usable stored value is taken, a damaged one gives the default, and
// each change is stored and announced.
TEST_F(RotationTest, PersistedSlidersStartFromAUsableStoredValue) {
  struct Case {
    const char* key;
    std::function<void(SceneObject&)> add;
    engine::Event<float>& (*changed)();
    float defaultValue;
  };
  const Case sliders[] = {
      {Definitions::ROTATION_SPEED_PREFS_KEY, [](SceneObject& o) { o.AddComponent<EarthSpeedRotationController>(); },
       &EarthSpeedRotationController::OnEarthRotationSpeedChanged, SettingsConfig::Shipped()->RotationSpeed},
      {Definitions::EARTH_SENSITIVITY_PREFS_KEY, [](SceneObject& o) { o.AddComponent<EarthSensitivityRotation>(); },
       &EarthSensitivityRotation::OnSensitivityChanged, SettingsConfig::Shipped()->MouseSensitivity},
  };
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : sliders) {
    for (const float stored : {12.0f, std::numeric_limits<float>::quiet_NaN(), inf, -inf, 31.0f}) {
      const bool usable = stored == 12.0f;
      PrefStore::SetFloat(c.key, stored);
      SceneObject* sliderObject = Element("Slider", {0, 0, 100, 10});
      auto* slider = sliderObject->AddComponent<Slider>();
      slider->SetRange(0, 30);
      c.add(*sliderObject);
      Step();
      EXPECT_FLOAT_EQ(slider->Value(), usable ? 12.0f : c.defaultValue) << c.key << " " << stored;
      float announced = -1;
      auto subscription = c.changed().Connect([&](float v) { announced = v; });
      slider->SetValue(7);
      EXPECT_EQ(announced, 7) << c.key;
      EXPECT_EQ(PrefStore::GetFloat(c.key), 7) << c.key;
      DestroyImmediate(*sliderObject);
    }
  }
}

TEST_F(RotationTest, TheRotationSliderTurnsOnlyWhilePressed) {
  SceneObject* sliderObject = Element("Rotation", {100, 100, 200, 20});
  auto* slider = sliderObject->AddComponent<Slider>();
  sliderObject->AddComponent<SliderController>()->earthRotationModel = model;
  Step();
  slider->SetValue(200);
  EXPECT_NEAR(Angles().y, 0, 1e-4) << "no open movement";
  PressAt({200, 110});  // the press opens the movement; dragging turns
  Step();
  MoveTo({50, 110});
  Step();
  EXPECT_NEAR(Angles().y, 0.1f, 1e-4);
  MoveTo({400, 110});
  Step();
  EXPECT_NEAR(Angles().y, 359.9f, 1e-3);
  Release();
  Step();
  EXPECT_TRUE(model->MovementActions().empty());
  controller->SetRotationAngle({10, 123, 0});
  Step();
  EXPECT_NEAR(slider->Value(), 123, 1e-3) << "between presses the handle shows the globe's angle";
}

class DragTest : public GlobeFixture {
 protected:
  void SetUp() override {
    GlobeFixture::SetUp();
    input = rig->AddComponent<InputEarthRotation>();
  }
  // A press on the globe area, a drag by (dx, dy) pixels over `frames` frames, a release.
  void Drag(Vector2 from, Vector2 by, int frames) {
    MoveTo(from);
    Step();
    PressAt(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      MoveTo(from + by * (static_cast<float>(i) / frames));
      Step();
    }
    Release();
    Step();
  }
  // Frames until the coasting has stopped.
  int CoastingFrames() {
    int frames = 0;
    while (input->Move() != Vector2(0, 0) && frames < 100) {
      Step();
      ++frames;
    }
    return frames;
  }
  InputEarthRotation* input = nullptr;
};

TEST_F(DragTest, AHorizontalReleaseStopsAtOnceAnUpwardOneCoasts) {
  Drag({400, 300}, {120, 0}, 4);
  EXPECT_GT(Angles().y, 0) << "dragging right raises y";
  EXPECT_EQ(CoastingFrames(), 0);
  Drag({400, 300}, {0, 80}, 4);
  EXPECT_EQ(CoastingFrames(), 14) << "14 shrinking steps from the release frame on, then a stop";
}

TEST_F(DragTest, TheTiltSnapsNextToItsLimits) {
  Drag({400, 300}, {10, 0}, 1);  // any press makes the drag send its angles from now on
  for (const auto& [tilt, held] : {std::pair{75.0f, 70.0f}, {285.0f, 290.0f}, {60.0f, 60.0f}, {300.0f, 300.0f}}) {
    controller->SetRotationAngle({tilt, 40, 0});
    Step();
    EXPECT_NEAR(Angles().x, held, 1e-3) << tilt;
  }
}

TEST_F(DragTest, AFastFlickCoastsNoFurtherThanTheTiltLimits) {
  for (const auto& [start, dy] : {std::pair{300.0f, 300.0f}, {300.0f, -300.0f}, {60.0f, 300.0f}, {60.0f, -300.0f},
                                  {10.0f, 600.0f}, {350.0f, -600.0f}}) {
    controller->SetRotationAngle({start, 40, 0});
    Drag({400, 360}, {0, dy}, 1);
    CoastingFrames();
    Step(3);
    const float tilt = Angles().x;
    EXPECT_TRUE(tilt <= input->upAngle + 1e-3f || tilt >= input->donwAngle - 1e-3f)
        << "from " << start << " by " << dy << " px ended at " << tilt;
  }
}

TEST_F(DragTest, ALiftedTouchLeavesNoPhantomPointerAndTheNextTouchStartsItsOwnDrag) {
  // Fed as the backend queues them: a finger down, moved, lifted; later another far away.
  auto touchDrag = [&](int finger, Vector2 from, Vector2 by) {
    Input::QueueTouch(finger, TouchPhase::Began, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
      Input::QueueTouch(finger, TouchPhase::Moved, from + by * (i / 4.0f));
      Step();
    }
    Input::QueueTouch(finger, TouchPhase::Ended, from + by);
    Step();
  };
  touchDrag(1, {200, 300}, {80, 0});
  const float afterFirst = Angles().y;
  Step(30);
  EXPECT_FALSE(EarthDetail_ClickOnGlobe::IsRotationAllowed()) << "nothing is down after the lift";
  EXPECT_FALSE(EarthDetail_ClickOnGlobe::IsZoomAllowed());
  EXPECT_NEAR(Angles().y, afterFirst, 1e-3);

  touchDrag(2, {650, 300}, {80, 0});
  EXPECT_NEAR(Angles().y - afterFirst, afterFirst, 0.5f) << "the same 80 px drag turns the same amount";
}

TEST_F(DragTest, ADragThatBeginsOnAControlDoesNotTurnTheGlobe) {
  SceneObject* control = Element("Control", {0, 0, 200, 100});
  control->AddComponent<Slider>();
  Drag({100, 50}, {400, 300}, 6);  // from the control onto the globe area
  EXPECT_NEAR(Angles().y, 0, 1e-4);
  EXPECT_FALSE(EarthDetail_ClickOnGlobe::IsRotationAllowed()) << "not until the next press on the globe";
  PressAt({500, 350});
  Step();
  EXPECT_TRUE(EarthDetail_ClickOnGlobe::IsRotationAllowed());
}

TEST_F(RotationTest, ArrowKeysTurnTheGlobeWithinTheTiltLimitsAndTheSpinYields) {
  rig->AddComponent<KeyboardEarthRotation>();
  auto hold = [&](Key key, int frames) {
    Input::QueueKey(key, true);
    Step(frames);
    Input::QueueKey(key, false);
    Step();
  };
  hold(Key::Right, 30);
  EXPECT_NEAR(Angles().y, 30, 2.5f) << "60 degrees a second for half a second";
  EXPECT_TRUE(model->MovementActions().empty()) << "the movement ends with the key";
  Input::QueueKey(Key::Up, true);
  Step();
  EXPECT_FALSE(model->MovementActions().empty()) << "open while held, so the spin waits";
  Step(200);
  Input::QueueKey(Key::Up, false);
  Step();
  EXPECT_NEAR(Angles().x, 70, 1e-3) << "held at the upper limit";
  hold(Key::Down, 400);
  EXPECT_NEAR(Angles().x, 290, 1e-3) << "down through the equator to the lower limit";
}

}  // namespace

TEST_F(DragTest, TheDragTakesTheStoredSensitivityFromTheFirstFrame) {
  // A drag of a tenth of the view's width turns (sensitivity + 1) × 5 degrees at no zoom.
  for (const auto& [stored, degrees] : {std::pair{-1.0f, 7.5f}, {1.0f, 10.0f}}) {
    if (stored >= 0) {
      PrefStore::SetFloat(Definitions::EARTH_SENSITIVITY_PREFS_KEY, stored);
      DestroyImmediate(*input);
      input = rig->AddComponent<InputEarthRotation>();
    }
    Step();
    const float before = Angles().y;
    Drag({400, 300}, {Screen::Width() / 10.0f, 0}, 1);
    EXPECT_NEAR(Angles().y - before, degrees, 0.05f) << "stored " << stored;
  }
}
