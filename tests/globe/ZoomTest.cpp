#include "engine/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "globe/AuraScaleController.h"
#include "globe/ZoomController.h"
#include "globe/ZoomWheel.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;

namespace {

class ZoomTest : public GlobeFixture {
 protected:
  void SetUp() override {
    GlobeFixture::SetUp();
    SceneObject* sliderObject = Element("Zoom", {700, 100, 20, 300});
    slider = sliderObject->AddComponent<Slider>();
    zoomSlider = sliderObject->AddComponent<ZoomSlider>();
    zoom = camera->AddComponent<ZoomController>();
    zoom->cameraMain = camera->GetComponent<Camera>();
    zoom->zoomSlider = zoomSlider;
  }
  Slider* slider = nullptr;
  ZoomSlider* zoomSlider = nullptr;
  ZoomController* zoom = nullptr;
};

TEST_F(ZoomTest, TargetsForSliderValues) {
  Step();
  EXPECT_FLOAT_EQ(camera->GetTransform().LocalPosition().z, -500) << "starts fully out";
  struct Case {
    std::vector<ValueForScale> midPoints;
    float value, zoom, angle;
  };
  const Case cases[] = {
      {{}, 1, -200, -30}, {{}, 0.5f, -350, -15}, {{{0.5f, -10}}, 0.5f, -350, -5}, {{{0.5f, -10}}, 0.6f, -320, -18}};
  for (const Case& c : cases) {
    zoom->midPointsAngle = c.midPoints;
    zoom->ChangeZoom(c.value);
    EXPECT_FLOAT_EQ(zoom->TargetZoom(), c.zoom) << c.value;
    EXPECT_FLOAT_EQ(zoom->TargetAngle(), c.angle) << c.value;
  }
}

TEST_F(ZoomTest, TheCameraEasesTowardsTheSlidersTarget) {
  Step();
  slider->SetValue(1);
  Step(120);
  EXPECT_NEAR(camera->GetTransform().LocalPosition().z, -200, 0.02);
  float tilt = camera->GetTransform().LocalEulerAngles().x;
  EXPECT_NEAR(tilt > 180 ? tilt - 360 : tilt, -30, 0.05);
  EXPECT_NEAR(zoom->CurrentZoomScale(), 1, 1e-3);
}

TEST_F(ZoomTest, PinchWithTwoTouchesOnly) {
  Step();
  EarthDetail_ClickOnGlobe::S().IsZoomAllowed = true;
  slider->SetValue(0.5f);
  int scrolls = 0;
  ZoomController::ZoomScrolling().Subscribe([&] { ++scrolls; });
  Input::QueueTouch(1, TouchPhase::Began, {300, 300});
  Input::QueueTouch(2, TouchPhase::Began, {500, 300});
  Step();
  Input::QueueTouch(1, TouchPhase::Moved, {250, 300});  // fingers opening: nearer
  Input::QueueTouch(2, TouchPhase::Moved, {550, 300});
  Step();
  EXPECT_NEAR(slider->Value(), engine::Lerp(0.5f, 0.9f, 3.0f / 60), 1e-5);
  const float held = slider->Value();
  Step(3);  // still fingers: no change, but each frame reports the pinch
  EXPECT_FLOAT_EQ(slider->Value(), held);
  EXPECT_EQ(scrolls, 5);
  Input::QueueTouch(3, TouchPhase::Began, {400, 100});
  Input::QueueTouch(1, TouchPhase::Moved, {300, 300});
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), held) << "three touches never zoom";
  EXPECT_EQ(scrolls, 5);
}

TEST_F(ZoomTest, TheWheelOverTheGlobeStepsTheSlider) {
  catcher->AddComponent<ZoomWheel>()->zoomSlider = slider;
  MoveTo({300, 300});
  Input::QueueWheel({0, 2});
  Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  EXPECT_FLOAT_EQ(zoom->TargetZoom(), -440);
}

TEST_F(ZoomTest, TheAuraGrowsWithTheZoom) {
  SceneObject* aura = SceneObject::Create("Aura");
  auto* particles = aura->AddComponent<ParticleEffect>();
  aura->AddComponent<AuraScaleController>()->zoomController = zoom;
  Step();
  for (const auto& [z, size] : {std::pair{-500.0f, 0.9f}, {-350.0f, 1.21f}, {-200.0f, 1.85f}, {-425.0f, 1.055f}}) {
    camera->GetTransform().SetLocalPosition({0, 0, z});
    zoom->ChangeZoom(zoom->CurrentZoomScale());  // keep the easing where the camera is
    Step();
    EXPECT_NEAR(particles->maxParticleSize, size, 1e-3) << z;
  }
}

}  // namespace
