#pragma once
// AbandonedLocation: a site on one map cell that a player group loots by stepping onto it. Map
// generation scatters them; MapGenerator keeps the sites still on the map in
// listofAbandonedLocations. Looting removes the site from that list at once and fades it out over
// one second, after which its object is deactivated for good.
//
// The site's sprite is the template's child 0 (a SpriteRenderer); a copy re-points
// `abandonedLocation` at its own child as it is made (OnCloned) and finds its links then too.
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

enum class AbandonedLocationKind : int {
  AbandonedHouse = 0,  // food and wood
  WeaponsCache = 1,    // one of the weapons 1, 2 or 3
  SciencePlace = 2,    // a boost to the technology under research
};

class AbandonedLocation : public ComponentOf<AbandonedLocation> {
 public:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;
  int typeOfAbandonLocation = 0;  // an AbandonedLocationKind
  int usefullValue = 0;           // carried through the save record only
  bool wasDiscovered = false;     // carried through the save record only
  SceneObject* abandonedLocation = nullptr;  // the site's sprite

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }
  void Created();
  void Cloned(const CloneMap& map);

  // Stores the kind and shows the site: opaque white; for kinds 0..2 ordered at the cell's
  // myLayerOrder + 4 with abandonedLocationSprites[kind]. myPoint is set before the call.
  void SetAbandonedLocation(int typeOfAbandonedLocation);
  void SetAbandonedLocationFromLoad();  // the same display steps for the stored kind
  void RemoveAbandonedLocation();       // off the list at once, then FadeOutLocation
  Routine FadeOutLocation();            // alpha to 0 over 1 s, wait 1 s, deactivate

  void SetAbandonedLocationType(int value) { typeOfAbandonLocation = value; }
  int GetTypeOfAbandonedLocation() const { return typeOfAbandonLocation; }
  Sprite GetAbandonedLocationSprite() const;

  // Saved games (saves/save_records.cpp): the site's record, which
  // MapGenerator::SetAbandonedLocationObjectsFromTheString reads back.
  std::string GetInSaveFormat() const;
};

// A marker of the same shape that nothing in the game creates, reads or changes.
class RadiationObject : public ComponentOf<RadiationObject> {
 public:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  HexPoint myPoint{};
  int numberInGrid = 0;
  void Awake() override { Created(); }
  void Created();
};

}  // namespace fern
