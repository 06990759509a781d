// Which built lists are drawn: the thresholds of a visible change, checked on lists made by hand.

#include "engine/render/RedrawFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

constexpr int WIDTH = 800, HEIGHT = 600;
// With identity view and projection a clip unit is half the screen: 400 pixels across.
constexpr float PIXEL = 2.0f / WIDTH;

// A camera list with two see-through quads side by side and a white interface quad.
struct Scene {
  std::shared_ptr<Mesh> left = Mesh::Quad(), right = Mesh::Quad();
  float apart = 0.5f;       // clip units between the see-through quads' centres
  float meshShift = 0;      // clip units the quads moved right
  float interfaceShift = 0; // pixels the interface quad moved right
  float alpha = 1;          // of the interface quad
  std::string texture;      // of the see-through quads
  bool swapped = false;     // the see-through quads trade places in the drawing order
  int width = WIDTH;

  DrawList Build() const {
    DrawList list;
    list.width = width;
    list.height = HEIGHT;
    list.hasCamera = true;
    for (const float side : {-1.0f, 1.0f}) {
      MeshDraw d;
      d.mesh = side > 0 ? right : left;
      d.model = glm::scale(glm::translate(Matrix4(1), {side * apart / 2 + meshShift, 0, 0.5f}), Vector3(0.2f));
      d.material.transparent = true;
      d.material.texture = texture;
      d.material.color = {side > 0 ? 1.0f : 0.0f, 1, 0, 0.5f};
      list.transparent.push_back(d);
    }
    if (swapped) std::swap(list.transparent[0], list.transparent[1]);
    DrawBatch batch;
    for (const Vector2 corner : {Vector2(10, 10), Vector2(10, 50), Vector2(50, 50)})
      batch.vertices.push_back({Vector3(corner.x + interfaceShift, corner.y, 0), {0, 0}, {0, 0}, {1, 1, 1, alpha}, {}});
    list.interface.push_back(batch);
    return list;
  }
};

// Draws the scene once, then builds it after each change in turn (no change: the scene changed
// nothing, and the list is not built again); what the filter showed.
std::vector<bool> Shown(const std::vector<std::function<void(Scene&)>>& changes) {
  Scene scene;
  RedrawFilter filter;
  DrawList built = scene.Build();
  EXPECT_TRUE(filter.Shows(built, false)) << "the first list is drawn";
  filter.Drawn(built);
  std::vector<bool> shown;
  for (const auto& change : changes) {
    if (change) {
      change(scene);
      built = scene.Build();
      shown.push_back(filter.Shows(built, false));
    } else {
      shown.push_back(filter.ShowsUnchanged(built));
    }
    if (shown.back()) filter.Drawn(built);
  }
  return shown;
}

TEST(RedrawFilterTest, AListIsDrawnWhenItsChangeShows) {
  const auto rebuilt = [](Scene&) {};
  const std::function<void(Scene&)> same;
  const auto creep = [](Scene& s) { s.interfaceShift += 0.4f; };
  const auto fade = [](Scene& s) { s.alpha -= 0.05f; };
  const struct Case {
    const char* name;
    std::vector<std::function<void(Scene&)>> changes;
    std::vector<bool> shown;
  } CASES[] = {
      {"the same list", {same, same, same, same}, {false, false, false, false}},
      {"the same list built again", {rebuilt, rebuilt, rebuilt, rebuilt}, {false, false, false, false}},
      {"a move over a pixel", {[](Scene& s) { s.interfaceShift = 1.5f; }}, {true}},
      {"a creep adds up to a pixel", {creep, creep, creep}, {false, false, true}},
      {"a move under a pixel is drawn exactly once the list settles",
       {[](Scene& s) { s.interfaceShift = 0.5f; }, same, same, same, same},
       {false, false, false, true, false}},
      {"and so once it is built again unchanged",
       {[](Scene& s) { s.interfaceShift = 0.5f; }, rebuilt, rebuilt, rebuilt, rebuilt},
       {false, false, false, true, false}},
      {"a mesh's move under a pixel", {[](Scene& s) { s.meshShift = 0.5f * PIXEL; }}, {false}},
      {"a mesh's move of a pixel", {[](Scene& s) { s.meshShift = 1.2f * PIXEL; }}, {true}},
      {"a fade is drawn in steps", {fade, fade, fade, fade}, {false, false, true, false}},
      {"a fade's step waits its turn though nothing changes after it", {fade, same, same}, {false, false, true}},
      {"a jump of colour", {[](Scene& s) { s.alpha = 0.5f; }}, {true}},
      {"another texture", {[](Scene& s) { s.texture = "world/earth_day.jpg"; }}, {true}},
      {"another size", {[](Scene& s) { s.width = WIDTH / 2; }}, {true}},
      {"see-through draws far apart trade places", {[](Scene& s) { s.swapped = true; }}, {false}},
      {"overlapping see-through draws trade places",
       {[](Scene& s) { s.apart = 0.1f; }, [](Scene& s) { s.swapped = true; }}, {true, true}},
      {"a mesh changed in place", {[](Scene& s) { s.left->AddLineStrip({{0, 0, 0}, {1, 1, 0}}, false); }}, {true}},
  };
  for (const Case& c : CASES) EXPECT_EQ(Shown(c.changes), c.shown) << c.name;
}

TEST(RedrawFilterTest, AForcedListIsDrawnAndAStillOneSettles) {
  Scene scene;
  RedrawFilter filter;
  DrawList built = scene.Build();
  filter.Shows(built, false);
  filter.Drawn(built);
  for (int i = 0; i < RedrawFilter::SETTLE_FRAMES; ++i) {
    EXPECT_FALSE(filter.Settled()) << i;
    built = scene.Build();
    EXPECT_FALSE(filter.Shows(built, false));
  }
  EXPECT_TRUE(filter.Settled());
  built = scene.Build();
  EXPECT_TRUE(filter.Shows(built, true)) << "an uncovered window is drawn though nothing changed";
}

}  // namespace
