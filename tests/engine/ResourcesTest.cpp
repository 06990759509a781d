#include "engine/Resources.h"

#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class ResourcesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Temp().Write("Resources/CustomCode/Policy.txt", "p");
    Temp().Write("Resources/CustomCode/Internet.txt", "i");
    Temp().Write("Resources/CustomCode/notes.md", "not a text resource");
    Temp().Write("Resources/Languages/EN.json", "{\"a\":1}");
    Temp().Write("secret.txt", "outside the root");
  }
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
  EXPECT_EQ(Resources::LoadText("Languages/EN"), "{\"a\":1}");
  EXPECT_EQ(Resources::LoadText("Languages/XX"), std::nullopt);
}

TEST_F(ResourcesTest, ListsTheTextAssetsOfAFolderSorted) {
  EXPECT_EQ(Resources::ListTexts("CustomCode"), (std::vector<std::string>{"Internet", "Policy"}));
  EXPECT_TRUE(Resources::ListTexts("Nowhere").empty());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  std::filesystem::create_symlink(Temp().Path() / "secret.txt", ResourcesDir() / "link.txt");
  for (const std::string path : {"../secret", "Languages/../../secret", "/etc/hostname", "link", "..\\secret"})
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
  EXPECT_TRUE(Resources::ListTexts("..").empty());
}

}  // namespace
