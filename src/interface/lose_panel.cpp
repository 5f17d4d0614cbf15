// GameManager: the lost game. When neither people nor a living player group are left, the music and
// the ambient loops fade, the defeat sound plays, the screen fades to black with the lose text, and
// after 4.5 s the continue button appears and the slot file is deleted, so a lost game cannot be
// continued. The sequence runs once: the defeat sound or the raised fader stop a second start.
//
// The lose screen is the black fader the scene opens with: its child 0 is the text, its child 1
// the continue button (BuildLoseScreen makes both).
#include "interface/lose_panel.h"

#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/color_target.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/text.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"

namespace fern {

namespace {

constexpr float kLoseFadeOutSeconds = 0.5f;
constexpr int kMusicChannel = 3;
constexpr int kAmbientChannel = 2;

constexpr float kFaderSeconds = 3.0f;
constexpr float kTextAtSeconds = 2.0f;
constexpr float kTextFadeSeconds = 1.0f;
constexpr float kContinueAtSeconds = 4.5f;
constexpr float kExitDelayRealSeconds = 0.01f;
constexpr const char* kMenuSceneName = "menuScene";
constexpr const char* kLoseTextKey = "gameLost";
constexpr const char* kContinueKey = "continueToMainMenu";

void SetColor(SceneObject& object, Color color) {
  for (const auto& c : object.components())
    if (auto* target = dynamic_cast<ColorTarget*>(c.get())) target->SetColor(color);
}

bool Playing(const AudioSource* source) { return source != nullptr && source->isPlaying(); }

}  // namespace

void GameManager::SetLosePanel() {
  if (isLose || Playing(defeatSound) || (BlackFader != nullptr && BlackFader->activeSelf())) return;

  if (Playing(currentMusicPlaying))
    StartCoroutine("FadeOutSound", FadeOutSound(currentMusicPlaying, kLoseFadeOutSeconds, kMusicChannel));
  for (AudioSource* ambient : {ambientJurassicSound, ambientJurassicNightSound})
    if (Playing(ambient)) StartCoroutine("FadeOutSound", FadeOutSound(ambient, kLoseFadeOutSeconds, kAmbientChannel));

  StopCoroutine("MusicListener");
  if (defeatSound != nullptr) defeatSound->Play();
  isLose = true;
  StartCoroutine("LosePanelOn", LosePanelOn());
}

Routine GameManager::LosePanelOn() {
  TweenManager& tweens = engine().tweens();
  SceneObject* fader = BlackFader;
  if (fader != nullptr) {
    SetColor(*fader, Color::Clear());
    fader->SetActive(true);
    tweens.Alpha(*fader, 1.0f, kFaderSeconds);
  }
  co_await WaitSeconds(kTextAtSeconds);
  if (SceneObject* text = ChildAt(fader, 0)) {
    // The words are looked up as they appear, in the language of the moment.
    if (auto* words = text->GetComponent<UiText>()) words->text = Localized(kLoseTextKey);
    SetColor(*text, {1.0f, 1.0f, 1.0f, 0.0f});
    text->SetActive(true);
    tweens.Alpha(*text, 1.0f, kTextFadeSeconds);
  }
  co_await WaitSeconds(kContinueAtSeconds - kTextAtSeconds);
  if (SceneObject* button = ChildAt(fader, 1)) {
    if (auto* label = button->GetComponentInChildren<UiText>(true)) label->text = Localized(kContinueKey);
    button->SetActive(true);
  }
  if (!savegameFile.empty()) GameStore(engine()).DeleteFile(savegameFile);
}

void GameManager::PressContinueToMainMenu() {
  if (soundClick != nullptr) soundClick->Play();
  StartCoroutine("ExitToMainMenuCoroutine", ExitToMainMenuCoroutine());
}

Routine GameManager::ExitToMainMenuCoroutine() {
  co_await WaitRealSeconds(kExitDelayRealSeconds);
  engine().LoadScene(kMenuSceneName);
}

void BuildLoseScreen(Engine& engine, SceneObject& fader, GameManager& manager) {
  // Child 0: the words, across the middle of the screen.
  SceneObject& words = engine.CreateObject("LoseText", &fader);
  RectTransform& wordsRect = words.AddComponent<RectTransform>();
  wordsRect.Stretch();
  UiText& text = words.AddComponent<UiText>();
  text.fontSize = 48;
  text.color = {1.0f, 1.0f, 1.0f, 0.0f};
  words.SetActive(false);

  // Child 1: the way back to the menu, below the words.
  SceneObject& button = engine.CreateObject("LoseContinueButton", &fader);
  RectTransform& buttonRect = button.AddComponent<RectTransform>();
  buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0.5f};
  buttonRect.pivot = {0.5f, 0.5f};
  buttonRect.anchoredPosition = {0.0f, -120.0f};
  buttonRect.sizeDelta = {440.0f, 80.0f};
  button.AddComponent<UiImage>().color = {0.25f, 0.22f, 0.18f, 1.0f};
  button.AddComponent<Button>().AddOnClick([&manager] { manager.PressContinueToMainMenu(); });
  SceneObject& label = engine.CreateObject("Label", &button);
  label.AddComponent<RectTransform>().Stretch();
  UiText& labelText = label.AddComponent<UiText>();
  labelText.fontSize = 28;
  button.SetActive(false);
}

}  // namespace fern
