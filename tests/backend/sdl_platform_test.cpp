// The SDL platform drawn offscreen with the software renderer (backend/offscreen_play.h picks the
// drivers): pixels read back from the frame, text, filters, screenshots and the audio device.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "backend/offscreen_play.h"
#include "backend/sdl/sdl_platform.h"
#include "backend/sdl/sdl_renderer.h"
#include "common/engine/screen.h"

namespace fern {
namespace {

// Most tests here share one fixture, which builds a sprite catalog in a temporary folder and a 64
// x 64 platform. A test fills the shared draw list, has it rendered, then reads colours back from
// the renderer. The list and the camera keep their contents between draws of one test, so later
// steps edit the items in place or replace them. The input tests queue SDL events, begin an input
// frame and let the platform poll the queue into it. The audio tests need no fixture and open a
// device of their own over the content folder.
struct Rgb {
  int r, g, b;
};

class SdlFrameTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    // The tests of one pass share the same seed, so it is the test's name that gives each its own
    // folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("fern_sdl_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // A picture file: red on its left half, blue on its right.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
    // The fill values are raw pixels in the surface's own format, alpha first: 0xFFFF0000 is
    // opaque red.
    SDL_FillRect(png, &left, 0xFFFF0000u);
    SDL_FillRect(png, &right, 0xFF0000FFu);
    IMG_SavePNG(png, (dir_ / "halves.png").c_str());
    SDL_FreeSurface(png);
    // The stream is a temporary, closed at the end of this statement, so the whole manifest is on
    // disk before the catalog loads it.
    std::ofstream(dir_ / "manifest.json") << R"({ "pixelsPerUnit": 32, "sprites": {
        "red":   { "shape": "rect", "color": "#FF0000" },
        "white": { "shape": "rect", "color": "#FFFFFF" },
        "hex":   { "shape": "hex", "color": "#0000FF", "size": [1.0, 1.1547] },
        "disc":  { "shape": "circle" },
        "dino":  { "glyph": "🦖" },
        "halves": { "file": "halves.png" } } })";
    // A failure here ends SetUp early and the test body is not run, but TearDown still is, with
    // platform_ null; resetting a null pointer does nothing.
    ASSERT_TRUE(catalog_.Load(dir_ / "manifest.json"));
    const SdlPlatformOptions options = testing::OffscreenOptions(kSize, kSize);
    platform_ = std::make_unique<SdlPlatform>(options);
    camera_.position = {0, 0, -10};
    // The size is half the view's height, so 64 pixels show 2 units. World (x, y) lands on pixel
    // (32 + 32x, 32 - 32y): (-0.5, 0) is pixel (16, 32).
    camera_.orthographicSize = 1;  // 32 pixels a unit on a 64 pixel window
    camera_.background = Color::Black();
  }
  void TearDown() override {
    platform_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Centre and size are in world units here; a white tint leaves the sprite's own colours as they
  // are.
  DrawItem World(const char* sprite, Vec2 center, Vec2 size, Color color = Color::White()) {
    DrawItem item;
    item.sprite = Sprite::Named(sprite);
    item.center = center;
    item.size = size;
    item.color = color;
    return item;
  }
  // Builds on World, but with screenSpace set the same two vectors count in pixels from the
  // top-left corner, y downwards.
  DrawItem Screen(const char* sprite, Vec2 center, Vec2 size, Color color = Color::White()) {
    DrawItem item = World(sprite, center, size, color);
    item.screenSpace = true;
    return item;
  }
  // Needs a Draw first, as it reads what the renderer holds now. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value; a failed read is recorded and gives
  // black.
  Rgb Pixel(int x, int y) {
    Uint32 p = 0;
    SDL_Rect r{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(platform_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Counts pixels that are not black, whatever their alpha, so it means "not background" only
  // while the camera keeps the fixture's black.
  int CountNonBackground() {
    std::vector<Uint32> px(kSize * kSize);
    SDL_RenderReadPixels(platform_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kSize * 4);
    int n = 0;
    for (Uint32 p : px) n += (p & 0xFFFFFF) != 0;
    return n;
  }
  void Draw() { platform_->DrawFrame(camera_, catalog_, list_); }

  std::filesystem::path dir_;
  SpriteCatalog catalog_;
  Camera camera_;
  DrawList list_;
  std::unique_ptr<SdlPlatform> platform_;
};

// A macro rather than a function, so that a failure names the line of the test. The pixel
// expression is evaluated once, and the loop makes the whole a single statement.
#define EXPECT_RGB(px, R, G, B, tol)       \
  do {                                     \
    const Rgb p_ = (px);                   \
    EXPECT_NEAR(p_.r, R, tol) << "red";    \
    EXPECT_NEAR(p_.g, G, tol) << "green";  \
    EXPECT_NEAR(p_.b, B, tol) << "blue";   \
  } while (0)

TEST_F(SdlFrameTest, WorldItemsGoThroughTheCameraWithYUp) {
  camera_.background = Color::FromBytes(10, 20, 30);
  list_.items.push_back(World("red", {-0.5f, 0}, {1, 2}));       // the left half
  // Its centre falls on pixel (48, 16) and its box spans x 32 to 64, so the probe at (35, 2) is
  // inside the box but outside the sloping edge.
  list_.items.push_back(World("hex", {0.5f, 0.5f}, {1, 1.1547f}));  // top right, pointy top
  Draw();
  EXPECT_RGB(Pixel(16, 10), 255, 0, 0, 0);
  EXPECT_RGB(Pixel(16, 54), 255, 0, 0, 0);
  EXPECT_RGB(Pixel(48, 16), 0, 0, 255, 0);    // centre of the hex
  EXPECT_RGB(Pixel(48, 48), 10, 20, 30, 0);   // bottom right: background
  EXPECT_RGB(Pixel(35, 2), 10, 20, 30, 0);    // beside the hex's top point
  // Moving the camera right moves the picture left.
  camera_.position.x = 1;
  Draw();
  // One unit is 32 pixels, so the hex centre has gone from x 48 to x 16, where the red was.
  EXPECT_RGB(Pixel(16, 16), 0, 0, 255, 0);
}

TEST_F(SdlFrameTest, LaterItemsCoverEarlierOnesAndScreenItemsUsePixels) {
  list_.items.push_back(World("red", {0, 0}, {2, 2}));
  list_.items.push_back(World("white", {0, 0}, {1, 1}));
  list_.items.push_back(Screen("hex", {20, 20}, {16, 16}));  // pixels, origin top-left
  Draw();
  // The white rect covers pixels 16 to 48 each way and the screen item 12 to 28, so (20, 20) lies
  // in both, while (60, 60) and (4, 4) have only the red.
  EXPECT_RGB(Pixel(32, 32), 255, 255, 255, 0);
  EXPECT_RGB(Pixel(60, 60), 255, 0, 0, 0);
  EXPECT_RGB(Pixel(20, 20), 0, 0, 255, 0);  // the screen item over the white world rect
  EXPECT_RGB(Pixel(4, 4), 255, 0, 0, 0);
  // The same items are changed in place: the screen item now covers 40 to 56 in white and the
  // middle rect is red, so anything left over from the last frame or the old sprites would show.
  list_.items[2].center = {48, 48};
  list_.items[2].sprite = Sprite::Named("white");
  list_.items[1].sprite = Sprite::Named("red");
  Draw();
  EXPECT_RGB(Pixel(32, 32), 255, 0, 0, 0);
  EXPECT_RGB(Pixel(48, 48), 255, 255, 255, 0);
}

TEST_F(SdlFrameTest, TintAlphaFillAndClip) {
  struct Case {
    const char* what;
    DrawItem item;
    int x, y;
    Rgb expected;
    int tolerance;
  };
  DrawItem tinted = World("disc", {0, 0}, {2, 2}, Color{0, 1, 0, 1});
  DrawItem faded = World("white", {0, 0}, {2, 2}, Color{1, 1, 1, 0.5f});
  DrawItem filled = Screen("white", {32, 32}, {64, 64});
  // A quarter of 64 pixels is 16, so x 8 is drawn and x 24 is not.
  filled.fillAmount = 0.25f;
  DrawItem clipped = Screen("white", {32, 32}, {64, 64});
  // The clip runs from x 40 to 64 over the full height: x 50 is inside it and x 30 outside.
  clipped.clip = {40, 0, 24, 64};
  DrawItem missing = World("no_such_sprite", {0, 0}, {2, 2});
  const Case cases[] = {
      {"tint multiplies the sprite's colour", tinted, 32, 32, {0, 255, 0}, 0},
      {"a circle leaves its box's corners", tinted, 2, 2, {0, 0, 0}, 0},
      {"alpha blends over the background", faded, 32, 32, {128, 128, 128}, 2},
      {"fill shows the left part", filled, 8, 32, {255, 255, 255}, 0},
      {"fill hides the rest", filled, 24, 32, {0, 0, 0}, 0},
      {"clip keeps what is inside", clipped, 50, 10, {255, 255, 255}, 0},
      {"clip drops what is outside", clipped, 30, 10, {0, 0, 0}, 0},
      {"an unknown sprite draws nothing", missing, 32, 32, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replacing the list leaves each case alone on the black background.
    list_.items = {c.item};
    Draw();
    EXPECT_RGB(Pixel(c.x, c.y), c.expected.r, c.expected.g, c.expected.b, c.tolerance);
  }
}

TEST_F(SdlFrameTest, FileSpritesFlipTurnAndTurnGrey) {
  list_.items.push_back(World("halves", {0, 0}, {2, 2}));
  Draw();
  // The halves meet at x 32; the probes at 8 and 56 stay well away from that seam, where scaling
  // may mix the colours.
  EXPECT_RGB(Pixel(8, 32), 255, 0, 0, 8);
  EXPECT_RGB(Pixel(56, 32), 0, 0, 255, 8);
  list_.items[0].flipX = true;
  Draw();
  EXPECT_RGB(Pixel(8, 32), 0, 0, 255, 8);
  EXPECT_RGB(Pixel(56, 32), 255, 0, 0, 8);
  // A quarter turn counter-clockwise puts the picture's left half at the bottom.
  list_.items[0].flipX = false;
  list_.items[0].rotationDegrees = 90;
  Draw();
  EXPECT_RGB(Pixel(32, 56), 255, 0, 0, 8);
  EXPECT_RGB(Pixel(32, 8), 0, 0, 255, 8);
  // Full grayscale shows the picture's grey copy.
  list_.grayscale = 1;
  Draw();
  // With the usual luma weights red gives 0.299 x 255, about 76, and blue 0.114 x 255, about 29.
  // The quarter turn is still set, so the red half is still at the bottom.
  EXPECT_RGB(Pixel(32, 56), 77, 77, 77, 3);
  EXPECT_RGB(Pixel(32, 8), 29, 29, 29, 3);
}

TEST_F(SdlFrameTest, APictureThatIsNotARegularFileDrawsNothingInsteadOfBlocking) {
  // Opening a named pipe for reading waits until someone opens it for writing, and nobody does
  // here, so a loader that simply opened the file would hang the test. Both picture formats are
  // tried.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir_ / "pipe.svg").c_str(), 0600), 0);
  std::ofstream(dir_ / "pipes.json") << R"({ "sprites": { "pipe": { "file": "pipe.png" },
                                                          "pipe_svg": { "file": "pipe.svg" } } })";
  ASSERT_TRUE(catalog_.Load(dir_ / "pipes.json"));
  list_.items.push_back(World("pipe", {0, 0}, {2, 2}));
  list_.items.push_back(World("pipe_svg", {0, 0}, {2, 2}));
  Draw();
  EXPECT_EQ(CountNonBackground(), 0);
}

TEST_F(SdlFrameTest, CameraFiltersTouchTheWorldButNotTheInterface) {
  list_.items.push_back(World("red", {0, 0}, {2, 2}));
  // This covers pixels 0 to 16, so (4, 4) probes the interface and (40, 40) the world.
  list_.items.push_back(Screen("red", {8, 8}, {16, 16}));
  list_.grayscale = 1;
  Draw();
  const Rgb grey = Pixel(40, 40);
  EXPECT_NEAR(grey.r, grey.g, 1);
  EXPECT_NEAR(grey.g, grey.b, 1);
  EXPECT_NEAR(grey.r, 76, 3);  // the luma of pure red
  EXPECT_RGB(Pixel(4, 4), 255, 0, 0, 0);
  list_.grayscale = 0.5f;
  Draw();
  const Rgb half = Pixel(40, 40);
  // Halfway between pure red and its grey is about (165, 38, 38); the bounds leave room below both
  // values.
  EXPECT_GT(half.r, 140);
  EXPECT_GT(half.g, 20);
  list_.grayscale = 0;
  // A flash whitens the world evenly (when one is showing) and never the interface.
  list_.stormFlash = 1;
  Draw();
  const Rgb flash = Pixel(40, 40);
  // The frame may fall in or out of a flash, so the checks hold for both: red stays 255, and white
  // adds equally to green and blue.
  EXPECT_EQ(flash.r, 255);
  EXPECT_EQ(flash.g, flash.b);
  EXPECT_RGB(Pixel(4, 4), 255, 0, 0, 0);
  list_.stormFlash = 0;
  list_.rain = true;
  Draw();
  const Rgb rain = Pixel(40, 40);  // darker under the rain, streaks or not
  EXPECT_NE(rain.r, 255);
}

TEST(StormFlash, ComesAsADoubleFlashEveryFewSeconds) {
  struct Case {
    double seconds;
    float envelope;
  };
  // The table fixes the shape: full at the start, half at 0.13 s, dark at 0.25 s, a weaker second
  // flash of 0.7 at 0.32 s, and full again at 5.3 s. A time below zero gives the same value as
  // zero.
  for (const Case& c : {Case{0.0, 1.0f}, Case{0.04, 1.0f}, Case{0.13, 0.5f}, Case{0.25, 0.0f}, Case{0.32, 0.7f},
                        Case{1.0, 0.0f}, Case{5.0, 0.0f}, Case{5.3, 1.0f}, Case{-1.0, 1.0f}})
    EXPECT_NEAR(sdl::StormFlashEnvelope(c.seconds), c.envelope, 1e-3) << c.seconds << " s";
}

TEST_F(SdlFrameTest, TextAndPictogramsDrawSomething) {
  DrawItem text;
  text.kind = DrawKind::Text;
  text.screenSpace = true;
  // Mixes Latin, a colour tag, a Chinese character and an emoji. Only a minimum of lit pixels is
  // asked for, so the test does not depend on exact glyph shapes.
  text.text = "Fern <color=#FF0000>蕨</color> 🦖";
  text.fontSize = 14;
  text.center = {32, 32};
  text.size = {64, 64};
  text.wrap = true;
  list_.items.push_back(text);
  Draw();
  EXPECT_GT(CountNonBackground(), 20);
  list_.items = {World("dino", {0, 0}, {1.5f, 1.5f})};
  Draw();
  EXPECT_GT(CountNonBackground(), 100);
}

TEST_F(SdlFrameTest, TheTextCacheStaysBounded) {
  // A counter that changes every frame must not keep a texture for every value it showed.
  std::vector<std::string> texts;
  // A hundred more distinct texts than the cache has room for, each drawn in its own frame, so
  // older entries have to be dropped.
  for (std::size_t i = 0; i < sdl::TextPainter::kTextCacheEntries + 100; ++i) texts.push_back(std::to_string(i));
  DrawItem text;
  text.kind = DrawKind::Text;
  text.screenSpace = true;
  text.fontSize = 10;
  text.center = {32, 32};
  text.size = {64, 64};
  for (const std::string& t : texts) {
    text.text = t;
    list_.items = {text};
    Draw();
  }
  EXPECT_LE(platform_->frameRenderer().text().cachedTexts(), sdl::TextPainter::kTextCacheEntries);
  EXPECT_GT(CountNonBackground(), 0) << "the newest text still draws";
}

TEST_F(SdlFrameTest, ScreenshotSavesTheFrameAsPng) {
  list_.items.push_back(World("red", {-0.5f, 0}, {1, 2}));
  Draw();
  const auto png = dir_ / "shot.png";
  ASSERT_TRUE(platform_->SaveScreenshot(png));
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr);
  // The loaded picture may have another pixel layout; after the conversion its pixels compare
  // directly with ARGB constants.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_EQ(argb->w, kSize);
  const auto* px = static_cast<const Uint32*>(argb->pixels);
  // The pitch is in bytes and may include padding, so a quarter of it is the row step in pixels.
  // Column 10 is in the red half and column 50 in the background.
  EXPECT_EQ(px[10 * (argb->pitch / 4) + 10], 0xFFFF0000u);
  EXPECT_EQ(px[10 * (argb->pitch / 4) + 50], 0xFF000000u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
  EXPECT_FALSE(platform_->SaveScreenshot(dir_ / "no_such_dir" / "shot.png"));
}

// SDL copies the event into its queue, so callers can reuse theirs. A failed ASSERT leaves only
// this helper; the calling test goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

TEST_F(SdlFrameTest, EventsBecomeInput) {
  Input input;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_a;
  Push(e);
  e.key.keysym.sym = SDLK_F12;
  Push(e);
  // SDL_Event is a union: without clearing it, bytes of the key event would be read as fields of
  // the next kind.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.clicks = 2;
  e.button.x = 10;
  e.button.y = 20;
  Push(e);
  e = {};
  e.type = SDL_MOUSEWHEEL;
  // The two wheel fields differ on purpose: the input must report the precise 1.5, not the whole
  // step.
  e.wheel.preciseY = 1.5f;
  e.wheel.y = 1;
  Push(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "蕨", sizeof e.text.text);
  Push(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  // SDL's finger id is arbitrary, and the input is expected to number this touch 0. Positions come
  // as fractions of the window: (0.5, 0.25) of 64 pixels is (32, 16).
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  Push(e);
  // Each poll follows a BeginFrame, which separates what happened in this frame from what is
  // merely still held.
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_TRUE(input.GetKeyDown(Key::A));
  EXPECT_TRUE(input.GetKeyDown(Key::F12));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_EQ(input.clickCount(), 2);
  EXPECT_EQ(input.mousePosition(), (Vec2{10, 20}));
  EXPECT_FLOAT_EQ(input.mouseWheel(), 1.5f);
  EXPECT_EQ(input.typedText(), "蕨");
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Began);
  EXPECT_EQ(input.touches()[0].id, 0);
  EXPECT_EQ(input.touches()[0].position, (Vec2{32, 16}));

  // Next frame: the finger moves, then lifts in the frame after.
  e = {};
  e.type = SDL_FINGERMOTION;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.75f;
  e.tfinger.y = 0.25f;
  Push(e);
  e = {};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_a;
  Push(e);
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_TRUE(input.GetKeyUp(Key::A));
  // No release was queued for the right button, so it counts as held, though its press belongs to
  // the last frame.
  EXPECT_TRUE(input.GetMouseButton(1));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Moved);
  // From 0.5 to 0.75 of 64 pixels is 16 to the right.
  EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{16, 0}));
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Stationary);
  e.type = SDL_FINGERUP;
  e.tfinger.fingerId = 77;
  Push(e);
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  ASSERT_EQ(input.touches().size(), 1u);
  // A lifted finger stays listed for one frame as Ended, so that the game can react, and is gone
  // in the next.
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::Ended);
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_TRUE(input.touches().empty());

  e = {};
  e.type = SDL_QUIT;
  Push(e);
  input.BeginFrame();
  EXPECT_FALSE(platform_->PollInput(input)) << "closing the window ends the game";
}

// The platform's key repeat of a held key reaches text editing; the key went down only once.
TEST_F(SdlFrameTest, HeldKeysRepeatForTextEditingOnly) {
  Input input;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_BACKSPACE;
  Push(e);
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_TRUE(input.GetKeyDown(Key::Backspace));
  EXPECT_EQ(input.GetKeyDownRepeats(Key::Backspace), 1);

  // The event is still the Backspace press, now marked as a repeat. Two of them count as two
  // repeats but as no new press, and with no release the key stays held.
  e.key.repeat = 1;
  Push(e);
  Push(e);
  input.BeginFrame();
  ASSERT_TRUE(platform_->PollInput(input));
  EXPECT_FALSE(input.GetKeyDown(Key::Backspace));
  EXPECT_TRUE(input.GetKey(Key::Backspace));
  EXPECT_EQ(input.GetKeyDownRepeats(Key::Backspace), 2);
}

TEST_F(SdlFrameTest, ApplyScreenReportsTheRealDrawableSize) {
  // Qualified because inside the fixture the plain name means its Screen method.
  fern::Screen screen;
  // Differs from the 64 x 64 the platform was made with, so reporting the old size would fail.
  screen.SetResolution(96, 80, false);
  screen.vSync = false;
  platform_->ApplyScreen(screen);
  EXPECT_FALSE(screen.dirty);
  EXPECT_EQ(screen.width, 96);
  EXPECT_EQ(screen.height, 80);
  EXPECT_FALSE(screen.fullScreen);
}

// Returns as soon as the condition holds. The last check after the deadline covers a sleep that
// overran it.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(SdlPlatformRenderer, TestsDrawWithTheSoftwareRenderer) {
  const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
  // A renderer chosen in the environment skips the check, except in a sanitizer build, where it
  // runs regardless.
  if (!testing::kSanitizerBuild && chosen && std::string_view(chosen) != "software")
    GTEST_SKIP() << "the environment asks for the " << chosen << " renderer";
  SdlPlatform platform(testing::OffscreenOptions(16, 16));
  EXPECT_TRUE(platform.softwareRenderer());
}

TEST(SdlAudioTest, PlaysStopsAndLoopsOnTheDummyDriver) {
  sdl::SdlAudioDevice audio(std::filesystem::path(FERN_CONTENT_DIR) / "audio");
  ASSERT_TRUE(audio.open());
  const int click = audio.Play("click", 1, false);
  ASSERT_GE(click, 0);
  EXPECT_TRUE(audio.IsPlaying(click));
  EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(click); }, 3)) << "a 60 ms clip ends by itself";

  const int loop = audio.Play("chime", 0.5f, true);
  ASSERT_GE(loop, 0);
  EXPECT_NE(loop, click) << "voices are never reused";
  std::this_thread::sleep_for(std::chrono::milliseconds(600));  // longer than the clip
  // A voice that played only once would be over by now.
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.SetVolume(loop, 0.2f);
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));

  EXPECT_EQ(audio.Play("no_such_clip", 1, false), -1);
  EXPECT_FALSE(audio.IsPlaying(-1));
  // Many voices at once: the mixer grows its channels rather than dropping sounds.
  std::vector<int> voices;
  // Looping keeps the early voices going until all forty have been started and checked.
  for (int i = 0; i < 40; ++i) voices.push_back(audio.Play("chime", 0.1f, true));
  for (int v : voices) EXPECT_TRUE(audio.IsPlaying(v));
  for (int v : voices) audio.Stop(v);
}

TEST(SdlAudioTest, WithoutAnAudioDeviceItStaysSilent) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied, because setting the variable may invalidate the pointer that SDL_getenv returned.
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    sdl::SdlAudioDevice audio(std::filesystem::path(FERN_CONTENT_DIR) / "audio");
    EXPECT_FALSE(audio.open());
    const int voice = audio.Play("click", 1, false);
    EXPECT_EQ(voice, -1);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // The failed voice's -1 may be passed on like any other: Stop has to accept it without a
    // device.
    audio.Stop(voice);
  }
  // The environment belongs to the whole process, so later tests would otherwise find the bogus
  // driver. The inner scope has already destroyed the device.
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace fern
