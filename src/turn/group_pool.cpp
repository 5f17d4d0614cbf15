// MapGenerator: the group pool, putting a new group on a cell, the point queries of groups, the
// random border cell, the effect entry and the laying of a carcass.
//
// The pool hands out the first group of listOfCharacterGroups whose isCharacterGroupActive is
// false, else a new copy of the group template appended to the list; objects are never
// destroyed, so list order is creation order for the whole game. A reused object keeps every field
// its new creator does not set.
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// Where a new group object waits until its creator places it.
constexpr Vec3 kNewGroupPosition{-2000.0f, 0.0f, 0.0f};
constexpr float kGroupTiltDegrees = -35.0f;

// The pool's only tilt is about x; a placed group faces straight on.
void FaceStraight(SceneObject& object) {
  Vec3 euler = object.localEulerAngles();
  euler.y = 0.0f;
  object.SetLocalEulerAngles(euler);
}

}  // namespace

CharacterObject* MapGenerator::CreateCharacterGroupOrReUseAndReturn() {
  if (NoActivatedCharacterGroups()) return ReturnNoActivatedCharacterGroups();

  SceneObject* made = nullptr;
  if (characterPrefab != nullptr) {
    made = &engine().Instantiate(*characterPrefab);
  } else {
    // No template on the scene: a bare group still keeps the rules working.
    made = &engine().CreateObject("CharacterGroup");
    made->AddComponent<CharacterObject>();
  }
  made->SetPosition(kNewGroupPosition);
  made->SetLocalEulerAngles({kGroupTiltDegrees, 0.0f, 0.0f});
  CharacterObject* group = made->GetComponent<CharacterObject>();
  group->isCharacterGroupActive = true;
  group->ResetCharacterSpritesAndValues();
  listOfCharacterGroups.push_back(group);
  return group;
}

// The placement steps every "put a group on a cell" operation shares: face straight, stand on
// the cell, sort from its order. The caller then sets control, action points and occupancy.
static void PlaceOnCell(MapGenerator& generator, CharacterObject& group, HexPoint thisPoint) {
  FaceStraight(group.object());
  group.myPoint = thisPoint;
  if (WalkableCell* cell = generator.CellAt(thisPoint)) {
    group.object().SetPosition(cell->object().position() + generator.characterVecCompensator);
    group.SetSortingLayer(cell->myLayerOrder);
  }
}

static void Occupy(MapGenerator& generator, HexPoint thisPoint) {
  if (WalkableCell* cell = generator.CellAt(thisPoint)) cell->IsOcupied = true;
}

void MapGenerator::InsertCharacterRecruited(HexPoint thisPoint, int typeOfWeapon) {
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  group->GenerateCharacterUnit(typeOfWeapon);
  PlaceOnCell(*this, *group, thisPoint);
  group->SetFirstSurvivorPlayerGroup();
  group->actionPoints = 2;
  Occupy(*this, thisPoint);
  SetLineOfSightForThisCharacter(group);
}

void MapGenerator::InsertCharacterCatapultRecruited(HexPoint thisPoint) {
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  group->GenerateCharacterCatapult();
  PlaceOnCell(*this, *group, thisPoint);
  group->SetFirstSurvivorPlayerGroup();
  group->actionPoints = 1;
  Occupy(*this, thisPoint);
  SetLineOfSightForThisCharacter(group);
}

void MapGenerator::InsertPopCharacterHere(HexPoint thisPoint, int currentPopToSet) {
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  group->GenerateCharacterPopUnit(currentPopToSet);  // control 0 and controllable already
  PlaceOnCell(*this, *group, thisPoint);
  group->actionPoints = 1;
  Occupy(*this, thisPoint);
  SetLineOfSightForThisCharacter(group);
}

void MapGenerator::InsertNPCCharacterRecruited(HexPoint thisPoint, int typeOfWeapon, int AI_NUmber) {
  CharacterObject* group = CreateCharacterGroupOrReUseAndReturn();
  group->belongsToAI = true;
  group->AINumber = AI_NUmber;
  group->GenerateCharacterUnit(typeOfWeapon);
  PlaceOnCell(*this, *group, thisPoint);
  group->SetNPCSurvivorGroup();
  group->actionPoints = 2;
  Occupy(*this, thisPoint);
}

bool MapGenerator::HasDinoCharacter(HexPoint thisPoint) const {
  for (const CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive &&
        group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur &&
        group->myPoint == thisPoint)
      return true;
  return false;
}

CharacterObject* MapGenerator::ReturnCharacterGroupIn(HexPoint thisPoint) const {
  for (CharacterObject* group : listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->myPoint == thisPoint) return group;
  return nullptr;
}

HexPoint MapGenerator::GetRandomEndPoint() {
  // No border list before a grid is built: the centre, and no draw.
  if (allEndPointsLocationNumbers.empty()) return HexPoint{};
  const int index = engine().random().RangeInclusive(0, static_cast<int>(allEndPointsLocationNumbers.size()) - 1);
  return grid.PointOf(allEndPointsLocationNumbers[static_cast<std::size_t>(index)]);
}

SceneObject* MapGenerator::ReturnOrCreateEffect(HexPoint thisPoint, int effectNumber) {
  SceneObject* effect = HasAnEffectInactive(effectNumber) ? ReturnEffectInactive(thisPoint, effectNumber)
                                                          : InstantiateNewEffect(thisPoint, effectNumber);
  // Handed out hidden either way: the caller sets it up and shows it.
  if (effect != nullptr && effect->activeSelf()) effect->SetActive(false);
  return effect;
}

void MapGenerator::SetDeadDino(HexPoint thisPoint, int typeOfDino) {
  SceneObject* carcass = ReturnOrCreateEffect(thisPoint, Code(EffectKind::deadDino));
  if (carcass == nullptr) return;
  DeadDinosaurScript* script = carcass->GetComponent<DeadDinosaurScript>();
  if (script == nullptr) return;
  script->myPoint = thisPoint;
  script->numberInGrid = grid.NumberOf(thisPoint);
  script->SetDeadDino(typeOfDino);
  // A kind with no carcass leaves nothing on the map.
  if (CarcassKindOf(typeOfDino) >= 0) carcass->SetActive(true);
}

}  // namespace fern
