// GameManager: the colony's stock at the start of each turn. The camp eats its food; a fed turn
// counts towards one more person and a starving one towards one fewer, each counter needing as
// many turns in a row as the growth factor, which shrinks as the camp has more sound homes.
// Without room for a newcomer the fed counter waits at the factor, so the first fed turn after a
// house gains room brings the person at once.
#include <algorithm>

#include "interface/game_manager.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr int kGrowFactorWithNoHome = 30;
constexpr int kFewestTurnsToGrow = 5;

}  // namespace

int GameManager::TotalGrowFactor() const {
  const int soundHomes = generator != nullptr ? generator->GetTotalPlayerHousesNotDestroyed() : 0;
  return std::max(kFewestTurnsToGrow, kGrowFactorWithNoHome - soundHomes);
}

void GameManager::RefreshAllResources() {
  const int factor = TotalGrowFactor();
  currentFood -= generator != nullptr ? generator->GetFoodConsumptionPlayer() : 1;
  if (currentFood <= 0) {
    currentFood = 0;
    populationPositiveGrow = 0;
    isStarving = true;
    ++populationNegativeGrow;
    if (populationNegativeGrow >= factor) {
      populationNegativeGrow = 0;
      if (generator != nullptr) generator->RemovePopulationFromPlayer(1);
    }
  } else {
    populationNegativeGrow = 0;
    isStarving = false;
    ++populationPositiveGrow;
    if (populationPositiveGrow >= factor) {
      populationPositiveGrow = factor;
      if (generator != nullptr && generator->CanAddPop()) {
        populationPositiveGrow = 0;
        generator->AddPopulationToPlayer(1);
      }
    }
  }
  RefreshTopBarInfo();
  if (generator != nullptr && generator->GetTotalPlayerPop() <= 0 && !generator->HasAnyPlayerCharacterLeft())
    SetLosePanel();
}

bool GameManager::HasResources(int food, int wood, int stone, int iron) const {
  return currentFood >= food && currentWood >= wood && currentStone >= stone && currentIron >= iron;
}

void GameManager::SpendResources(int food, int wood, int stone, int iron) {
  currentFood -= food;
  currentWood -= wood;
  currentStone -= stone;
  currentIron -= iron;
}

}  // namespace fern
