// MapGenerator: the camp's totals and people, summed from the lists on every call (nothing is
// kept). Population is the people living in the player's buildings; people walking in
// population groups on the map are not counted. Divisions drop the remainder.
//
// People move in and out of houses in a random order: the houses are shuffled with the engine's
// shared generator on every call, so a seeded game takes and gives them the same way each time.
#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr int kPeoplePerProductionPoint = 4;
constexpr int kPeoplePerProductionPointWithTools = 3;  // once kTechProduction is known
constexpr int kPeoplePerResearchPoint = 8;
constexpr int kConsumptionDivisorOnEasy = 10;           // less the difficulty

bool TechnologyUnlocked(const GameManager* manager, int techIndex) {
  return manager != nullptr && techIndex >= 0 && techIndex < static_cast<int>(manager->technologies.size()) &&
         manager->technologies[static_cast<std::size_t>(techIndex)].wasUnlocked;
}

}  // namespace

int MapGenerator::GetTotalPlayerPop() const {
  int people = 0;
  for (const Location* location : listOfPlayerLocations) people += location->currentPop;
  return people;
}

int MapGenerator::GetTotalPlayerProduction() const {
  const int perPoint =
      TechnologyUnlocked(manager, kTechProduction) ? kPeoplePerProductionPointWithTools : kPeoplePerProductionPoint;
  return 1 + GetTotalPlayerPop() / perPoint;
}

int MapGenerator::GetTotalResearch() const { return 1 + GetTotalPlayerPop() / kPeoplePerResearchPoint; }

int MapGenerator::GetFoodConsumptionPlayer() const {
  const int difficulty = ClampedDifficulty(manager != nullptr ? manager->gameDifficulty : 0);
  const int eaten = GetTotalPlayerPop() / (kConsumptionDivisorOnEasy - difficulty) + GetTotalNumberOfPlayerGroups();
  return std::max(1, eaten);
}

int MapGenerator::GetTotalNumberOfPlayerGroups() const {
  return static_cast<int>(std::count_if(listOfCharacterGroups.begin(), listOfCharacterGroups.end(), [](const CharacterObject* g) {
    return g->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor && g->currentHealth >= 1 &&
           g->isCharacterGroupActive;
  }));
}

int MapGenerator::GetTotalPlayerHouses() const {
  return static_cast<int>(std::count_if(listOfPlayerLocations.begin(), listOfPlayerLocations.end(),
                                        [](const Location* l) { return l->IsHousing(); }));
}

std::vector<Location*> MapGenerator::ReturnListOfPlayerHomes() const {
  std::vector<Location*> homes;
  for (Location* location : listOfPlayerLocations)
    if (location->IsHousing()) homes.push_back(location);
  return homes;
}

int MapGenerator::GetTotalPlayerHousesNotDestroyed() const {
  return static_cast<int>(std::count_if(listOfPlayerLocations.begin(), listOfPlayerLocations.end(),
                                        [](const Location* l) { return l->IsHousing() && !l->IsBuildingDamaged(); }));
}

void MapGenerator::RemovePopulationFromHouse(HexPoint thisPoint, int valueToRemove) {
  if (Location* location = GetLocationWithThePoint(thisPoint)) location->RemovePop(valueToRemove);
}

void MapGenerator::RemovePopulationFromPlayer(int valueToRemove) {
  std::vector<Location*> homes = ReturnListOfPlayerHomes();
  engine().random().Shuffle(homes);
  for (Location* home : homes) {
    if (valueToRemove <= 0) return;
    if (home->currentPop <= 0) continue;
    if (valueToRemove < home->currentPop) {
      if (manager != nullptr) manager->SetNotificationLostPop(home, -valueToRemove);
      home->RemovePop(valueToRemove);
      return;
    }
    const int held = home->currentPop;
    if (manager != nullptr) manager->SetNotificationLostPop(home, -held);
    home->RemovePop(held);
    valueToRemove -= held;
  }
  // Houses run dry before everyone asked for was found: the rest is simply not taken.
}

bool MapGenerator::CanAddPop() const {
  return std::any_of(listOfPlayerLocations.begin(), listOfPlayerLocations.end(), [](const Location* l) {
    return l->IsHousing() && !l->IsBuildingThisLocation && l->currentPop < l->GetMaxPopHere();
  });
}

void MapGenerator::AddPopulationToPlayer(int valueToAdd) {
  std::vector<Location*> homes = ReturnListOfPlayerHomes();
  engine().random().Shuffle(homes);
  for (Location* home : homes) {
    if (home->currentPop >= home->GetMaxPopHere()) continue;
    // All of it goes to this one house; what does not fit is lost there.
    home->AddPop(valueToAdd);
    if (manager != nullptr) manager->SetNotificationPopGrow(home, valueToAdd);
    return;
  }
}

}  // namespace fern
