#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ContentSizeFitter.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, FilledImageAmountIsClamped) {
  auto* image = Box("fill", {0, 0}, {10, 10})->Owner().GetComponent<Image>();
  for (const auto& [given, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    image->SetFillAmount(given);
    EXPECT_EQ(image->FillAmount(), kept);
  }
}

TEST_F(ControlsTest, SliderClampsAndReportsOnlyChanges) {
  RectTransform* rt = Box("slider", {100, 100}, {200, 20});
  auto* slider = rt->Owner().AddComponent<Slider>();
  RectTransform* handle = Element("handle", &rt->Owner(), {0, 0}, {0, 1}, {-5, 0}, {5, 0});
  slider->handleRect = handle;
  std::vector<float> reported;
  slider->onValueChanged.Subscribe([&](float v) { reported.push_back(v); });
  slider->SetRange(0.1f, 359.9f);  // the value 0 is clamped into the new range: a change
  slider->SetValue(500);
  slider->SetValue(359.9f);  // no change: not reported
  slider->SetValue(-3);
  EXPECT_EQ(reported, (std::vector<float>{0.1f, 359.9f, 0.1f}));
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.6f);
  EXPECT_EQ(slider->Value(), 3);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 0.3f) << "the handle sits at the value";
  PressAt({200, 110});  // the middle of the slider
  Step();
  EXPECT_EQ(slider->Value(), 5);
  MoveTo({350, 110});
  Step();
  EXPECT_EQ(slider->Value(), 10) << "dragging moves the value; past the end it stays at the maximum";
  Release();
  Step();
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  auto* group = Box("group", {0, 0}, {10, 10})->Owner().AddComponent<ToggleGroup>();
  auto* a = Box("a", {0, 100}, {20, 20})->Owner().AddComponent<Toggle>();
  auto* b = Box("b", {50, 100}, {20, 20})->Owner().AddComponent<Toggle>();
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  std::vector<std::string> changes;
  a->onValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "a on" : "a off"); });
  b->onValueChanged.Subscribe([&](bool on) { changes.push_back(on ? "b on" : "b off"); });
  Click({60, 110});
  EXPECT_EQ(changes, (std::vector<std::string>{"a off", "b on"}));
  Click({60, 110});
  EXPECT_TRUE(b->IsOn()) << "the last one on cannot be switched off";
}

TEST_F(ControlsTest, TextInputReportsTypedAndDeletedText) {
  RectTransform* rt = Box("field", {10, 10}, {200, 30});
  auto* input = rt->Owner().AddComponent<TextInput>();
  std::vector<std::string> changes, ends;
  input->onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
  input->onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
  Input::QueueText("ignored");  // not focused yet
  Step();
  Click({50, 20});
  ASSERT_TRUE(input->IsFocused());
  Input::QueueText("Зем");
  Step();
  Input::QueueText("ля");
  Step();
  Input::QueueKey(Key::Backspace, true);
  Step();
  Input::QueueKey(Key::Backspace, false);
  Input::QueueKey(Key::Left, true);
  Step();
  Input::QueueKey(Key::Left, false);
  Input::QueueText("л");
  Step();
  EXPECT_EQ(changes, (std::vector<std::string>{"Зем", "Земля", "Земл", "Землл"}));
  EXPECT_EQ(input->CaretPosition(), 4);
  Click({700, 500});  // a press elsewhere ends the edit
  EXPECT_FALSE(input->IsFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Землл"});
}

TEST_F(ControlsTest, ControlAChoosesTheWholeTextAndControlBackspaceErasesAWord) {
  RectTransform* rt = Box("field", {10, 10}, {300, 30});
  auto* input = rt->Owner().AddComponent<TextInput>();
  Click({50, 20});
  auto press = [&](std::initializer_list<Key> keys) {
    for (Key k : keys) Input::QueueKey(k, true);
    Step();
    for (Key k : keys) Input::QueueKey(k, false);
    Step();
  };
  Input::QueueText("Great Wall of");
  Step();
  press({Key::Control, Key::Backspace});
  EXPECT_EQ(input->GetText(), "Great Wall ");
  press({Key::Control, Key::Backspace});
  EXPECT_EQ(input->GetText(), "Great ") << "the spaces before the caret go with the word";
  press({Key::Control, Key::A});
  Input::QueueText("Peru");
  Step();
  EXPECT_EQ(input->GetText(), "Peru") << "typing replaces the whole text";
  press({Key::Control, Key::A});
  press({Key::Home});
  Input::QueueText("¡");
  Step();
  EXPECT_EQ(input->GetText(), "¡Peru") << "a move of the caret gives the choice up";
  press({Key::Control, Key::A});
  press({Key::Backspace});
  EXPECT_EQ(input->GetText(), "");
}

// The caret follows the letters as they are drawn: after them in a left-to-right word, to their
// left in an Arabic one, and the arrows move it across the screen in either.
TEST_F(ControlsTest, TheCaretStandsWhereTheNextLetterGoesInEitherDirection) {
  RectTransform* rt = Box("field", {100, 100}, {400, 40});
  auto* input = rt->Owner().AddComponent<TextInput>();
  input->textComponent = Element("text", &rt->Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, false)->Owner().AddComponent<Text>();
  input->textComponent->fontSize = 20;
  input->textComponent->alignment = TextAnchor::MiddleLeft;
  Step();
  EXPECT_EQ(input->Caret(), nullptr) << "no caret until focused";
  Click({150, 120});
  auto caretX = [&] {
    Step();
    const Image* caret = input->Caret();
    return caret ? caret->Rect()->ScreenRect().Center().x - 100 : -1.0f;
  };
  auto press = [&](Key key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
  };
  EXPECT_NEAR(caretX(), 0, 1.5f) << "an empty field: at its start";
  Input::QueueText("Earth");
  const float end = caretX();
  const float width = input->textComponent->PreferredWidth();
  EXPECT_NEAR(end, width, 1.5f);
  press(Key::Left);
  const float beforeH = caretX();
  EXPECT_LT(beforeH, end);
  EXPECT_GT(beforeH, end / 2);
  press(Key::Home);
  EXPECT_NEAR(caretX(), 0, 1.5f);

  input->SetText("باريس");
  const float arabicWidth = input->textComponent->PreferredWidth();
  EXPECT_NEAR(caretX(), 0, 1.5f) << "the end of a right-to-left word is its left";
  press(Key::Home);
  EXPECT_NEAR(caretX(), arabicWidth, 1.5f) << "and its start its right";
  press(Key::Left);
  EXPECT_EQ(input->CaretPosition(), 1) << "left goes on through the word";
  const float afterBa = caretX();
  EXPECT_LT(afterBa, arabicWidth);
  EXPECT_GT(afterBa, 0);
  input->Blur();
  EXPECT_EQ(input->Caret(), nullptr);
}

TEST_F(ControlsTest, ScrollListByWheelAndDragWithElasticEnd) {
  RectTransform* view = Box("view", {0, 0}, {200, 100});
  RectTransform* content = Element("content", &view->Owner(), {0, 1}, {1, 1}, {0, -10}, {0, 0}, false);
  content->pivot = {0.5f, 1};
  content->Owner().AddComponent<VerticalLayoutGroup>();
  content->Owner().AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 10; ++i)
    Box("row", {0, 0}, {10, 10}, &content->Owner())->Owner().AddComponent<LayoutElement>()->preferredHeight = 30;
  auto* scroll = view->Owner().AddComponent<ScrollRect>();
  scroll->content = content;
  std::vector<float> positions;
  scroll->onValueChanged.Subscribe([&](Vector2 p) { positions.push_back(p.y); });
  Step();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  MoveTo({100, 50});
  Input::QueueWheel({0, -1});
  Step();
  EXPECT_FLOAT_EQ(scroll->Offset(), 30);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1 - 30.0f / 200);
  scroll->inertia = false;
  PressAt({100, 90});
  Step();
  MoveTo({100, 40});  // pulls the content down past the top
  Step();
  MoveTo({100, 0});
  Step();
  EXPECT_LT(scroll->Offset(), 0) << "past the top end, resisted";
  Release();
  Step(60);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0) << "springs back to the end";
  EXPECT_FALSE(positions.empty());
}

TEST_F(ControlsTest, AnimatorTweensFinishWhileGameTimeIsPaused) {
  RectTransform* panel = Box("panel", {0, 0}, {100, 100});
  auto* animator = panel->Owner().AddComponent<Animator>();
  animator->AddTween("IsActive", true, {&panel->Owner(), TweenProperty::Opacity, {1, 0, 0}, 0.3f});
  animator->AddTween("IsActive", true, {&panel->Owner(), TweenProperty::Scale, {1, 1, 1}, 0.3f});
  animator->AddTween("IsActive", false, {&panel->Owner(), TweenProperty::Opacity, {0, 0, 0}, 0.3f});
  animator->AddTween("IsActive", false, {&panel->Owner(), TweenProperty::AnchoredPosition, {0, -200, 0}, 0.3f});
  animator->SetBool("IsActive", false);
  Time::SetScale(0);
  Step(30);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel->Owner()), 0);
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, -200);
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  animator->SetBool("IsActive", true);
  Step(10);
  EXPECT_TRUE(animator->IsAnimating());
  Step(20);
  EXPECT_FALSE(animator->IsAnimating());
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel->Owner()), 1);
  EXPECT_EQ(panel->GetTransform().LocalScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(animator->GetBool("IsActive"));
}

}  // namespace
