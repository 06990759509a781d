#include <stb/stb_image.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

#include "backend/sdl/SdlPlatform.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "globe/GlobeObjectMeshes.h"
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
  // The bounding box of the pixels in the region whose red is above the level (empty: none).
  Rect RedBox(const Rect& r, float level = 0.5f) const {
    float x0 = r.xMax(), y0 = r.yMax(), x1 = r.x, y1 = r.y;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
        if (At(x, y).r > level) {
          x0 = std::min(x0, static_cast<float>(x));
          y0 = std::min(y0, static_cast<float>(y));
          x1 = std::max(x1, static_cast<float>(x + 1));
          y1 = std::max(y1, static_cast<float>(y + 1));
        }
    return x1 > x0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
  }
  int RedPixels(const Rect& r) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) count += At(x, y).r > 0.5f;
    return count;
  }
  // The largest red in the region.
  float MaxRed(const Rect& r) const {
    float most = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) most = std::max(most, At(x, y).r);
    return most;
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

// A camera at (0, 0, −10) looking along +z over a blue sky at a black unlit ball of the radius
// at the origin: 52 pixels a unit at the ball's distance, the view's centre at (400, 300).
void BuildStage(float ballRadius) {
  SceneObject* cameraObject = SceneObject::Create("camera");
  cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
  cameraObject->GetTransform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->clearColor = {0, 0, 1, 1};
  auto* ball = SceneObject::Create("ball")->AddComponent<MeshRenderer>();
  ball->mesh = Mesh::Sphere(ballRadius, 48, 24);
  ball->material = std::make_shared<Material>();
  ball->material->color = {0, 0, 0, 1};
  ball->material->lit = false;
}

class RenderTest : public testing_support::EngineTest {
 protected:
  // Renders the scene the builder makes into an 800×600 picture, after the frames.
  Picture Shoot(const char* name, std::function<void()> build, int frames = 3) {
    Restart();
    SceneManager::SetBuildList({{name, std::move(build)}});
    SceneManager::LoadScene(0);
    backend::PlatformOptions options;
    options.width = 800;
    options.height = 600;
    options.headless = true;
    options.frames = frames;
    options.screenshot = Temp().Path() / (std::string(name) + ".png");
    if (const char* keep = std::getenv("TERRELLA_SCREENSHOT_DIR")) options.screenshot = std::filesystem::path(keep) / (std::string(name) + ".png");
    options.assetsRoot = TERRELLA_ASSETS_DIR;
    EXPECT_EQ(backend::RunWithWindow(options), 0);
    return Load(options.screenshot);
  }
  // Runs the scene the builder makes headless and unpaced for the frames (until quit when
  // negative), and tells how many were run and drawn.
  backend::PlatformStats Count(std::function<void()> build, int frames) {
    Restart();
    SceneManager::SetBuildList({{"Counted", std::move(build)}});
    SceneManager::LoadScene(0);
    backend::PlatformOptions options;
    options.headless = true;
    options.unpaced = true;
    options.frames = frames;
    options.assetsRoot = TERRELLA_ASSETS_DIR;
    backend::PlatformStats stats;
    EXPECT_EQ(backend::RunWithWindow(options, &stats), 0);
    return stats;
  }
};

TextMesh* Label(const char* name, Vector3 position, TextMeshFacing facing, float size) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetPosition(position);
  auto* label = o->AddComponent<TextMesh>();
  label->text = "HHH";
  label->facing = facing;
  label->characterSize = size;
  return label;
}

TEST_F(RenderTest, LabelsInSpaceFaceTheCameraHideBehindTheBallAndKeepTheirScreenSize) {
  const Picture picture = Shoot("labels", [] {
    BuildStage(2);
    Label("front", {-1, 0, -2.2f}, TextMeshFacing::Camera, 0.545f);  // as large on screen as "grazing"
    Label("behind", {1, 0, 2.5f}, TextMeshFacing::Camera, 0.5f);
    // On the ball, 45° from the view: its upper half reaches where the ball is nearer.
    Label("grazing", {0, -1.42f, -1.42f}, TextMeshFacing::Camera, 0.6f);
    for (const auto& [name, x, facing] : {std::tuple{"edge-on", -5.0f, TextMeshFacing::Forward},
                                          std::tuple{"turned", 5.0f, TextMeshFacing::Camera}})
      // Turned so that the left one's plane holds the camera.
      Label(name, {x, 3, 0}, facing, 1)->GetTransform().SetLocalEulerAngles({0, glm::degrees(std::atan2(10.0f, 5.0f)), 0});
    Label("faded out", {-5, -3, 0}, TextMeshFacing::Camera, 1)->alpha = 0;
    Label("half faded", {5, -3, 0}, TextMeshFacing::Camera, 1)->alpha = 0.5f;
    TextMesh* tiny = Label("tiny", {-2.5f, 4.5f, 0}, TextMeshFacing::Camera, 0.01f);
    tiny->text = "H";
    tiny->minScreenPixels = 40;
    TextMesh* huge = Label("huge", {2.5f, 4.5f, 0}, TextMeshFacing::Camera, 5);
    huge->text = "H";
    huge->maxScreenPixels = 30;
  });
  ASSERT_EQ(picture.width, 800);
  EXPECT_EQ(picture.RedBox({410, 280, 70, 40}).width, 0) << "the label behind the ball is hidden";
  const int front = picture.RedPixels({263, 280, 140, 40});
  EXPECT_GT(front, 300);
  EXPECT_NEAR(picture.RedPixels({330, 190, 140, 40}), front, front / 10) << "the label on the curve is whole";
  EXPECT_LT(picture.RedBox({80, 426, 120, 60}).width, 4) << "a label seen edge-on shows nothing";
  EXPECT_GT(picture.RedBox({600, 426, 120, 60}).width, 60) << "a billboard turns to the camera";
  EXPECT_LT(picture.MaxRed({80, 114, 120, 60}), 0.05f) << "alpha 0";
  EXPECT_NEAR(picture.MaxRed({600, 114, 120, 60}), 0.5f, 0.15f) << "alpha 0.5";
  EXPECT_NEAR(picture.RedBox({220, 490, 100, 90}).height, 29, 8) << "held at 40 pixels an em";
  EXPECT_NEAR(picture.RedBox({480, 440, 100, 160}).height, 22, 8) << "held at 30 pixels an em";
}

TEST_F(RenderTest, LineMeshesDrawTheirColourAndHideBehindTheBall) {
  const Picture picture = Shoot("lines", [] {
    BuildStage(1);
    auto lines = [](const char* name, std::vector<Vector3> points, bool closed, Vector4 color) {
      auto* renderer = SceneObject::Create(name)->AddComponent<MeshRenderer>();
      renderer->mesh = std::make_shared<Mesh>();
      renderer->mesh->AddLineStrip(points, closed);
      renderer->material = std::make_shared<Material>();
      renderer->material->color = color;
      renderer->material->lit = false;
      renderer->material->transparent = color.a < 1;
    };
    lines("square", {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}}, true, {1, 0, 0, 1});
    lines("behind", {{-2, 0, 3}, {2, 0, 3}}, false, {1, 1, 1, 1});
    lines("faint", {{-2, -4.5f, 0}, {2, -4.5f, 0}}, false, {1, 0, 0, 0.5f});
  });
  ASSERT_EQ(picture.width, 800);
  for (const Vector2 edge : {Vector2(244, 300), Vector2(556, 300), Vector2(400, 456), Vector2(400, 144)})
    EXPECT_GT(picture.MaxRed({edge.x - 3, edge.y - 3, 6, 6}), 0.9f) << "the square's edge at " << edge.x << "," << edge.y;
  EXPECT_LT(picture.MaxRed({300, 200, 40, 40}), 0.05f) << "lines fill nothing";
  EXPECT_GT(picture.MaxRed({325, 297, 10, 6}), 0.9f) << "the line behind shows beside the ball";
  EXPECT_LT(picture.MaxRed({390, 297, 20, 6}), 0.05f) << "and is hidden by it";
  EXPECT_NEAR(picture.MaxRed({390, 63, 20, 6}), 0.5f, 0.1f) << "alpha 0.5";
}

TEST_F(RenderTest, ClosedSolidsShowTheFacesTurnedToTheCameraAndNoneFromInside) {
  const Picture picture = Shoot("solids", [] {
    BuildStage(1);
    auto solid = [](const char* name, std::shared_ptr<Mesh> mesh, Vector3 position, Vector3 angles, Vector4 color) {
      SceneObject* o = SceneObject::Create(name);
      o->GetTransform().SetPosition(position);
      o->GetTransform().SetLocalEulerAngles(angles);
      o->GetTransform().SetLocalScale(Vector3(1.5f));
      auto* renderer = o->AddComponent<MeshRenderer>();
      renderer->mesh = std::move(mesh);
      renderer->material = std::make_shared<Material>();
      renderer->material->color = color;
      renderer->material->lit = false;
    };
    solid("cube", Mesh::Cube(), {-3, 0, 0}, {20, 30, 0}, {1, 0, 0, 1});
    solid("pin", GlobeObjectMeshes::Pin(), {3, 0, 0}, {90, 0, 0}, {0, 1, 0, 1});  // lying down, its side seen
    SceneObject* room = SceneObject::Create("room");  // a cube round the camera
    room->GetTransform().SetPosition({0, 0, -10});
    room->GetTransform().SetLocalScale(Vector3(4));
    auto* walls = room->AddComponent<MeshRenderer>();
    walls->mesh = Mesh::Cube();
    walls->material = std::make_shared<Material>();
    walls->material->lit = false;
  });
  ASSERT_EQ(picture.width, 800);
  EXPECT_GT(picture.At(244, 300).r, 0.9f) << "the cube";
  const Vector4 pin = picture.At(556, 260);
  EXPECT_TRUE(pin.g > 0.9f && pin.r < 0.1f) << "the pin";
  EXPECT_GT(picture.At(400, 560).b, 0.9f) << "the sky, through the walls of the cube round the camera";
}

TEST_F(RenderTest, AGlowShowsRoundItsBodyOutToItsEdge) {
  const Picture picture = Shoot("glow", [] {
    BuildStage(1);
    auto* glow = FindObject("ball")->AddComponent<ParticleEffect>();
    glow->color = {1, 0, 0, 1};
    glow->maxParticleSize = 2;
    glow->hiddenRadius = 1;
  });
  ASSERT_EQ(picture.width, 800);
  // 52 pixels a unit: the ball's rim at 52, the glow's edge at 104 pixels from the centre.
  for (const Vector2 direction : {Vector2(1, 0), Vector2(0, 1), Vector2(-0.6f, -0.8f), Vector2(0.707f, -0.707f)}) {
    const Vector2 ring = Vector2(400, 300) + direction * 70.0f, out = Vector2(400, 300) + direction * 110.0f;
    EXPECT_GT(picture.At(static_cast<int>(ring.x), static_cast<int>(ring.y)).r, 0.3f) << "the glow at " << ring.x << "," << ring.y;
    EXPECT_LT(picture.At(static_cast<int>(out.x), static_cast<int>(out.y)).r, 0.05f) << "none past its edge";
  }
  EXPECT_LT(picture.At(400, 300).r, 0.05f) << "the ball hides its middle";
}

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

TEST_F(RenderTest, AScriptFirstNeededLateIsDrawnAsIfNeededFromTheStart) {
  // Faces open on first use: here the Chinese ones only once English has been drawn for frames.
  struct Switcher : Component {
    void OnUpdate() override {
      if (Time::FrameCount() == 4) GetComponent<Text>()->text = "中文字";
    }
  };
  auto scene = [](const char* first, bool switching) {
    return [first, switching] {
      SceneObject* camera = SceneObject::Create("camera");
      camera->SetTag(Camera::MAIN_CAMERA_TAG);
      camera->AddComponent<Camera>()->clearColor = {1, 1, 1, 1};
      SceneObject* canvas = SceneObject::Create("canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>()->scaleFactor = 1;
      auto* text = Box(*canvas, "label", {100, 250, 600, 100})->Owner().AddComponent<Text>();
      text->text = first;
      text->fontSize = 60;
      text->color = {0, 0, 0, 1};
      if (switching) text->Owner().AddComponent<Switcher>();
    };
  };
  const Picture late = Shoot("script-late", scene("Hello", true), 6);
  const Picture early = Shoot("script-early", scene("中文字", false));
  ASSERT_EQ(late.width, 800);
  const Rect box{100, 250, 600, 100};
  EXPECT_GT(early.DarkShare(box), 0.02f);
  EXPECT_LT(early.DarkShare(box), 0.5f) << "glyphs, not a dark window";
  EXPECT_NEAR(late.DarkShare(box), early.DarkShare(box), 0.001f);
}

TEST_F(RenderTest, TextBeyondTheFirstGlyphAtlasIsDrawnWhole) {
  // Large glyphs, more than the atlas holds at first, all new in the one frame the screenshot
  // draws: the atlas grows within it, and the glyphs placed before that are placed again.
  auto scene = [](bool crowded) {
    return [crowded] {
      SceneObject* camera = SceneObject::Create("camera");
      camera->SetTag(Camera::MAIN_CAMERA_TAG);
      camera->AddComponent<Camera>()->clearColor = {1, 1, 1, 1};
      SceneObject* canvas = SceneObject::Create("canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>()->scaleFactor = 1;
      auto text = [&](const char* name, Rect r, const char* characters) {
        auto* t = Box(*canvas, name, r)->Owner().AddComponent<Text>();
        t->text = characters;
        t->fontSize = 90;
        t->color = {0, 0, 0, 1};
        t->alignment = TextAnchor::UpperLeft;
      };
      text("first", {0, 490, 800, 110}, "一二三四五");
      if (crowded) text("more", {0, 0, 800, 480}, "六七八九十百千万上下左右前后中大小多少天地人山水火木金土日月年时分东西南北风雨云雪花");
    };
  };
  const Picture alone = Shoot("atlas-alone", scene(false), 1), crowded = Shoot("atlas-crowded", scene(true), 1);
  ASSERT_EQ(crowded.width, 800);
  const Rect firstLine{0, 490, 800, 110};
  EXPECT_GT(alone.DarkShare(firstLine), 0.05f);
  EXPECT_LT(alone.DarkShare(firstLine), 0.5f) << "glyphs, not a dark window";
  EXPECT_NEAR(crowded.DarkShare(firstLine), alone.DarkShare(firstLine), 0.002f) << "the first glyphs survive the growth";
  EXPECT_GT(crowded.DarkShare({0, 0, 800, 480}), 0.05f);
}

TEST_F(RenderTest, AStillSceneIsDrawnOnceAMovingOneEveryFrameAndACreepingOneInPixelSteps) {
  struct Turner : Component {
    float degrees = 0;
    void OnUpdate() override { GetTransform().Rotate({0, degrees, 0}); }
  };
  // The ball is 78 pixels in radius: a degree a frame moves its rim over a pixel, a tenth does not.
  struct Case {
    const char* name;
    float degrees;
    std::uint64_t fewest, most;
  };
  for (const Case& c : {Case{"still", 0, 2, 2}, Case{"moving", 1, 20, 20}, Case{"creeping", 0.1f, 3, 6}}) {
    const backend::PlatformStats stats = Count(
        [c] {
          BuildKnownScene();
          if (c.degrees > 0) FindObject("ball")->AddComponent<Turner>()->degrees = c.degrees;
        },
        20);
    EXPECT_EQ(stats.framesRun, 20u);
    // The first frame draws before the scene is loaded at its end, the second draws the scene;
    // after that a still scene is not drawn again, a creeping one once it moved a pixel.
    EXPECT_GE(stats.framesDrawn, c.fewest) << c.name;
    EXPECT_LE(stats.framesDrawn, c.most) << c.name;
  }
}

// The sky is a still backdrop: a camera turning over nothing but stars draws no new frame.
TEST_F(RenderTest, TheStarsStandStillAsTheCameraTurns) {
  struct Turner : Component {
    void OnUpdate() override { GetTransform().Rotate({0, 2, 0}); }
  };
  const backend::PlatformStats stats = Count(
      [] {
        SceneObject* camera = SceneObject::Create("camera");
        camera->SetTag(Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Camera>()->background = CameraBackground::StarField;
        camera->AddComponent<Turner>();
      },
      20);
  EXPECT_EQ(stats.framesDrawn, 2u) << "before the scene and with it, then never again";
}

TEST_F(RenderTest, AChangeIsDrawnAsOftenAsItShows) {
  struct Fader : Component {
    void OnUpdate() override { GetComponent<Image>()->color.a -= 0.02f; }
  };
  // Two see-through quads a hair nearer and farther in turn: their drawing order flips each frame.
  struct Swapper : Component {
    float side = 1;
    void OnUpdate() override {
      Vector3 p = GetTransform().Position();
      p.z = (Time::FrameCount() % 2 ? 0.001f : -0.001f) * side;
      GetTransform().SetPosition(p);
    }
  };
  auto swappers = [](float apart) {
    for (float side : {-1.0f, 1.0f}) {
      SceneObject* o = SceneObject::Create("pane");
      o->GetTransform().SetPosition({side * apart, -2, 0});
      auto* renderer = o->AddComponent<MeshRenderer>();
      renderer->mesh = Mesh::Quad();
      renderer->material = std::make_shared<Material>();
      renderer->material->transparent = true;
      renderer->material->lit = false;
      renderer->material->color = {side > 0 ? 1.0f : 0.0f, 1, 0, 0.5f};
      o->AddComponent<Swapper>()->side = side;
    }
  };
  struct Case {
    const char* name;
    std::function<void()> add;
    std::uint64_t fewest, most;
  };
  const Case cases[] = {
      // A fade goes on in steps a few frames apart; its last step is drawn when it stops.
      {"a fade", [] { FindObject("panel")->AddComponent<Fader>(); }, 7, 9},
      // Far apart, their order does not show; overlapping, it does.
      {"trading places apart", [&] { swappers(2); }, 2, 2},
      {"trading places overlapping", [&] { swappers(0.2f); }, 20, 20},
  };
  for (const Case& c : cases) {
    const backend::PlatformStats stats = Count(
        [&c] {
          BuildKnownScene();
          c.add();
        },
        20);
    EXPECT_GE(stats.framesDrawn, c.fewest) << c.name;
    EXPECT_LE(stats.framesDrawn, c.most) << c.name;
  }
}

// Run until quit, the loop rests on a still picture: frames are run only when something is due.
class RestingTest : public RenderTest {
 protected:
  // Unpaced: without the rests, thousands of frames a second.
  backend::PlatformStats Run(std::function<void()> build) {
    return Count(
        [build] {
          BuildKnownScene();
          build();
        },
        -1);
  }
  // Hands the event to the loop half a second from now, as the window system would.
  static std::thread PushLater(SDL_Event event) {
    return std::thread([event]() mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      SDL_PushEvent(&event);
    });
  }
  static constexpr std::uint64_t FEW_FRAMES = 100;
};

TEST_F(RestingTest, ARoutineDueWhileItRestsRunsAndWhatItChangesIsDrawn) {
  struct Later : Component {
    Routine Script() {
      co_await RealSeconds(0.5);
      FindObject("panel")->GetComponent<Image>()->color = {1, 0, 0, 1};
      co_await RealSeconds(0.5);
      Application::Quit(0);
    }
    void OnStart() override { StartRoutine(Script()); }
  };
  const backend::PlatformStats stats = Run([] { SceneObject::Create("later")->AddComponent<Later>(); });
  EXPECT_LT(stats.framesRun, FEW_FRAMES);
  // Before the scene, the scene, and the panel turned red while nothing else happened.
  EXPECT_EQ(stats.framesDrawn, 3u);
}

TEST_F(RestingTest, InputWhileItRestsIsTakenIn) {
  struct QuitOnSpace : Component {
    void OnUpdate() override {
      if (Input::KeyWentDown(Key::Space)) Application::Quit(0);
    }
    Routine GiveUp() {
      co_await RealSeconds(10);
      Application::Quit(1);
    }
    void OnStart() override { StartRoutine(GiveUp()); }
  };
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_SPACE;
  std::thread typist = PushLater(press);
  const backend::PlatformStats stats = Run([] { SceneObject::Create("listener")->AddComponent<QuitOnSpace>(); });
  typist.join();
  EXPECT_LT(stats.framesRun, FEW_FRAMES);
}

TEST_F(RestingTest, AnUncoveredWindowIsDrawnAgainThoughNothingChanged) {
  // The window is uncovered once the scene has been drawn and the loop rests on it, however long
  // the scene took to build (a slow or loaded machine).
  struct UncoverThenQuit : Component {
    Routine Script() {
      co_await RealSeconds(0.5);
      SDL_Event exposed{};
      exposed.type = SDL_WINDOWEVENT;
      exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
      SDL_PushEvent(&exposed);
      co_await RealSeconds(0.5);
      Application::Quit(0);
    }
    void OnStart() override { StartRoutine(Script()); }
  };
  const backend::PlatformStats stats = Run([] { SceneObject::Create("later")->AddComponent<UncoverThenQuit>(); });
  // Before the scene, the scene, and the same scene again once uncovered.
  EXPECT_EQ(stats.framesDrawn, 3u);
}

TEST_F(RenderTest, AMeshNobodyDrawsAnyMoreLeavesTheGpu) {
  // Gives its renderer a new mesh every frame; each old one is dropped.
  struct Reshaper : Component {
    void OnUpdate() override { GetComponent<MeshRenderer>()->mesh = Mesh::Sphere(1, 8 + Time::FrameCount() % 2, 4); }
  };
  const backend::PlatformStats stats = Count(
      [] {
        BuildKnownScene();
        FindObject("ball")->AddComponent<Reshaper>();
      },
      30);
  EXPECT_EQ(stats.framesDrawn, 30u);
  EXPECT_EQ(stats.meshesOnGpu, 2u) << "the quad and this frame's ball";
}

}  // namespace
