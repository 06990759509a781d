// The countries as a user sees them: labels in several languages and scripts, a zoomed-in
// region, a chosen country, the shapes across the antimeridian and round the pole. Each picture
// is checked for labels that overlap; set TERRELLA_SCREENSHOT_DIR to keep and look at them.

#include <cstdlib>
#include <functional>

#include "backend/sdl/SdlPlatform.h"
#include "content/ServerInfoController.h"
#include "content/WorldAsset.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "globe/CountrySelector.h"
#include "globe/EarthRotationController.h"
#include "globe/FocusRoutine.h"
#include "globe/GlobeLabelLayout.h"
#include "globe/NightmodeSceneLightningController.h"
#include "globe/StaticRotation.h"
#include "globe/ZoomController.h"
#include "scenes/GlobeScene.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

// Publishes a shipped list, as the catalogue does with a server's answer.
void Publish(const std::string& code) {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  catalogue->SetObjectsList(ServerControl::ParseObjectsList(*Resources::LoadText("DefaultObjectsInfo/" + code)), nullptr);
}

struct Labels {
  int shown = 0;
  int overlapping = 0;
};

Labels PlacedLabels();

// Prepares the view once the scene has started, then counts the placed labels every frame.
class Director : public Component {
 public:
  Director(std::function<void()> prepare, Labels& labels) : prepare_(std::move(prepare)), labels_(labels) {}

 protected:
  void OnStart() override { prepare_(); }
  void OnUpdate() override { labels_ = PlacedLabels(); }

 private:
  std::function<void()> prepare_;
  Labels& labels_;
};

// Turns the globe so that the place faces the user, with the zoom slider at `zoom` (0 far, 1 near).
std::function<void()> Look(float latitude, float longitude, float zoom) {
  return [=] {
    FindObjectOfType<Earth::Rotation::StaticRotation>()->SetRotationLocked(true);
    FindObjectOfType<ZoomController>()->zoomSlider->slider->SetValue(zoom);
    Earth::Rotation::EarthRotationController::Instance()->SetRotationAngle(
        Earth::Rotation::FocusAngles(WorldData::SurfacePoint(latitude, longitude, 100), {0, 0, 0}, {0, 0, 0}));
  };
}

// The labels the layout placed this frame, and how many pairs of them overlap.
Labels PlacedLabels() {
  Labels labels;
  auto* layout = FindObjectOfType<GlobeLabelLayout>();
  std::vector<Rect> rects;
  for (TextMesh* text : FindObjectsOfType<TextMesh>()) {
    const Rect r = layout->ScreenRect(*text);
    if (r.width <= 0 || text->alpha <= 0) continue;
    for (const Rect& o : rects)
      labels.overlapping += r.x < o.xMax() && o.x < r.xMax() && r.y < o.yMax() && o.y < r.yMax();
    rects.push_back(r);
  }
  labels.shown = static_cast<int>(rects.size());
  return labels;
}

class WorldScreenshotTest : public testing_support::EngineTest {
 protected:
  Labels Shoot(const std::string& name, const std::string& language, std::function<void()> prepare) {
    Restart();
    Device::Configure(DataDir(), language);
    // The shipped lists and languages, so the labels have their names.
    const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
    Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
    Labels labels;
    SceneManager::SetBuildList({{"GlobeMainScene", [prepare, &labels] {
                                   scenes::BuildGlobeMainScene();
                                   SceneObject::Create("Director")->AddComponent<Director>(prepare, labels);
                                 }}});
    SceneManager::LoadScene(0);
    const char* keep = std::getenv("TERRELLA_SCREENSHOT_DIR");
    backend::PlatformOptions options;
    options.headless = true;
    options.frames = 60;
    options.screenshot = (keep ? std::filesystem::path(keep) : Temp().Path()) / ("world-" + name + ".png");
    options.assetsRoot = TERRELLA_ASSETS_DIR;
    EXPECT_EQ(backend::RunWithWindow(options), 0);
    Device::Configure(DataDir(), "");
    return labels;
  }
};

TEST_F(WorldScreenshotTest, EuropeAndAfricaInSixScripts) {
  struct Case {
    const char* name;
    const char* language;
    const char* list;  // a list published over the language's own, or none
  };
  // NOTE: the words service offers no Arabic yet, so the Arabic names come as a published list.
  for (const Case& c : {Case{"en", "English", nullptr}, Case{"ru", "Russian", nullptr},
                        Case{"cn", "ChineseSimplified", nullptr}, Case{"ja", "Japanese", nullptr},
                        Case{"ko", "Korean", nullptr}, Case{"ar", "Arabic", "AR"}}) {
    const std::string list = c.list ? c.list : "";
    const auto look = Look(25, 15, 0.45f);
    const Labels labels = Shoot(std::string("europe-africa-") + c.name, c.language, [look, list] {
      look();
      if (!list.empty()) Publish(list);
    });
    EXPECT_GT(labels.shown, 20) << c.name;  // the larger countries: the small ones wait for the zoom
    EXPECT_EQ(labels.overlapping, 0) << c.name;
  }
}

TEST_F(WorldScreenshotTest, ZoomedFocusedNightAntimeridianAndPole) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"east-asia-zoomed", Look(35, 120, 1)},
      {"focused-brazil", [] {
         Look(-10, -52, 0.4f)();
         FindObjectOfType<CountrySelector>()->SelectCountry("Brazil");
       }},
      {"russia-fiji-antimeridian", Look(25, 178, 0.3f)},
      {"europe-night", [] {
         Look(48, 10, 0.6f)();
         FindObjectOfType<NightmodeSceneLightningController>()->NightModeAsset->SetNightmodeActive(true);
       }},
      {"antarctica", Look(-80, 30, 0.2f)},
  };
  for (const Case& c : cases) {
    const Labels labels = Shoot(c.name, "English", c.prepare);
    EXPECT_GT(labels.shown, 3) << c.name;
    EXPECT_EQ(labels.overlapping, 0) << c.name;
  }
}

}  // namespace
