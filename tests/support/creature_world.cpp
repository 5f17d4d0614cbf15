/*
 * Captures the outcome of a single creature decision through the generator's onCreatureDecision
 * hook. The constructor starts the game and installs the hook, which appends each reported label
 * to labels_. The placing methods then write straight into the cells, the group pool and the
 * location lists. Decide empties labels_, starts the creature's routine and reads back what the
 * hook collected, while Clear undoes the placing with the help of placed_.
 */
#include "support/creature_world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

CreatureWorld::CreatureWorld(std::uint64_t seed) : play_(seed) {
  play_.StartNewGame(MapSize::Small);
  // PlayGroups binds to the generator, which exists only once the game has started, hence the
  // optional filled here.
  groups_.emplace(play_);
  gen().onCreatureDecision = [this](const CharacterObject&, std::string_view label) {
    labels_.emplace_back(label);
  };
  Clear(seed);
}

WalkableCell& CreatureWorld::Cell(HexPoint p) { return *gen().CellAt(p); }

// Walks one neighbour at a time, so zero steps gives kHere. Up to 9 steps stay within kPatchRange;
// a cell 10 steps out is not reset by Clear.
HexPoint CreatureWorld::At(HexDirection d, int steps) {
  HexPoint p = kHere;
  for (int i = 0; i < steps; ++i) p = Neighbour(p, d);
  return p;
}

CharacterObject& CreatureWorld::Put(GroupMade made, HexPoint p, int weaponOrKind) {
  CharacterObject& g = groups_->Make(made, p, weaponOrKind);
  WalkableCell& cell = Cell(p);
  g.object().SetPosition(cell.object().position() + gen().characterVecCompensator);
  g.SetSortingLayer(cell.myLayerOrder);
  cell.IsOcupied = true;
  g.actionPoints = 2;
  g.canAction = true;
  // Only a group left without health gets 20; a positive value from its creator stays.
  if (g.currentHealth <= 0) g.currentHealth = 20;
  // A pooled object keeps what its last group left in these.
  g.isSleeping = false;
  g.isAgressiveTowardsPlayer = false;
  g.agressivenessCountdown = 0;
  g.intimidatedCountdown = 0;
  return g;
}

CharacterObject& CreatureWorld::Dino(int kind, HexPoint p) {
  CharacterObject& d = Put(GroupMade::WildDinosaur, p, kind);
  // Runs after Put, so 200 replaces whatever health the creator gave, and the dinosaur starts at
  // full health.
  d.currentHealth = d.maxHealth = 200;
  return d;
}

void CreatureWorld::Tree(HexPoint p) { Cell(p).typeOfTile = Code(CellTileType::ForestTypeA); }

void CreatureWorld::RipeBush(HexPoint p) {
  Cell(p).typeOfTile = Code(CellTileType::FruitBushes);
  Cell(p).usefullValue = 0;
}

// Fills in only the kind, point and cell number; the other fields stay as the template has them,
// and the cell itself is not changed. A building with player false goes into listOfLocations
// alone.
Location& CreatureWorld::Building(LocationKind kind, HexPoint p, bool player) {
  SceneObject& object = play_.engine().Instantiate(*gen().locationPrefab);
  Location& l = *object.GetComponent<Location>();
  l.typeOfTile = static_cast<int>(kind);
  l.myPoint = p;
  l.numberInGrid = Cell(p).numberInGrid;
  gen().listOfLocations.push_back(&l);
  if (player) gen().listOfPlayerLocations.push_back(&l);
  placed_.push_back(&l);
  return l;
}

DeadDinosaurScript& CreatureWorld::Carcass(HexPoint p, int dinoKind) {
  gen().SetDeadDino(p, dinoKind);
  // SetDeadDino's result is not used, so the carcass is looked up by its point. Carcasses switched
  // off by Clear stay in the list, which is why the active check is needed.
  for (SceneObject* object : gen().listofDeadDinos) {
    DeadDinosaurScript* carcass = object->GetComponent<DeadDinosaurScript>();
    if (object->activeSelf() && carcass->myPoint == p) return *carcass;
  }
  ADD_FAILURE() << "no carcass laid";
  return *gen().listofDeadDinos.front()->GetComponent<DeadDinosaurScript>();
}

void CreatureWorld::SetNight(bool night) {
  // The cycle is switched on for day as well, so the two cases differ only in the turn counter.
  play_.manager().dayNightCycle = true;
  gen().turnCounter = night ? 43 : 1;
}

// No frame is run here, so a label counts only if the routine reports it as soon as it starts.
// Should two arrive, the check fails the test without stopping it and the first label is returned.
std::optional<std::string> CreatureWorld::Decide(CharacterObject& creature) {
  labels_.clear();
  if (creature.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::npcSurvivor)
    creature.StartCoroutine("NPCSurvivor_SetBehaviour", gen().NPCSurvivor_SetBehaviour(&creature));
  else
    creature.StartCoroutine("Dino_SetBehaviour", gen().Dino_SetBehaviour(&creature));
  EXPECT_LE(labels_.size(), 1u) << "one decision reports once";
  if (labels_.empty()) return std::nullopt;
  return labels_.front();
}

void CreatureWorld::Clear(std::uint64_t seed) {
  for (CharacterObject* g : gen().listOfCharacterGroups) {
    // Routines stop before the group leaves the map, so a half-finished one cannot act in the next
    // case.
    g->StopAllCoroutines();
    g->isCharacterGroupActive = false;
  }
  for (WalkableCell* cell : gen().grid.Cells()) {
    if (Distance(cell->myPoint, kHere) > kPatchRange) continue;
    cell->ResetValues();
    cell->IsOcupied = false;
    cell->usefullValue = 0;
  }
  for (Location* l : placed_) {
    // For a building that is not the player's, the second erase finds nothing and does no harm.
    std::erase(gen().listOfLocations, l);
    std::erase(gen().listOfPlayerLocations, l);
    l->object().SetActive(false);
  }
  placed_.clear();
  for (SceneObject* carcass : gen().listofDeadDinos) carcass->SetActive(false);
  SetNight(false);
  // Seeding comes last, so random draws made while clearing cannot shift the next case's sequence.
  play_.engine().random().Seed(seed);
}

}  // namespace fern::testing
