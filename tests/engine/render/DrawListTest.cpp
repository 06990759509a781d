// The draw list a frame builds from the scene, checked without a window.

#include "engine/render/DrawList.h"

#include <functional>

#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

class DrawListTest : public UiTest {
 protected:
  const DrawList& Build() {
    DrawListBuilder().Build(list_);
    return list_;
  }
  Image* Picture(const char* name, Rect r, SceneObject* parent = nullptr) {
    return Box(name, r.Min(), {r.width, r.height}, parent)->Owner().GetComponent<Image>();
  }
  // The main camera, at the origin looking along z.
  static Camera* Eye() {
    SceneObject* eye = SceneObject::Create("camera");
    eye->SetTag(Camera::MAIN_CAMERA_TAG);
    return eye->AddComponent<Camera>();
  }
  // A ball in a plain material.
  static MeshRenderer* Ball() {
    auto* renderer = SceneObject::Create("ball")->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Sphere(1, 8, 4);
    renderer->material = std::make_shared<Material>();
    return renderer;
  }
  // The bounding box of a batch's vertices.
  static Rect Bounds(const DrawBatch& batch) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (const DrawVertex& v : batch.vertices) {
      lo = glm::min(lo, Vector2(v.position));
      hi = glm::max(hi, Vector2(v.position));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  DrawList list_;
};

TEST_F(DrawListTest, GroupOpacityMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
  struct Case {
    float parent, child;
    bool ignore;
    float expected;  // the child's alpha; 0: not drawn
  };
  for (const Case c : {Case{0.5f, 0.5f, false, 0.25f}, Case{0.5f, 0.8f, true, 0.8f}, Case{0, 1, false, 0},
                       Case{1, 0, false, 0}}) {
    Image* parent = Picture("parent", {0, 0, 100, 100});
    parent->color = {1, 1, 1, 0};  // draws nothing itself
    parent->Owner().AddComponent<CanvasGroup>()->alpha = c.parent;
    Image* child = Picture("child", {10, 10, 20, 20}, &parent->Owner());
    auto* group = child->Owner().AddComponent<CanvasGroup>();
    group->alpha = c.child;
    group->ignoreParentGroups = c.ignore;
    const DrawList& list = Build();
    if (c.expected == 0) {
      EXPECT_TRUE(list.interface.empty()) << c.parent << " " << c.child;
    } else {
      ASSERT_EQ(list.interface.size(), 1u);
      EXPECT_FLOAT_EQ(list.interface[0].vertices.at(0).color.a, c.expected) << c.parent << " " << c.child;
    }
    DestroyImmediate(parent->Owner());
  }
}

TEST_F(DrawListTest, MasksClipTheirChildrenNestedMasksIntersectAndEveryClipHasItsBatch) {
  Image* outer = Picture("outer", {100, 100, 200, 200});
  outer->Owner().AddComponent<RectMask>();
  Image* inner = Picture("inner", {50, 50, 300, 300}, &outer->Owner());  // from its parent's corner
  inner->Owner().AddComponent<RectMask>();
  // Two radial fills in a row under different clips: each takes its own batch.
  for (SceneObject* parent : {&outer->Owner(), &inner->Owner()}) {
    Image* dial = Picture("dial", {10, 10, 40, 40}, parent);
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->SetFillAmount(0.5f);
  }
  const DrawList& list = Build();
  ASSERT_EQ(list.interface.size(), 4u);
  EXPECT_FALSE(list.interface[0].clipped) << "a mask does not clip its own element";
  EXPECT_EQ(list.interface[1].clip, (Rect{100, 100, 200, 200})) << "the inner image and the first dial";
  EXPECT_EQ(Bounds(list.interface[1]), (Rect{150, 150, 300, 300})) << "the inner image";
  EXPECT_EQ(list.interface[2].clip, (Rect{150, 150, 150, 150})) << "the inner dial: the clips intersect";
  EXPECT_EQ(list.interface[2].vertices.size(), 32u * 3) << "half a turn: 32 of 64 wedges";
  EXPECT_EQ(list.interface[3].clip, (Rect{100, 100, 200, 200})) << "the outer dial";
}

TEST_F(DrawListTest, SlicedImagesKeepTheirCornersAndFilledOnesShrinkFromTheirOrigin) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texturePath = "ui/panel.png";
  sprite->rect = {0, 0, 64, 64};
  sprite->border = {10, 10, 10, 10};
  Image* sliced = Picture("sliced", {0, 0, 200, 100});
  sliced->sprite = sprite;
  sliced->type = ImageType::Sliced;
  Image* filled = Picture("filled", {300, 0, 100, 50});
  filled->sprite = sprite;
  filled->type = ImageType::Filled;
  filled->fillOrigin = 1;
  filled->SetFillAmount(0.25f);
  const DrawList& list = Build();
  ASSERT_EQ(list.interface.size(), 1u) << "one picture, one batch";
  const auto& v = list.interface[0].vertices;
  ASSERT_EQ(v.size(), (9u + 1) * 6);
  EXPECT_EQ(list.interface[0].texture, (DrawTexture{DrawTextureKind::Picture, "ui/panel.png"}));
  // The lower-left corner: 10 pixels of screen over 10 pixels of the sprite.
  EXPECT_EQ(Vector2(v[2].position), Vector2(10, 10));
  EXPECT_EQ(v[2].uvPixels, Vector2(10, 10));
  // The middle stretches between the borders.
  EXPECT_EQ(Vector2(v[4 * 6 + 2].position), Vector2(190, 90));
  EXPECT_EQ(v[4 * 6 + 2].uvPixels, Vector2(54, 54));
  // A quarter kept from the right.
  const std::vector<DrawVertex> quad(v.end() - 6, v.end());
  EXPECT_EQ(Vector2(quad[0].position), Vector2(375, 0));
  EXPECT_EQ(quad[0].uvPixels, Vector2(48, 0));
  EXPECT_EQ(Vector2(quad[2].position), Vector2(400, 50));
  EXPECT_EQ(quad[2].uvPixels, Vector2(64, 64));
}

TEST_F(DrawListTest, TextRunsFollowTheAlignmentAndALabelIsCutToWhatItsRectangleCanShow) {
  struct Case {
    TextAnchor alignment;
    float firstPen;  // of the line, from the rectangle's left
  };
  const Rect r{100, 100, 300, 60};
  for (const Case c : {Case{TextAnchor::UpperLeft, 0}, Case{TextAnchor::UpperCenter, 0.5f},
                       Case{TextAnchor::UpperRight, 1}}) {
    auto* text = Box("label", r.Min(), {r.width, r.height})->Owner().AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 20;
    text->alignment = c.alignment;
    const float lineWidth = text->Layout().lineWidths.at(0);
    const DrawList& list = Build();
    ASSERT_EQ(list.interface.size(), 2u) << "the box's image, then the text";
    const DrawBatch& batch = list.interface[1];
    ASSERT_EQ(batch.texture.kind, DrawTextureKind::Glyphs);
    ASSERT_EQ(batch.runs.size(), 1u);
    const TextRun& run = batch.runs[0];
    EXPECT_EQ(run.pixelSize, 20);
    ASSERT_EQ(run.glyphs.size(), 5u);
    EXPECT_NEAR(run.glyphs[0].pen.x, r.x + (r.width - lineWidth) * c.firstPen, 1);
    EXPECT_FLOAT_EQ(run.glyphs[0].pen.y, std::round(r.yMax() - text->Layout().ascent));
    DestroyImmediate(text->Owner());
  }
  auto* page = Box("page", r.Min(), {r.width, r.height})->Owner().AddComponent<Text>();
  page->fontSize = 20;
  for (int i = 0; i < 16000; ++i) page->text += "sentence";
  const DrawList& list = Build();
  const TextRun& run = list.interface.at(1).runs.at(0);
  EXPECT_LT(run.glyphs.size(), 4000u) << "a screenful of lines, not 128,000 characters";
  EXPECT_GT(run.glyphs.size(), 600u) << "every line the screen can show";
}

TEST_F(DrawListTest, TheViewSortsTransparentMeshesAndTurnsLabelsToTheCamera) {
  SceneObject* eye = SceneObject::Create("camera");
  eye->SetTag(Camera::MAIN_CAMERA_TAG);
  eye->GetTransform().SetPosition({0, 0, -10});
  eye->GetTransform().SetLocalEulerAngles({0, 30, 0});
  eye->AddComponent<Camera>();
  for (const float z : {5.0f, 20.0f, 10.0f}) {
    auto* renderer = SceneObject::Create("glass")->AddComponent<MeshRenderer>();
    renderer->GetTransform().SetPosition({0, 0, z});
    renderer->mesh = Mesh::Quad();
    renderer->material = std::make_shared<Material>();
    renderer->material->transparent = true;
  }
  auto* label = SceneObject::Create("label")->AddComponent<TextMesh>();
  label->GetTransform().SetPosition({0, 0, 10});
  label->text = "Sahara";
  label->facing = TextMeshFacing::Camera;
  label->characterSize = 0.01f;
  label->minScreenPixels = 30;
  const DrawList& list = Build();
  ASSERT_EQ(list.transparent.size(), 3u);
  EXPECT_GT(list.transparent[0].depth, list.transparent[1].depth);
  EXPECT_GT(list.transparent[1].depth, list.transparent[2].depth);
  ASSERT_EQ(list.world.size(), 1u);
  const TextRun& run = list.world[0].runs.at(0);
  const Matrix4 cameraToWorld = glm::inverse(list.view);
  EXPECT_NEAR(glm::dot(glm::normalize(run.right), Vector3(cameraToWorld[0])), 1, 1e-5f) << "faces the camera";
  EXPECT_NEAR(glm::dot(glm::normalize(run.up), Vector3(cameraToWorld[1])), 1, 1e-5f);
  // An em of 48 run pixels spans 30 screen pixels at the label's distance.
  const float distance = glm::dot(run.origin - list.cameraPosition, Vector3(cameraToWorld[2]));
  const float emOnScreen = glm::length(run.up) * 48 * 600 * list.projection[1][1] / 2 / distance;
  EXPECT_NEAR(emOnScreen, 30, 0.01f);
  EXPECT_TRUE(run.anchored);
}

TEST_F(DrawListTest, TheHashChangesWithEveryChangeThatDrawsDifferently) {
  Eye();
  MeshRenderer* renderer = Ball();
  Image* image = Picture("panel", {0, 0, 100, 100});
  auto* text = Box("label", {0, 0}, {100, 20})->Owner().AddComponent<Text>();
  text->text = "Hi";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a material turns transparent", [&] { renderer->material->transparent = true; }},
      {"a material's colour", [&] { renderer->material->color.r = 0.5f; }},
      {"the mesh's data", [&] { ++renderer->mesh->version; }},
      {"an image's colour", [&] { image->color.g = 0.5f; }},
      {"a mask above the interface", [&] { canvasObject->AddComponent<RectMask>(); }},
      {"a text", [&] { text->text = "Ho"; }},
      {"the screen's size", [] { Screen::SetSize(640, 480); }},
  };
  std::uint64_t last = Build().Hash();
  EXPECT_EQ(Build().Hash(), last) << "nothing changed";
  for (const auto& [what, change] : changes) {
    change();
    const std::uint64_t now = Build().Hash();
    EXPECT_NE(now, last) << what;
    last = now;
  }
}

TEST_F(DrawListTest, AListBuiltAgainOnItsClearedBuffersEqualsAFreshOneAndHoldsNoMesh) {
  Eye();
  MeshRenderer* renderer = Ball();
  renderer->material->texture = "a picture with a name too long to stand in place";
  auto* label = SceneObject::Create("name")->AddComponent<TextMesh>();
  label->text = "Atlantic Ocean";
  label->GetTransform().SetPosition({0, 0, 5});
  Picture("panel", {0, 0, 100, 100})->color.g = 0.5f;
  auto* text = Box("label", {0, 0}, {100, 20})->Owner().AddComponent<Text>();
  text->text = "A first line long enough to need the heap";
  Build();
  text->text = "Hi";
  label->text = "Pacific Ocean";
  Picture("badge", {10, 10, 20, 20});
  list_.Clear();
  const std::uint64_t again = Build().Hash();
  DrawList fresh;
  DrawListBuilder().Build(fresh);
  EXPECT_EQ(again, fresh.Hash());
  EXPECT_EQ(list_.interface, fresh.interface);
  EXPECT_EQ(list_.world, fresh.world);
  fresh.Clear();
  list_.Clear();
  EXPECT_EQ(renderer->mesh.use_count(), 1) << "a cleared list keeps nothing drawn alive";
}

TEST_F(DrawListTest, ABuilderSeesEveryChangeOfWhatItDrawsAndNoWriteOfTheSameValue) {
  Camera* camera = Eye();
  auto* light = SceneObject::Create("sun")->AddComponent<Light>();
  MeshRenderer* renderer = Ball();
  SceneObject* ball = &renderer->Owner();
  auto* glow = ball->AddComponent<ParticleEffect>();
  auto* label = SceneObject::Create("name")->AddComponent<TextMesh>();
  label->text = "Atlantic Ocean";
  Image* image = Picture("panel", {0, 0, 100, 100});
  auto* group = image->Owner().AddComponent<CanvasGroup>();
  auto* text = Box("label", {0, 0}, {100, 20})->Owner().AddComponent<Text>();
  text->text = "Hi";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a transform moves", [&] { ball->GetTransform().SetLocalPosition({1, 2, 3}); }},
      {"the camera's field of view", [&] { camera->fieldOfView = 40; }},
      {"a light's intensity", [&] { light->intensity = 2; }},
      {"a material's colour", [&] { renderer->material->color.r = 0.5f; }},
      {"the mesh's data", [&] { ++renderer->mesh->version; }},
      {"a glow's size", [&] { glow->maxParticleSize = 3; }},
      {"a label's text in space", [&] { label->text = "Pacific Ocean"; }},
      {"a label's fade", [&] { label->alpha = 0.5f; }},
      {"a canvas's sort order", [&] { canvas->sortOrder = 2; }},
      {"a group's opacity", [&] { group->alpha = 0.5f; }},
      {"an element's anchors", [&] { image->Rect()->anchorMax = {1, 1}; }},
      {"an image's fill", [&] { image->SetFillAmount(0.5f); }},
      {"an image's colour", [&] { image->color.g = 0.5f; }},
      {"a text", [&] { text->text = "Ho"; }},
      {"a component disabled", [&] { image->SetEnabled(false); }},
      {"an object hidden", [&] { text->Owner().SetActive(false); }},
      {"the screen's size", [] { Screen::SetSize(640, 480); }},
  };
  DrawListBuilder builder;
  EXPECT_TRUE(builder.SceneChanged()) << "at first";
  EXPECT_FALSE(builder.SceneChanged()) << "nothing changed";
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(builder.SceneChanged()) << what;
    EXPECT_FALSE(builder.SceneChanged()) << what << ", then nothing";
  }
  ball->GetTransform().SetLocalPosition({1, 2, 3});
  label->text = "Pacific Ocean";
  EXPECT_FALSE(builder.SceneChanged()) << "the same values written again";
}

}  // namespace
