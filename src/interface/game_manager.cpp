// GameManager: the play scene's start-up (its creation steps in their fixed order, the opening
// fade and the world build of a new game), the stock of a new game and the day and night rule.
#include "interface/game_manager.h"

#include <optional>
#include <string_view>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/text.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "frontend/settings_rules.h"
#include "interface/music_and_sound.h"
#include "saves/slot_check.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr int kPlaySceneFrameRate = 45;
constexpr std::size_t kTweenRoom = 50000;
constexpr float kFadeSeconds = 3.0f;
constexpr float kAmbientFadeInAt = 0.5f;

}  // namespace

void GameManager::Created() {
  Engine& game = engine();
  // 1. Frame rate and room for the scene's tweens.
  game.screen().targetFrameRate = kPlaySceneFrameRate;
  game.tweens().SetCapacity(kTweenRoom);
  // 2. The world object.
  if (auto* found = game.FindComponentWithTag<MapGenerator>("generator")) generator = found;

  KeyValueStore& files = GameStore(game);
  const KeyValueCache settings = files.Cache(settingsFile);
  KeyValueBatch defaults = files.BeginBatch(settingsFile);
  // 3. The slot in use: the menu's hand-over. Without one (or with a number that names no slot)
  // the game is played on the first slot, so it is always kept in a slot file.
  savegameFile = SaveSlotFileName(SelectedSlot(settings));
  // 4. A continued or a new game.
  isLoadGame = settings.LoadBool("isLoadGame", false);
  // 5.
  LoadOrWriteDefault(settings, defaults, "autoSave", autoSave);

  // 6. The new-game settings and the camera option of the slot, each only when present.
  const KeyValueCache slot = savegameFile.empty() ? KeyValueCache() : files.Cache(savegameFile);
  NewGameSettings chosen;
  CopyNewGameChoices(*this, chosen);
  ReadNewGameSettings(slot, chosen);
  CopyNewGameChoices(chosen, *this);
  // Codes from the file are held to their range: 0..2 for a new game, and a saved game may hold
  // the huge map (3).
  const auto clampCode = isLoadGame ? ClampSavedGameCode : ClampNewGameCode;
  gameDifficulty = clampCode(gameDifficulty);
  mapSize = clampCode(mapSize);
  enemySpawnRate = clampCode(enemySpawnRate);
  itemsQuantity = clampCode(itemsQuantity);
  gamePace = clampCode(gamePace);
  isFollowCamera = slot.LoadBool("isFollowCamera", isFollowCamera);
  // A journey left before its first save has its settings but no map (or the slot holds nothing
  // at all): it starts as a new game.
  if (const saves::SavedGameState state = saves::CheckSavedGame(slot).state;
      isLoadGame && (state == saves::SavedGameState::Journey || state == saves::SavedGameState::Empty)) {
    Log("play scene: " + savegameFile + " holds no saved map yet; starting its journey as a new game");
    isLoadGame = false;
  }

  // 7. The technology and cost tables for the pace just read.
  SetConstructionCosts();

  // 8. The options.
  LoadOrWriteDefault(settings, defaults, "showGrids", showGrids);
  LoadOrWriteDefault(settings, defaults, "hasTutorialTooltips", hasTutorialTooltips);
  LoadOrWriteDefault(settings, defaults, "mouseMainActions", mouseMainActions);
  LoadOrWriteDefault(settings, defaults, "hasAutoStoreResources", hasAutoStoreResources);
  LoadOrWriteDefault(settings, defaults, "confirmToScrap", confirmToScrap);
  LoadOrWriteDefault(settings, defaults, "grayScale", grayScale);
  grayScale = ClampUnit(grayScale);
  LoadOrWriteDefault(settings, defaults, "isFullScreen", isFullScreen);
  LoadOrWriteDefault(settings, defaults, "isVSync", isVSync);
  LoadOrWriteDefault(settings, defaults, "currentResolution", currentResolution);
  LoadOrWriteDefault(settings, defaults, "uiScale", uiScale);
  LoadOrWriteVolume(settings, defaults, "soundFxVolume", 1.0f, soundFxVolume);
  LoadOrWriteVolume(settings, defaults, "ambientFxVolume", 1.0f, ambientFxVolume);
  LoadOrWriteVolume(settings, defaults, "musicFxVolume", 0.75f, musicFxVolume);
  if (defaults.pendingCount() > 0) defaults.Commit();

  // 9. A continued game's stock, or the new game's turn number in its slot.
  if (!savegameFile.empty()) {
    if (isLoadGame) {
      KeyValueBatch zeros = files.BeginBatch(savegameFile);
      auto stock = [&](std::string_view key, int& field) {
        if (std::optional<int> v = slot.Find<int>(key)) field = *v;
        else zeros.PutInt(std::string(key), 0);
      };
      stock("currentFood", currentFood);
      stock("currentWood", currentWood);
      stock("currentStone", currentStone);
      stock("currentIron", currentIron);
      stock("populationNegativeGrow", populationNegativeGrow);
      stock("populationPositiveGrow", populationPositiveGrow);
      stock("currentTechBeingResearch", currentTechBeingResearch);
      // A damaged number names no technology: nothing is under research.
      if (currentTechBeingResearch < -1 || currentTechBeingResearch >= kTechnologyCount) currentTechBeingResearch = -1;
      if (zeros.pendingCount() > 0) zeros.Commit();
    } else {
      files.SaveInt(savegameFile, "turnCounter", generator != nullptr ? generator->GetTurnNumber() : 1);
    }
  }

  // 10. - 13.
  FirstLanguageCheck();
  StartCoroutine("StartLocatization", StartLocatization());
  SetInitialSettings();
  SetScaleFactorAccordingToDevice();
}

void GameManager::FirstLanguageCheck() {
  language = FirstLanguage(GameStore(engine()), settingsFile, engine().screen().systemLanguage);
}

void GameManager::SetInitialSettings() {
  // The labels of the autosave and camera-follow buttons (and the other play aids).
  RefreshPlayAids();
  for (std::size_t i = 0; i < engine().rootCount(); ++i)
    if (Canvas* canvas = engine().root(i).GetComponent<Canvas>()) canvas->scaleFactor = uiScale;
  ApplyGrayscale();
  SetSoundVolume();
  SetAmbientVolume();
  SetMusicVolume();
}

void GameManager::SetScaleFactorAccordingToDevice() {
  const float scale = DeviceScale(engine().screen().width);
  uiScale = scale;
  originalCanvasScale = scale;
  for (std::size_t i = 0; i < engine().rootCount(); ++i)
    if (Canvas* canvas = engine().root(i).GetComponent<Canvas>()) canvas->scaleFactor = scale;
  GameStore(engine()).SaveFloat(settingsFile, "uiScale", scale);
}

void GameManager::SceneStarted() {
  InitiateGame();
  if (generator == nullptr) {
    Log("play scene: no world object tagged \"generator\"; nothing to build");
    return;
  }
  if (!isLoadGame) {
    generator->BuildGrid();
  } else {
    if (!generator->BuildLoadGame()) {
      // The slot is kept for the player as it is: nothing may save over it from here.
      savegameFile.clear();
      engine().LoadScene("menuScene");
      return;
    }
    SetActiveIfAny(ButtonResearchTech, false);
  }
  // The texts are loaded by now, and a continued game has its saved turn back.
  ShowTurnLabel(generator->GetTurnNumber());
}

void GameManager::InitiateGame() { StartCoroutine("BlackFaderIntro", BlackFaderIntro()); }

Routine GameManager::BlackFaderIntro() {
  if (BlackFader != nullptr) {
    BlackFader->SetActive(true);
    engine().tweens().Alpha(*BlackFader, 0.0f, kFadeSeconds);
  }
  // The ambient loop of the time of day fades in at 0.5 s; the music rotation starts with the
  // view at 3 s, and so does the tutorial's first page of a new game when the tutorial is on.
  co_await WaitSeconds(kAmbientFadeInAt);
  StartCoroutine(FadeInSound(IsNightTime() ? ambientJurassicNightSound : ambientJurassicSound, 2.0f,
                             static_cast<int>(SoundChannel::Ambient)));
  co_await WaitSeconds(kFadeSeconds - kAmbientFadeInAt);
  if (BlackFader != nullptr) BlackFader->SetActive(false);
  if (!isLoadGame && hasTutorialTooltips) OpenPanelWithAnimationScale(TutorialIntro);
  StartCoroutine("MusicListener", MusicListener());
}

void GameManager::SetStartingValues() {
  currentFood = 200;
  currentWood = 20;
  currentStone = 0;
  currentIron = 0;
}

bool GameManager::IsNightTime() const {
  if (!dayNightCycle || generator == nullptr) return false;
  const int turn = generator->turnCounter;
  if (turn < 48) return turn >= 43;
  const int hour = turn % 48;
  return hour < 12 || hour > 43;
}

}  // namespace fern
