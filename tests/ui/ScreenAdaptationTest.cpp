#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/EngineTest.h"
#include "ui/ChangeResolutionButton.h"
#include "ui/LayoutElementByRatio.h"
#include "ui/ScreenResolutionController.h"
#include "ui/ScreenResolutionView.h"
#include "ui/TextController_.h"
#include "ui/UITopHoleDeviceSillyController.h"

using namespace engine;

namespace {

class ScreenAdaptationTest : public testing_support::EngineTest {
 protected:
  using Resolution = Screen::Resolution;
  // The display's modes as the backend gives them (largest first), and the window's size.
  void Display(std::vector<Resolution> modes, int width, int height) {
    Screen::SetResolutions(std::move(modes));
    Screen::SetSize(width, height);
    SceneObject::Create("Resolutions")->AddComponent<ScreenResolutionController>();
    label = SceneObject::Create("Label")->AddComponent<Text>();
    label->Owner().AddComponent<ScreenResolutionView>();
    for (auto action : {ChangeResolutionButton::ButtonAction::DecreaseResolution,
                        ChangeResolutionButton::ButtonAction::IncreaseResolution}) {
      SceneObject* o = SceneObject::Create("Step");
      buttons.push_back(o->AddComponent<Button>());
      o->AddComponent<ChangeResolutionButton>()->buttonAction = action;
    }
    Step();
  }
  Text* label = nullptr;
  std::vector<Button*> buttons;  // decrease, increase
};

TEST_F(ScreenAdaptationTest, TheChooserStartsAtTheSizeInUseAndStepsWithinTheModes) {
  Display({{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 60}}, 1024, 768);
  EXPECT_EQ(ScreenResolutionController::Resolutions().front(), (Resolution{800, 600, 60})) << "smallest first";
  EXPECT_EQ(ScreenResolutionController::CurrentResolutionID(), 2) << "the last mode as wide or as tall";
  EXPECT_EQ(label->text, "1024 x 768");
  int announced = 0;
  Subscription watch = ScreenResolutionController::OnResolutionChanged().Connect([&](const Resolution&) { ++announced; });
  buttons[1]->onClick.Raise();
  EXPECT_EQ(ScreenResolutionController::CurrentResolutionID(), 2) << "the last one stays";
  EXPECT_EQ(announced, 1) << "and is set again";
  EXPECT_EQ(label->text, "1920 x 1080");
  EXPECT_EQ(Screen::TakeResolutionRequest()->first.width, 1920);
  buttons[0]->onClick.Raise();
  EXPECT_EQ(label->text, "1280 x 720");
  Screen::TakeResolutionRequest();
  Screen::SetSize(1000, 700);  // resized by hand
  Step();
  EXPECT_EQ(label->text, "1000 x 700");
}

TEST_F(ScreenAdaptationTest, WithoutDisplayModesTheChooserShowsTheSizeAndTheStepsDoNothing) {
  Display({}, 800, 600);
  EXPECT_EQ(label->text, "800 x 600");
  for (Button* button : buttons) button->onClick.Raise();
  EXPECT_FALSE(Screen::IsResolutionRequested());
  EXPECT_EQ(label->text, "800 x 600");
  EXPECT_FALSE(Logs().Contains(LogLevel::Exception, ""));
}

TEST_F(ScreenAdaptationTest, AspectModesSetOnePreferredSizeAndUnsetTheOther) {
  using Mode = LayoutElementByRatio::AspectMode;
  const struct {
    Mode mode;
    float aspect;
    float width, height;  // preferred sizes asked
  } cases[] = {{Mode::WidthControlsHeight, 2, -1, 100},
               {Mode::WidthControlsHeight, 0, -1, 200},  // 0 is taken as 1
               {Mode::HeightControlsWidth, 2, 240, -1},
               {Mode::FitInParent, 2, -1, -1},
               {Mode::None, 2, -1, -1}};
  for (const auto& c : cases) {
    SceneObject* o = SceneObject::Create("Picture");
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 120});
    auto* element = o->AddComponent<LayoutElement>();
    element->preferredWidth = element->preferredHeight = 7;
    o->SetActive(false);
    auto* ratio = o->AddComponent<LayoutElementByRatio>();
    ratio->mode = c.mode;
    ratio->aspect = c.aspect;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(element->preferredWidth, c.width) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(element->preferredHeight, c.height) << static_cast<int>(c.mode);
    if (c.aspect == 0) {
      EXPECT_FLOAT_EQ(ratio->aspect, 1);
    }
    if (c.mode == Mode::WidthControlsHeight && c.aspect == 2) {
      rect->SetSizeDelta({300, 120});
      Step();
      EXPECT_FLOAT_EQ(element->preferredHeight, 150) << "follows a change of the width";
    }
  }
}

TEST_F(ScreenAdaptationTest, TheCutOutShiftMovesTheElementDownOnce) {
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>()->scaleFactor = 2;
  SceneObject* bar = SceneObject::Create("TopBar", &canvas->GetTransform());
  auto* rect = bar->AddComponent<RectTransform>();
  const float top = rect->ScreenRect().yMax();
  bar->SetActive(false);
  bar->AddComponent<UITopHoleDeviceSillyController>()->delta = 40;
  bar->SetActive(true);
  Step(3);
  EXPECT_FLOAT_EQ(rect->ScreenRect().yMax(), top - 40);
}

TEST_F(ScreenAdaptationTest, CurvedTextRunsBackwardsAlongTheArcAndRescalesOnlyWithItsSize) {
  SceneObject* centre = SceneObject::Create("Globe");
  SceneObject* label = SceneObject::Create("OceanName");
  auto* curved = label->AddComponent<TextController_>();
  curved->centerSphere = centre;
  curved->letterTemplate = [] {
    SceneObject* letter = SceneObject::Create("Letter");
    letter->AddComponent<TextMesh>();
    return letter;
  };
  curved->text = "abc";
  curved->widthText = 90;
  curved->range = 2;
  curved->sizeText = 1;
  Step();
  ASSERT_EQ(label->GetTransform().ChildCount(), 3);
  const char* expected[] = {"c", "b", "a"};
  for (int i = 0; i < 3; ++i) {
    Transform& letter = label->GetTransform().GetChild(i);
    const float a = glm::radians(30.0f * static_cast<float>(i + 1));
    EXPECT_NEAR(letter.Position().x, std::sin(a) * 2, 1e-4) << i;
    EXPECT_NEAR(letter.Position().z, std::cos(a) * 2, 1e-4) << i;
    EXPECT_EQ(letter.Owner().GetComponent<TextMesh>()->text, expected[i]);
  }
  curved->size_X = 3;
  Step();
  EXPECT_FLOAT_EQ(label->GetTransform().GetChild(0).LocalScale().x, 1) << "size_X waits for a size change";
  curved->sizeText = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(label->GetTransform().GetChild(0).LocalScale().x, 1.5f);
  curved->text = "de";
  Step();
  EXPECT_EQ(label->GetTransform().ChildCount(), 2);
}

}  // namespace
