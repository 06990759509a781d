#pragma once
// A camera rig with the rotation controller and model, a main camera on the rig's −z axis, an
// 800×600 screen and a canvas with the tap catcher over it.

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "globe/EarthDetail_ClickOnGlobe.h"
#include "globe/EarthRotationController.h"
#include "globe/EarthRotationModel.h"
#include "tests/harness/EngineTest.h"

class GlobeFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(800, 600);
    rig = engine::SceneObject::Create("CameraRig");
    controller = rig->AddComponent<Earth::Rotation::EarthRotationController>();
    controller->cameraParent = rig;
    model = rig->AddComponent<Earth::Rotation::EarthRotationModel>();
    camera = engine::SceneObject::Create("Main Camera", &rig->GetTransform());
    camera->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    camera->GetTransform().SetLocalPosition({0, 0, -300});
    camera->AddComponent<engine::Camera>();
    canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->scaleFactor = 1;
    catcher = Element("Catcher", {0, 0, 800, 600});
    catcher->AddComponent<EarthDetail_ClickOnGlobe>();
  }

  engine::SceneObject* Element(const char* name, engine::Rect r) {
    engine::SceneObject* o = engine::SceneObject::Create(name, &canvas->GetTransform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->offsetMin = r.Min();
    rt->offsetMax = r.Max();
    o->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    return o;
  }
  engine::Vector3 Angles() const { return controller->RotationAngle(); }

  engine::SceneObject* rig = nullptr;
  engine::SceneObject* camera = nullptr;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* catcher = nullptr;
  Earth::Rotation::EarthRotationController* controller = nullptr;
  Earth::Rotation::EarthRotationModel* model = nullptr;
};
