// DeadDinosaurScript: laying a carcass, restoring it from a save, taking its meat and its fade-out.
#include "world/dead_dinosaur_script.h"

#include <string>

#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

void DeadDinosaurScript::Created() { FindSceneLinks(engine(), manager, generator); }

// Runs while the copy is being made, when its six pointers still hold the source's values; a body
// left out here would have this carcass showing and fading another object's sprite.
void DeadDinosaurScript::Cloned(const CloneMap& map) {
  herbivore1 = map(herbivore1);
  herbivore2 = map(herbivore2);
  herbivore3 = map(herbivore3);
  carnivore1 = map(carnivore1);
  carnivore2 = map(carnivore2);
  carnivore3 = map(carnivore3);
  FindSceneLinks(engine(), manager, generator);
}

// Takes a plain int because a saved kind may lie outside the enumeration; such a kind gives null,
// which each caller here tests for.
SceneObject* DeadDinosaurScript::BodyOf(int carcassKind) const {
  switch (carcassKind) {
    case Code(CarcassKind::Herbivore1): return herbivore1;
    case Code(CarcassKind::Herbivore2): return herbivore2;
    case Code(CarcassKind::Herbivore3): return herbivore3;
    case Code(CarcassKind::Carnivore1): return carnivore1;
    case Code(CarcassKind::Carnivore2): return carnivore2;
    case Code(CarcassKind::Carnivore3): return carnivore3;
    default: return nullptr;
  }
}

// Goes through every kind, not just typeOfDinoHere, since a reused carcass may have shown a
// different body last time.
void DeadDinosaurScript::HideAllBodies() {
  for (int kind = 0; kind < kCarcassKindCount; ++kind) {
    SceneObject* body = BodyOf(kind);
    if (!body) continue;
    body->SetActive(false);
    // An earlier fade left the body transparent; a reused carcass shows fully opaque.
    if (auto* renderer = body->GetComponent<SpriteRenderer>()) renderer->color = Color::White();
  }
}

namespace {

// Shows one body, ordered with its cell.
void ShowBody(SceneObject* body, const MapGenerator* generator, HexPoint point) {
  if (!body) return;
  body->SetActive(true);
  if (auto* renderer = body->GetComponent<SpriteRenderer>()) {
    const WalkableCell* cell = generator ? generator->CellAt(point) : nullptr;
    // Without a generator or a cell at the point, the body is still shown, at order 0.
    renderer->sortingOrder = cell ? cell->myLayerOrder : 0;
  }
}

}  // namespace

// Bodies are hidden before the kind is checked, so a refused kind leaves no old body showing. For
// example, typeOfDino 7 gives kind 4: carnivore2 is shown and foodLeft becomes 150.
bool DeadDinosaurScript::SetDeadDino(int typeOfDino) {
  HideAllBodies();
  const int kind = CarcassKindOf(typeOfDino);
  if (kind < 0) return false;
  ShowBody(BodyOf(kind), generator, myPoint);
  typeOfDinoHere = kind;
  foodLeft = StartingMeatOf(kind);
  return true;
}

void DeadDinosaurScript::SetDeadDinoFromLoad() {
  HideAllBodies();
  ShowBody(BodyOf(typeOfDinoHere), generator, myPoint);
  // An emptied carcass saved with the pool goes back to the pool.
  object().SetActive(foodLeft > 0);
}

int DeadDinosaurScript::TakeFoodFromDino(int valueFoodGathered) {
  // Strictly less, so a request for exactly what is left also empties the carcass. With 80 left,
  // taking 30 returns 30 and leaves 50; asking then for 60 returns 50 and starts the fade.
  if (valueFoodGathered < foodLeft) {
    foodLeft -= valueFoodGathered;
    return valueFoodGathered;
  }
  const int taken = foodLeft;
  foodLeft = 0;
  StartCoroutine("FadeOutDino", FadeOutDino());
  return taken;
}

Routine DeadDinosaurScript::FadeOutDino() {
  if (SceneObject* body = BodyOf(typeOfDinoHere)) engine().tweens().Alpha(*body, 0.0f, 1.0f);
  // Matches the tween's one second, and runs even when there is no body to fade, so the object is
  // still deactivated.
  co_await WaitSeconds(1.0f);
  object().SetActive(false);
}

Sprite DeadDinosaurScript::GetDinoImage() const {
  SceneObject* body = BodyOf(typeOfDinoHere);
  if (!body) body = herbivore1;
  const SpriteRenderer* renderer = body ? body->GetComponent<SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite : Sprite{};
}

// GetInSaveFormat writes the carcass's save record (saves/save_records.cpp).

}  // namespace fern
