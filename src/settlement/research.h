#pragma once
// Research: one technology of the tech tree, a plain record (GameManager::technologies holds one
// per TechIndex, 13 in all). Despite their names the two "turns" fields hold research points.
//
// A record made for a TechIndex and a GamePace takes its price and its points from the camp's
// tables (settlement/camp_tables.h): points are the base B at pace 0 and B + pace x (B / 2) at
// paces 1 and 2; a pace outside 0..2 is read as the nearest of them. Every record starts with no
// points gathered, not purchased and not unlocked. A saved record (SetResearchInfo) then
// overwrites it field by field: a field that is missing or does not parse keeps its value.
#include <string>
#include <string_view>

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

  Research() = default;
  // The technology `value` (a TechIndex; outside 0..12 gives no price and no points) at a pace.
  Research(int value, int gamePace);  // settlement/camp_tables.cpp

  // Overwrites this technology from its saved record: the four prices, the total and the
  // gathered points as decimal integers, then wasPurchased and wasUnlocked ("True" alone is true),
  // separated by ";" (saves/save_records.cpp).
  void SetResearchInfo(std::string_view info);

  // Saved games (saves/save_records.cpp): the record SetResearchInfo reads back.
  std::string GetResearchSaveFormat() const;
};

}  // namespace fern
