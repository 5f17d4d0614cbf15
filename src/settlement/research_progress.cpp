// GameManager: the camp's research. One technology at a time gathers the camp's research points
// each new turn; at its total it is unlocked, announced, and nothing is under research until the
// player chooses again. Points beyond the total are not carried anywhere. Points gathered for a
// technology stay with it when the player switches to another.
#include "interface/game_manager.h"
#include "settlement/camp_tables.h"
#include "world/map_generator.h"

namespace fern {

namespace {

bool IsTechIndex(int techIndex) { return techIndex >= 0 && techIndex < kTechnologyCount; }

}  // namespace

bool GameManager::IsTechnologyUnlocked(int techIndex) const {
  return IsTechIndex(techIndex) && techIndex < static_cast<int>(technologies.size()) &&
         technologies[static_cast<std::size_t>(techIndex)].wasUnlocked;
}

bool GameManager::IsTechnologyAvailable(int techIndex) const {
  if (!IsTechIndex(techIndex)) return false;
  const TechnologyRow& row = kTechnologyTable[static_cast<std::size_t>(techIndex)];
  if (row.needs == kNoTechnology) return true;
  return IsTechnologyUnlocked(row.needs) || IsTechnologyUnlocked(row.needsAlternative);
}

int GameManager::GetTurnsUntilResearchComplete(int techIndex) const {
  if (!IsTechIndex(techIndex) || techIndex >= static_cast<int>(technologies.size())) return 0;
  const Research& tech = technologies[static_cast<std::size_t>(techIndex)];
  const int rate = generator != nullptr ? generator->GetTotalResearch() : 1;
  return TurnsAtRate(tech.technologyTotalTurns - tech.technologyTurnsRemaining, rate);
}

int GameManager::GetTurnsTotalTurnsForResearch(int techIndex) const {
  if (!IsTechIndex(techIndex) || techIndex >= static_cast<int>(technologies.size())) return 0;
  const int rate = generator != nullptr ? generator->GetTotalResearch() : 1;
  return TurnsAtRate(technologies[static_cast<std::size_t>(techIndex)].technologyTotalTurns, rate);
}

void GameManager::RefreshTechnologyBeingResearch() {
  const int current = currentTechBeingResearch;
  if (!IsTechIndex(current) || current >= static_cast<int>(technologies.size())) return;
  const int rate = generator != nullptr ? generator->GetTotalResearch() : 0;
  if (rate <= 0) {
    SetNotificationNoPopToResearch();
    return;
  }
  Research& tech = technologies[static_cast<std::size_t>(current)];
  tech.technologyTurnsRemaining += rate;
  if (tech.technologyTurnsRemaining < tech.technologyTotalTurns && !hasIntantTech) return;
  tech.wasUnlocked = true;
  SetNewDiscoveryPanel(current);
  PlaySound(researchCompleteSound);
  currentTechBeingResearch = kNoTechnology;
}

}  // namespace fern
