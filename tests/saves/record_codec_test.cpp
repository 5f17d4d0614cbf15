// The record codecs: each family's reader on a table of records (every field, the "True" rule,
// bad numbers, short records, cells off the map), and its writer giving the record back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "saves/record_text.h"
#include "saves/save_records.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "settlement/research.h"
#include "support/play_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// The readers work on live cells and on the generator's lists, so these tests need a whole game
// rather than bare records.
class RecordCodec : public ::testing::Test {
 protected:
  void SetUp() override { play.StartNewGame(MapSize::Small); }
  MapGenerator& world() { return play.generator(); }
  // Dereferences the lookup at once, so n must be the number of a cell on the map.
  WalkableCell& Cell(int n) { return *world().CellNumbered(n); }
  // A cell in from the edge with nothing on it, as a record's target.
  WalkableCell& FreshCell(int n) {
    // The generated map may have left dirt, fish or food here. Clearing them by hand after the
    // reset gives every field a known value, so a field the reader leaves alone can be told from
    // one it has set.
    WalkableCell& c = Cell(n);
    c.ResetValues();
    c.IsDirty = c.HasFish = c.IsRiverEnd = false;
    c.usefullValue = c.foodToGather = c.fireBurningTurns = 0;
    return c;
  }
  testing::PlayScene play{/*seed=*/5};
};

template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
  // Compares addresses: the list must hold this very object, not one that looks like it.
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(RecordText, NumbersAndListsInTheCForm) {
  // One string collects all the results, with a bar between them. The empty list writes nothing,
  // which is why two bars stand together in the expected text.
  std::string out;
  saves::AppendFixed2(out, 36.0f);
  out += '|';
  saves::AppendShortest(out, 100.0f);
  out += '|';
  saves::AppendShortest(out, 99.5f);
  out += '|';
  saves::AppendIntList(out, {});
  out += '|';
  saves::AppendIntList(out, {3, -1, 7});
  out += '|';
  // Semicolons part the fields of a record and commas the items of a list, so each one in a free
  // text becomes a space. The blank that followed it stays, hence the double spaces.
  saves::AppendText(out, "Ogg; the, Tall");
  EXPECT_EQ(out, "36.00|100|99.5||3,-1,7|Ogg  the  Tall");

  EXPECT_EQ(saves::ParseInt("-12"), -12);
  // The whole text must be a plain int: blanks, a plus sign, a fraction, hex and a value too large
  // for int are all refused rather than read in part.
  for (const char* bad : {"", " 1", "1 ", "+1", "1.5", "x", "99999999999", "0x10"}) EXPECT_FALSE(saves::ParseInt(bad)) << bad;
  EXPECT_EQ(saves::ParseFloat("36.00"), 36.0f);
  // A decimal comma is refused, and so are inf, nan and a number beyond the range of float, so
  // none of them can enter the game from a record.
  for (const char* bad : {"36,00", "", "inf", "nan", "1e999"}) EXPECT_FALSE(saves::ParseFloat(bad)) << bad;
  // The two list readers treat a bad item differently. ParseIntList drops it, so "1,,x,7" gives
  // two numbers; GetIntListFromString puts 0 in its place, so later items keep their positions.
  EXPECT_EQ(saves::ParseIntList("1,,x,7"), (std::vector<int>{1, 7}));
  EXPECT_TRUE(saves::ParseIntList("").empty());
  EXPECT_EQ(MapGenerator::GetIntListFromString("4;x;-2"), (std::vector<int>{4, 0, -2}));
  EXPECT_EQ(MapGenerator::GetBoolListFromString("True;true;False"), (std::vector<bool>{true, false, false}));
}

TEST_F(RecordCodec, TileRecords) {
  // A row gives writtenBack where reading changes the record: the ford turns field 0 to True, the
  // ruin clears its river and stone flags, odd spellings come back as False, and surplus fields
  // are dropped.
  struct Case {
    const char* name;
    std::string record;
    std::string writtenBack;  // "" : the record itself
    // A plain function pointer, so the lambdas can capture nothing and get the cell and the
    // generator as arguments.
    void (*check)(WalkableCell&, MapGenerator&);
  };
  const Case cases[] = {
      {"dirty, occupied ground with its fog lifted", "True;True;True;True;False;False;False;False;0;0;0;False;0", "",
       [](WalkableCell& c, MapGenerator&) {
         EXPECT_TRUE(c.IsDirty && c.IsOcupied && c.wasTileDiscovered);
         EXPECT_FALSE(c.fogHex->activeSelf());
       }},
      {"a partly cut forest keeps its wood", "True;False;False;False;False;False;False;False;2;77;0;False;0", "",
       [](WalkableCell& c, MapGenerator&) {
         EXPECT_EQ(c.usefullValue, 77);
         EXPECT_TRUE(c.trees->activeSelf());
         EXPECT_TRUE(c.fogHex->activeSelf());
         EXPECT_FALSE(c.wasTileDiscovered);
       }},
      {"a river end with fish and a ford is walkable whatever field 0 says",
       "False;False;False;True;True;True;True;False;0;300;0;True;0", "True;False;False;True;True;True;True;False;0;300;0;True;0",
       [](WalkableCell& c, MapGenerator& w) {
         // Field 0 says False, yet the passage makes the cell walkable, and the writer then gives
         // True.
         EXPECT_TRUE(c.IsWalkable && c.IsRiver && c.IsRiverPassage && c.HasFish && c.IsRiverEnd);
         EXPECT_EQ(c.usefullValue, 300);
         // The flags on the cell are not enough: the generator keeps separate lists of rivers and
         // river ends, and the reader has to enter the cell in both.
         EXPECT_TRUE(Holds(w.listOfRivers, &c));
         EXPECT_TRUE(Holds(w.listOfRiverEnds, &c));
       }},
      {"a ripe fruit bush joins the bushes", "True;False;False;True;False;False;False;False;5;0;0;False;45", "",
       [](WalkableCell& c, MapGenerator& w) {
         // The 45 comes from field 12, the last one.
         EXPECT_EQ(c.foodToGather, 45);
         EXPECT_TRUE(Holds(w.listofFruitBushes, &c));
         EXPECT_TRUE(c.GroundLayerObject(CellGroundLayer::Overlay).activeSelf());
       }},
      {"a ruin resets the cell after all fields", "True;False;False;True;True;False;False;True;9;20;0;False;0",
       "True;False;False;True;False;False;False;False;9;20;0;False;0",
       [](WalkableCell& c, MapGenerator&) {
         // The record sets river (field 4) and stone (field 7), but the reset for type 9 runs
         // after them and clears both. The type and the 20 in field 9 survive it, and the stone
         // object is shown although IsStone is false.
         EXPECT_FALSE(c.IsRiver || c.IsStone);
         EXPECT_EQ(c.typeOfTile, 9);
         EXPECT_TRUE(c.stone->activeSelf());
       }},
      {"only exactly True is true, a bad number keeps the old value, field 12 is optional",
       "true;TRUE;1;True;False;False;False;False;x;;3;False", "False;False;False;True;False;False;False;False;0;11;3;False;9",
       [](WalkableCell& c, MapGenerator&) {
         // Fields 0 to 2 hold "true", "TRUE" and "1", and none of them counts as True.
         EXPECT_FALSE(c.IsWalkable || c.IsOcupied || c.IsDirty);
         // The type "x" leaves the 0 from the reset, and the empty field 9 leaves the 11 set
         // before reading. Field 10 is good and gives 3. The record ends at field 11, so the food
         // keeps its 9.
         EXPECT_EQ(c.typeOfTile, 0);
         EXPECT_EQ(c.usefullValue, 11);
         EXPECT_EQ(c.fireBurningTurns, 3);
         EXPECT_EQ(c.foodToGather, 9);
       }},
      {"extra fields are ignored", "True;False;False;False;False;False;False;True;6;500;0;False;0;junk;more",
       "True;False;False;False;False;False;False;True;6;500;0;False;0",
       [](WalkableCell& c, MapGenerator&) {
         EXPECT_TRUE(c.IsStone);
         EXPECT_EQ(c.usefullValue, 500);
         EXPECT_TRUE(c.stone->activeSelf());
       }},
  };
  // Each case takes the next cell, from 40 on, so no case starts from what another has read in.
  int n = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WalkableCell& cell = FreshCell(n++);
    // These two must follow FreshCell, which sets them to 0, and come before the read. Being
    // neither 0 nor a value in the records, 11 and 9 show that an unread field was kept, not
    // cleared.
    cell.usefullValue = 11;
    cell.foodToGather = 9;
    ASSERT_TRUE(world().SetTileFromTheString(&cell, c.record));
    c.check(cell, world());
    EXPECT_EQ(cell.GetObjectInSaveFormat(), c.writtenBack.empty() ? c.record : c.writtenBack);
  }
}

TEST_F(RecordCodec, ATileRecordTooShortChangesNothing) {
  WalkableCell& cell = FreshCell(60);
  const std::string before = cell.GetObjectInSaveFormat();
  // This record has 11 fields, one less than the 12 needed. Its flags are all True, so a reader
  // that stored fields before counting them would show up in the comparison below.
  EXPECT_FALSE(world().SetTileFromTheString(&cell, "True;True;True;True;True;True;True;True;2;5;5"));
  EXPECT_FALSE(world().SetTileFromTheString(&cell, ""));
  EXPECT_EQ(cell.GetObjectInSaveFormat(), before);
  // The record itself is good here, so the refusal comes from the null cell.
  EXPECT_FALSE(world().SetTileFromTheString(nullptr, before));
}

TEST_F(RecordCodec, LocationRecords) {
  // The new map may have locations of its own. Records are appended behind them, so this count is
  // also the index of the first one loaded.
  const std::size_t before = world().listOfLocations.size();
  // A farm at 36 percent on cell 500, repairing, 12 food to gather.
  const std::string farm = "6;500;1;0;0;False;36.00;-1;50;10;False;True;0;100;Farm;True;12";
  // All 17 fields are there: 1 is the cell, 6 the percentage, 7 the upgrade, 8 and 9 the building
  // turns, 13 the condition, 14 the name, 15 the repair flag and 16 the food.
  ASSERT_TRUE(world().SetLocationObjectsFromTheString(farm, 0));
  ASSERT_EQ(world().listOfLocations.size(), before + 1);
  Location& l = *world().listOfLocations.back();
  // The same object must stand in both lists, not a copy in each.
  EXPECT_EQ(world().listOfPlayerLocations.back(), &l);
  EXPECT_EQ(l.typeOfTile, 6);
  EXPECT_EQ(l.myPoint, Cell(500).myPoint);
  EXPECT_EQ(l.numberInGrid, 500);
  EXPECT_FLOAT_EQ(l.locationActionPercentage, 36.0f);
  EXPECT_EQ(l.upgradeType, -1);
  EXPECT_EQ(l.turnsUntilFullyBuilt, 50);
  EXPECT_EQ(l.currentTurnUntilBuilt, 10);
  EXPECT_TRUE(l.IsBuildingThisLocation && l.isRepairingThisBuilding);
  EXPECT_FLOAT_EQ(l.buildingCondition, 100.0f);
  EXPECT_EQ(l.foodToGather, 12);
  EXPECT_TRUE(Cell(500).HasLocation);
  // The name is written as it stands, less the separators, and never read.
  l.locationName = "Big; farm, east";
  // If the separators in the name were kept, it would split into more fields and push the repair
  // flag and the food out of place. The percentage is written with two decimals, the condition in
  // its shortest form.
  EXPECT_EQ(l.GetObjectInSaveFormat(), "6;500;1;0;0;False;36.00;-1;50;10;False;True;0;100;Big  farm  east;True;12");

  struct Case {
    const char* name;
    std::string record;
    bool accepted;
  };
  const Case cases[] = {
      {"14 fields: the optional ones keep the template's", "1;501;1;0;0;True;x;0;0;0;False;False;0;abc", true},
      {"13 fields", "1;501;1;0;0;True;0.00;0;0;0;False;False;0", false},
      {"a cell off the map", "1;99999;1;0;0;True;0.00;0;0;0;False;False;0;100", false},
      {"a negative cell", "1;-3;1;0;0;True;0.00;0;0;0;False;False;0;100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t count = world().listOfLocations.size();
    EXPECT_EQ(world().SetLocationObjectsFromTheString(c.record, 0), c.accepted);
    // A refused record must leave no half-made location behind, so the count is checked in both
    // cases.
    EXPECT_EQ(world().listOfLocations.size(), count + (c.accepted ? 1 : 0));
  }
  // The farm is at index before; of the four records in the table only the first was accepted, so
  // it comes next.
  const Location& wall = *world().listOfLocations[before + 1];
  EXPECT_TRUE(wall.hasFireplace);
  EXPECT_FLOAT_EQ(wall.locationActionPercentage, 0.0f);  // a bad percentage gives 0
  EXPECT_FLOAT_EQ(wall.buildingCondition, 100.0f);       // a bad condition keeps the template's
  // The record ends at field 13 and so says nothing about repairs.
  EXPECT_FALSE(wall.isRepairingThisBuilding);
  // An unreadable cell number names cell 0.
  ASSERT_TRUE(world().SetLocationObjectsFromTheString("1;x;1;0;0;True;0.00;0;0;0;False;False;0;100", 0));
  // An unreadable cell number is treated unlike a readable one off the map: "x" becomes 0 and
  // loads, while -3 and 99999 are refused.
  EXPECT_EQ(world().listOfLocations.back()->numberInGrid, 0);
}

TEST_F(RecordCodec, SiteAndCarcassRecords) {
  const std::size_t sites = world().listofAbandonedLocations.size();
  ASSERT_TRUE(world().SetAbandonedLocationObjectsFromTheString("505;2;7;True", 0));
  // Bad numbers become 0 here, so this site lands on cell 0 and is written back as 0;1;0;False. A
  // missing field or a cell off the map is still refused.
  ASSERT_TRUE(world().SetAbandonedLocationObjectsFromTheString("x;1;y;False", 0));
  EXPECT_FALSE(world().SetAbandonedLocationObjectsFromTheString("505;2;7", 0));
  EXPECT_FALSE(world().SetAbandonedLocationObjectsFromTheString("5000;2;7;True", 0));
  ASSERT_EQ(world().listofAbandonedLocations.size(), sites + 2);
  const AbandonedLocation& science = *world().listofAbandonedLocations[sites];
  EXPECT_EQ(science.myPoint, Cell(505).myPoint);
  EXPECT_EQ(science.GetInSaveFormat(), "505;2;7;True");
  EXPECT_EQ(world().listofAbandonedLocations.back()->GetInSaveFormat(), "0;1;0;False");

  // A carcass record holds the cell, the kind and the amount left. An amount above 0 makes the
  // object active, so 1 is enough; an unreadable kind or amount becomes 0.
  struct Case {
    std::string record;
    int body;  // the CarcassKind shown, -1 none
    bool active;
    std::string writtenBack;
  };
  // Carnivores show their bodies as herbivores do; an eaten-up carcass stays hidden in the pool.
  const Case cases[] = {
      {"510;4;150", 4, true, "510;4;150"},
      {"511;5;1", 5, true, "511;5;1"},
      {"512;3;0", 3, false, "512;3;0"},
      {"513;x;y", 0, false, "513;0;0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const std::size_t pool = world().listofDeadDinos.size();
    ASSERT_TRUE(world().SetDeadDinosObjectsFromTheString(c.record, 0));
    ASSERT_EQ(world().listofDeadDinos.size(), pool + 1);  // one object per record, emptied ones too
    SceneObject& carcass = *world().listofDeadDinos.back();
    const DeadDinosaurScript& script = *carcass.GetComponent<DeadDinosaurScript>();
    EXPECT_EQ(carcass.activeSelf(), c.active);
    // Exactly one body may be switched on. activeSelf is the body's own flag, so it is true even
    // under a hidden carcass: for 512;3;0 the object is off and body 3 is on.
    for (int kind = 0; kind < kCarcassKindCount; ++kind) EXPECT_EQ(script.BodyOf(kind)->activeSelf(), kind == c.body) << kind;
    EXPECT_EQ(script.GetInSaveFormat(), c.writtenBack);
  }
  // Counted afresh, since each record in the table has added an object to the pool.
  const std::size_t pool = world().listofDeadDinos.size();
  EXPECT_FALSE(world().SetDeadDinosObjectsFromTheString("99999;1;5", 0));
  EXPECT_FALSE(world().SetDeadDinosObjectsFromTheString("10;1", 0));
  EXPECT_EQ(world().listofDeadDinos.size(), pool);
}

// Runs without the fixture: a Research is built and read from text alone, with no game around it.
TEST(RecordCodecTechnology, WritesAndReadsBack) {
  Research tech(3, 1);
  tech.technologyTurnsRemaining = 12;
  tech.wasPurchased = true;
  const std::string record = tech.GetResearchSaveFormat();
  // Built with other numbers than the first one, so equal records afterwards must come from
  // reading, not from the same start.
  Research other(0, 0);
  other.SetResearchInfo(record);
  EXPECT_EQ(other.GetResearchSaveFormat(), record);
  // Equal texts cannot show a value the writer leaves out or a field put in the wrong place both
  // ways, so three fields are also checked directly.
  EXPECT_TRUE(other.wasPurchased);
  EXPECT_FALSE(other.wasUnlocked);
  EXPECT_EQ(other.technologyTurnsRemaining, 12);
}

TEST_F(RecordCodec, GroupRecords) {
  const int home = 700;
  // 39 fields. Field 1 is the control, 2 the cell, 7 the name, 8 the health, 26 the perks, 32 the
  // cell to go to, 33 the home and 34 the weapons and tools. Lists use commas inside their field.
  // Field 4 is "false" in small letters on purpose.
  const std::string player =
      "0;0;700;True;false;False;False;Ogg the Tall;17;1;40;2;1;1;2;3;4;5;6;7;3;False;False;False;0;0;1,7;0;False;0;0;"
      "False;701;702;0,3;False;False;False;0";
  ASSERT_TRUE(world().SetCharacterGroupsFromTheString(player, 0));
  CharacterObject& g = *world().listOfCharacterGroups.back();
  EXPECT_TRUE(g.isCharacterGroupActive && g.IsControllable && g.canAction);
  EXPECT_EQ(g.typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::playerSurvivor);
  EXPECT_EQ(g.myPoint, Cell(home).myPoint);
  // The figure does not stand at the cell's own position: the generator's offset is added, and
  // loading has to apply it as well as set myPoint.
  EXPECT_EQ(g.object().position(), Cell(home).object().position() + world().characterVecCompensator);
  // Targets are stored as cell numbers and must come back as points: 701 and 702 become the points
  // of those cells.
  EXPECT_EQ(g.currentPositionToGo, Cell(701).myPoint);
  EXPECT_EQ(g.currentHomePoint, Cell(702).myPoint);
  EXPECT_EQ(g.unitName, "Ogg the Tall");
  EXPECT_EQ(g.currentHealth, 17);
  EXPECT_EQ(g.GetPerkList(), (std::vector<int>{1, 7}));
  EXPECT_EQ(g.GetWeaponsAndTools(), (std::vector<int>{0, 3}));
  EXPECT_TRUE(g.isChoppingWood);
  EXPECT_FALSE(g.isFishing);  // "false" is not "True"
  EXPECT_TRUE(g.characterActionCollectVisible->activeSelf());
  // Having a target cell does not mean being on the way: 701 is stored, yet the group has nowhere
  // to go.
  EXPECT_FALSE(g.HasPointToGo());
  // Just field 4 differs from what was read: "false" was taken as not True and is written as
  // False.
  EXPECT_EQ(g.GetGroupInfoInSaveFormat(),
            "0;0;700;True;False;False;False;Ogg the Tall;17;1;40;2;1;1;2;3;4;5;6;7;3;False;False;False;0;0;1,7;0;False;0;0;"
            "False;701;702;0,3;False;False;False;0");
  g.unitName = "Ogg;Tall,one";
  EXPECT_NE(g.GetGroupInfoInSaveFormat().find(";Ogg Tall one;"), std::string::npos);

  // A dinosaur is written 3 and a neutral group 2; each reads back to its own control. A loaded
  // dinosaur keeps its health (no new roll).
  const std::string dino =
      "6;3;710;False;False;False;True;;80;2;0;0;0;0;0;0;0;0;0;0;0;True;False;False;5;0;;90;False;0;0;False;710;710;;True;"
      "False;False;0";
  ASSERT_TRUE(world().SetCharacterGroupsFromTheString(dino, 0));
  CharacterObject& d = *world().listOfCharacterGroups.back();
  EXPECT_EQ(d.typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::dinosaur);
  EXPECT_EQ(d.currentHealth, 80);
  EXPECT_EQ(d.maxHealth, 90);
  EXPECT_TRUE(d.hasHeardSound && d.isSleeping && d.isAgressiveTowardsPlayer);
  // The perk and weapon fields are empty here and must give empty lists, not a list holding one 0.
  EXPECT_TRUE(d.GetPerkList().empty() && d.GetWeaponsAndTools().empty());
  EXPECT_EQ(d.GetGroupInfoInSaveFormat(), dino);
  std::string neutral = dino;
  // find takes the first ";3;", which is the control right after the leading 6, so the rest of the
  // record stays as it was.
  neutral.replace(neutral.find(";3;"), 3, ";2;");
  ASSERT_TRUE(world().SetCharacterGroupsFromTheString(neutral, 0));
  EXPECT_EQ(world().listOfCharacterGroups.back()->typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::neutral);
  EXPECT_EQ(world().listOfCharacterGroups.back()->GetGroupInfoInSaveFormat(), neutral);

  // 27 fields load; the rest keep a fresh group's values. Fewer, or a cell off the map, load nothing.
  const std::string short27 = "1;1;720;False;False;False;False;Band;x;2;0;0;0;0;0;0;0;0;0;0;2;False;False;False;0;0;4";
  // Taken after the player, dinosaur and neutral groups are loaded, so just the short record may
  // add to it.
  const std::size_t groups = world().listOfCharacterGroups.size();
  ASSERT_TRUE(world().SetCharacterGroupsFromTheString(short27, 0));
  CharacterObject& npc = *world().listOfCharacterGroups.back();
  EXPECT_EQ(npc.typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::npcSurvivor);
  EXPECT_FALSE(npc.IsControllable);
  EXPECT_EQ(npc.currentHealth, 0);  // "x" keeps a fresh group's 0
  EXPECT_EQ(npc.GetPerkList(), (std::vector<int>{4}));
  // Maximum health is field 27, the first one past the end of this record.
  EXPECT_EQ(npc.maxHealth, 0);
  EXPECT_FALSE(npc.isCatapult);
  // Cutting at the last semicolon leaves 26 fields, one too few. The other two replace the first
  // seven characters, "1;1;720", to change just the cell. Here "abc" is refused, whereas a
  // location with an unreadable cell goes to cell 0.
  for (const std::string& bad : {short27.substr(0, short27.rfind(';')), std::string("1;1;99999") + short27.substr(7),
                                 std::string("1;1;abc") + short27.substr(7)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(world().SetCharacterGroupsFromTheString(bad, 0));
  }
  // The one added is the 27-field group; none of the three bad records may leave a group in the
  // list.
  EXPECT_EQ(world().listOfCharacterGroups.size(), groups + 1);
}

}  // namespace
}  // namespace fern
