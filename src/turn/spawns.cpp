// MapGenerator: the dinosaur spawns. Wild dinosaurs enter at a random border cell; a spawn whose
// cell is taken (or a river cell without a ford) is skipped, never retried. The opening dinosaurs
// of a new map and the per-turn schedule both use the five spawn operations.
//
// The schedule acts on turns 100, 200 .. 500 (early), 600 .. 1000 (middle) and every 50th turn
// above 1000 (late), species by species against caps that the enemy spawn rate raises. The
// species counts are taken once per call and count every pooled object whose last life was such
// a dinosaur, alive or not.
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

enum class Destination { None, PatrolPoint, TreePoint };

// How far GetRandomPatrolPointForDinosaur looks before it gives up and keeps the group's own
// point: the maps the game builds are mostly free cells, so the bound is never reached in play.
constexpr int kPatrolPointDraws = 10000;

int SpawnRateBonus(const GameManager* manager) {
  if (manager == nullptr) return 0;
  switch (manager->enemySpawnRate) {
    case 1: return 2;
    case 2: return 4;
    default: return 0;
  }
}

// Counted as a dinosaur of a species: wild, or tamed, explorer or patrol, of one of its kinds.
int CountSpecies(const std::vector<CharacterObject*>& groups, int kindA, int kindB) {
  int count = 0;
  for (const CharacterObject* g : groups) {
    const bool dinosaur = g->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur || g->isDino;
    const bool moving = g->CharacterGroupBehavior == CharacterObject::GroupBehavior::explorer ||
                        g->CharacterGroupBehavior == CharacterObject::GroupBehavior::patrol;
    if (dinosaur && moving && (g->typeOfDinosaurCharacter == kindA || g->typeOfDinosaurCharacter == kindB)) ++count;
  }
  return count;
}

}  // namespace

// One wild dinosaur of `kind` at a random border cell, if that cell is free.
static void SpawnDinosaur(MapGenerator& generator, int kind, Destination destination) {
  const HexPoint point = generator.GetRandomEndPoint();
  WalkableCell* cell = generator.CellAt(point);
  if (cell == nullptr || !generator.IsCellAccessible(*cell)) return;

  CharacterObject* dino = generator.CreateCharacterGroupOrReUseAndReturn();
  dino->CreateDinosaur(kind, false);
  Vec3 euler = dino->object().localEulerAngles();
  euler.y = 0.0f;
  dino->object().SetLocalEulerAngles(euler);
  dino->myPoint = point;
  switch (destination) {
    case Destination::PatrolPoint: dino->currentPositionToGo = generator.GetRandomPatrolPointForDinosaur(*dino); break;
    case Destination::TreePoint: dino->currentPositionToGo = generator.GetRandomTreeOrVegetationPoint(); break;
    case Destination::None: break;
  }
  dino->object().SetPosition(cell->object().position() + generator.characterVecCompensator);
  dino->SetSortingLayer(cell->myLayerOrder);
  cell->IsOcupied = true;
}

void MapGenerator::SpawnHerbivoreExplorer(int typeOfHerbivore) {
  SpawnDinosaur(*this, typeOfHerbivore, Destination::None);
}

void MapGenerator::SpawnHerbivorePatrol(int typeOfHerbivore) {
  SpawnDinosaur(*this, typeOfHerbivore, Destination::PatrolPoint);
}

void MapGenerator::SpawnCarnivore1Raptor() {
  SpawnDinosaur(*this, Code(DinosaurKind::Carnivore1), Destination::TreePoint);
}

void MapGenerator::SpawnCarnivore2Seeksaur() {
  SpawnDinosaur(*this, Code(DinosaurKind::Carnivore2), Destination::PatrolPoint);
}

void MapGenerator::SpawnCarnivore3Seeksaur() {
  SpawnDinosaur(*this, Code(DinosaurKind::Carnivore3), Destination::PatrolPoint);
}

int MapGenerator::GetNumberOfHerbivores1() const { return CountSpecies(listOfCharacterGroups, 0, 1); }
int MapGenerator::GetNumberOfHerbivores2() const { return CountSpecies(listOfCharacterGroups, 2, 3); }
int MapGenerator::GetNumberOfHerbivores3() const { return CountSpecies(listOfCharacterGroups, 4, 5); }
int MapGenerator::GetNumberOfCarnivores1() const { return CountSpecies(listOfCharacterGroups, 6, 6); }
int MapGenerator::GetNumberOfCarnivores2() const { return CountSpecies(listOfCharacterGroups, 7, 7); }
int MapGenerator::GetNumberOfCarnivores3() const { return CountSpecies(listOfCharacterGroups, 8, 8); }

void MapGenerator::CheckForDinoSpawn() {
  const int turn = turnCounter;
  const bool early = turn > 0 && turn <= 500 && turn % 100 == 0;
  const bool middle = turn >= 501 && turn <= 1000 && turn % 100 == 0;
  const bool late = turn > 1000 && turn % 50 == 0;
  if (!early && !middle && !late) return;

  Random& random = engine().random();
  const int b = SpawnRateBonus(manager);
  // Counted once: the spawns of this call do not raise them.
  const bool herbivore1Full = GetNumberOfHerbivores1() >= b + 4;
  const bool herbivore2Full = GetNumberOfHerbivores2() >= b + 3;
  const bool herbivore3Full = GetNumberOfHerbivores3() >= b + 5;
  const int carnivores1 = GetNumberOfCarnivores1();
  const int carnivores2 = GetNumberOfCarnivores2();
  const int carnivores3 = GetNumberOfCarnivores3();
  const auto chance = [&random](int last) { return random.RangeInclusive(0, last) == 0; };

  if (early || middle) {
    // A herbivore: one chance in two, then explorer unless the second draw is 0.
    const auto herbivore = [&](bool full, int explorerKind, int secondDrawLast) {
      if (full || !chance(1)) return;
      if (random.RangeInclusive(0, secondDrawLast) != 0) SpawnHerbivoreExplorer(explorerKind);
      else SpawnHerbivorePatrol(explorerKind + 1);
    };
    herbivore(herbivore1Full, 0, early ? 4 : 2);
    herbivore(herbivore2Full, 2, early ? 4 : 2);
    herbivore(herbivore3Full, 4, early ? 3 : 2);
    if (early) {
      if (carnivores1 < b + 4 && chance(1)) SpawnCarnivore1Raptor();
    } else {
      if (carnivores1 < b + 4 && chance(2)) SpawnCarnivore1Raptor();
      if (carnivores2 < b + 2 && chance(2)) SpawnCarnivore2Seeksaur();
    }
    return;
  }

  if (!herbivore1Full && chance(1)) SpawnHerbivorePatrol(1);
  if (!herbivore2Full && chance(1)) SpawnHerbivorePatrol(3);
  if (!herbivore3Full && chance(1)) SpawnHerbivorePatrol(5);
  if (carnivores1 < b + 5) SpawnCarnivore1Raptor();
  if (carnivores2 < b + 3 && chance(1)) SpawnCarnivore2Seeksaur();
  if (carnivores3 < b + 2 && chance(1)) SpawnCarnivore3Seeksaur();
}

HexPoint MapGenerator::GetRandomPatrolPointForDinosaur(const CharacterObject& thisChar) {
  const CellRule rule = IsBigDinosaur(thisChar.typeOfDinosaurCharacter) ? &MapGenerator::IsCellAcessibleForDinoBig
                                                                        : &MapGenerator::IsCellAcessibleForDino;
  const int last = CellCount() - 1;
  for (int i = 0; i < kPatrolPointDraws; ++i) {
    const int number = engine().random().RangeInclusive(0, last);
    const WalkableCell* cell = CellNumbered(number);
    if (cell != nullptr && (this->*rule)(*cell)) return grid.PointOf(number);
  }
  return thisChar.myPoint;
}

HexPoint MapGenerator::GetRandomTreeOrVegetationPoint() {
  const int last = CellCount() - 1;
  // One draw, then up to 100 redraws while it holds no tree; the last draw stands.
  int number = engine().random().RangeInclusive(0, last);
  for (int redraw = 0; redraw < 100; ++redraw) {
    const WalkableCell* cell = CellNumbered(number);
    if (cell != nullptr && cell->HasTree()) break;
    number = engine().random().RangeInclusive(0, last);
  }
  return grid.PointOf(number);
}

}  // namespace fern
