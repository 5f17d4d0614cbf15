#pragma once
// DeadDinosaurScript: the carcass a dead dinosaur leaves on its cell, with a store of meat. A
// carcass is a pooled object (EffectKind 20, MapGenerator::listofDeadDinos): laid by
// MapGenerator::SetDeadDino, taken from by groups and dinosaurs, and when the last meat is gone
// it fades out for one second and deactivates itself, free for the next death.
//
// During the fade the carcass is still active with no meat: HasMeatToCollect is false for its
// cell while GetDeadDinoHere still returns it.
//
// The six body sprites are children of the carcass template in CarcassKind order. A copy re-points
// them at its own children as it is made (OnCloned) and finds its links then too: the pool hands
// out a new carcass before it is activated, so before it has woken.
#include <array>
#include <string>

#include "common/engine/component.h"
#include "common/engine/routine.h"
#include "common/engine/sprite.h"
#include "common/hex/hex_point.h"
#include "world/enum_code.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

// The carcass kinds, by the body shown and the meat it starts with.
enum class CarcassKind : int {
  Herbivore1 = 0,  // from DinosaurKind 0, 1: 550 meat
  Herbivore2 = 1,  // 2, 3: 440
  Herbivore3 = 2,  // 4, 5: 320
  Carnivore1 = 3,  // 6: 80
  Carnivore2 = 4,  // 7: 150
  Carnivore3 = 5,  // 8: 250
};
inline constexpr int kCarcassKindCount = 6;

// The CarcassKind a dinosaur of a DinosaurKind leaves, and its starting meat; -1 / 0 outside 0..8.
constexpr int CarcassKindOf(int typeOfDino) {
  constexpr int kinds[9] = {0, 0, 1, 1, 2, 2, 3, 4, 5};
  return typeOfDino >= 0 && typeOfDino <= 8 ? kinds[typeOfDino] : -1;
}
constexpr int StartingMeatOf(int carcassKind) {
  constexpr int meat[kCarcassKindCount] = {550, 440, 320, 80, 150, 250};
  return carcassKind >= 0 && carcassKind < kCarcassKindCount ? meat[carcassKind] : 0;
}

class DeadDinosaurScript : public ComponentOf<DeadDinosaurScript> {
 public:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;  // the cell's CellNumber; the save record names the cell by it
  // Body sprite objects, one per CarcassKind; at most one is shown.
  SceneObject* herbivore1 = nullptr;
  SceneObject* herbivore2 = nullptr;
  SceneObject* herbivore3 = nullptr;
  SceneObject* carnivore1 = nullptr;
  SceneObject* carnivore2 = nullptr;
  SceneObject* carnivore3 = nullptr;
  int foodLeft = 0;
  int typeOfDinoHere = 0;  // a CarcassKind

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }
  void Created();  // finds "manager" and "generator"
  void Cloned(const CloneMap& map);  // the six bodies to this copy's own, and the links

  int GetFoodHere() const { return foodLeft; }
  void SetFoodHere(int value) { foodLeft = value; }
  void SetTypeOfDinoHere(int value) { typeOfDinoHere = value; }

  // Makes this the carcass of a dinosaur of that DinosaurKind; myPoint must be set. A kind
  // outside 0..8 shows nothing, keeps typeOfDinoHere and foodLeft and gives false: the caller
  // (MapGenerator::SetDeadDino) then leaves the object inactive, free in the pool.
  bool SetDeadDino(int typeOfDino);
  // Shows the carcass after a load restored myPoint, numberInGrid, typeOfDinoHere and foodLeft;
  // active only with meat left.
  void SetDeadDinoFromLoad();
  int TakeFoodFromDino(int valueFoodGathered);  // returns what was taken
  Routine FadeOutDino();                        // started by name by TakeFoodFromDino
  Sprite GetDinoImage() const;                  // the body of typeOfDinoHere (herbivore1 otherwise)
  std::string GetInSaveFormat() const;          // "numberInGrid;typeOfDinoHere;foodLeft" (saves/)

  // The body object of a CarcassKind, or nullptr outside 0..5.
  SceneObject* BodyOf(int carcassKind) const;

 private:
  void HideAllBodies();  // hidden and opaque white again
};

}  // namespace fern
