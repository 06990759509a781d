// Frame time of a textured, turning sphere with 300 text labels and a full screen of interface,
// and of the main scene with every country, border and label, at 1280×720 with the offscreen
// driver. Target: at least 60 frames per second for both.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

#include "backend/sdl/SdlPlatform.h"
#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/DemoScreen.h"
#include "scenes/GlobeScene.h"

namespace {

using Clock = std::chrono::steady_clock;
std::vector<double> frameTimes;
std::vector<double> cpuTimes;  // the process's CPU seconds (every thread) at each frame

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Turns the globe every frame by more than a pixel, so every frame is drawn, and times them.
class Turner : public engine::Component {
 public:
  Clock::time_point last = Clock::now();
  void OnUpdate() override {
    GetTransform().Rotate({0, 1, 0});  // a drag's pace: every frame moves the picture
    const auto now = Clock::now();
    frameTimes.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    cpuTimes.push_back(CpuSeconds());
    last = now;
  }
};

void BuildBenchScene() {
  scenes::BuildDemo();
  engine::SceneObject* earth = engine::FindObject("Earth");
  earth->AddComponent<Turner>();
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject* label = engine::SceneObject::Create("label", &earth->GetTransform());
    const float lon = static_cast<float>(i % 30) * 12 - 180, lat = static_cast<float>(i / 30) * 16 - 72;
    label->GetTransform().SetLocalEulerAngles({lat, lon, 0});
    label->GetTransform().Translate({0, 0, -101});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = i % 3 == 0 ? "Country" : i % 3 == 1 ? "Страна" : "国家";
    text->characterSize = 3;
  }
}

// The main scene as it starts, with the globe turning under the labels.
void BuildMainScene() {
  scenes::BuildGlobeMainScene();
  engine::FindObject("Earth")->AddComponent<Turner>();
}

}  // namespace

// Runs a benchmark scene; false when no window could be made.
bool Run(void (*build)()) {
  frameTimes.clear();
  cpuTimes.clear();
  BenchApp app("terrella-render-bench", TERRELLA_ASSETS_DIR);
  engine::SceneManager::SetBuildList({{"Bench", build}});
  engine::SceneManager::LoadScene(0);
  backend::PlatformOptions platform;
  platform.headless = true;
  platform.unpaced = true;
  platform.frames = 400;
  platform.assetsRoot = TERRELLA_ASSETS_DIR;
  return backend::RunWithWindow(platform) == 0;
}

// Prints the frame times past the warm-up; false when too few frames ran.
bool Report(const char* what) {
  if (frameTimes.size() < 100) return false;
  std::vector<double> t(frameTimes.begin() + 50, frameTimes.end());
  std::sort(t.begin(), t.end());
  // CPU of every thread (the software rasterizer's too) per frame, as seconds per 10 s at 60 fps.
  const double cpuPerFrame = (cpuTimes.back() - cpuTimes[50]) / static_cast<double>(cpuTimes.size() - 51);
  std::printf("render frame (1280x720, %s): min %.2f ms, median %.2f ms, max %.2f ms (median %.0f fps), "
              "CPU %.2f ms a frame (%.1f CPU-s per 10 s at 60 fps)\n",
              what, t.front(), t[t.size() / 2], t.back(), 1000.0 / t[t.size() / 2], cpuPerFrame * 1000,
              cpuPerFrame * 600);
  return true;
}

int main() {
  if (!Run(BuildBenchScene) || !Report("sphere + 300 labels + interface")) return 1;
  if (!Run(BuildMainScene) || !Report("main scene: every country, border and label")) return 1;
  return 0;
}
