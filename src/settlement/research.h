#pragma once
// Research: one technology of the tech tree, a plain record (GameManager::technologies holds one
// per TechIndex, 13 in all). Despite their names the two "turns" fields hold research points.
// Every record starts with no points gathered, not purchased and not unlocked; the cost tables
// that fill the price and the points for the game's pace come with the settlement.

namespace fern {

inline constexpr int kTechnologyCount = 13;

// The technology whose unlocking gives a +3 hunting bonus next to a team-mate.
inline constexpr int kHuntingBonusTechnology = 4;

struct Research {
  int techCostFood = 0;  // the price, paid once when its research is started
  int techCostWood = 0;
  int techCostStone = 0;
  int techCostIron = 0;
  int technologyTotalTurns = 0;      // research points needed
  int technologyTurnsRemaining = 0;  // research points gathered so far, counting up from 0
  bool wasPurchased = false;         // its research has been paid for
  bool wasUnlocked = false;          // it is known; other rules test this flag
};

}  // namespace fern
