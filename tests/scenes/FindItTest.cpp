// A scripted round of "Find it!" in the main scene: the menu opens from the top bar, ten
// countries are asked without repeats, taps inside them are right and the others are answered
// with the place and the distance, the best score is kept, and the round is reported.

#include <algorithm>
#include <map>
#include <set>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/audio/Speech.h"
#include "engine/ui/RectTransform.h"
#include "content/ButtonChangeLayer.h"
#include "content/GlobeObjectPlacement.h"
#include "game/FindItGame.h"
#include "globe/CountrySelector.h"
#include "globe/StaticRotation.h"
#include "panels/CountryInfoPanelController.h"
#include "mechanics/Achievements.h"
#include "mechanics/AchievementsListener.h"
#include "scenes/GlobeScene.h"
#include "services/analytics/EventManager.h"
#include "tests/scenes/MainSceneTest.h"
#include "tests/scenes/TurnGlobe.h"

using namespace engine;
using FindIt::FindItGame;

namespace {

class FindItTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    counting = AnalyticsManager::EventManager::S().EventAnalytics.Connect([this](const std::string& name) {
      if (name.rfind("quiz.", 0) == 0) ++reports[name];
    });
    LoadMainScene();
    game = FindObjectOfType<FindItGame>();
    countryNames = FindObject("CountryNames");
  }
  void Click(const char* object) {
    SceneObject* found = FindObject(object);
    ASSERT_TRUE(found && found->ActiveInHierarchy()) << object;
    TapAt(found->GetComponent<RectTransform>()->ScreenRect().Center());
  }
  // Turns the globe so the place faces the camera; its screen point.
  Vector2 Face(const std::string& country) {
    testing_support::TurnGlobeToFace(FindObject(country)->GetTransform().Position());
    Step(2);
    return Vector2(Camera::Main()->WorldToScreenPoint(FindObject(country)->GetTransform().Position()));
  }
  void TapAt(Vector2 at) {
    MoveTo(at);
    Step();
    PressAt(at);
    Step();
    Release();
    Step(2);
  }
  void PressKey(Key key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step(2);
  }
  std::string Shown(const char* line) { return FindObject(line)->GetComponent<Text>()->text; }
  // Until the next question is asked, or the round is over.
  void WaitForNext() {
    for (int k = 0; k < 100 && !game->IsAsking() && !FindObject("FindItEnd"); ++k) Step(1, 0.1);
  }
  // Opens the menu, presses one of its options and plays.
  void PlayRound(const char* kind) {
    Click("FindItButton");
    Click(kind);
    Click("FindItPlay");
  }
  // The place of the right one among a choice question's four, or -1 (a failure) without it.
  int RightChoice() {
    const std::vector<std::string> choices = game->Choices();
    EXPECT_EQ(choices.size(), 4u);
    const auto right = std::find(choices.begin(), choices.end(), game->Round().Current());
    EXPECT_NE(right, choices.end());
    return right == choices.end() ? -1 : static_cast<int>(right - choices.begin());
  }

  FindItGame* game = nullptr;
  Ref<SceneObject> countryNames;
  std::map<std::string, int> reports;
  Subscription counting;
};

TEST_F(FindItTest, ARoundOfTenCountriesIsPlayedWithTapsScoredKeptAndReported) {
  ASSERT_TRUE(game);
  PlayRound("FindHard");  // one try a question
  ASSERT_TRUE(game->IsPlaying());
  EXPECT_FALSE(countryNames->ActiveInHierarchy()) << "the names would give the answers away";
  ASSERT_EQ(game->Round().Count(), 10);
  const std::vector<std::string> asked = game->Round().Questions();
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 10u) << "no repeats";
  auto* countryPanel = FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(asked[i]);
    ASSERT_TRUE(game->IsAsking());
    EXPECT_NE(Shown("Question").find("Where is"), std::string::npos) << Shown("Question");
    const Vector2 at = Face(asked[i]);
    if (i < 7) {
      TapAt(at);  // the label point lies inside the country
      EXPECT_EQ(game->Round().Answers().back().right, true);
      EXPECT_NE(Shown("Answer").find("Yes!"), std::string::npos) << Shown("Answer");
    } else {
      // The far side of the globe from the place: half the Earth away, or near it.
      game->TapAt(-FindObject(asked[i])->GetTransform().Position());
      ASSERT_EQ(game->Round().Answers().size(), static_cast<std::size_t>(i + 1));
      EXPECT_FALSE(game->Round().Answers().back().right);
      EXPECT_GT(game->Round().Answers().back().distanceKm, 5000);
      EXPECT_NE(Shown("Answer").find(" km away"), std::string::npos) << Shown("Answer");
      EXPECT_EQ(Shown("Answer").find("Wrong"), std::string::npos);
    }
    EXPECT_FALSE(countryPanel->Owner().ActiveInHierarchy()) << "a tap in the game opens no panel";
    WaitForNext();
  }
  ASSERT_TRUE(FindObject("FindItEnd"));
  EXPECT_EQ(game->Round().Score(), 7);
  EXPECT_EQ(Shown("Score"), "You found 7 of 10!");
  EXPECT_EQ(FindItGame::Best(FindIt::Kind::Countries, FindIt::Level::Hard), 7);
  EXPECT_EQ(FindItGame::Best(FindIt::Kind::Countries, FindIt::Level::Easy), 0);
  EXPECT_EQ(reports["quiz.start"], 1);
  EXPECT_EQ(reports["quiz.answer"], 10);
  EXPECT_EQ(reports["quiz.end"], 1);
  // Play again, and leave with Escape: the names come back, the best stays.
  Click("FindItAgain");
  EXPECT_TRUE(game->IsAsking());
  PressKey(Key::Escape);
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_TRUE(countryNames->ActiveInHierarchy());
  EXPECT_EQ(PrefStore::GetInt("findit.best.countries.hard"), 7);
}

TEST_F(FindItTest, OnTheEasyLevelAMissGivesASecondTryAndEnterTapsTheMiddleOfTheView) {
  auto voice = std::make_shared<Speech::SilentSynthesizer>();
  Speech::Install(voice);
  auto* countryPanel = FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
  countryPanel->ShowPanel("Japan");
  Step(5);
  Click("FindItButton");
  Click("FindItPlay");
  ASSERT_TRUE(game->IsAsking());
  EXPECT_EQ(voice->lastText, Shown("Question")) << "the question is read aloud";
  EXPECT_EQ(voice->lastLanguage, "EN");
  Step(40);
  EXPECT_FALSE(countryPanel->Owner().ActiveInHierarchy()) << "the open panel closes for the round";
  const std::string place = game->Round().Current();
  game->TapAt(-FindObject(place)->GetTransform().Position());
  EXPECT_TRUE(game->IsAsking()) << "a second try";
  EXPECT_NE(Shown("Answer").find("Try once more"), std::string::npos) << Shown("Answer");
  Face(place);
  PressKey(Key::Return);
  ASSERT_EQ(game->Round().Answers().size(), 1u);
  EXPECT_TRUE(game->Round().Answers().back().right) << "the middle of the view faces " << place;
}

}  // namespace

namespace {

TEST_F(FindItTest, SightsAndAnimalsAreFoundByATapNearWhereTheyStand) {
  for (const auto& [option, kind] : {std::pair{"FindSights", "sight"}, {"FindAnimals", "animal"}}) {
    SCOPED_TRACE(option);
    PlayRound(option);
    ASSERT_TRUE(game->IsAsking());
    EXPECT_EQ(game->Round().Count(), 10);
    EXPECT_NE(Shown("Question").find("Find on the globe: "), std::string::npos) << Shown("Question");
    for (int i = 0; i < 10; ++i) {
      ASSERT_TRUE(game->IsAsking());
      const auto at = std::find_if(game->objects.begin(), game->objects.end(),
                                   [&](const GlobeObjectPlacement& o) { return o.defaultName == game->Round().Current(); });
      ASSERT_NE(at, game->objects.end());
      EXPECT_EQ(at->kind, kind);
      const Vector3 place = SurfaceDirection(at->latitude, at->longitude);
      // Every other tap 300 km north of the place is within reach; the antipode is not.
      const Vector3 near = SurfaceDirection(at->latitude + (i % 2 ? 2.7f : 0), at->longitude);
      game->TapAt(i < 8 ? near : -place);
      if (i >= 8) game->TapAt(-place);  // the easy level's second try
      ASSERT_EQ(game->Round().Answers().size(), static_cast<std::size_t>(i + 1));
      EXPECT_EQ(game->Round().Answers().back().right, i < 8);
      WaitForNext();
    }
    EXPECT_EQ(game->Round().Score(), 8);
    game->Leave();
    Step(2);
  }
}

}  // namespace

namespace {

TEST_F(FindItTest, AFlagQuestionOffersFourFlagsPickedByTapOrByTheKeysOneToFour) {
  PlayRound("FindFlags");
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(game->IsAsking());
    const int index = RightChoice();
    ASSERT_GE(index, 0);
    EXPECT_NE(Shown("Question").find("Find the flag: "), std::string::npos);
    if (i < 6) {
      Input::QueueText(std::to_string(index + 1));
      Step(2);
    } else if (i < 8) {
      Click(("Choice" + std::to_string(index + 1)).c_str());
    } else {
      Click(("Choice" + std::to_string((index + 1) % 4 + 1)).c_str());
      EXPECT_NE(Shown("Answer").find("That is the flag of "), std::string::npos) << Shown("Answer");
    }
    ASSERT_EQ(game->Round().Answers().size(), static_cast<std::size_t>(i + 1));
    EXPECT_FALSE(FindObject("FindItChoices")) << "the flags go once one is picked";
    WaitForNext();
  }
  EXPECT_EQ(game->Round().Score(), 8);
  EXPECT_EQ(FindItGame::Best(FindIt::Kind::Flags, FindIt::Level::Easy), 8);
}

TEST_F(FindItTest, ACapitalQuestionOffersFourCitiesAndAMissSaysWhoseCapitalItWas) {
  PlayRound("FindCapitals");
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(game->IsAsking());
    const int index = RightChoice();
    ASSERT_GE(index, 0);
    EXPECT_NE(Shown("Question").find("What is the capital of "), std::string::npos) << Shown("Question");
    const std::string shownCity = game->choiceTexts[static_cast<std::size_t>(index)]->text;
    EXPECT_FALSE(shownCity.empty()) << "each choice names a city";
    if (i < 8) {
      Input::QueueText(std::to_string(index + 1));
      Step(2);
    } else {
      Click(("Choice" + std::to_string((index + 1) % 4 + 1)).c_str());
      EXPECT_NE(Shown("Answer").find(" is the capital of "), std::string::npos) << Shown("Answer");
      EXPECT_NE(Shown("Answer").find(shownCity), std::string::npos) << "and names the right one";
    }
    WaitForNext();
  }
  EXPECT_EQ(game->Round().Score(), 8);
  EXPECT_EQ(FindItGame::Best(FindIt::Kind::Capitals, FindIt::Level::Easy), 8);
}

TEST_F(FindItTest, ARoundEveryLayerAndACountryOnEveryContinentUnlockTheirAchievements) {
  EXPECT_GE(FindObjectOfType<Achievements>()->achievements.size(), 24u);
  ASSERT_EQ(AchievementsListener::CountCompletedAchievements(), 0);
  game->setup.level = FindIt::Level::Hard;
  game->Play();
  while (game->IsPlaying() && !game->Round().Finished()) {
    game->TapAt(FindObject(game->Round().Current())->GetTransform().Position(), 60);
    WaitForNext();
  }
  EXPECT_EQ(game->Round().Score(), 10);
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 2) << "the first round, and a perfect one";
  game->Leave();
  for (auto* layer : FindObjectsOfType<ButtonChangeLayer>()) {
    layer->Owner().GetComponent<Button>()->Press();
    Step(2);
  }
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 3) << "every layer";
  auto* countries = FindObjectOfType<CountrySelector>();
  for (const char* country : {"Kenya", "Canada", "Brazil", "Japan", "France"}) countries->SelectCountry(country);
  Step(2);
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 3) << "Oceania is still to open";
  countries->SelectCountry("Fiji");
  Step(2);
  EXPECT_EQ(AchievementsListener::CountCompletedAchievements(), 4);
}

}  // namespace

namespace {

class ArabicFindItTest : public FindItTest {
 protected:
  ApplicationOptions Options() const override {
    ApplicationOptions options = FindItTest::Options();
    options.language = "Arabic";
    return options;
  }
  float Left(const char* object) { return FindObject(object)->GetComponent<RectTransform>()->ScreenRect().x; }
};

TEST_F(ArabicFindItTest, TheMenuAndTheFlagsReadFromTheRight) {
  Click("FindItButton");
  EXPECT_GT(Left("FindCountries"), Left("FindFlags"));
  EXPECT_GT(Left("FindWorld"), Left("FindIn002"));
  EXPECT_GT(Left("FindEasy"), Left("FindHard"));
  Click("FindFlags");
  Click("FindItPlay");
  ASSERT_TRUE(game->IsAsking());
  EXPECT_EQ(Shown("Question").rfind("ابحث عن العلم", 0), 0u) << Shown("Question");
  EXPECT_GT(Left("Choice1"), Left("Choice4"));
}

}  // namespace
