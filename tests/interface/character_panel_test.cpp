// The character panel and its buttons: which actions a group is offered by its kind, its cell and
// the technologies; what the panel shows of each kind of group; and what the buttons do to the
// group, the cell and the stocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/camp_world.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::TextOf;

// Nearly every case plays on kHere and uses kEast, the cell beside it, for what must stand next
// door, such as fish or a wild dinosaur. Whatever a case puts on either cell would change the
// actions offered in the next one, so both have to be cleared in between.
constexpr HexPoint kHere{5, -2};
constexpr HexPoint kEast{6, -2};

// One new game shared by the cases of a test; Clear() puts the spot and its neighbours back to
// bare ground with nobody about, no carcass, no building but the cave and no technology.
class PanelWorld : public testing::CampWorld {
 public:
  // Replacing both words lets the countdown line be compared exactly, as "1 T:turn" or "4
  // T:turns", whatever the loaded language says.
  PanelWorld() : CampWorld(11, WithTheCave{}) {
    // The two words of the starvation countdown, as texts of our own.
    Words({{"turn", "T:turn"}, {"turns", "T:turns"}});
  }

  // Undoes what an earlier case left behind, so it has to run before anything is placed: a
  // technology unlocked or a carcass laid before this call is gone after it.
  void Clear(HexPoint at) {
    ClearAround(at);
    // Carcasses are only switched off; the list keeps its entries.
    for (SceneObject* carcass : generator().listofDeadDinos) carcass->SetActive(false);
    // The cave outlives the clearing, so its state is put back by hand. A condition left at 99
    // would offer "repair" in the next case, and people left inside would upset the disbanding
    // counts.
    Cave().buildingCondition = 100;
    Cave().currentPop = 0;
    LockTechnologies();
  }

  // `weaponOrKind` is the weapon id for survivors and the species for a dinosaur: 8 gives a band
  // its bow, 6 a raptor. The action points are refilled here, so a case that needs fewer sets them
  // after this call.
  CharacterObject& Make(GroupMade made, HexPoint at, int weaponOrKind = 0) {
    CharacterObject& g = Group(made, at, weaponOrKind);
    g.ResetActionPoints();
    return g;
  }

  // Progress and food are set together: 100 percent with 100 food when ripe, 40 percent with none
  // when growing. Tests that need another harvest overwrite `foodToGather` afterwards.
  Location& Farm(HexPoint at, bool ripe) {
    Location& farm = Building(LocationKind::Farm, at);
    farm.locationActionPercentage = ripe ? 100.0f : 40.0f;
    farm.foodToGather = ripe ? 100 : 0;
    return farm;
  }

  // `usefullValue` goes to 0 because a positive value marks a picked bush that is growing back.
  // Passing 0 food and then raising that value gives the picked bush of the offer table.
  void RipeBush(HexPoint at, int food) {
    Cell(at).typeOfTile = Code(CellTileType::FruitBushes);
    Cell(at).usefullValue = 0;
    Cell(at).foodToGather = food;
  }
};

// Turns the flags into one line that a test can compare whole, so an action offered by mistake
// fails as surely as a missing one. The order is fixed by the calls below and the expected strings
// must follow it: build and collectMeat give "build collectMeat", no flag at all gives "".
std::string Names(const GameManager::OfferedActions& o) {
  std::string s;
  const auto add = [&](bool on, const char* name) {
    if (on) s += s.empty() ? name : std::string(" ") + name;
  };
  add(o.gather, "gather");
  add(o.wood, "wood");
  add(o.fishing, "fishing");
  add(o.build, "build");
  add(o.mining, "mining");
  add(o.collectMeat, "collectMeat");
  add(o.farming, "farming");
  add(o.intimidate, "intimidate");
  add(o.removeVegetation, "removeVegetation");
  add(o.enterHouse, "enterHouse");
  add(o.repair, "repair");
  add(o.eatMeat, "eatMeat");
  add(o.eatFruit, "eatFruit");
  return s;
}

// One row of the offer table: the group to make, where it stands, how the world is prepared and
// the line that Names() must return.
struct OfferCase {
  const char* title;
  GroupMade made;
  int weaponOrKind;
  // True puts the group on the cave's own cell instead of kHere, which the repair and enterHouse
  // rows need.
  bool onCave;
  // Runs after the clearing and before the group is made. It gets the group's cell, and may also
  // change neighbours, technologies or the cave.
  std::function<void(PanelWorld&, HexPoint)> setup;
  const char* expected;
};

// Rows often differ from a neighbour in a single condition, which shows what that condition
// decides. Iron with technology 5 offers nothing and iron with 9 offers mining, so 9 is the one
// that counts there. Each row starts from a cleared world, so rows can be added or moved freely.
TEST(CharacterPanel, OfferedActionsByKindCellAndTechnology) {
  PanelWorld world;
  const auto none = [](PanelWorld&, HexPoint) {};
  const OfferCase cases[] = {
      {"survivors on bare ground", GroupMade::Survivors, 0, false, none, "build"},
      {"population on bare ground", GroupMade::Population, 0, false, none, "build"},
      {"catapult on bare ground", GroupMade::Catapult, 0, false, none, ""},
      {"felled forest builds", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::AncientForest); }, "build"},
      {"a road does not", GroupMade::Survivors, 0, false, [](PanelWorld& w, HexPoint p) { w.Cell(p).IsRoad = true; },
       ""},
      {"survivors on a ripe bush", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.RipeBush(p, 50); }, "gather"},
      {"survivors on a ripe bush, clearing known", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.RipeBush(p, 50); w.Unlock(5); }, "gather removeVegetation"},
      {"population on a ripe bush, clearing known", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint p) { w.RipeBush(p, 50); w.Unlock(5); }, "gather"},
      {"a picked bush still clears", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.RipeBush(p, 0); w.Cell(p).usefullValue = 140; w.Unlock(5); },
       "removeVegetation"},
      {"high vegetation before clearing", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::HighVegetation); }, ""},
      {"forest", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::ForestTypeB); }, "wood"},
      {"population in a forest", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::ForestTypeA); }, ""},
      {"fish next door", GroupMade::Survivors, 0, false, [](PanelWorld& w, HexPoint) { w.Cell(kEast).HasFish = true; },
       "fishing build"},
      {"iron before its technology", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::IronVein); w.Unlock(5); }, ""},
      {"iron after it", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::IronVein); w.Unlock(9); },
       "mining"},
      {"population on iron after it", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Cell(p).typeOfTile = Code(CellTileType::IronVein); w.Unlock(9); }, ""},
      {"population on stone", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint p) {
         // Population may mine stone once technology 5 is known, though the row above refuses them
         // iron even with its technology.
         w.Cell(p).typeOfTile = Code(CellTileType::StoneMine);
         w.Cell(p).IsStone = true;
         w.Unlock(5);
       },
       "mining"},
      {"stone before its technology", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) {
         // Technology 5 is left locked here. The result is empty, without even "build", because a
         // stone cell is not building ground.
         w.Cell(p).typeOfTile = Code(CellTileType::StoneMine);
         w.Cell(p).IsStone = true;
       },
       ""},
      {"catapult on stone", GroupMade::Catapult, 0, false,
       [](PanelWorld& w, HexPoint p) {
         // The same cell and technology that gave population "mining", so only the kind of group
         // can account for the empty result.
         w.Cell(p).typeOfTile = Code(CellTileType::StoneMine);
         w.Cell(p).IsStone = true;
         w.Unlock(5);
       },
       ""},
      {"survivors on a carcass", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.generator().SetDeadDino(p, 6); }, "build collectMeat"},
      {"tamed raptor on a carcass", GroupMade::TamedDinosaur, 6, false,
       [](PanelWorld& w, HexPoint p) { w.generator().SetDeadDino(p, 6); }, "eatMeat"},
      {"tamed herbivore on a carcass", GroupMade::TamedDinosaur, 2, false,
       [](PanelWorld& w, HexPoint p) { w.generator().SetDeadDino(p, 6); }, ""},
      {"tamed herbivore on a ripe bush", GroupMade::TamedDinosaur, 2, false,
       [](PanelWorld& w, HexPoint p) { w.RipeBush(p, 50); }, "eatFruit"},
      {"tamed herbivore on a ready farm", GroupMade::TamedDinosaur, 4, false,
       [](PanelWorld& w, HexPoint p) { w.Farm(p, true); }, "eatFruit"},
      {"population on a ready farm", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Farm(p, true); }, "farming"},
      {"survivors on a growing farm", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint p) { w.Farm(p, false); }, ""},
      {"a wild dinosaur next door", GroupMade::Survivors, 0, false,
       [](PanelWorld& w, HexPoint) { w.Make(GroupMade::WildDinosaur, kEast, 2); }, "build intimidate"},
      {"population beside it", GroupMade::Population, 0, false,
       [](PanelWorld& w, HexPoint) { w.Make(GroupMade::WildDinosaur, kEast, 2); }, "build"},
      {"survivors in the whole cave", GroupMade::Survivors, 0, true, none, ""},
      {"survivors in the damaged cave", GroupMade::Survivors, 0, true,
       [](PanelWorld& w, HexPoint) { w.Cave().buildingCondition = 99; }, "repair"},
      {"population in the damaged cave", GroupMade::Population, 0, true,
       [](PanelWorld& w, HexPoint) { w.Cave().buildingCondition = 40; }, "enterHouse repair"},
      {"tamed dinosaur in the damaged cave", GroupMade::TamedDinosaur, 6, true,
       [](PanelWorld& w, HexPoint) { w.Cave().buildingCondition = 40; }, ""},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.title);
    const HexPoint at = c.onCave ? world.CavePoint() : kHere;
    // Clearing comes first because it also locks the technologies and bares the cell; after
    // `setup` it would wipe out what the row prepared.
    world.Clear(at);
    c.setup(world, at);
    CharacterObject& group = world.Make(c.made, at, c.weaponOrKind);
    // The offer is asked for directly, with no group selected here and no panel refreshed, so this
    // covers the rules alone.
    EXPECT_EQ(Names(world.manager().GetOfferedActions(group)), c.expected);
  }
}

// A band on cleared ground is offered "build" elsewhere, as the first row of the table shows. An
// empty result here therefore comes from the border cell itself.
TEST(CharacterPanel, BorderCellOffersNoBuilding) {
  PanelWorld world;
  // The list holds cell numbers, not points, so the entry is looked up as a cell to get its
  // position.
  const HexPoint border = world.generator().CellNumbered(world.generator().allEndPointsLocationNumbers[3])->myPoint;
  world.Clear(border);
  CharacterObject& group = world.Make(GroupMade::Survivors, border);
  EXPECT_EQ(Names(world.manager().GetOfferedActions(group)), "");
}

// The limits are whole-number divisions and belong to the better colour: green from max / 2,
// orange from max / 4, dark red below. With a maximum of 21 the half is 10, so 10 is green and 9
// orange. With 7 the limits are 3 and 1, so 1 is still orange and only 0 is dark red.
TEST(CharacterPanel, HealthBarColourByWholeHalvesAndQuarters) {
  const Color green{0.1086f, 0.3868f, 0, 1}, orange{1, 0.7107f, 0, 1}, darkRed{0.5189f, 0.0699f, 0, 1};
  struct Row { int health, max; Color colour; };
  const Row rows[] = {
      {20, 20, green}, {11, 20, green}, {10, 20, green}, {9, 20, orange}, {5, 20, orange},
      {4, 20, darkRed}, {0, 20, darkRed}, {10, 21, green}, {9, 21, orange}, {3, 7, green}, {2, 7, orange}, {1, 7, orange},
      {0, 7, darkRed},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.health) + " of " + std::to_string(r.max));
    const Color c = GameManager::HealthBarColor(r.health, r.max);
    // Red and green are enough to tell the three colours apart, since blue and alpha are the same
    // in all of them.
    EXPECT_FLOAT_EQ(c.r, r.colour.r);
    EXPECT_FLOAT_EQ(c.g, r.colour.g);
  }
}

// One panel is refreshed for four groups in turn, so the order matters: each stage also checks
// that what the previous group showed has been hidden or replaced.
TEST(CharacterPanel, ShowsEachKindOfGroup) {
  PanelWorld world;
  GameManager& m = world.manager();
  world.Clear(kHere);

  // A band with a bow and two perks, hurt below a quarter.
  CharacterObject& band = world.Make(GroupMade::Survivors, kHere, 8);
  band.unitName = "Ash Walkers";
  // Two perks fill slots 0 and 1, so slot 1 must show perk 7 and slot 2 must be hidden.
  band.GetPerkList() = {4, 7};
  // Dark red needs 4 to be less than max / 4 in whole numbers, so this band's maximum health has
  // to be at least 20.
  band.currentHealth = 4;
  band.unspendedLevelPoint = 1;
  m.ShowAndRefreshCharacterGroupInfo(&band.object());
  EXPECT_TRUE(m.CharacterPanel->activeSelf());
  EXPECT_TRUE(m.CharacterPanel->child(5).activeSelf()) << "level-up mark";
  EXPECT_EQ(TextOf(&m.CharacterHealth->child(1)), "4 / " + std::to_string(band.GetMaxHealth()));
  EXPECT_FLOAT_EQ(m.CharacterHealth->child(0).GetComponent<UiImage>()->color.r, 0.5189f);
  EXPECT_EQ(TextOf(&m.CharacterActionPoints->child(0)), std::to_string(band.actionPoints));
  EXPECT_TRUE(m.CharacterPerkContent->child(1).activeSelf());
  EXPECT_FALSE(m.CharacterPerkContent->child(2).activeSelf());
  EXPECT_EQ(m.CharacterPerkContent->child(1).child(1).GetComponent<UiImage>()->sprite, TableSprite(m.perkSprites, 7));
  // This reference is read again for the catapult and the raptor, which relies on a refresh
  // updating the weapon box in place instead of building a new one.
  SceneObject& weapon = m.CharacterWeaponAndStats->child(0);
  EXPECT_EQ(weapon.child(2).GetComponent<UiImage>()->sprite, TableSprite(m.WeaponsUISprites, 8));
  EXPECT_TRUE(weapon.child(3).activeSelf());
  EXPECT_EQ(TextOf(&weapon.child(3).child(0)), "2");
  EXPECT_EQ(TextOf(&m.CharacterWeaponAndStats->child(3).child(0)), std::to_string(band.GetTotalFishingSkill()));
  EXPECT_FALSE(m.CharacterWeaponAndStats->child(5).activeSelf()) << "mining hidden before its technology";
  EXPECT_TRUE(m.CharacterWeaponAndStats->child(7).activeSelf());
  EXPECT_FALSE(m.CharacterPopStats->activeSelf());
  EXPECT_TRUE(m.Button_Build->activeSelf());
  EXPECT_FALSE(m.Button_Gather->activeSelf());

  // A catapult: its own icon and a range of five, no weapon arrows.
  CharacterObject& catapult = world.Make(GroupMade::Catapult, kEast);
  // The panel shows the group it is handed. No group is selected in this test, and the band is
  // still standing on kHere.
  m.ShowAndRefreshCharacterGroupInfo(&catapult.object());
  EXPECT_FALSE(m.CharacterPanel->child(5).activeSelf());
  // Sprites 11 and 12 stand for the catapult and for a tamed dinosaur; neither group was given a
  // weapon with that number.
  EXPECT_EQ(weapon.child(2).GetComponent<UiImage>()->sprite, TableSprite(m.WeaponsUISprites, 11));
  EXPECT_EQ(TextOf(&weapon.child(3).child(0)), "5");
  EXPECT_FALSE(m.CharacterWeaponAndStats->child(7).activeSelf());
  EXPECT_FALSE(m.CharacterPerkContent->child(0).activeSelf()) << "the band's perks are gone";
  EXPECT_FALSE(m.Button_Build->activeSelf());

  // A tamed raptor: the dinosaur's weapon icon, no range box, its species' portrait.
  world.Unlock(5);
  // Technology 5 is unlocked by now, so the coming refresh must show the mining skill that was
  // hidden for the band. The raptor shares kEast with the catapult, which does no harm because the
  // panel goes by the object passed in.
  CharacterObject& raptor = world.Make(GroupMade::TamedDinosaur, kEast, 6);
  m.ShowAndRefreshCharacterGroupInfo(&raptor.object());
  EXPECT_EQ(weapon.child(2).GetComponent<UiImage>()->sprite, TableSprite(m.WeaponsUISprites, 12));
  EXPECT_FALSE(weapon.child(3).activeSelf());
  // The raptor is species 6 but its portrait is entry 5, so the species number cannot be used here
  // as the index.
  EXPECT_EQ(m.CharacterIcon->GetComponent<UiImage>()->sprite, TableSprite(m.charactersUISprites, 5));
  EXPECT_TRUE(m.CharacterWeaponAndStats->child(5).activeSelf()) << "mining shown once it is known";

  // Population: its size on both sides of the slash and the turns before someone starves.
  CharacterObject& people = world.Make(GroupMade::Population, kHere);
  // Health and size are set together so that both sides of the slash read 3.
  people.currentHealth = people.currentPop = 3;
  // One turn takes the singular word and four the plural, giving "1 T:turn" and "4 T:turns".
  for (const auto& [starveIn, word] : {std::pair{1, "turn"}, std::pair{4, "turns"}}) {
    people.movingPopStarveIn = starveIn;
    m.ShowAndRefreshCharacterGroupInfo(&people.object());
    EXPECT_EQ(TextOf(&m.CharacterHealth->child(1)), "3 / 3");
    EXPECT_FALSE(m.CharacterWeaponAndStats->activeSelf());
    EXPECT_TRUE(m.CharacterPopStats->activeSelf());
    EXPECT_EQ(TextOf(&m.CharacterPopStats->child(1).child(0)), "3");
    EXPECT_EQ(TextOf(&m.CharacterPopStats->child(2).child(0)), std::to_string(starveIn) + " T:" + word);
  }
}

// The name field of the panel is wired to the hub: editing starts the name editing, ending it
// renames the selected group (without the save separators).
TEST(CharacterPanel, TheNameFieldRenamesTheSelectedGroup) {
  // This goes through the input field itself and so covers its wiring to the hub;
  // RenamingKeepsTheSaveSeparatorsOut calls the hub's methods directly.
  PanelWorld world;
  GameManager& m = world.manager();
  world.Clear(kHere);
  CharacterObject& band = world.Make(GroupMade::Survivors, kHere);
  band.unitName = "Ash Walkers";
  // The new name goes to the selected group, not to the one last shown, so the band has to be
  // both.
  world.generator().selectedCharacterGroup = &band;
  m.ShowAndRefreshCharacterGroupInfo(&band.object());
  InputField& field = *m.CharacterName->GetComponent<InputField>();
  EXPECT_EQ(field.text(), "Ash Walkers");
  // The order is that of a player typing: activating raises the editing flag, the text is set, and
  // deactivating commits the name and lowers the flag. The semicolon comes out as a space.
  field.ActivateInputField();
  EXPECT_TRUE(m.isNameEditing);
  field.SetText("Fern;Eaters");
  field.DeactivateInputField();
  EXPECT_EQ(band.unitName, "Fern Eaters");
  EXPECT_FALSE(m.isNameEditing);
}

// ----- The buttons -----

class MapActions : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so every one of them starts with its own new
  // game, cleared at kHere.
  void SetUp() override { world.Clear(kHere); }
  // The Press methods take no group and act on the selected one, so it is set here directly,
  // without going through a click on the map.
  CharacterObject& Select(GroupMade made, int weaponOrKind = 0) {
    CharacterObject& g = world.Make(made, kHere, weaponOrKind);
    world.generator().selectedCharacterGroup = &g;
    return g;
  }
  PanelWorld world;
};

TEST_F(MapActions, GatherSpendsAPointAndTakesWhatTheBushHolds) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  // Exactly one point, so the first press succeeds and the second has nothing left to spend.
  band.actionPoints = 1;
  world.RipeBush(kHere, 12);  // less than one gathering takes
  const int food = m.currentFood;
  m.PressGather();
  EXPECT_EQ(m.currentFood, food + 12);
  EXPECT_EQ(band.actionPoints, 0);
  EXPECT_GT(world.Cell(kHere).usefullValue, 0) << "the emptied bush regrows";
  // Out of points: refused, nothing changes.
  world.RipeBush(kHere, 50);
  // The bush was made ripe again just before, which also ended its regrowth, so the lack of points
  // is the only reason left for a refusal.
  m.PressGather();
  EXPECT_EQ(m.currentFood, food + 12);
  EXPECT_EQ(world.Cell(kHere).foodToGather, 50);
}

// The buttons for these actions would be hidden on bare ground, yet each press must check for
// itself and do so before it spends a point or touches the stock.
TEST_F(MapActions, WrongCellCostsNothing) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  const int points = band.actionPoints;
  const int food = m.currentFood;
  m.PressGather();
  m.PressCollecMeatFromDinoDead();
  m.PressCollectFromFarm();
  m.PressEatFruits();
  m.PressEatMeat();
  EXPECT_EQ(band.actionPoints, points);
  EXPECT_EQ(m.currentFood, food);
}

// With one point the press is refused and that point is kept; with two the cell turns to bare
// ground and both are spent. No technology is unlocked, so technology 5 governs whether clearing
// is offered, not whether this press works.
TEST_F(MapActions, ClearingNeedsTwoPoints) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  world.Cell(kHere).typeOfTile = Code(CellTileType::HighVegetation);
  band.actionPoints = 1;
  m.PressRemoveVegetation();
  EXPECT_EQ(world.Cell(kHere).typeOfTile, Code(CellTileType::HighVegetation));
  EXPECT_EQ(band.actionPoints, 1);
  band.actionPoints = 2;
  m.PressRemoveVegetation();
  EXPECT_EQ(world.Cell(kHere).typeOfTile, Code(CellTileType::NormalGround));
  EXPECT_EQ(band.actionPoints, 0);
}

// Covers both ways a harvest is limited: the carcass holds more than one gathering, so the band's
// own amount decides, while the farm holds less, so its 15 food decides.
TEST_F(MapActions, CarcassAndFarmGiveTheGatheringAmount) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  world.generator().SetDeadDino(kHere, 6);  // a raptor: 80 meat
  const int food = m.currentFood;
  m.PressCollecMeatFromDinoDead();
  EXPECT_EQ(m.currentFood, food + band.GetMaxGather4TUrn());
  EXPECT_EQ(world.generator().GetDeadDinoHere(kHere)->foodLeft, 80 - band.GetMaxGather4TUrn());

  Location& farm = world.Farm(kEast, true);
  // Replaces the 100 food of a ripe farm. The 15 must stay at or below the band's gathering
  // amount, or the harvest would not empty the farm.
  farm.foodToGather = 15;
  // Writing the point moves the band without a walk, so no action points go on the way and the two
  // harvests alone account for the 0 at the end.
  band.myPoint = kEast;
  m.PressCollectFromFarm();
  EXPECT_EQ(m.currentFood, food + band.GetMaxGather4TUrn() + 15);
  EXPECT_EQ(farm.foodToGather, 0);
  EXPECT_FLOAT_EQ(farm.locationActionPercentage, 0) << "an emptied farm grows again from nothing";
  EXPECT_EQ(band.actionPoints, 0);
}

// One meal takes 100 food, leaving 30 of 130, and heals 40, from 10 to 50, or up to the maximum if
// that is lower. The camp's stock must not move, unlike when people harvest.
TEST_F(MapActions, TamedHerbivoreEatsFromAFarmForItsHealthOnly) {
  GameManager& m = world.manager();
  Location& farm = world.Farm(kHere, true);
  farm.foodToGather = 130;
  CharacterObject& dino = Select(GroupMade::TamedDinosaur, 2);
  dino.currentHealth = 10;
  const int food = m.currentFood;
  m.PressEatFruits();
  EXPECT_EQ(farm.foodToGather, 30);
  EXPECT_EQ(dino.currentHealth, std::min(50, dino.GetMaxHealth()));
  EXPECT_EQ(m.currentFood, food);
}

// The chance is 10 percent plus 10 for each neighbouring band, so 10, 20 and 30 percent here. The
// roll runs from 0 to 99 and must be below the chance: a 15 fails alone and succeeds with one
// helper.
TEST_F(MapActions, IntimidationChanceGrowsWithNeighbouringBands) {
  GameManager& m = world.manager();
  const HexPoint west = Neighbour(kHere, HexDirection::West), nw = Neighbour(kHere, HexDirection::NorthWest);
  for (int helpers = 0; helpers <= 2; ++helpers) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("helpers " + std::to_string(helpers) + ", seed " + std::to_string(seed));
      // Needed on every pass, since helpers and the wild dinosaur of the previous pass would
      // otherwise still count.
      world.Clear(kHere);
      CharacterObject& band = Select(GroupMade::Survivors);
      CharacterObject& wild = world.Make(GroupMade::WildDinosaur, kEast, 2);
      // Starting from 0 makes the two outcomes distinct: a success sets 10 and a failure leaves 0.
      wild.intimidatedCountdown = 0;
      if (helpers >= 1) world.Make(GroupMade::Survivors, west);
      if (helpers >= 2) world.Make(GroupMade::Survivors, nw);
      const int points = band.actionPoints;
      // Seeding comes last, after all groups are made, because any draw in between would shift the
      // sequence. The twin generator predicts the outcome only as long as the press makes this
      // roll as its first draw.
      world.play().engine().random().Seed(seed);
      Random same(seed);
      const bool succeeds = same.RangeInclusive(0, 99) < 10 * helpers + 10;
      m.PressIntimidate();
      EXPECT_EQ(wild.intimidatedCountdown, succeeds ? 10 : 0);
      // The attempt costs its point whether or not it succeeds.
      EXPECT_EQ(band.actionPoints, points - 1);
    }
  }
}

// The cave takes what fits and the rest are lost with the group: 6 + 5 would be 11, but it stops
// at 8. Survivors add one, 2 + 1 = 3, and a dinosaur leaves the 2 as they were. The group ends in
// every case.
TEST_F(MapActions, DisbandingOnAHouseSettlesEveryoneItHasRoomFor) {
  GameManager& m = world.manager();
  const HexPoint cave = world.CavePoint();  // room for 8
  struct Case { GroupMade made; int inHouse, houseAfter; };
  // A population group of five brings all five home, as far as there is room; survivors bring
  // one person, a tamed dinosaur nobody.
  for (const Case& c : {Case{GroupMade::Population, 0, 5}, Case{GroupMade::Population, 6, 8},
                        Case{GroupMade::Survivors, 2, 3}, Case{GroupMade::TamedDinosaur, 2, 2}}) {
    SCOPED_TRACE(c.inHouse);
    world.Clear(cave);
    world.Cave().currentPop = c.inHouse;
    CharacterObject& group = world.Make(c.made, cave, c.made == GroupMade::TamedDinosaur ? 2 : 0);
    // Select() always places its group on kHere, so a group on the cave has to be selected by
    // hand.
    world.generator().selectedCharacterGroup = &group;
    m.AcceptDisband();
    EXPECT_EQ(world.Cave().currentPop, c.houseAfter);
    EXPECT_FALSE(group.isCharacterGroupActive);
  }

  // Away from a house the group still ends, but nobody moves in. Clearing resets the cave to 0
  // people first, so any arrival would show.
  world.Clear(kHere);
  CharacterObject& elsewhere = Select(GroupMade::Population);
  m.AcceptDisband();
  EXPECT_EQ(world.Cave().currentPop, 0);
  EXPECT_FALSE(elsewhere.isCharacterGroupActive);
}

// The arrows step through the list by position, not by weapon id, and wrap at both ends. From 1
// four steps forward give 4, 8, 1, 4; two steps back from there give 1 and then 8.
TEST_F(MapActions, WeaponArrowsCycleThroughTheGroupsWeapons) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors, 1);
  band.GetWeaponsAndTools() = {1, 4, 8};
  band.Id_WeaponUsing = 1;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    m.PressButtonNextWeapon();
    seen.push_back(band.Id_WeaponUsing);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 8, 1, 4}));
  m.PressButtonPreviousWeapon();
  m.PressButtonPreviousWeapon();
  EXPECT_EQ(band.Id_WeaponUsing, 8) << "back past the first to the last";

  // With a single weapon the next and the previous one are both that weapon, so the choice must
  // stay put.
  band.GetWeaponsAndTools() = {3};
  band.Id_WeaponUsing = 3;
  m.PressButtonNextWeapon();
  m.PressButtonPreviousWeapon();
  EXPECT_EQ(band.Id_WeaponUsing, 3);
}

// The button is a toggle. Switching the mode off must also empty the list of points to use, or
// cells of an ended mode would remain available.
TEST_F(MapActions, SplitOrJoinPressedTwiceLeavesNoMode) {
  GameManager& m = world.manager();
  Select(GroupMade::Survivors);
  m.OnPressSplitJoinGroup();
  EXPECT_TRUE(m.isSplitJoinEnable);
  m.OnPressSplitJoinGroup();
  EXPECT_FALSE(m.isSplitJoinEnable);
  EXPECT_TRUE(world.generator().possiblePointsToUse.empty());

  // The mode was just switched off, so this press would switch it on if the group had any points.
  world.generator().selectedCharacterGroup->actionPoints = 0;
  m.OnPressSplitJoinGroup();
  EXPECT_FALSE(m.isSplitJoinEnable) << "no points: a message, no mode";
}

// Each separator becomes one space, so the name keeps its length. An empty name is accepted as it
// is.
TEST_F(MapActions, RenamingKeepsTheSaveSeparatorsOut) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  m.IsBeenEditing();
  m.RenameCharacter("Ash;Walkers,2");
  EXPECT_EQ(band.unitName, "Ash Walkers 2");
  EXPECT_FALSE(m.isNameEditing);
  m.RenameCharacter("");
  EXPECT_EQ(band.unitName, "");

  // With no group selected the rename must change nobody, yet still end the editing, or the flag
  // would stay raised with no field open.
  world.generator().selectedCharacterGroup = nullptr;
  m.IsBeenEditing();
  m.RenameCharacter("Nobody");
  EXPECT_EQ(band.unitName, "");
  EXPECT_FALSE(m.isNameEditing);
}

// All four presses are made on bare ground in a row. Each raises its own flag without checking the
// cell, clearing the others' flags or spending a point.
TEST_F(MapActions, JobsStartOnceAndCostNothing) {
  GameManager& m = world.manager();
  CharacterObject& band = Select(GroupMade::Survivors);
  const int points = band.actionPoints;
  m.PressCollectWood();
  m.PressCollectFish();
  m.PressCollectStone();
  m.PressRepair();
  EXPECT_TRUE(band.isChoppingWood && band.isAutoCollectingWood && band.isFishing && band.isMining && band.isRepairing);
  EXPECT_EQ(band.actionPoints, points);
}

}  // namespace
}  // namespace fern
