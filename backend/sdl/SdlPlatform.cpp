#include "backend/sdl/SdlPlatform.h"

#include <stb/stb_image.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "backend/sdl/EspeakSpeech.h"
#include "backend/sdl/GlRenderer.h"
#include "backend/sdl/SdlAudio.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace backend {
namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE: return engine::Key::Escape;
    case SDLK_BACKSPACE: return engine::Key::Backspace;
    case SDLK_TAB: return engine::Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::Key::Return;
    case SDLK_SPACE: return engine::Key::Space;
    case SDLK_DELETE: return engine::Key::Delete;
    case SDLK_LEFT: return engine::Key::Left;
    case SDLK_RIGHT: return engine::Key::Right;
    case SDLK_UP: return engine::Key::Up;
    case SDLK_DOWN: return engine::Key::Down;
    case SDLK_HOME: return engine::Key::Home;
    case SDLK_END: return engine::Key::End;
    case SDLK_PAGEUP: return engine::Key::PageUp;
    case SDLK_PAGEDOWN: return engine::Key::PageDown;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return engine::Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return engine::Key::Minus;
    case SDLK_F11: return engine::Key::F11;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return engine::Key::Shift;
    default: return std::nullopt;
  }
}

struct WindowPlace {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int width = 0, height = 0;
};

// A window larger than the display's usable area (less panels and docks) opens at that size, on it.
WindowPlace PlaceWindow(const PlatformOptions& options) {
  WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  SDL_Rect usable;
  if (options.headless || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return place;
  if (place.width <= usable.w && place.height <= usable.h) return place;
  place.width = std::min(place.width, usable.w);
  place.height = std::min(place.height, usable.h);
  place.x = usable.x + (usable.w - place.width) / 2;
  place.y = usable.y + (usable.h - place.height) / 2;
  return place;
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    engine::Log::Warning("no window icon: cannot read " + file.string());
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
  stbi_image_free(pixels);
}

// Window points to drawable pixels, origin at the lower left.
engine::Vector2 ToPixels(SDL_Window* window, int x, int y) {
  int w = 1, h = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  const float sx = static_cast<float>(pw) / static_cast<float>(w), sy = static_cast<float>(ph) / static_cast<float>(h);
  return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
}

void UpdateScreen(SDL_Window* window) {
  int pw = 1, ph = 1, w = 1, h = 1;
  SDL_GL_GetDrawableSize(window, &pw, &ph);
  SDL_GetWindowSize(window, &w, &h);
  engine::Screen::SetSize(pw, ph);
  // High-density displays get larger interface units.
  engine::Screen::SetDpi(engine::Screen::DEFAULT_DPI * static_cast<float>(pw) / static_cast<float>(std::max(1, w)));
}

void ListResolutions(SDL_Window* window) {
  std::vector<engine::Screen::Resolution> modes;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const engine::Screen::Resolution r{mode.w, mode.h, mode.refresh_rate};
    if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
  }
  engine::Screen::SetResolutions(std::move(modes));
}

void ApplyResolutionRequest(SDL_Window* window) {
  const auto request = engine::Screen::TakeResolutionRequest();
  if (!request) return;
  const auto& [size, fullScreen] = *request;
  if (fullScreen) {
    SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, size.width, size.height, 0, nullptr}, closest;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, size.width, size.height);
  }
  engine::Screen::SetFullScreenState((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
  UpdateScreen(window);
}

// Takes in the window's events; true when the window's picture was lost (it was uncovered).
bool Pump(SDL_Window* window) {
  bool exposed = false;
  ApplyResolutionRequest(window);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine::Application::Quit(0); break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) engine::Input::QueuePointer(ToPixels(window, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
        engine::Input::QueuePointer(ToPixels(window, e.button.x, e.button.y));
        engine::Input::QueueButton(e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2,
                                   e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: engine::Input::QueueWheel({e.wheel.preciseX, e.wheel.preciseY}); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const engine::Vector2 at{e.tfinger.x * static_cast<float>(engine::Screen::Width()),
                                 (1 - e.tfinger.y) * static_cast<float>(engine::Screen::Height())};
        const engine::TouchPhase phase = e.type == SDL_FINGERDOWN  ? engine::TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                                  : engine::TouchPhase::Moved;
        engine::Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase, at);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (auto key = KeyOf(e.key.keysym.sym)) engine::Input::QueueKey(*key, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: engine::Input::QueueText(e.text.text); break;
      case SDL_TEXTEDITING: engine::Input::QueueComposition(e.edit.text); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(window); break;
          case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::NotifyFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: engine::Application::NotifyFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: engine::Application::NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: engine::Application::NotifyPause(false); break;
          default: break;
        }
        break;
      default: break;
    }
  }
  return exposed;
}

// Waits for input or for the seconds to pass.
void Rest(bool headless, double seconds) {
  // NOTE: the offscreen driver has no input to wait on (SDL would poll it every millisecond).
  if (headless) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  else SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace

void PlatformStats::CountFrame(bool drew, Clock::time_point start) {
  ++framesRun;
  if (!drew) return;
  const auto end = Clock::now();
  ++framesDrawn;
  drawnFrameMs.push_back(std::chrono::duration<float, std::milli>(end - start).count());
  if (firstSwap == Clock::time_point{}) firstSwap = end;
  if (markNextSwap) {
    markNextSwap = false;
    markedSwap = end;
  }
}

int RunWithWindow(const PlatformOptions& options, PlatformStats* stats) {
  // NOTE: the offscreen driver renders through EGL with no display; it must be chosen first.
  if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window w;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error(std::string("no window can be opened (") + SDL_GetError() +
                       "); on a machine without a display run with --headless");
    return 3;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.headless) flags |= SDL_WINDOW_RESIZABLE;
  const WindowPlace place = PlaceWindow(options);
  w.window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
  if (w.window && !options.headless) SetWindowIcon(w.window, options.assetsRoot / "desktop" / "terrella.png");
  if (w.window) w.context = SDL_GL_CreateContext(w.window);
  if (!w.window || !w.context) {
    engine::Log::Error(std::string("no OpenGL 3.3 window can be made: ") + SDL_GetError());
    return 3;
  }
  SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
  if (!options.headless) SDL_StartTextInput();
  UpdateScreen(w.window);
  ListResolutions(w.window);

  int exitCode = 0;
  {
    GlRenderer renderer(options.assetsRoot);
    // Without a window there is nobody to listen: headless runs stay silent.
    std::unique_ptr<SdlAudio> audio = options.headless ? nullptr : std::make_unique<SdlAudio>(options.assetsRoot);
    // Speech plays through the mixer, so only with a sound device; the silent engine serves otherwise.
    std::shared_ptr<EspeakSpeech> speech;
    if (audio && audio->IsOpen()) {
      speech = std::make_shared<EspeakSpeech>();
      if (speech->IsReady()) engine::Speech::Install(speech);
    }
    bool drew = false;
    // An uncovered window has lost its picture: the next frame is drawn even when nothing changed.
    bool exposed = false;
    auto render = engine::Application::RenderPhase().Connect([&] {
      drew = renderer.Render(exposed);
      exposed = false;
    });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; (options.frames < 0 || frame < options.frames) && !engine::Application::IsQuitRequested();
         ++frame) {
      const auto passStart = Clock::now();
      exposed |= Pump(w.window);
      const int rate = engine::Time::TargetFrameRate();
      if (!options.unpaced && (rate > 0 || options.headless)) {
        const auto period = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60));
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(period));
      }
      const auto now = Clock::now();
      engine::Application::RunFrame(std::chrono::duration<double>(now - last).count());
      last = now;
      if (audio) audio->Update();
      if (speech) speech->Update();
      if (drew) SDL_GL_SwapWindow(w.window);
      // NOTE: a window's swap waits for its picture; the offscreen one does not, and the software
      // driver then holds up to four frames' work at once (60 MiB here). Headless frames end as a
      // window's do.
      if (drew && options.headless) glFinish();
      if (stats) {
        stats->CountFrame(drew, passStart);
        stats->meshesOnGpu = renderer.MeshesOnGpu();
        if (stats->warmedUpFrame < 0 && renderer.WarmedUpAt() >= 0) stats->warmedUpFrame = frame;
        stats->picturesDecodedOnDemand = renderer.PicturesDecodedOnDemand();
      }
      const bool sounding = (audio && audio->IsPlaying()) || (speech && speech->IsSpeaking());
      const double rest = options.frames < 0 && renderer.Settled() && !sounding
                              ? std::min<double>(engine::Application::SecondsUntilDue(), engine::Time::MAX_FRAME_TIME)
                              : 0;
      if (rest > 0) {
        Rest(options.headless, rest);
      } else if (!drew && !options.headless && rate <= 0) {
        // A frame that changed too little to draw: wait for the next beat instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
      }
    }
    engine::Speech::Install(nullptr);
    exitCode = engine::Application::ExitCode();
    if (!options.screenshot.empty()) {
      renderer.Render(true);
      if (!renderer.SaveScreenshot(options.screenshot)) exitCode = exitCode ? exitCode : 4;
    }
  }
  return exitCode;
}

}  // namespace backend
