#include "app/QuitManager.h"
#include "app/UserSettings.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/EngineTest.h"
#include "engine/audio/Speech.h"
#include "ui/AbstractCanvasView.h"
#include "ui/ReadAloudButton.h"
#include "ui/AbstractCheckbox.h"
#include "ui/AbstractRendererView.h"
#include "ui/RectTransformExtensions.h"
#include "ui/SoundButton.h"
#include "ui/SoundPlayer.h"

using namespace engine;

namespace {

class BlocksTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject* sound = SceneObject::Create("SoundPlayer");
    clicks = sound->AddComponent<AudioSource>();
    player = sound->AddComponent<SoundPlayer>();
    player->soundsAudiosource = clicks;
    player->clickOpenAudioClip = {"open.wav"};
    player->clickCloseAudioClip = {"close.wav"};
  }
  AudioSource* clicks = nullptr;
  SoundPlayer* player = nullptr;
};

class Box : public AbstractCheckbox {
 public:
  std::vector<bool> actions;

 protected:
  void SetStateAction(bool state) override { actions.push_back(state); }
};

TEST_F(BlocksTest, ClicksFollowTheSoundVolume) {
  player->PlayOpenClick();
  EXPECT_FLOAT_EQ(clicks->TakeOneShots().at(0).volume, 1) << "\"sound\" never written: the slider's 1";
  UserSettings::SetSoundVolume(0.5f);
  player->PlayCloseClick();
  const auto shots = clicks->TakeOneShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip.path, "close.wav");
  EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
  UserSettings::SetSoundVolume(0);
  player->PlayOpenClick();
  EXPECT_TRUE(clicks->TakeOneShots().empty());
}

TEST_F(BlocksTest, CheckboxFlipsShowsActsAndClicksWhenAsked) {
  UserSettings::SetSoundVolume(1);
  SceneObject* o = SceneObject::Create("check");
  auto* button = o->AddComponent<Button>();
  auto* image = o->AddComponent<Image>();
  auto* box = o->AddComponent<Box>();
  box->checkbox = image;
  box->selectedSprite = Sprite::FromIcon("on", "FontAwesome", 0xF00C);
  Step();
  button->onClick.Raise();
  EXPECT_TRUE(box->currentState);
  EXPECT_EQ(image->sprite, box->selectedSprite);
  EXPECT_EQ(clicks->TakeOneShots().at(0).clip.path, "open.wav");
  box->buttonWithSound = false;
  button->onClick.Raise();
  EXPECT_FALSE(box->currentState);
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_TRUE(clicks->TakeOneShots().empty()) << "silent without buttonWithSound";
  EXPECT_EQ(box->actions, (std::vector<bool>{true, false}));
}

TEST_F(BlocksTest, AButtonComponentWithoutAButtonIsReportedAndUnwired) {
  SceneObject::Create("bare")->AddComponent<SoundButton>();
  EXPECT_TRUE(Logs().Contains(LogLevel::Exception, "no button on \"bare\""));
}

TEST_F(BlocksTest, FadesTakeEightStepsOnRealTimeAndAnnounceTheirEnd) {
  SceneObject* o = SceneObject::Create("view");
  auto* view = o->AddComponent<AbstractRendererView>();
  view->CanvasGroupRenderer->alpha = 0;
  int ended = 0;
  view->AnimationEnd.Subscribe([&] { ++ended; });
  Time::SetScale(0);
  view->ShowView();  // the first step at once, one more each frame
  Step(6);
  EXPECT_LT(view->CanvasGroupRenderer->alpha, 1);
  Step();
  EXPECT_FLOAT_EQ(view->CanvasGroupRenderer->alpha, 1);
  EXPECT_TRUE(view->CanvasGroupRenderer->blocksRaycasts);
  Step(3);
  EXPECT_EQ(ended, 0) << "the end waits 0.1 s more";
  Step(6);
  EXPECT_EQ(ended, 1);
  view->CloseView();
  Step(2);
  const float fading = view->CanvasGroupRenderer->alpha;
  view->ShowView();  // turns back from where it is
  Step();
  EXPECT_GT(view->CanvasGroupRenderer->alpha, fading);
}

TEST_F(BlocksTest, APanelClosesAtOnceWithoutActiveContentAndAfterTheFadeWithIt) {
  SceneObject* panelObject = SceneObject::Create("panel");
  auto* panel = panelObject->AddComponent<AbstractCanvasView>();
  panel->isActiveOnStart = true;
  int closed = 0;
  panel->CanvasClosed.Subscribe([&] { ++closed; });
  panel->CloseView();
  EXPECT_FALSE(panelObject->ActiveSelf());
  EXPECT_EQ(closed, 1);
  panel->ShowView();
  SceneObject* contentObject = SceneObject::Create("content", &panelObject->GetTransform());
  panel->content = contentObject->AddComponent<AbstractRendererView>();
  panel->CloseView();
  EXPECT_TRUE(panelObject->ActiveSelf()) << "waits for the fade";
  Step(20);
  EXPECT_FALSE(panelObject->ActiveSelf());
  EXPECT_EQ(closed, 2);
}

TEST(RectTransformExtensionsTest, EachSetsOneEdge) {
  RectTransform rt;
  rt.offsetMin = {1, 2};
  rt.offsetMax = {3, 4};
  RectTransformExtensions::SetLeft(rt, 10);
  RectTransformExtensions::SetRight(rt, 20);
  RectTransformExtensions::SetTop(rt, 30);
  RectTransformExtensions::SetBottom(rt, 40);
  EXPECT_EQ(rt.offsetMin, Vector2(10, 40));
  EXPECT_EQ(rt.offsetMax, Vector2(-20, -30));
}

TEST_F(BlocksTest, APanelDestroyedWhileItsContentFadesIsNotCalledBack) {
  SceneObject* panelObject = SceneObject::Create("panel");
  auto* panel = panelObject->AddComponent<AbstractCanvasView>();
  panel->isActiveOnStart = true;
  engine::Ref<AbstractRendererView> content(SceneObject::Create("content")->AddComponent<AbstractRendererView>());
  panel->content = content;
  panel->CloseView();
  DestroyImmediate(*panelObject);
  Step(20);  // the fade ends after the panel is gone: nobody calls the dead panel
  EXPECT_TRUE(content);
  EXPECT_FALSE(Logs().Contains(LogLevel::Exception, ""));
}

TEST_F(BlocksTest, EscapeClosesTheLastOpenedPanelBeforeAskingToQuitAndAPressOutsideClosesIt) {
  SceneObject::Create("quit")->AddComponent<QuitManager>();
  int asked = 0;
  QuitManager::OnPopupCall().Subscribe([&] { ++asked; });
  auto panelAt = [](const char* name, Vector2 min, Vector2 max) {
    SceneObject* object = SceneObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->offsetMin = min;
    rect->offsetMax = max;
    object->AddComponent<Image>();
    object->SetActive(false);  // wired before it is created
    auto* panel = object->AddComponent<AbstractCanvasView>();
    panel->isActiveOnStart = true;
    object->SetActive(true);
    return panel;
  };
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<engine::Canvas>()->scaleFactor = 1;
  AbstractCanvasView* first = panelAt("first", {0, 0}, {100, 100});
  AbstractCanvasView* second = panelAt("second", {200, 200}, {300, 300});
  for (AbstractCanvasView* panel : {first, second}) panel->GetTransform().SetParent(&canvasObject->GetTransform(), false);
  second->closeOnPressOutside = true;
  Step();
  auto escape = [&] {
    Input::QueueKey(Key::Escape, true);
    Step();
    Input::QueueKey(Key::Escape, false);
    Step();
  };
  escape();
  EXPECT_FALSE(second->IsOpen());
  EXPECT_TRUE(first->IsOpen());
  EXPECT_EQ(asked, 0);
  escape();
  EXPECT_FALSE(first->IsOpen());
  escape();
  EXPECT_EQ(asked, 1) << "nothing left open: Escape asks to quit";

  second->ShowView();
  PressAt({250, 250});  // inside: stays
  Step();
  Release();
  Step();
  EXPECT_TRUE(second->IsOpen());
  PressAt({500, 500});
  Step();
  Release();
  EXPECT_FALSE(second->IsOpen());
}

class Mute : public Speech::SilentSynthesizer {
 public:
  bool HasVoice(const std::string& code) const override { return code != "XX"; }
};

TEST_F(BlocksTest, ASpeakerReadsItsPanelStopsOnASecondPressOnCloseOrForAnotherAndHidesWithoutAVoice) {
  auto voice = std::make_shared<Mute>();
  Speech::Install(voice);
  auto speaker = [](const char* name, std::string words, std::string language) {
    SceneObject* object = SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Button>();
    auto* button = object->AddComponent<ReadAloudButton>();
    button->text = [words] { return words; };
    button->language = std::move(language);
    object->SetActive(true);
    return button;
  };
  ReadAloudButton* country = speaker("country", "France. Capital: Paris.", "FR");
  ReadAloudButton* sight = speaker("sight", "Eiffel Tower", "FR");
  country->button->Press();
  EXPECT_EQ(voice->lastText, "France. Capital: Paris.");
  EXPECT_EQ(voice->lastLanguage, "FR");
  EXPECT_FLOAT_EQ(voice->lastRate, ReadAloudButton::DEFAULT_RATE);
  EXPECT_TRUE(country->IsSpeaking());
  sight->button->Press();
  EXPECT_FALSE(country->IsSpeaking()) << "one voice at a time";
  EXPECT_TRUE(sight->IsSpeaking());
  sight->button->Press();
  EXPECT_FALSE(voice->speaking) << "a second press stops";
  country->button->Press();
  country->Owner().SetActive(false);  // the panel closes
  EXPECT_FALSE(voice->speaking);

  EXPECT_FALSE(speaker("nowhere", "text", "XX")->Owner().ActiveSelf()) << "no voice: no button";
  ReadAloudButton::SetEnabled(false);
  EXPECT_FALSE(speaker("off", "text", "FR")->Owner().ActiveSelf()) << "switched off in the settings";
  Speech::Install(nullptr);
}

}  // namespace
