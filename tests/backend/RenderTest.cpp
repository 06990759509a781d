#include <stb/stb_image.h>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/SdlPlatform.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // The pixel at (x, y) from the lower left, as the engine counts.
  Vector4 At(int x, int y) const {
    const unsigned char* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  // Share of pixels in the rectangle darker than half grey.
  float DarkShare(const Rect& r) const {
    int dark = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++all)
        dark += At(x, y).r < 0.5f;
    return all ? static_cast<float>(dark) / static_cast<float>(all) : 0;
  }
};

Picture Load(const std::filesystem::path& file) {
  Picture picture;
  int channels = 0;
  stbi_set_flip_vertically_on_load(0);
  unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
  if (data) {
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
  }
  return picture;
}

RectTransform* Box(SceneObject& parent, const char* name, Rect r) {
  SceneObject* o = SceneObject::Create(name, &parent.GetTransform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->offsetMin = r.Min();
  rt->offsetMax = r.Max();
  return rt;
}

const char* SAMPLES[] = {"Hello", "中文字", "한국어", "العربية"};

void BuildKnownScene() {
  SceneObject* cameraObject = SceneObject::Create("camera");
  cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->clearColor = {0, 0, 1, 1};

  SceneObject* quad = SceneObject::Create("quad");
  quad->GetTransform().SetPosition({-3, 1, 0});
  quad->GetTransform().SetLocalScale({3, 3, 1});
  auto* quadRenderer = quad->AddComponent<MeshRenderer>();
  quadRenderer->mesh = Mesh::Quad();
  quadRenderer->material = std::make_shared<Material>();
  quadRenderer->material->texture = "world/earth_day.jpg";
  quadRenderer->material->lit = false;

  SceneObject* sun = SceneObject::Create("sun");
  sun->GetTransform().LookAt({0, 0, 1});  // shining away from the camera, onto the sphere's front
  sun->AddComponent<Light>()->ambient = 0.05f;
  SceneObject* ball = SceneObject::Create("ball");
  ball->GetTransform().SetPosition({3, 1, 0});
  auto* ballRenderer = ball->AddComponent<MeshRenderer>();
  ballRenderer->mesh = Mesh::Sphere(1.5f, 48, 24);
  ballRenderer->material = std::make_shared<Material>();

  SceneObject* canvas = SceneObject::Create("canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>()->scaleFactor = 1;
  Box(*canvas, "panel", {0, 0, 800, 120})->Owner().AddComponent<Image>();
  for (int i = 0; i < 4; ++i) {
    auto* text = Box(*canvas, SAMPLES[i], {20.0f + 190 * i, 30, 170, 60})->Owner().AddComponent<Text>();
    text->text = SAMPLES[i];
    text->fontSize = 40;
    text->color = {0, 0, 0, 1};
    text->alignment = TextAnchor::MiddleLeft;
  }
}

class RenderTest : public testing_support::EngineTest {};

TEST_F(RenderTest, AKnownSceneDrawsWhereExpected) {
  SceneManager::SetBuildList({{"Known", BuildKnownScene}});
  SceneManager::LoadScene(0);
  backend::PlatformOptions options;
  options.width = 800;
  options.height = 600;
  options.headless = true;
  options.frames = 3;
  options.screenshot = Temp().Path() / "known.png";
  if (const char* keep = std::getenv("TERRELLA_KEEP_SCREENSHOT")) options.screenshot = keep;
  options.assetsRoot = TERRELLA_ASSETS_DIR;
  ASSERT_EQ(backend::RunWithWindow(options), 0);
  const Picture picture = Load(options.screenshot);
  ASSERT_EQ(picture.width, 800);
  ASSERT_EQ(picture.height, 600);

  const Vector4 background = picture.At(400, 560);
  EXPECT_GT(background.b, 0.9f);
  EXPECT_LT(background.r, 0.1f) << "the clear colour";

  // 52 pixels a unit at the objects' distance: the quad is centred at (244, 352), the ball at (556, 352).
  const Vector4 quad = picture.At(244, 352);
  EXPECT_FALSE(quad.b > 0.9f && quad.r < 0.1f && quad.g < 0.1f) << "the quad covers the background";
  float spread = 0;
  for (int x = 190; x < 300; x += 10) spread = std::max(spread, std::abs(picture.At(x, 352).g - quad.g));
  EXPECT_GT(spread, 0.05f) << "the picture shows, not a flat colour";

  const Vector4 lit = picture.At(580, 352), rim = picture.At(486, 352);  // the rim turned from the light
  EXPECT_GT(lit.r, 0.8f) << "the sphere faces the light";
  EXPECT_LT(rim.r, lit.r - 0.2f) << "and darkens towards its rim";

  EXPECT_GT(picture.At(400, 10).r, 0.95f) << "the white panel";
  for (int i = 0; i < 4; ++i) {
    const float ink = picture.DarkShare({20.0f + 190 * i, 30, 170, 60});
    EXPECT_GT(ink, 0.02f) << SAMPLES[i] << " is drawn";
    EXPECT_LT(ink, 0.5f) << SAMPLES[i] << " is glyphs, not filled boxes";
  }
}

TEST_F(RenderTest, AStillSceneIsDrawnOnceAndAMovingOneEveryFrame) {
  struct Turner : Component {
    void OnUpdate() override { GetTransform().Rotate({0, 1, 0}); }
  };
  for (const bool moving : {false, true}) {
    Restart();
    SceneManager::SetBuildList({{"Known", [moving] {
                                   BuildKnownScene();
                                   if (moving) FindObject("ball")->AddComponent<Turner>();
                                 }}});
    SceneManager::LoadScene(0);
    backend::PlatformOptions options;
    options.headless = true;
    options.unpaced = true;
    options.frames = 20;
    options.assetsRoot = TERRELLA_ASSETS_DIR;
    backend::PlatformStats stats;
    ASSERT_EQ(backend::RunWithWindow(options, &stats), 0);
    EXPECT_EQ(stats.framesRun, 20u);
    // The first frame draws before the scene is loaded at its end, the second draws the scene;
    // after that a still scene is not drawn again.
    EXPECT_EQ(stats.framesDrawn, moving ? 20u : 2u) << (moving ? "moving" : "still");
  }
}

TEST(FontLibraryTest, EveryScriptHasARealFace) {
  const auto fonts = backend::FontLibrary::Shared();
  ASSERT_TRUE(fonts->HasFaces());
  for (const char32_t c : {U'W', U'Ж', U'中', U'語', U'한', U'ع', U'😀'}) {
    int face = -1;
    std::uint32_t glyph = 0;
    EXPECT_TRUE(fonts->FindGlyph("", c, face, glyph)) << static_cast<std::uint32_t>(c);
  }
  int face = -1;
  std::uint32_t glyph = 0;
  EXPECT_TRUE(fonts->FindGlyph("FontAwesome", 0xF04C, face, glyph)) << "the pause icon";
}

TEST(FontLibraryTest, LinesBreakAtWordsAndFollowTheWidth) {
  const auto fonts = backend::FontLibrary::Shared();
  const TextLayout one = fonts->Layout({"The quick brown fox", "", 20, 0, 1});
  ASSERT_EQ(one.lineStarts.size(), 1u);
  const TextLayout wrapped = fonts->Layout({"The quick brown fox", "", 20, one.size.x * 0.6f, 1});
  ASSERT_EQ(wrapped.lineStarts.size(), 2u);
  EXPECT_EQ(wrapped.lineStarts[1], 10) << "breaks before \"brown\"";
  const TextLayout cjk = fonts->Layout({"日本語のテキストです", "", 20, 90, 1});
  EXPECT_GE(cjk.lineStarts.size(), 2u) << "East Asian text breaks between characters";
  EXPECT_EQ(fonts->Layout({"a\nb", "", 20, 0, 1}).lineStarts, (std::vector<int>{0, 2}));
}

}  // namespace
