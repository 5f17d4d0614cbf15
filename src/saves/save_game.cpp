// Saving a game: the hub's scalar keys and MapGenerator's three record batches, gathered into one
// new content of the slot file and written in one atomic replace. The slot is never deleted
// first: until the new file is safely in place the previous save stays as it was, byte for byte,
// and a failed save says so in one log line and returns false.
//
// The whole file is written anew, so it holds only what this save wrote (a key stored earlier and
// not written again, such as a tutorial flag, is gone), and no record of an object that no longer
// exists is left behind.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/smooth_follow_2d.h"
#include "saves/save_records.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr float kSaveLateRealSeconds = 0.2f;
constexpr float kExitRealSeconds = 0.4f;
constexpr const char* kMenuSceneName = "menuScene";
constexpr const char* kGameNotSavedKey = "gameNotSaved";

// The camera target the view follows (the camera-follow script's), if the scene has one.
SceneObject* CameraTarget(Engine& engine) {
  SmoothFollow2D* follow = engine.FindComponentWithTag<SmoothFollow2D>("MainCamera");
  return follow != nullptr ? follow->target : nullptr;
}

// The whole game into the slot: the scalar keys, then the three batches, then one replace.
bool WriteWholeGame(GameManager& hub) {
  if (hub.savegameFile.empty()) {
    Log("saving: this game has no save slot; nothing was written");
    return false;
  }
  if (hub.generator == nullptr) {
    Log("saving: the play scene has no world; " + hub.savegameFile + " was left as it was");
    return false;
  }
  KeyValueBatch slot = GameStore(hub.engine()).BeginBatch(hub.savegameFile);
  slot.PutInt("gameDifficulty", hub.gameDifficulty);
  slot.PutInt("mapSize", hub.mapSize);
  slot.PutInt("enemySpawnRate", hub.enemySpawnRate);
  slot.PutBool("supplyCrate", hub.supplyCrate);
  slot.PutBool("vipMode", hub.vipMode);
  slot.PutBool("dayNightCycle", hub.dayNightCycle);
  slot.PutInt("itemsQuantity", hub.itemsQuantity);
  slot.PutInt("gamePace", hub.gamePace);
  slot.PutInt("turnCounter", hub.generator->turnCounter);
  const SceneObject* target = CameraTarget(hub.engine());
  const Vec3 camera = target != nullptr ? target->position() : Vec3{};
  slot.PutFloat("cameraPosX", camera.x);
  slot.PutFloat("cameraPosY", camera.y);
  slot.PutInt("currentFood", hub.currentFood);
  slot.PutInt("currentWood", hub.currentWood);
  slot.PutInt("currentStone", hub.currentStone);
  slot.PutInt("currentIron", hub.currentIron);
  slot.PutInt("populationNegativeGrow", hub.populationNegativeGrow);
  slot.PutInt("populationPositiveGrow", hub.populationPositiveGrow);
  slot.PutInt("currentTechBeingResearch", hub.currentTechBeingResearch);
  slot.PutBool("isFollowCamera", hub.isFollowCamera);

  hub.generator->SaveTileObjects(slot);
  hub.generator->SaveLocationsAndTempObjectsObjects(slot);
  hub.generator->SaveListOfCharacters(slot);
  // The store logs the one line of a failed write and leaves the previous file in place.
  return slot.CommitReplacingFile();
}

}  // namespace

bool GameManager::SaveGame() {
  const bool saved = WriteWholeGame(*this);
  SetActiveIfAny(SavingTextDisplay, false);
  return saved;
}

void GameManager::PressSaveAndExit() {
  // A lost game is not kept by quitting during the lose screen, and a turn being played (the
  // next-turn button hidden) is not saved halfway.
  if (!CanSaveAndExit()) return;
  PlaySound(soundClick);
  StartCoroutine("SaveLateGame", SaveLateGame());
  StartCoroutine("ExitGameplay", ExitGameplay());
}

Routine GameManager::SaveLateGame() {
  co_await WaitRealSeconds(kSaveLateRealSeconds);
  if (WriteWholeGame(*this)) co_return;
  // Leaving now would lose the game played since the last save without a word: the player stays,
  // is told, and may try again.
  StopCoroutine("ExitGameplay");
  AppendConsoleLine(Localized(kGameNotSavedKey));
}

Routine GameManager::ExitGameplay() {
  co_await WaitRealSeconds(kExitRealSeconds);
  engine().LoadScene(kMenuSceneName);
}

void MapGenerator::SaveTileObjects(KeyValueBatch& slot) {
  const int count = CellCount();
  allMapCellsSaveFormat.resize(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    const WalkableCell* cell = CellNumbered(n);
    if (cell == nullptr) continue;
    std::string& record = allMapCellsSaveFormat[static_cast<std::size_t>(n)];
    record = cell->GetObjectInSaveFormat();
    slot.PutText(saves::RecordKey(saves::kTileFamily, n), record);
  }
}

void MapGenerator::SaveLocationsAndTempObjectsObjects(KeyValueBatch& slot) {
  int n = 0;
  for (const Location* location : listOfLocations)
    if (location != nullptr) slot.PutText(saves::RecordKey(saves::kLocationFamily, n++), location->GetObjectInSaveFormat());
  n = 0;
  for (const SceneObject* carcass : listofDeadDinos)
    if (const DeadDinosaurScript* script = carcass != nullptr ? carcass->GetComponent<DeadDinosaurScript>() : nullptr)
      slot.PutText(saves::RecordKey(saves::kCarcassFamily, n++), script->GetInSaveFormat());
  n = 0;
  for (const AbandonedLocation* site : listofAbandonedLocations)
    if (site != nullptr) slot.PutText(saves::RecordKey(saves::kSiteFamily, n++), site->GetInSaveFormat());
  if (manager != nullptr) {
    n = 0;
    for (const Research& technology : manager->technologies)
      slot.PutText(saves::RecordKey(saves::kTechnologyFamily, n++), technology.GetResearchSaveFormat());
  }
}

void MapGenerator::SaveListOfCharacters(KeyValueBatch& slot) {
  int n = 0;
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group != nullptr && group->isCharacterGroupActive)
      slot.PutText(saves::RecordKey(saves::kGroupFamily, n++), group->GetGroupInfoInSaveFormat());
}

void MapGenerator::SaveRainState() {
  if (manager == nullptr || manager->savegameFile.empty()) return;
  KeyValueBatch rain = GameStore(engine()).BeginBatch(manager->savegameFile);
  rain.PutInt("turnsUntilRain", turnsUntilRain);
  rain.PutInt("rainTurnsLeft", rainTurnsLeft);
  rain.PutBool("willRain", willRain);
  rain.PutBool("rainHaveThunderstorm", rainHaveThunderstorm);
  rain.Commit();
}

}  // namespace fern
