// What a group brings to a fight, a job or its sight: the weapon table, the species' attacks, the
// catapult's fixed values, the team bonus next to a team-mate, the hunting technology, the
// gathering amount and the sight radius by day and night; all read fresh at each use.
#include <gtest/gtest.h>

#include <vector>

#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// Checks what a group brings to a job by placing groups on a small map, writing their fields
// directly and reading the getters. A total starts from the weapon, species or catapult value.
// Perk 3 with a team-mate on a neighbouring cell adds 2 to all five skills, and the unlocked
// technology adds 3 to hunting, also on condition of a team-mate. Gathering and sight depend on
// perks and not on the weapon. PlayGroups takes its groups off the map when it goes out of scope,
// so its scope decides who can still be a neighbour.
constexpr HexPoint kHere{5, -2};
constexpr HexPoint kNextDoor{6, -2};   // east of kHere
constexpr HexPoint kTwoAway{7, -2};

// Range and the ranged flag are independent columns: weapon 2 is ranged but reaches 1 cell, weapon
// 8 is ranged and reaches 2.
struct WeaponRow {
  int weapon;
  int fighting, hunting, fishing, lumberer, miner;
  int range;
  bool ranged;
};

TEST(Skills, WeaponTableRangeAndRangedFlag) {
  // Ids 0 to 10 have values of their own. An id outside them, such as -1, 11 or 1000, must fall
  // back to 1 for each skill, range 1 and not ranged.
  const WeaponRow rows[] = {
      {0, 1, 1, 2, 2, 1, 1, false}, {1, 2, 1, 1, 4, 2, 1, false}, {2, 2, 2, 1, 1, 1, 1, true},
      {3, 4, 6, 6, 1, 1, 1, false}, {4, 5, 3, 3, 1, 1, 1, false}, {5, 5, 4, 3, 8, 3, 1, false},
      {6, 8, 8, 9, 1, 2, 1, false}, {7, 9, 5, 4, 1, 2, 1, false}, {8, 5, 6, 7, 1, 1, 2, true},
      {9, 1, 1, 1, 2, 5, 1, false}, {10, 3, 2, 2, 3, 8, 1, false},
      {-1, 1, 1, 1, 1, 1, 1, false}, {11, 1, 1, 1, 1, 1, 1, false}, {1000, 1, 1, 1, 1, 1, 1, false},
  };
  PlayScene play(1);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  CharacterObject& band = groups.Make(GroupMade::Survivors, kHere, 0);
  for (const WeaponRow& r : rows) {
    SCOPED_TRACE(r.weapon);
    // The id is written without adding the weapon to the band's list, so the getters must go by
    // Id_WeaponUsing and not by what is owned.
    band.Id_WeaponUsing = r.weapon;
    EXPECT_EQ(band.GetFightingSkillFromWeapon(), r.fighting);
    EXPECT_EQ(band.GetHuntingSkillFromWeapon(), r.hunting);
    EXPECT_EQ(band.GetFishingSkillFromWeapon(), r.fishing);
    EXPECT_EQ(band.GetLumbererSkillFromWeapon(), r.lumberer);
    EXPECT_EQ(band.GetMinerSkillFromWeapon(), r.miner);
    // Alone, with no perk, the totals are the weapon's own values.
    EXPECT_EQ(band.GetTotalFightingSkill(), r.fighting);
    EXPECT_EQ(band.GetTotalHuntingSkill(), r.hunting);
    EXPECT_EQ(band.GetTotalFishingSkill(), r.fishing);
    EXPECT_EQ(band.GetTotalLumbererSkill(), r.lumberer);
    EXPECT_EQ(band.GetTotalMinerSkill(), r.miner);
    EXPECT_EQ(band.GetRangeFromWeapon(), r.range);
    EXPECT_EQ(band.HasRangedWeapon(), r.ranged);
  }
  // A catapult reaches 5 whatever it holds; the ranged flag still follows the weapon.
  band.isCatapult = true;
  band.Id_WeaponUsing = 8;
  EXPECT_EQ(band.GetRangeFromWeapon(), 5);
  EXPECT_TRUE(band.HasRangedWeapon());
  band.Id_WeaponUsing = 0;
  EXPECT_EQ(band.GetRangeFromWeapon(), 5);
  EXPECT_FALSE(band.HasRangedWeapon());
}

TEST(Skills, DinosaurMaximumAttackBySpecies) {
  // Kinds 0 to 5 come in pairs with equal attack, 6 to 8 have their own, and an unknown kind gets
  // 5, not zero.
  const std::pair<int, int> rows[] = {{0, 4}, {1, 4}, {2, 6}, {3, 6}, {4, 3}, {5, 3},
                                      {6, 4}, {7, 9}, {8, 11}, {9, 5}, {-1, 5}};
  PlayScene play(2);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  CharacterObject& dino = groups.Make(GroupMade::TamedDinosaur, kHere, 0);
  for (auto [kind, attack] : rows) {
    dino.typeOfDinosaurCharacter = kind;
    EXPECT_EQ(dino.GetDinoMaxAttackValue(), attack) << kind;
    // With no perk and no team-mate, the attack serves unchanged as both the fighting and the
    // hunting total.
    EXPECT_EQ(dino.GetTotalFightingSkill(), attack) << kind;
    EXPECT_EQ(dino.GetTotalHuntingSkill(), attack) << kind;
  }
}

// weaponOrKind is a weapon id for survivors and population and a species for dinosaurs; the totals
// expected for a catapult do not come from the weapon table.
struct TotalCase {
  const char* what;
  GroupMade made;
  int weaponOrKind;
  std::vector<int> perks;
  bool teamMate;       // a player survivor group next door
  bool hunterTechnology;
  int fighting, hunting, fishing, lumberer, miner;
};

TEST(Skills, TotalsWithTheTeamBonusAndTheHuntingTechnology) {
  // Traced for weapon 3, which hunts with 6: perk 3 and a team-mate make 6 + 2 = 8, and the
  // technology 8 + 3 = 11. Holding the perk twice still adds 2. Without the perk the technology
  // gives 6 + 3 = 9, and without a team-mate neither adds anything. Dinosaurs and catapults start
  // fishing, lumbering and mining at 0, yet the team bonus lifts these to 2 as well.
  const TotalCase cases[] = {
      {"tamed carnivore3", GroupMade::TamedDinosaur, 8, {}, false, false, 11, 11, 0, 0, 0},
      {"tamed herbivore3", GroupMade::TamedDinosaur, 4, {}, false, false, 3, 3, 0, 0, 0},
      {"tamed carnivore3, perk 3, team-mate", GroupMade::TamedDinosaur, 8, {3}, true, false, 13, 13, 2, 2, 2},
      {"tamed herbivore3, perk 3, team-mate", GroupMade::TamedDinosaur, 4, {3}, true, false, 5, 5, 2, 2, 2},
      {"tamed carnivore3, perk 3, team-mate, technology", GroupMade::TamedDinosaur, 8, {3}, true, true,
       13, 16, 2, 2, 2},
      {"catapult", GroupMade::Catapult, 0, {}, false, false, 17, 28, 0, 0, 0},
      {"catapult, perk 3, team-mate", GroupMade::Catapult, 0, {3}, true, false, 19, 30, 2, 2, 2},
      {"spear, perk 3 alone", GroupMade::Survivors, 3, {3}, false, false, 4, 6, 6, 1, 1},
      {"spear, perk 3, team-mate", GroupMade::Survivors, 3, {3}, true, false, 6, 8, 8, 3, 3},
      {"spear, perk 3 twice, team-mate", GroupMade::Survivors, 3, {3, 3}, true, false, 6, 8, 8, 3, 3},
      {"spear, perk 3, team-mate, technology", GroupMade::Survivors, 3, {3}, true, true, 6, 11, 8, 3, 3},
      {"spear, no perk, team-mate, technology", GroupMade::Survivors, 3, {}, true, true, 4, 9, 6, 1, 1},
      {"spear, technology alone", GroupMade::Survivors, 3, {}, false, true, 4, 6, 6, 1, 1},
      {"great pickaxe, other perks", GroupMade::Survivors, 10, {4, 5, 8}, true, false, 3, 2, 2, 3, 8},
      {"population, perk 3, team-mate", GroupMade::Population, 0, {3}, true, false, 3, 3, 4, 4, 3},
  };
  PlayScene play(3);
  play.StartNewGame(MapSize::Small);
  for (const TotalCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayGroups groups(play);  // the last case's groups leave the map
    CharacterObject& g = groups.Make(c.made, kHere, c.weaponOrKind);
    if (c.made == GroupMade::Population) g.Id_WeaponUsing = c.weaponOrKind;  // whatever the pool left
    // GetPerkList returns a reference, so this replaces the group's whole list, and a case without
    // perks really starts with none.
    g.GetPerkList() = c.perks;
    if (c.teamMate) groups.Make(GroupMade::Survivors, kNextDoor, 0);
    // Written for both true and false, because the manager outlives the case and an unlocked
    // technology would carry over into the next one.
    play.manager().technologies[4].wasUnlocked = c.hunterTechnology;
    EXPECT_EQ(g.GetTotalFightingSkill(), c.fighting);
    EXPECT_EQ(g.GetTotalHuntingSkill(), c.hunting);
    EXPECT_EQ(g.GetTotalFishingSkill(), c.fishing);
    EXPECT_EQ(g.GetTotalLumbererSkill(), c.lumberer);
    EXPECT_EQ(g.GetTotalMinerSkill(), c.miner);
  }
}

struct NeighbourCase {
  const char* what;
  GroupMade made;
  HexPoint where;
  bool active;
  bool counts;
};

TEST(Skills, WhoCountsAsATeamMate) {
  // A team-mate is an active group under the player's control on an adjacent cell, whatever its
  // kind. A group on the same cell does not count, and so the band, which stands on kHere itself,
  // is not its own team-mate.
  const NeighbourCase cases[] = {
      {"player survivors next door", GroupMade::Survivors, kNextDoor, true, true},
      {"tamed dinosaur next door", GroupMade::TamedDinosaur, kNextDoor, true, true},
      {"catapult next door", GroupMade::Catapult, kNextDoor, true, true},
      {"population next door", GroupMade::Population, kNextDoor, true, true},
      {"wild dinosaur next door", GroupMade::WildDinosaur, kNextDoor, true, false},
      {"non-player survivors next door", GroupMade::NpcSurvivors, kNextDoor, true, false},
      {"a group that has ended, next door", GroupMade::Survivors, kNextDoor, false, false},
      {"player survivors two cells away", GroupMade::Survivors, kTwoAway, true, false},
      {"player survivors on the same cell", GroupMade::Survivors, kHere, true, false},
  };
  PlayScene play(4);
  play.StartNewGame(MapSize::Small);
  for (const NeighbourCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayGroups groups(play);
    CharacterObject& band = groups.Make(GroupMade::Survivors, kHere, 3);
    band.GetPerkList() = {3};
    // With perk 3 and the technology both in place, the neighbour alone decides the result:
    // fighting is 4 or 4 + 2 = 6, hunting 6 or 6 + 2 + 3 = 11.
    play.manager().technologies[4].wasUnlocked = true;
    CharacterObject& other = groups.Make(c.made, c.where, 2);
    // Set after the group has been placed, so the ended case tests a group whose point is still
    // next door.
    other.isCharacterGroupActive = c.active;
    EXPECT_EQ(play.generator().HasNearbyPlayerCharacter(kHere), c.counts);
    EXPECT_EQ(band.GetTotalFightingSkill(), c.counts ? 6 : 4);
    EXPECT_EQ(band.GetTotalHuntingSkill(), c.counts ? 11 : 6);
  }
}

TEST(Skills, ANeighbourOutsideTheGridIsNoTeamMate) {
  PlayScene play(4);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  // The last column of the grid, so one step east of it is outside.
  const int edge = play.generator().GetMapWidth() - 1;
  CharacterObject& band = groups.Make(GroupMade::Survivors, {edge, 0}, 0);
  band.GetPerkList() = {3};
  // A group whose point lies past the border, east of the band, is not looked at.
  groups.Make(GroupMade::Survivors, {edge + 1, 0}, 0);
  EXPECT_FALSE(play.generator().HasNearbyPlayerCharacter(band.myPoint));
  // Weapon 0 fishes with 2, so 2 means no bonus and the 4 further down means the team bonus of 2.
  EXPECT_EQ(band.GetTotalFishingSkill(), 2);
  // The group past the border is still in place, so the change to true comes from this one, on the
  // western side.
  groups.Make(GroupMade::Survivors, {edge - 1, 0}, 0);
  EXPECT_TRUE(play.generator().HasNearbyPlayerCharacter(band.myPoint));
  EXPECT_EQ(band.GetTotalFishingSkill(), 4);
}

struct GatherCase {
  GroupMade made;
  std::vector<int> perks;
  int amount;
};

TEST(Skills, GatheringAmount) {
  // Survivors and population start from 20, catapults and dinosaurs from 0. Perks 5 and 6 add 10
  // each, and a repeated perk counts once: {5, 6} gives 20 + 10 + 10 = 40, but {5, 5} gives 30.
  const GatherCase cases[] = {
      {GroupMade::Survivors, {}, 20},        {GroupMade::Survivors, {5}, 30},
      {GroupMade::Survivors, {6}, 30},       {GroupMade::Survivors, {5, 6}, 40},
      {GroupMade::Survivors, {5, 5}, 30},    {GroupMade::Population, {6, 5}, 40},
      {GroupMade::Catapult, {}, 0},          {GroupMade::Catapult, {5, 6}, 20},
      {GroupMade::TamedDinosaur, {}, 0},     {GroupMade::TamedDinosaur, {6}, 10},
  };
  PlayScene play(5);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  for (const GatherCase& c : cases) {
    CharacterObject& g = groups.Make(c.made, kHere, 4);
    g.GetPerkList() = c.perks;
    EXPECT_EQ(g.GetMaxGather4TUrn(), c.amount) << static_cast<int>(c.made) << " perks " << c.perks.size();
    g.GetPerkList().clear();
    // PlayGroups lives through the whole loop here, so the group is ended by hand before the next
    // one is put on the same cell.
    g.isCharacterGroupActive = false;
  }
}

struct SightCase {
  const char* what;
  bool dayNightCycle;
  int turn;
  std::vector<int> perks;
  int radius;
};

TEST(Skills, SightRadiusByDayNightAndPerks) {
  // The radius is 3 by day and 2 by night, plus 1 for each of perks 8 and 9, a repeat counting
  // once. Turn 48 + 5 = 53 is still night although turn 1 is day, so a night runs on past turn 48.
  // With both perks turn 53 gives 2 + 2 = 4, and with the cycle switched off 3 + 2 = 5.
  const SightCase cases[] = {
      {"first day", true, 1, {}, 3},
      {"first night", true, 43, {}, 2},
      {"first night, one sight perk", true, 45, {8}, 3},
      {"night, both sight perks", true, 48 + 5, {8, 9}, 4},
      {"day, both sight perks", true, 48 + 20, {9, 8}, 5},
      {"day, the same perk twice", true, 100 - 48 + 12, {8, 8}, 4},
      {"late night", true, 96 + 44, {}, 2},
      {"no night without the cycle", false, 43, {}, 3},
      {"no night without the cycle, both perks", false, 48 + 5, {8, 9}, 5},
  };
  PlayScene play(6);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  CharacterObject& band = groups.Make(GroupMade::Survivors, kHere, 0);
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.what);
    play.manager().dayNightCycle = c.dayNightCycle;
    // Writing the counter moves the time of day without playing any turns, and the radius must
    // follow at the next call.
    play.generator().turnCounter = c.turn;
    band.GetPerkList() = c.perks;
    EXPECT_EQ(band.GetPlayerLineOfSight(), c.radius);
  }
}

TEST(Skills, WeaponListQueries) {
  PlayScene play(7);
  play.StartNewGame(MapSize::Small);
  PlayGroups groups(play);
  CharacterObject& band = groups.Make(GroupMade::Survivors, kHere, 0);
  // A reference to the band's own list, so the edits below reach its queries; it is emptied first
  // to drop whatever the band was made with.
  std::vector<int>& owned = band.GetWeaponsAndTools();
  owned.clear();
  band.Id_WeaponUsing = 4;
  // Index 0 is the answer for an empty list and for a weapon not owned as well, so it does not
  // prove that there is an element to read; HasThisWeapon tells these cases apart.
  EXPECT_EQ(band.GetIndexOfCurrentWeaponSelected(), 0);
  EXPECT_FALSE(band.HasThisWeapon(4));
  owned = {4, 1, 4};
  // Weapon 4 stands at positions 0 and 2, and the first match wins.
  EXPECT_EQ(band.GetIndexOfCurrentWeaponSelected(), 0);
  band.Id_WeaponUsing = 1;
  EXPECT_EQ(band.GetIndexOfCurrentWeaponSelected(), 1);
  band.Id_WeaponUsing = 7;  // not owned
  EXPECT_EQ(band.GetIndexOfCurrentWeaponSelected(), 0);
  EXPECT_TRUE(band.HasThisWeapon(1));
  EXPECT_FALSE(band.HasThisWeapon(7));
}

}  // namespace
}  // namespace fern
