// The panels in the main scene: a tap on a bare country opens its panel, a drag does not; the
// settings turn their speakers off and set how fast they read; a newly shown layer closes the open
// panel and the search follows it.

#include <map>

#include "content/ButtonChangeLayer.h"
#include "content/ControllerLayers.h"
#include "content/WorldAsset.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/audio/Speech.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "globe/CountrySelector.h"
#include "globe/StaticRotation.h"
#include "panels/ClickOnCountry.h"
#include "panels/CountryInfoPanelController.h"
#include "panels/SearchTypeController.h"
#include "scenes/GlobeScene.h"
#include "tests/harness/EngineTest.h"
#include "ui/ReadAloudButton.h"
#include "ui/SettingsPanelController.h"

using namespace engine;

namespace {

class GlobePanelsTest : public testing_support::EngineTest {
 protected:
  // The main scene from the shipped assets, three frames in.
  void LoadGlobe() {
    const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
    Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
    SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
    SceneManager::LoadScene(0);
    Step(3);
  }
};

TEST_F(GlobePanelsTest, ATapOnABareCountryOpensItsPanelAndADragDoesNot) {
  LoadGlobe();
  FindObjectOfType<Earth::Rotation::StaticRotation>()->SetRotationLocked(true);
  auto* taps = FindObjectOfType<ClickOnCountry>();
  ASSERT_NE(taps, nullptr);
  struct Case {
    float latitude, longitude;
    const char* country;  // empty: the sea
  };
  for (const Case& c : {Case{46.6f, 2.4f, "France"}, Case{36.2f, 138.3f, "Japan"}, Case{-14.2f, -51.9f, "Brazil"},
                        Case{0, -30, ""}, Case{-30, 80, ""}})
    EXPECT_EQ(taps->CountryAt(WorldData::SurfacePoint(c.latitude, c.longitude, 1)), c.country) << c.country;

  // Brazil turned to the screen's centre.
  FindObjectOfType<CountrySelector>()->SelectCountry("Brazil");
  Step(240);
  const Vector2 centre{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
  MoveTo(centre);
  Step();
  const engine::PointerEventData tap;
  taps->OnDrag(tap);
  taps->OnPointerClick(tap);
  auto* panel = FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
  EXPECT_FALSE(panel->countryInfoPanel->IsOpen()) << "a drag is not a tap";
  taps->OnEndDrag(tap);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Camera::Main()->ScreenPointToRay({centre, 0}), hit, ClickOnCountry::RAY_LENGTH));
  const std::string expected = taps->CountryAt(glm::normalize(hit.point));
  EXPECT_EQ(expected, "Brazil");
  taps->OnPointerClick(tap);
  EXPECT_TRUE(panel->countryInfoPanel->IsOpen());
  ASSERT_TRUE(panel->currentCountryInfo.has_value());
  EXPECT_EQ(panel->currentCountryInfo->defaultName, expected);
}

TEST_F(GlobePanelsTest, TheSettingsSwitchHidesEverySpeakerAndTheRateSliderSetsTheNextReading) {
  auto voice = std::make_shared<Speech::SilentSynthesizer>();
  Speech::Install(voice);
  LoadGlobe();
  const std::vector<ReadAloudButton*> speakers = FindObjectsOfType<ReadAloudButton>(true);
  ASSERT_GE(speakers.size(), 3u) << "the country, sight and animal panels";
  auto shown = [&] {
    return std::count_if(speakers.begin(), speakers.end(), [](ReadAloudButton* s) { return s->Owner().ActiveSelf(); });
  };
  EXPECT_EQ(shown(), static_cast<long>(speakers.size()));
  FindObjectOfType<SettingsPanelController>()->Open();
  Step(40);
  Button* toggle = FindObject("ReadAloudSwitch")->GetComponent<Button>();
  toggle->Press();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(ReadAloudButton::IsEnabled()) << "remembered";
  toggle->Press();
  EXPECT_EQ(shown(), static_cast<long>(speakers.size()));

  FindObject("SpeechRateSlider")->GetComponent<Slider>()->SetValue(0.6f);
  speakers.front()->button->Press();
  EXPECT_FLOAT_EQ(voice->lastRate, 0.6f);
  EXPECT_FLOAT_EQ(ReadAloudButton::Rate(), 0.6f) << "remembered";
  Speech::Install(nullptr);
}

// Where no voice speaks the device's language, the read-aloud settings are dimmed and take no press.
TEST_F(GlobePanelsTest, TheReadAloudSettingsDimWhereNoVoiceSpeaks) {
  struct NoChinese : Speech::SilentSynthesizer {
    bool HasVoice(const std::string& languageCode) const override { return languageCode != "CN"; }
  };
  Speech::Install(std::make_shared<NoChinese>());
  const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
  for (const auto& [language, alpha, pressable] : {std::tuple{"ChineseSimplified", 0.4f, false}, {"German", 1.0f, true}}) {
    Restart();
    Device::Configure(DataDir(), language);
    Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
    SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
    SceneManager::LoadScene(0);
    Step(3);
    FindObjectOfType<SettingsPanelController>()->Open();
    Step(40);
    SceneObject* rows = FindObject("ReadAloudRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_FLOAT_EQ(rows->GetComponent<CanvasGroup>()->alpha, alpha) << language;
    EXPECT_EQ(CanvasGroup::IsInteractable(*FindObject("ReadAloudSwitch")), pressable) << language;
  }
  Speech::Install(nullptr);
}

// A newly shown layer closes the open panel; the sights and the animals switch the search to
// their kind, the other layers leave it as it is.
TEST_F(GlobePanelsTest, ANewlyShownLayerClosesTheOpenPanelAndTheSearchFollowsIt) {
  LoadGlobe();
  using Type = ControllerLayers::TypeLayer;
  using UI::Search::SearchType;
  std::map<Type, ButtonChangeLayer*> buttons;
  for (ButtonChangeLayer* button : FindObjectsOfType<ButtonChangeLayer>(true)) buttons[button->typeLayer] = button;
  ASSERT_EQ(buttons.size(), 4u);
  auto* panel = FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
  auto* types = FindObjectOfType<UI::Search::SearchTypeController>(true);
  types->SetSearchType(SearchType::Country);
  struct Case {
    Type press;
    bool closes;
    SearchType search;  // after the press
  };
  for (const Case& c : {Case{Type::Animals, true, SearchType::Animals}, {Type::Animals, false, SearchType::Animals},
                        {Type::Landmarks, true, SearchType::Objects}, {Type::Flora, true, SearchType::Objects}}) {
    panel->ShowPanel("France");
    buttons[c.press]->button->Press();
    EXPECT_EQ(panel->countryInfoPanel->IsOpen(), !c.closes) << ControllerLayers::Name(c.press);
    EXPECT_EQ(types->currentSearchType, c.search) << ControllerLayers::Name(c.press);
  }
}

}  // namespace
