/*
 * Opens an SDL window with a renderer and serves a frame loop from it. Events drained from SDL's
 * queue become calls on Input, while fingers are gathered in a map that outlives the poll, so that
 * a touch's phases can be worked out once per frame. A frame is drawn, saved as a PNG if one was
 * requested, and only then presented. Screen settings go both ways: requests are applied to the
 * window, then the real size and mode are written back. Input timing aside, drawing and frame
 * pacing share one clock, RealSeconds.
 */
#include "backend/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string_view>

#include "common/engine/engine.h"
#include "common/engine/log.h"
#include "common/engine/screen.h"

namespace fern {
namespace {

Key MapKey(SDL_Keycode k) {
  // The three ranges are mapped by offset, so Key must keep its letters, digits and function keys
  // contiguous and in SDL's order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::None;
  }
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle 2. Other buttons
// give -1, which PollInput drops.
int MapButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// True when the renderer is OpenGL on a CPU rasteriser (its context is current after creation).
bool IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The driver name is checked first because glGetString needs a current GL context, which a
  // renderer of another kind does not provide.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time through SDL, so nothing here has to link against a GL library. A failed
  // lookup counts as not software.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software Rasterizer") != n.npos;
}

}  // namespace

// A constructor that throws never reaches the destructor, so each failure path below releases by
// hand what was acquired before it.
SdlPlatform::SdlPlatform(const SdlPlatformOptions& options) : vSync_(options.vSync) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    // Copied before the cleanup, since later SDL calls may overwrite the message.
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    throw std::runtime_error("SDL window: " + error);
  }
  // A software renderer draws into the window's own surface; without this SDL would present that
  // surface through a hidden GL context, which costs milliseconds a frame on a CPU rasteriser.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 vsync = options.vSync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    throw std::runtime_error("SDL renderer: " + error);
  }
  // A driver picked through the environment is kept, even when it rasterises on the CPU.
  if (renderer_ && !SDL_getenv("SDL_RENDER_DRIVER") && IsSoftwareGl(renderer_)) {
    // A GL driver that rasterises on the CPU (Mesa's llvmpipe under a virtual X server) is several
    // times slower for our many small draws than SDL's own software renderer.
    SDL_DestroyRenderer(renderer_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Asked of the renderer finally in use, as any of the three creation calls above may have
  // supplied it.
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_DisableScreenSaver();
  SDL_StartTextInput();
  frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  frame_ = std::make_unique<sdl::SdlRenderer>(renderer_);
  audio_ = std::make_unique<sdl::SdlAudioDevice>(options.contentDir / "audio");
}

SdlPlatform::~SdlPlatform() {
  // Members would otherwise be destroyed after this body, when the renderer and SDL's subsystems
  // are already gone.
  audio_.reset();
  frame_.reset();  // textures and fonts before their renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// The counter starts at an arbitrary point, so only differences between two readings mean
// anything. At 10,000,000 ticks a second, 25,000,000 ticks read as 2.5.
double SdlPlatform::RealSeconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

// Returns false once a quit or window close was seen, but still drains the queue and updates the
// touches, so the last frame's input is complete.
bool SdlPlatform::PollInput(Input& input) {
  bool open = true;
  int windowW = 1, windowH = 1;
  // SDL gives finger positions as fractions of the window: x = 0.5 in a window 1280 wide becomes
  // 640.
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_ENTER) input.SetMousePresent(true);
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) input.SetMousePresent(false);
        break;  // size changes are read back in ApplyScreen
      case SDL_KEYDOWN:
        // A held key's repeats count for text editing only (Input::GetKeyDownRepeats).
        if (Key k = MapKey(e.key.keysym.sym); k != Key::None) {
          if (e.key.repeat) input.RepeatKey(k);
          else input.PressKey(k);
        }
        break;
      case SDL_KEYUP:
        if (Key k = MapKey(e.key.keysym.sym); k != Key::None) input.ReleaseKey(k);
        break;
      case SDL_TEXTINPUT:
        input.TypeText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        input.MoveMouse({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Moving first puts the press where the click happened, even if no motion event came
        // before it.
        input.MoveMouse({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (int b = MapButton(e.button.button); b >= 0) input.PressMouse(b, e.button.clicks);
        break;
      case SDL_MOUSEBUTTONUP:
        input.MoveMouse({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        if (int b = MapButton(e.button.button); b >= 0) input.ReleaseMouse(b);
        break;
      case SDL_MOUSEWHEEL: {
        float notches = e.wheel.preciseY;
        // A flipped wheel reports reversed values; negating them keeps the sign's meaning the same
        // for both settings.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.Scroll(notches);
        break;
      }
      case SDL_FINGERDOWN: {
        // The smallest id no finger holds, as touch screens number their fingers.
        auto taken = [&](int id) {
          for (auto& [key, f] : fingers_)
            if (f.id == id) return true;
          return false;
        };
        // With ids 0 and 1 held, a new finger gets 2; once finger 0 has been erased, the next one
        // gets 0 again. A lifted finger keeps its id until UpdateTouches has reported its end.
        int id = 0;
        while (taken(id)) ++id;
        const Vec2 p{e.tfinger.x * windowW, e.tfinger.y * windowH};
        fingers_[e.tfinger.fingerId] = Finger{id, p, p};
        break;
      }
      case SDL_FINGERMOTION:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
          it->second.position = {e.tfinger.x * windowW, e.tfinger.y * windowH};
          it->second.moved = true;
        }
        break;
      case SDL_FINGERUP:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
          it->second.position = {e.tfinger.x * windowW, e.tfinger.y * windowH};
          // Only marked here: erasing it now would lose the Ended phase that UpdateTouches has yet
          // to report.
          it->second.ended = true;
        }
        break;
      default:
        break;
    }
  }
  UpdateTouches(input);
  return open;
}

// Turns each finger's flags into one Touch for this frame, then resets them for the next. It has
// to run once per poll, after all events are in.
void SdlPlatform::UpdateTouches(Input& input) {
  std::vector<Touch> touches;
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    Touch t;
    t.id = f.id;
    t.position = f.position;
    t.deltaPosition = f.began ? Vec2{} : f.position - f.lastPosition;
    // The order decides when several flags are set: Began hides a move or lift in the same frame,
    // and Ended hides a move, though the position is still the latest.
    t.phase = f.began ? Touch::Phase::Began
              : f.ended ? Touch::Phase::Ended
              : f.moved ? Touch::Phase::Moved
                        : Touch::Phase::Stationary;
    touches.push_back(t);
    // A finger that went down and up within one frame shows Began now and Ended next frame.
    const bool done = f.ended && !f.began;
    // The ended flag stays set on purpose, so a quick tap reports Ended on the next call and is
    // erased then.
    f.began = f.moved = false;
    f.lastPosition = f.position;
    it = done ? fingers_.erase(it) : std::next(it);
  }
  // When the last finger has gone, an empty list is still sent once to clear the touches Input
  // holds; after that the call is skipped.
  if (!touches.empty() || !input.touches().empty()) input.SetTouches(std::move(touches));
}

void SdlPlatform::DrawFrame(const Camera& camera, const SpriteCatalog& catalog, const DrawList& list) {
  frame_->Draw(camera, catalog, list, RealSeconds());
}

void SdlPlatform::Render(const Engine& engine, const DrawList& list) {
  DrawFrame(engine.camera(), engine.sprites(), list);
  // Saved before Present, because the back buffer's contents are not dependable once it has been
  // presented.
  if (screenshot_) {
    SaveScreenshot(*screenshot_);
    screenshot_.reset();
  }
  Present();
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The frame is opaque whatever the readback left in the alpha byte.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint32*>(shot->pixels);
    // The pitch is in bytes and a pixel takes 4, so this count covers any row padding too. Alpha
    // is the top byte in ARGB8888.
    for (int i = 0; i < shot->pitch / 4 * h; ++i) px[i] |= 0xFF000000u;
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) Log("screenshot: cannot save " + path.string() + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

// Vertical sync and cursor are compared with the last applied values, so SDL is called only on a
// change.
void SdlPlatform::ApplyScreen(Screen& screen) {
  const bool isFull = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  if (screen.dirty || screen.fullScreen != isFull) {
    if (screen.fullScreen) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_SetWindowFullscreen(window_, 0);
      // The size is set after leaving full screen, and only on request; a mere mode switch does
      // not touch it.
      if (screen.dirty) SDL_SetWindowSize(window_, screen.requested.width, screen.requested.height);
    }
    screen.dirty = false;
  }
  if (screen.vSync != vSync_) {
    vSync_ = screen.vSync;
    SDL_RenderSetVSync(renderer_, vSync_ ? 1 : 0);
  }
  if (screen.cursorVisible != cursorVisible_) {
    cursorVisible_ = screen.cursorVisible;
    SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A zero size is not passed on, so the screen keeps its last usable one.
  if (w > 0 && h > 0) {
    screen.width = w;
    screen.height = h;
  }
  // Stores the mode the window really has, so a refused switch is not tried again on every call.
  screen.fullScreen = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlPlatform::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) {
    // Forgets the beat, so an unlimited stretch leaves no old deadline behind when a limit
    // returns.
    nextFrameAt_ = 0;
    return;
  }
  const double period = 1.0 / framesPerSecond;
  double now = RealSeconds();
  // Sleep most of the wait, then yield until the moment; a frame that ran late starts a new beat
  // instead of rushing the next ones.
  while (now < nextFrameAt_) {
    const double left = nextFrameAt_ - now;
    // Stops about 1 ms short because SDL_Delay may oversleep: with 10 ms left it sleeps 9, and
    // with 2 ms or less it passes 0 and checks the clock again.
    SDL_Delay(left > 0.002 ? static_cast<Uint32>((left - 0.001) * 1000) : 0);
    now = RealSeconds();
  }
  // Counting from the deadline, not from now, keeps small delays from adding up. At 50 frames a
  // second with a deadline of 1.000, waking at 1.001 sets 1.020, while arriving at 1.030 is over a
  // period late and sets 1.050.
  nextFrameAt_ = (now - nextFrameAt_ > period ? now : nextFrameAt_) + period;
}

}  // namespace fern
