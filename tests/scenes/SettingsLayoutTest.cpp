// The settings panel, the help pop-up and the quit question in every offered language and at the
// window sizes people use: on screen, no text spilling out of its box, no row over another.

#include "app/QuitManager.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GlobeScene.h"
#include "tests/harness/EngineTest.h"
#include "ui/OnePanelEachSide.h"
#include "ui/SettingsPanelController.h"
#include "ui/ViewPopup.h"

using namespace engine;

namespace {

class SettingsLayoutTest : public testing_support::EngineTest {
 protected:
  ApplicationOptions Options() const override {
    ApplicationOptions options = EngineTest::Options();
    options.resourcesRoot = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources";
    options.language = language;
    return options;
  }
  // The main scene at the size, with the settings, the help and the quit question open.
  void OpenAll(int width, int height) {
    Restart();
    // The build's languages, as start-up reads them from the shipped configuration.
    LumoAppParamsInside::Get().availableLanguages = {"EN", "RU", "DE", "FR", "IT", "ES", "PT", "CN", "JA", "KO", "AR"};
    LumoAppParamsInside::Get()._loaded = true;
    Screen::SetSize(width, height);
    SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
    SceneManager::LoadScene(0);
    Step();
    // Each screen's layout is checked here, not how they take turns.
    FindObjectOfType<OnePanelEachSide>()->SetEnabled(false);
    FindObjectOfType<SettingsPanelController>()->Open();
    FindObjectOfType<ViewPopup>(true)->Show();
    QuitManager::OnPopupCall().Raise();
    Step(40);  // the panel has slid in
    SceneObject* question = FindObject("Question");
    ASSERT_NE(question, nullptr);
    Text* words = question->GetComponentInChildren<Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->text.empty()) << language << ": the words are there";
  }
  // Everything drawn inside the screen, and each text inside its own box.
  void ExpectFits(const char* name, int width, int height) {
    SceneObject* root = FindObject(name);
    ASSERT_NE(root, nullptr) << name;
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    Visit(root->GetTransform(), [&](SceneObject& object) {
      auto* rect = object.GetComponent<RectTransform>();
      if (!rect || !object.GetComponent<Graphic>()) return;
      const Rect r = rect->ScreenRect();
      const std::string where = std::string(name) + "/" + object.Name() + " in " + language + " at " +
                                std::to_string(width) + "×" + std::to_string(height);
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.xMax() + 0.5f && r.yMax() <= screen.yMax() + 0.5f)
          << where << " leaves the screen";
      if (auto* text = object.GetComponent<Text>(); text && !text->text.empty()) {
        const Rect box = rect->LocalRect();
        const TextLayout layout = text->Layout();
        EXPECT_LE(layout.size.x, box.width + 0.5f) << where << ": \"" << text->text << "\" is too wide";
        EXPECT_LE(layout.size.y, box.height + 0.5f) << where << ": \"" << text->text << "\" is too tall";
      }
    });
  }
  static void Visit(Transform& t, const std::function<void(SceneObject&)>& visit) {
    if (!t.Owner().ActiveInHierarchy()) return;
    visit(t.Owner());
    for (Transform* child : t.Children()) Visit(*child, visit);
  }
  std::string language = "English";
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_F(SettingsLayoutTest, EveryLanguageFitsItsBoxes) {
  for (const char* name : {"English", "Russian", "German", "French", "Italian", "Spanish", "Portuguese", "Turkish",
                           "ChineseSimplified", "Japanese", "Korean", "Danish", "Polish", "Norwegian", "Arabic"}) {
    language = name;
    OpenAll(800, 600);
    for (const char* screen : {"SettingsPanel", "HelpPopup", "QuitPopup", "TasksPopup"}) ExpectFits(screen, 800, 600);
  }
}

TEST_F(SettingsLayoutTest, ThePanelFitsEveryWindowWithItsRowsApart) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {800, 600}, {450, 700}, {1200, 400}, {1920, 1080}}) {
    OpenAll(width, height);
    for (const char* screen : {"SettingsPanel", "HelpPopup", "QuitPopup"}) ExpectFits(screen, width, height);
    std::vector<std::pair<std::string, Rect>> rows;
    for (Transform* child : FindObject("SettingsPanel")->GetTransform().Children())
      if (child->Owner().GetComponentInChildren<Graphic>())
        rows.emplace_back(child->Owner().Name(), child->Owner().GetComponent<RectTransform>()->ScreenRect());
    ASSERT_GE(rows.size(), 14u);
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = i + 1; j < rows.size(); ++j)
        EXPECT_FALSE(Overlap(rows[i].second, rows[j].second))
            << rows[i].first << " overlaps " << rows[j].first << " at " << width << "×" << height;
  }
}

}  // namespace
