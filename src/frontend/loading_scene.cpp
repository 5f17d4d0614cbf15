// The loading scene: its controller (frontend/loading_scene.h) and the objects it is made of.
#include "frontend/loading_scene.h"

#include <algorithm>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/game_time.h"
#include "common/engine/key_value_store.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/text.h"
#include "frontend/game_files.h"
#include "frontend/menu_scene.h"
#include "frontend/settings_rules.h"
#include "interface/panel_kit.h"

namespace fern {

namespace {

constexpr std::size_t kCreationTweenRoom = 8000;
constexpr std::size_t kStartTweenRoom = 5000;

// Only the alpha changes, so the colour given by the layout stays. A null object, or one with
// neither picture nor text, is left as it is, so lookup results can be passed unchecked.
void SetAlpha(SceneObject* object, float alpha) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<UiImage>()) image->color.a = alpha;
  if (auto* text = object->GetComponent<UiText>()) text->color.a = alpha;
}

// The resolution entry of a window size; none when the table has no such entry.
int ResolutionIndexOf(int width, int height) {
  for (std::size_t i = 0; i < kResolutions.size(); ++i)
    if (kResolutions[i].width == width && kResolutions[i].height == height) return static_cast<int>(i);
  // Entry 0 is a real resolution, so a miss needs a negative value; BuildLoadingScene then leaves
  // currentResolution at its initial 3.
  return -1;
}

}  // namespace

void Loading::Created() {
  Engine& game = engine();
  game.tweens().SetCapacity(kCreationTweenRoom);
  game.screen().runInBackground = false;
  KeyValueStore& files = GameStore(game);
  const KeyValueCache settings = files.Cache(settingsFile);
  // Missing keys gather in one batch, so a first run commits the file once and a run that finds
  // all four keys commits nothing.
  KeyValueBatch defaults = files.BeginBatch(settingsFile);
  LoadOrWriteDefault(settings, defaults, "isFullScreen", isFullScreen);
  LoadOrWriteDefault(settings, defaults, "isVSync", isVSync);
  LoadOrWriteDefault(settings, defaults, "currentResolution", currentResolution);
  LoadOrWriteDefault(settings, defaults, "uiScale", uiScale);
  if (defaults.pendingCount() > 0) defaults.Commit();
  // Comes after the load on purpose of order: the uiScale just read is replaced by the scale for
  // this screen's width, in the member, on the canvas and in the file.
  SetScaleFactorAccordingToDevice();
}

void Loading::SceneStarted() {
  engine().tweens().SetCapacity(kStartTweenRoom);
  StartCoroutine("StartLoading", StartLoading());
}

void Loading::SetScaleFactorAccordingToDevice() {
  const float scale = DeviceScale(engine().screen().width);
  uiScale = scale;
  originalCanvasScale = scale;
  if (canvas != nullptr)
    if (auto* c = canvas->GetComponent<Canvas>()) c->scaleFactor = scale;
  GameStore(engine()).SaveFloat(settingsFile, "uiScale", scale);
}

Routine Loading::FadeInSound(AudioSource* audioSource, float fadeTime, int /*soundType*/) {
  if (audioSource == nullptr) co_return;
  audioSource->SetVolume(0.0f);
  audioSource->Play();
  while (audioSource->volume() < 1.0f) {
    // The step is the frame's share of the fade: with fadeTime 3 and a frame of 0.03 s it is 0.01,
    // so about 100 frames reach full volume. A fadeTime of zero or less gives a step of 1, full
    // volume in one pass, and avoids the division.
    const float step = fadeTime > 0 ? engine().time().deltaTime / fadeTime : 1.0f;
    audioSource->SetVolume(std::min(1.0f, audioSource->volume() + step));
    co_await NextFrame();
  }
  audioSource->SetVolume(1.0f);
}

// Seconds from the start: sound at 0.2, logo from 0.4 to 4.4, glow flash at 3.9, title at 4.0,
// both fading out from 6.5 to 9.5, menu at about 10. Tweens run beside the waits, so changing one
// wait shifts everything after it.
Routine Loading::StartLoading() {
  TweenManager& tweens = engine().tweens();
  co_await WaitSeconds(0.2f);
  // Started as its own coroutine and not awaited, so the three-second fade runs alongside the
  // pictures.
  StartCoroutine(FadeInSound(soundIntro, 3.0f, 0));
  co_await WaitSeconds(0.2f);
  // InQuart keeps the logo faint for long: halfway, at 2 s, its alpha is 0.5 to the fourth power,
  // about 0.06.
  if (circularLogo != nullptr) tweens.Alpha(*circularLogo, 1.0f, 4.0f).SetEase(Ease::InQuart);
  co_await WaitSeconds(3.5f);
  // A flash of the two glows: up and back once.
  for (SceneObject* glow : {shadowCircular, shadownName})
    if (glow != nullptr)
      tweens.Alpha(*glow, 1.0f, 0.2f).SetOnComplete([&tweens, glow] { tweens.Alpha(*glow, 0.0f, 0.2f); });
  // Half of the glows' 0.2 s rise, so the title, itself taking 0.1 s, is fully shown just as they
  // peak.
  co_await WaitSeconds(0.1f);
  if (gameName != nullptr) tweens.Alpha(*gameName, 1.0f, 0.1f);
  co_await WaitSeconds(2.5f);
  if (circularLogo != nullptr) tweens.Alpha(*circularLogo, 0.0f, 3.0f).SetEase(Ease::InQuart);
  if (gameName != nullptr) tweens.Alpha(*gameName, 0.0f, 3.0f).SetEase(Ease::InQuart);
  // Waits on the tween itself, not on a counted time. The title's fade has the same start and
  // length, so watching the logo covers both.
  if (circularLogo != nullptr)
    co_await WaitUntil([&tweens, logo = circularLogo] { return !tweens.IsTweening(*logo); });
  co_await WaitSeconds(0.5f);
  engine().LoadScene(kMenuSceneName);
}

void BuildLoadingScene(Engine& engine) {
  using namespace panel;
  SceneObject& controller = engine.CreateObject("Loading");
  Loading& loading = controller.AddComponent<Loading>();
  // The window as it is gives the first-run display values.
  const Screen& screen = engine.screen();
  loading.isFullScreen = screen.fullScreen;
  loading.isVSync = screen.vSync;
  if (const int index = ResolutionIndexOf(screen.width, screen.height); index >= 0) loading.currentResolution = index;
  AudioSource& intro = engine.CreateObject("soundIntro", &controller).AddComponent<AudioSource>();
  intro.clip = "introSound";
  loading.soundIntro = &intro;

  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 100;
  loading.canvas = &canvasObject;
  static constexpr Part kLogo[] = {
      Box("Back", Fill()).Colour(Color::Black()),
      Box("shadowCircular", Centered(0, 90, 380, 380)).Picture("logoGlow"),
      Box("circularLogo", Centered(0, 90, 300, 300)).Picture("logoCircle"),
      Box("shadownName", Centered(0, -150, 640, 140)).Picture("titleGlow"),
      Text("gameName", Centered(0, -150, 640, 110), 84).Literal("Fernland")
          .TextColour(Color{0.98f, 0.86f, 0.52f, 1.0f}).NoWrap(),
  };
  Build(engine, canvasObject, kLogo, [](const Part&, SceneObject&) {});
  // The lookups go by name, so these strings must match the part names in kLogo exactly.
  loading.shadowCircular = canvasObject.FindChild("shadowCircular");
  loading.circularLogo = canvasObject.FindChild("circularLogo");
  loading.shadownName = canvasObject.FindChild("shadownName");
  loading.gameName = canvasObject.FindChild("gameName");
  // The tweens in StartLoading raise these four from zero; "Back" is left out and stays opaque
  // black behind them.
  for (SceneObject* o : {loading.shadowCircular, loading.circularLogo, loading.shadownName, loading.gameName})
    SetAlpha(o, 0.0f);
}

}  // namespace fern
