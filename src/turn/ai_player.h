#pragma once
// AI_Player: one rival clan the computer may run, a component on a scene object. The scene lists
// the clans that can be founded, in order, in MapGenerator::AI_PlayersList and gives each its
// AI_Number; MapGenerator::Insert_AI_Clan (turn/ai_clans.cpp) founds the first free one.
//
// A clan is free (isPlaying false) until founded and plays for the rest of the game: nothing ends
// a clan. Its house (a Location with belongsToAI and its AINumber) and its groups (CharacterObject
// with belongsToAI and its AINumber) live in the world's own lists; the clan's three lists start
// empty and founding leaves them so.
#include <string>
#include <vector>

#include "common/engine/component.h"

namespace fern {

class CharacterObject;
class GameManager;
class Location;
class MapGenerator;

class AI_Player : public ComponentOf<AI_Player> {
 public:
  bool isPlaying = false;
  int AI_Number = 0;
  std::string playerName;
  int currentFood = 0;
  int currentWood = 0;
  int currentStone = 0;
  int currentIron = 0;
  int currentAttitudeTowardsPlayer = 0;
  int currentLevel = 0;

  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  std::vector<CharacterObject*> listOfUnits;
  std::vector<Location*> listOfBases;
  std::vector<CharacterObject*> listOfEnemyUnitsOnSight;

  // The engine hook forwards to an out-of-line function, so the class has no key function and its
  // type information is emitted wherever it is used.
  void Awake() override { Created(); }
  void Created();  // finds "manager" and "generator"

  // Appends each group, in order, that the list does not hold yet. Nothing in the game calls it.
  void SetListOfEnemyUnitsOnSight(const std::vector<CharacterObject*>& units);
  // A clan has no name yet: the empty text. Nothing in the game calls it.
  void GeneratePlayerName();
};

}  // namespace fern
