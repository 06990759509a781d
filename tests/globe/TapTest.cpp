#include "engine/Collider.h"
#include "engine/ui/Slider.h"
#include "tests/globe/GlobeFixture.h"

using namespace engine;

namespace {

class TapTest : public GlobeFixture {
 protected:
  void SetUp() override {
    GlobeFixture::SetUp();
    SceneObject* globe = SceneObject::Create("Earth");
    globe->AddComponent<SphereCollider>()->radius = 100;
    auto& s = EarthDetail_ClickOnGlobe::S();
    s.SelectGlobeObject.Subscribe([this](const std::string& n) { selected.push_back("sight " + n); });
    s.onSelectAnimal.Subscribe([this](const std::string& n) { selected.push_back("animal " + n); });
    s.SelectGlobeSceneObject.Subscribe([this](SceneObject& o) { selected.push_back("object " + o.Name()); });
  }
  // A model on the near side of the globe, in front of the screen's centre.
  SceneObject* Model(const char* name, const char* tag, float z) {
    SceneObject* model = SceneObject::Create(name);
    model->SetTag(tag);
    model->GetTransform().SetPosition({0, 0, z});
    model->AddComponent<BoxCollider>()->size = {6, 6, 6};
    return model;
  }
  void Tap(Vector2 at) {
    MoveTo(at);
    Step();
    PressAt(at);
    Step();
    Release();
    Step();
  }
  std::vector<std::string> selected;
};

TEST_F(TapTest, ATapOnAnAnimalSelectsIt) {
  Model("Kangaroo", EarthDetail_ClickOnGlobe::ANIMALS_TAG, -102);
  Tap({400, 300});
  EXPECT_EQ(selected, (std::vector<std::string>{"animal Kangaroo", "object Kangaroo"}));
}

TEST_F(TapTest, OnlyTheNearestHitWithinTheRayCounts) {
  Model("Eiffel Tower", EarthDetail_ClickOnGlobe::BUILDINGS_TAG, 102);  // behind the globe
  Tap({400, 300});
  EXPECT_TRUE(selected.empty()) << "the untagged globe is hit first";
  camera->GetTransform().SetLocalPosition({0, 0, -730});  // the near side is 627 units away
  Model("Statue of Liberty", EarthDetail_ClickOnGlobe::BUILDINGS_TAG, -103);
  Tap({400, 300});
  EXPECT_TRUE(selected.empty()) << "beyond the 620-unit ray";
  camera->GetTransform().SetLocalPosition({0, 0, -700});
  Tap({400, 300});
  EXPECT_EQ(selected.front(), "sight Statue of Liberty");
}

TEST_F(TapTest, TheReleaseThatEndsADragIsNoTap) {
  Model("Kangaroo", EarthDetail_ClickOnGlobe::ANIMALS_TAG, -102);
  MoveTo({300, 300});
  Step();
  PressAt({300, 300});
  Step();
  MoveTo({400, 300});
  Step();
  Release();
  Step();
  EXPECT_TRUE(selected.empty());
}

TEST_F(TapTest, ADragFromTheGlobeOntoAPanelKeepsTurningUntilRelease) {
  Element("Panel", {600, 0, 200, 600})->AddComponent<Slider>();
  MoveTo({300, 300});
  Step();
  EXPECT_TRUE(EarthDetail_ClickOnGlobe::IsRotationAllowed());
  PressAt({300, 300});
  Step();
  MoveTo({700, 300});
  Step();
  EXPECT_TRUE(EarthDetail_ClickOnGlobe::IsRotationAllowed()) << "the drag began on the globe";
  Release();
  Step();
  EXPECT_FALSE(EarthDetail_ClickOnGlobe::IsRotationAllowed());
  EXPECT_FALSE(EarthDetail_ClickOnGlobe::IsZoomAllowed());
}

}  // namespace
