// The new turn as the player sees it: the turn label, the autosave interval label, the night icon
// and ambient loop, the night overlay over the map, and the autosave itself.
//
// Day and night follow the turn in a cycle of 48 when the game has it: the first night runs from
// turn 43 to 59, every later one from 48k - 4 to 48k + 11 (GameManager::IsNightTime). The overlay
// deepens ahead of the night and lightens after it (NightOverlayAlpha); it keeps its last value
// between turns and starts clear.
#include <array>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "interface/music_and_sound.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// The overlay's colour is always (0, 0, 32/255, alpha); the alphas of its eight levels.
constexpr float kNightBlue = 32.0f / 255.0f;
constexpr std::array<float, 9> kNightLevels = {
    0.0f, 8.0f / 255.0f, 16.0f / 255.0f, 24.0f / 255.0f, 32.0f / 255.0f,
    48.0f / 255.0f, 64.0f / 255.0f, 82.0f / 255.0f, 96.0f / 255.0f,
};
constexpr int kDayLength = 48;
constexpr float kAmbientFadeSeconds = 2.0f;

struct AutoSaveCode {
  int interval;
  const char* label;
};
constexpr std::array<AutoSaveCode, 5> kAutoSaveCodes = {{{0, "OFF"}, {10, "10"}, {25, "25"}, {50, "50"}, {100, "100"}}};

void SetLabel(SceneObject* holder, std::size_t childIndex, const std::string& text) {
  if (holder == nullptr || holder->childCount() <= childIndex) return;
  if (auto* label = holder->child(childIndex).GetComponent<UiText>()) label->text = text;
}

bool Playing(const AudioSource* source) { return source != nullptr && source->isPlaying(); }

}  // namespace

int GameManager::AutoSaveInterval(int code) {
  if (code >= 0 && code < static_cast<int>(kAutoSaveCodes.size())) return kAutoSaveCodes[code].interval;
  return code > 0 ? 10 : 0;  // a stored code outside the table: every 10 turns when above 0
}

const char* GameManager::AutoSaveLabel(int code) {
  if (code >= 0 && code < static_cast<int>(kAutoSaveCodes.size())) return kAutoSaveCodes[code].label;
  return "";
}

float GameManager::NightOverlayAlpha(int turnNumber) {
  if (turnNumber < kDayLength) return turnNumber >= 40 ? kNightLevels[turnNumber - 39] : -1.0f;
  const int hour = turnNumber % kDayLength;
  if (hour <= 7) return kNightLevels[8];
  if (hour <= 14) return kNightLevels[15 - hour];  // 8 -> level 7 .. 14 -> level 1
  if (hour <= 40) return 0.0f;
  return kNightLevels[hour - 40];                   // 41 -> level 1 .. 47 -> level 7
}

void GameManager::ShowTurnLabel(int numberOfTurns) {
  SetLabel(ButtonNextTurn, 1, Localized("turnsCurrent") + std::to_string(numberOfTurns));
}

void GameManager::RefreshTurnCounter(int numberOfTurns) {
  if (const char* label = AutoSaveLabel(autoSave); *label != '\0') SetLabel(ButtonAutoSave, 1, label);
  if (ButtonNextTurn != nullptr) ButtonNextTurn->SetActive(true);

  // The ambient loop changes only when the other one plays: a muted or stopped loop stays so.
  const bool night = IsNightTime();
  if (NightInfoIcon != nullptr) NightInfoIcon->SetActive(night);
  AudioSource* leaving = night ? ambientJurassicSound : ambientJurassicNightSound;
  AudioSource* coming = night ? ambientJurassicNightSound : ambientJurassicSound;
  if (Playing(leaving)) {
    StartCoroutine(FadeOutSound(leaving, kAmbientFadeSeconds, static_cast<int>(SoundChannel::Ambient)));
    StartCoroutine(FadeInSound(coming, kAmbientFadeSeconds, static_cast<int>(SoundChannel::Ambient)));
  }

  ShowTurnLabel(numberOfTurns);

  if (dayNightCycle && generator != nullptr && generator->NightSpriteGame != nullptr) {
    const float alpha = NightOverlayAlpha(numberOfTurns);
    if (alpha >= 0.0f) {
      SceneObject* overlay = generator->NightSpriteGame;
      if (auto* sprite = overlay->GetComponent<SpriteRenderer>()) sprite->color = {0.0f, 0.0f, kNightBlue, alpha};
      // A clear overlay is not drawn at all: nothing to blend over the whole screen.
      overlay->SetActive(alpha > 0.0f);
    }
  }
}

}  // namespace fern
