// Turning the globe to a chosen country or object, and marking it.

#include <glm/geometric.hpp>

#include "content/CountryData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "globe/CountrySelector.h"
#include "globe/FocusFraming.h"
#include "globe/FocusRoutine.h"
#include "globe/ObjectSelector.h"
#include "globe/Vector3Extensions.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;

namespace {

TEST(FixEulerAnglesTest, BringsEveryAngleIntoHalfTurns) {
  struct Case {
    Vector3 in, out;
  };
  const Case cases[] = {
      {{350, -190, 180}, {-10, 170, 180}},
      {{181, -181, 0}, {-179, 179, 0}},
      {{540, 10, -180}, {180, 10, -180}},  // one correction per side, as the routine applies it
  };
  for (const Case& c : cases) {
    Vector3 v = c.in;
    Vector3Extensions::FixEulerAngles(v);
    EXPECT_EQ(v, c.out) << c.in.x << " " << c.in.y << " " << c.in.z;
  }
}

TEST(FocusFramingTest, ThePlaceEndsAtTheAimForEveryZoomAndTheAimStaysOnTheDisc) {
  using namespace Earth::Rotation;
  const Vector3 rig(0);
  const struct {
    float localZ, tilt;
    Vector2 screen;
    Rect uncovered;
  } views[] = {{-500, 0, {1280, 720}, {0, 92, 800, 552}},     // far: the whole disc is free
               {-200, -30, {1280, 720}, {0, 92, 800, 552}},   // near and tilted: the free part's middle
               {-350, -15, {800, 600}, {370, 92, 0, 432}},    // nothing left free: the disc's middle
               {-200, -30, {1920, 1080}, {384, 92, 1058, 912}}};
  const Vector3 places[] = {{0, 0, -100}, {60, 70, -40}, {-80, -30, 50}};
  for (const auto& v : views) {
    const CameraPose pose{v.localZ, v.tilt, 60, v.screen};
    const Vector2 aim = AimPoint(v.uncovered, rig, 100, pose);
    const Vector2 middle(ScreenPointOf(rig, rig, {0, 0, 0}, pose));
    EXPECT_LT(glm::length(aim - middle), 0.8f * v.screen.y) << "within reach of the disc's middle";
    if (v.uncovered.width > 0 && v.localZ < -400) {
      EXPECT_LT(glm::length(aim - middle), 1.0f) << "a small globe stays put";
    }
    if (v.uncovered.width > 0 && v.localZ > -250) {
      EXPECT_TRUE(v.uncovered.Contains(aim)) << v.screen.x;
    }
    for (const Vector3& place : places) {
      const Vector3 start = FocusAngles(place, rig, {0, 0, 0});
      const Vector3 angles = FramedAngles(place, rig, start, aim, pose, 70);
      EXPECT_NEAR(angles.z, 0, 1e-3f) << "north stays up";
      EXPECT_LE(std::abs(angles.x), 70.001f);
      const Vector3 seen = ScreenPointOf(place, rig, angles, pose);
      EXPECT_GT(seen.z, 0);
      if (std::abs(angles.x) < 69.9f) {
        EXPECT_LT(glm::length(Vector2(seen) - aim), 1.0f) << place.x << " " << place.y;
      }
    }
  }
}

class FocusTest : public GlobeFixture {
 protected:
  // A country at a latitude and longitude of a globe of radius 100, with its highlight and label.
  CountryData* Country(const std::string& name, float latitude, float longitude) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform().SetPosition(Surface(latitude, longitude));
    auto* data = object->AddComponent<CountryData>();
    data->defaultName = name;
    SceneObject* highlight = SceneObject::Create("Highlight", &object->GetTransform());
    highlight->SetActive(false);
    data->countryObject = highlight;
    data->countryNameText = SceneObject::Create("Label", &object->GetTransform());
    return data;
  }
  static Vector3 Surface(float latitude, float longitude) {
    const float lat = glm::radians(latitude), lon = glm::radians(longitude);
    return Vector3(std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)) * 100.0f;
  }
  CountrySelector* Selector(std::vector<CountryData*> countries) {
    SceneObject* object = SceneObject::Create("CountrySelector");
    backdrop = SceneObject::Create("Backdrop");
    group = backdrop->AddComponent<CanvasGroup>();
    auto* selector = object->AddComponent<CountrySelector>();
    selector->countryNameTextBackground = backdrop;
    for (CountryData* c : countries) selector->countriesData.emplace_back(c);
    Step();
    return selector;
  }
  Vector3 Fixed(Vector3 v) {
    Vector3Extensions::FixEulerAngles(v);
    return v;
  }
  float Left(const Vector3& target) {
    const Vector3 d = Fixed(Angles()) - target;
    return glm::dot(d, d);
  }

  SceneObject* backdrop = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(FocusTest, CountryIsMarkedReportedAndReachedStepByStep) {
  CountryData* france = Country("France", 46, 2);
  CountryData* japan = Country("Japan", 36, 138);
  CountrySelector* selector = Selector({france, japan});
  EXPECT_FLOAT_EQ(group->alpha, 0) << "the backdrop starts hidden";
  std::vector<std::string> announced;
  auto listening = CountrySelector::onSelectCountry().Connect([&](const std::string& n) { announced.push_back(n); });

  selector->SelectCountry("France");
  selector->SelectCountry("Japan");
  EXPECT_FALSE(france->countryObject->ActiveSelf()) << "only the second stays highlighted";
  EXPECT_TRUE(japan->countryObject->ActiveSelf());
  EXPECT_EQ(backdrop->GetTransform().Parent(), &japan->countryNameText->GetTransform());
  EXPECT_EQ(backdrop->GetTransform().LocalPosition(), Vector3(0, 0, -50));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(announced, (std::vector<std::string>{"France", "Japan"}));
  EXPECT_EQ(model->MovementActions().size(), 1u) << "only the second focus runs";

  const Vector3 target = Earth::Rotation::FocusAngles(japan->GetTransform().Position(), {0, 0, 0}, {-4, 0, 0});
  const float before = Left(target);
  Step(5);
  EXPECT_LT(Left(target), before) << "each physics step eases towards the country";
  Step(200);
  EXPECT_LE(Left(target), Earth::Rotation::Focus::EPSILON);
  EXPECT_TRUE(model->MovementActions().empty()) << "arrived, the movement ends";

  selector->UnselectCountry();
  EXPECT_FALSE(japan->countryObject->ActiveSelf());
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(FocusTest, FocusAlreadyFacingEndsAtOnce) {
  CountryData* france = Country("France", 46, 2);
  CountrySelector* selector = Selector({france});
  const Vector3 target = Earth::Rotation::FocusAngles(france->GetTransform().Position(), {0, 0, 0}, {-4, 0, 0});
  controller->SetRotationAngle(target);
  const Vector3 before = Angles();
  selector->SelectCountry("France");
  EXPECT_TRUE(model->MovementActions().empty()) << "ended without a step";
  EXPECT_EQ(Angles(), before);
}

TEST_F(FocusTest, PressStopsTheFocusWhereItIs) {
  CountrySelector* selector = Selector({Country("Japan", 36, 138)});
  selector->SelectCountry("Japan");
  Step(3);
  Input::QueueButton(0, true);
  Step();
  const Vector3 held = Angles();
  Step(20);
  EXPECT_EQ(Angles(), held) << "the user has taken over";
  EXPECT_TRUE(model->MovementActions().empty());
  Input::QueueButton(0, false);
  Step();
}

TEST_F(FocusTest, UnknownCountryIsLoggedAndStillAnnounced) {
  CountrySelector* selector = Selector({Country("France", 46, 2)});
  int announced = 0;
  auto listening = CountrySelector::onSelectCountry().Connect([&](const std::string&) { ++announced; });
  const Vector3 before = Angles();
  selector->SelectCountry("Atlantis");
  Step(10);
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No ObjectTarget with name Atlantis"));
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Angles(), before) << "the globe does not turn";
  EXPECT_EQ(selector->LatestSelectedCountry(), nullptr);
}

TEST_F(FocusTest, ObjectGetsTheMarkerAndTheFocus) {
  SceneObject* tower = SceneObject::Create("Eiffel Tower");
  tower->GetTransform().SetPosition(Surface(48.9f, 2.3f));
  SceneObject* marker = SceneObject::Create("ObjectSelection");
  marker->SetActive(false);
  auto* selector = SceneObject::Create("ObjectSelector")->AddComponent<ObjectSelector>();
  selector->objectSelection = marker;
  selector->objectsOnGlobe = {engine::Ref<SceneObject>(tower)};
  Step();

  selector->SelectObject("Big Ben");
  EXPECT_FALSE(marker->ActiveSelf()) << "an unknown name does nothing";
  EXPECT_TRUE(model->MovementActions().empty());

  selector->SelectObject("Eiffel Tower");
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_EQ(marker->GetTransform().Parent(), &tower->GetTransform());
  EXPECT_EQ(marker->GetTransform().Position(), tower->GetTransform().Position());
  Step(200);
  const Vector3 target = Earth::Rotation::FocusAngles(tower->GetTransform().Position(), {0, 0, 0}, {-4, 0, 0});
  EXPECT_LE(Left(target), Earth::Rotation::Focus::EPSILON);
  selector->UnselectObject();
  EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(FocusTest, TheFramingsScreenPointAgreesWithTheCamera) {
  controller->SetRotationAngle({35, -120, 0});
  camera->GetTransform().SetLocalEulerAngles({-20, 0, 0});
  Step();
  const Earth::Rotation::CameraPose pose{-300, -20, Camera::Main()->fieldOfView, {800, 600}};
  for (const Vector3& p : {Vector3(0, 0, -100), Vector3(60, 70, -40), Vector3(-80, -30, 50)}) {
    const Vector3 expected = Camera::Main()->WorldToScreenPoint(p);
    const Vector3 seen = Earth::Rotation::ScreenPointOf(p, rig->GetTransform().Position(), controller->RotationAngle(), pose);
    EXPECT_NEAR(seen.x, expected.x, 0.05f);
    EXPECT_NEAR(seen.y, expected.y, 0.05f);
    EXPECT_NEAR(seen.z, expected.z, 0.05f);
  }
}

}  // namespace
