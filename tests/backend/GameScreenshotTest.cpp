// "Find it!" as a child sees it in English, Japanese and Arabic: a question, a right answer, a
// miss and the end of a round, each checked by what it shows; set TERRELLA_SCREENSHOT_DIR to
// keep and look at them.

#include <cstdlib>
#include <functional>

#include "backend/sdl/SdlPlatform.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/FindItGame.h"
#include "globe/StaticRotation.h"
#include "scenes/GlobeScene.h"
#include "tests/backend/BrightShare.h"
#include "tests/harness/EngineTest.h"
#include "tests/scenes/TurnGlobe.h"

using namespace engine;
using testing_support::BrightShare;
using FindIt::FindItGame;

namespace {

// Starts a round once the scene has started, acts at every frame, and checks a frame before the
// picture.
class Player : public Component {
 public:
  Player(FindIt::Kind kind, std::function<void(FindItGame&)> act, std::function<void(FindItGame&)> check, int frames)
      : kind_(kind), act_(std::move(act)), check_(std::move(check)), frames_(frames) {}

 protected:
  void OnStart() override {
    FindObjectOfType<Earth::Rotation::StaticRotation>()->SetRotationLocked(true);
    game_ = FindObjectOfType<FindItGame>();
    game_->setup.level = FindIt::Level::Hard;
    game_->setup.kind = kind_;
    game_->Play();
  }
  void OnUpdate() override {
    if (!game_) return;
    act_(*game_);
    if (++frame_ == frames_ - 1) check_(*game_);
  }

 private:
  FindIt::Kind kind_;
  std::function<void(FindItGame&)> act_, check_;
  int frames_, frame_ = 0;
  Ref<FindItGame> game_;
};

Vector3 PlaceOf(const std::string& name) { return FindObject(name)->GetTransform().Position(); }

class GameScreenshotTest : public testing_support::EngineTest {
 protected:
  std::filesystem::path Shoot(const std::string& name, const std::string& language, int frames,
                              std::function<void(FindItGame&)> act, std::function<void(FindItGame&)> check,
                              FindIt::Kind kind = FindIt::Kind::Countries) {
    Restart();
    Device::Configure(DataDir(), language);
    const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
    Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
    SceneManager::SetBuildList({{"GlobeMainScene", [act, check, frames, kind] {
                                   scenes::BuildGlobeMainScene();
                                   SceneObject::Create("Player")->AddComponent<Player>(kind, act, check, frames);
                                 }}});
    SceneManager::LoadScene(0);
    const char* keep = std::getenv("TERRELLA_SCREENSHOT_DIR");
    backend::PlatformOptions options;
    options.headless = true;
    options.frames = frames;
    options.width = 1280;
    options.height = 720;
    options.screenshot = (keep ? std::filesystem::path(keep) : Temp().Path()) / ("findit-" + name + ".png");
    options.assetsRoot = assets;
    EXPECT_EQ(backend::RunWithWindow(options), 0);
    Device::Configure(DataDir(), "");
    Time::SetScale(1);
    return options.screenshot;
  }
};

TEST_F(GameScreenshotTest, AQuestionARightAnswerAMissAndTheEndInThreeScripts) {
  for (const char* language : {"English", "Japanese", "Arabic"}) {
    SCOPED_TRACE(language);
    const std::string code = std::string(language).substr(0, 2);
    // The question: the bar at the top holds it.
    const auto question = Shoot("question-" + code, language, 40, [](FindItGame&) {}, [](FindItGame& game) {
      EXPECT_TRUE(game.IsAsking());
      EXPECT_FALSE(game.questionText->text.empty());
    });
    EXPECT_GT(BrightShare(question, 0.3f, 0.11f, 0.7f, 0.2f), 0.02f) << "the question is written";
    Shoot("right-" + code, language, 50,
          [](FindItGame& game) {
            if (!game.IsAsking()) return;
            testing_support::TurnGlobeToFace(PlaceOf(game.Round().Current()));
            game.TapAt(PlaceOf(game.Round().Current()), 60);
          },
          [](FindItGame& game) { EXPECT_TRUE(game.Round().Answers().at(0).right); });
    Shoot("missed-" + code, language, 200,
          [](FindItGame& game) {
            if (game.IsAsking() && game.Round().Index() == 0) game.TapAt(-PlaceOf(game.Round().Current()));
          },
          [](FindItGame& game) { EXPECT_FALSE(game.Round().Answers().at(0).right); });
    // A flag question: four flags under the bar.
    const auto flags = Shoot("flags-" + code, language, 40, [](FindItGame&) {}, [](FindItGame& game) {
      EXPECT_EQ(game.Choices().size(), 4u);
    }, FindIt::Kind::Flags);
    EXPECT_GT(BrightShare(flags, 0.28f, 0.25f, 0.72f, 0.36f), 0.1f) << "the flags show";
    // A whole round, quickly: seven found, three missed.
    Shoot("end-" + code, language, 260,
          [](FindItGame& game) {
            Time::SetScale(12);
            if (!game.IsAsking()) return;
            const Vector3 place = PlaceOf(game.Round().Current());
            game.TapAt(game.Round().Index() < 7 ? place : -place, 60);
          },
          [](FindItGame& game) {
            EXPECT_TRUE(game.Round().Finished());
            EXPECT_TRUE(game.endView->IsOpen());
            EXPECT_EQ(game.Round().Score(), 7);
          });
  }
}

}  // namespace
