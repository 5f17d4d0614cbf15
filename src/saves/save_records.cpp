// The six record tables, and the objects' save-format getters over them.
#include "saves/save_records.h"

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "settlement/research.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

using saves::AfterLoadHook;
using saves::AppendBool;
using saves::AppendInt;
using saves::Bad;
using saves::BoolField;
using saves::CellPointField;
using saves::FieldRow;
using saves::IntField;
using saves::IntListField;
using saves::RecordTable;

namespace {

// ----- Cells -----

// Whether the cell's fog cloud is lifted; a cell without a cloud counts by its discovery.
bool FogLifted(const WalkableCell& c) { return c.fogHex != nullptr ? !c.fogHex->activeSelf() : c.wasTileDiscovered; }

// A field is known only by its position, so moving or inserting a row changes the meaning of
// records already saved; a new field belongs at the end. TerrainLook also reads the type by its
// position in this table.
constexpr FieldRow<WalkableCell> kTileRows[] = {
    BoolField<&WalkableCell::IsWalkable>("IsWalkable"),
    BoolField<&WalkableCell::IsOcupied>("IsOcupied"),
    {"IsDirty", [](std::string& out, const WalkableCell& c, const MapGenerator*) { AppendBool(out, c.IsDirty); },
     [](WalkableCell& c, MapGenerator*, std::string_view t) {
       // Only a true flag goes through SetDirtyTerrain; a false one just clears the flag. The rows
       // below run later, so their values win over anything this call sets on the same fields.
       if (saves::ParseBool(t)) c.SetDirtyTerrain();
       else c.IsDirty = false;
     }},
    {"fogLifted", [](std::string& out, const WalkableCell& c, const MapGenerator*) { AppendBool(out, FogLifted(c)); },
     [](WalkableCell& c, MapGenerator*, std::string_view t) {
       // The record says whether the fog is lifted, while the cloud object is active when it is
       // not, hence the negation. wasTileDiscovered takes the same value, so a cell without a
       // cloud gives the same answer when FogLifted is asked at the next save.
       const bool lifted = saves::ParseBool(t);
       SetActiveIfAny(c.fogHex, !lifted);
       c.wasTileDiscovered = lifted;
     }},
    // The river look resets the cell first, so the fields after this one override the reset.
    {"IsRiver", [](std::string& out, const WalkableCell& c, const MapGenerator*) { AppendBool(out, c.IsRiver); },
     [](WalkableCell& c, MapGenerator* w, std::string_view t) {
       // A cell that is no river needs only its flag cleared and must not reach SetRiver, which
       // would reset the fields already read.
       if (!saves::ParseBool(t)) {
         c.IsRiver = false;
         return;
       }
       c.SetRiver();
       // The record holds only the flag, so the world's list of rivers is rebuilt here, cell by
       // cell. Reading a river's record twice into the same world would list the cell twice.
       if (w != nullptr) w->listOfRivers.push_back(&c);
     }},
    BoolField<&WalkableCell::IsRiverPassage>("IsRiverPassage"),
    {"HasFish", [](std::string& out, const WalkableCell& c, const MapGenerator*) { AppendBool(out, c.HasFish); },
     [](WalkableCell& c, MapGenerator*, std::string_view t) {
       // The flag is stored before SetFishFromLoad runs, and that call is made only for a cell
       // that has fish.
       c.HasFish = saves::ParseBool(t);
       if (c.HasFish) c.SetFishFromLoad();
     }},
    BoolField<&WalkableCell::IsStone>("IsStone"),
    IntField<&WalkableCell::typeOfTile>("typeOfTile"),
    IntField<&WalkableCell::usefullValue>("usefullValue"),
    IntField<&WalkableCell::fireBurningTurns>("fireBurningTurns"),
    {"IsRiverEnd", [](std::string& out, const WalkableCell& c, const MapGenerator*) { AppendBool(out, c.IsRiverEnd); },
     [](WalkableCell& c, MapGenerator* w, std::string_view t) {
       // As with rivers, the list of river ends is not saved itself but refilled from the flags.
       // Without a world the flag is still set and only the list is left alone.
       c.IsRiverEnd = saves::ParseBool(t);
       if (c.IsRiverEnd && w != nullptr) w->listOfRiverEnds.push_back(&c);
     }},
    IntField<&WalkableCell::foodToGather>("foodToGather"),
};

// The terrain look by the type the record gives (a type that does not parse counts as none).
// Forests draw a new wood amount as on a new map; the saved amount is put back after.
void TerrainLook(WalkableCell& c, MapGenerator* w, std::span<const std::string_view> fields) {
  // Index 8 is the typeOfTile row of kTileRows and must move with it. The text is parsed again
  // because the row keeps the cell's old type when the number is bad, while the look must then
  // fall to 0.
  const int type = fields.size() > 8 ? saves::ParseInt(fields[8]).value_or(0) : 0;
  // The rows have already run, so this is the amount from the record. If it is 40 and
  // SetForestTypeA draws 55, the cell still ends with 40. It has to be taken before the switch,
  // since the forest calls overwrite it.
  const int savedAmount = c.usefullValue;
  switch (static_cast<CellTileType>(type)) {
    case CellTileType::ForestTypeA: c.SetForestTypeA(); c.usefullValue = savedAmount; break;
    case CellTileType::ForestTypeB: c.SetForestTypeB(); c.usefullValue = savedAmount; break;
    case CellTileType::ForestTypeC: c.SetForestTypeC(); c.usefullValue = savedAmount; break;
    case CellTileType::HighVegetation: c.SetHighVegetation(); break;
    case CellTileType::FruitBushes:
      c.SetFruitBushFromLoad();
      // Fruit bushes are the one terrain look that also needs an entry in a world list, which no
      // record carries.
      if (w != nullptr) w->listofFruitBushes.push_back(&c);
      break;
    case CellTileType::StoneMine: c.SetStoneFromLoad(); break;
    case CellTileType::AncientForest: c.LoadAncientTrees(); break;
    case CellTileType::IronVein: c.SetIronVeinFromLoad(); break;
    case CellTileType::AbandonedRuin: c.SetAbandonedRuinFromLoad(); break;
    // A type without a case, such as a number from a damaged record, gets no look from this hook;
    // the fields read by the rows stay as they are.
    default: break;
  }
}
// Being a hook, the look is applied once every row is in, so the wood amount is known and no later
// row can undo what the look sets.
constexpr AfterLoadHook<WalkableCell> kTileHooks[] = {{"TerrainLook", TerrainLook}};

// ----- The cell a site, carcass or building stands on: its number, 0 when it does not parse -----

template <class O>
constexpr FieldRow<O> OwnCellField() {
  // The stored number is written as it is, not worked out from myPoint, so numberInGrid must be
  // kept in step with the object's cell.
  return {"numberInGrid", [](std::string& out, const O& o, const MapGenerator*) { AppendInt(out, o.numberInGrid); },
          [](O& o, MapGenerator* w, std::string_view t) {
            // Text that does not parse becomes cell 0, the same fallback the record readers use
            // when they choose where to place the object, so position and number agree. Number and
            // point change together or not at all: a number off the grid, or no world, leaves both
            // untouched.
            const int number = saves::CellNumberOrZero(t);
            if (const WalkableCell* cell = w != nullptr ? w->CellNumbered(number) : nullptr) {
              o.numberInGrid = number;
              o.myPoint = cell->myPoint;
            }
          }};
}

// ----- Buildings -----

constexpr FieldRow<Location> kLocationRows[] = {
    IntField<&Location::typeOfTile, Bad::Zero>("typeOfTile"),
    OwnCellField<Location>(),
    IntField<&Location::AINumber>("AINumber"),
    IntField<&Location::currentPop>("currentPop"),
    IntField<&Location::buildingLevel>("buildingLevel"),
    BoolField<&Location::hasFireplace>("hasFireplace"),
    {"locationActionPercentage",
     [](std::string& out, const Location& l, const MapGenerator*) { saves::AppendFixed2(out, l.locationActionPercentage); },
     [](Location& l, MapGenerator*, std::string_view t) { l.locationActionPercentage = saves::ParseFloat(t).value_or(0.0f); }},
    IntField<&Location::upgradeType>("upgradeType"),
    IntField<&Location::turnsUntilFullyBuilt>("turnsUntilFullyBuilt"),
    IntField<&Location::currentTurnUntilBuilt>("currentTurnUntilBuilt"),
    BoolField<&Location::isUpgradingThisBuilding>("isUpgradingThisBuilding"),
    BoolField<&Location::IsBuildingThisLocation>("IsBuildingThisLocation"),
    IntField<&Location::currentDefensePoints>("currentDefensePoints"),
    // The game only gives whole conditions, written without a decimal mark and read as integers.
    {"buildingCondition",
     [](std::string& out, const Location& l, const MapGenerator*) { saves::AppendShortest(out, l.buildingCondition); },
     [](Location& l, MapGenerator*, std::string_view t) {
       // "87" becomes 87.0, while text with a decimal mark, such as "87.5", does not parse as an
       // integer and leaves the condition as it was.
       if (std::optional<int> v = saves::ParseInt(t)) l.buildingCondition = static_cast<float>(*v);
     }},
    saves::TextWrittenOnly<&Location::locationName>("locationName"),
    BoolField<&Location::isRepairingThisBuilding>("isRepairingThisBuilding"),
    IntField<&Location::foodToGather>("foodToGather"),
};

// Hooks run in the order listed, after all fields are in: first the type set-up, which follows the
// typeOfTile row, then the mark on the cell, and last the health and type step.
constexpr AfterLoadHook<Location> kLocationHooks[] = {
    {"SetTypeOfLocation", [](Location& l, MapGenerator*, std::span<const std::string_view>) { l.SetTypeOfLocation(); }},
    // Not in the record: the cell under a building knows it holds one, as after its placement.
    {"MarkCellHasLocation",
     [](Location& l, MapGenerator* w, std::span<const std::string_view>) {
       // myPoint comes from the numberInGrid row, so this must stay a hook. Cells are loaded
       // before buildings, and no tile row touches HasLocation, so the mark is not overwritten by
       // the rest of the load.
       if (WalkableCell* cell = w != nullptr ? w->CellAt(l.myPoint) : nullptr) cell->HasLocation = true;
     }},
    {"SetLateLocationHealthAndTypeForLoad",
     [](Location& l, MapGenerator*, std::span<const std::string_view>) { l.SetLateLocationHealthAndTypeForLoad(); }},
};

// ----- Carcasses and sites -----

constexpr FieldRow<DeadDinosaurScript> kCarcassRows[] = {
    OwnCellField<DeadDinosaurScript>(),
    IntField<&DeadDinosaurScript::typeOfDinoHere, Bad::Zero>("typeOfDinoHere"),
    IntField<&DeadDinosaurScript::foodLeft, Bad::Zero>("foodLeft"),
};
// SetDeadDinosObjectsFromTheString switches the object off before reading, so this hook runs on an
// inactive carcass whose cell, type and food are already set.
constexpr AfterLoadHook<DeadDinosaurScript> kCarcassHooks[] = {
    {"SetDeadDinoFromLoad",
     [](DeadDinosaurScript& d, MapGenerator*, std::span<const std::string_view>) { d.SetDeadDinoFromLoad(); }},
};

// A type or value that does not parse becomes 0 here instead of keeping what the new object came
// with. All four fields are required, so a shorter record never reaches these rows.
constexpr FieldRow<AbandonedLocation> kSiteRows[] = {
    OwnCellField<AbandonedLocation>(),
    IntField<&AbandonedLocation::typeOfAbandonLocation, Bad::Zero>("typeOfAbandonLocation"),
    IntField<&AbandonedLocation::usefullValue, Bad::Zero>("usefullValue"),
    BoolField<&AbandonedLocation::wasDiscovered>("wasDiscovered"),
};
constexpr AfterLoadHook<AbandonedLocation> kSiteHooks[] = {
    {"SetAbandonedLocation",
     [](AbandonedLocation& s, MapGenerator*, std::span<const std::string_view>) {
       // The argument is the type just read from the record, or 0 if it was unreadable.
       s.SetAbandonedLocation(s.typeOfAbandonLocation);
     }},
};

// ----- Technologies -----

constexpr FieldRow<Research> kTechnologyRows[] = {
    IntField<&Research::techCostFood>("techCostFood"),
    IntField<&Research::techCostWood>("techCostWood"),
    IntField<&Research::techCostStone>("techCostStone"),
    IntField<&Research::techCostIron>("techCostIron"),
    IntField<&Research::technologyTotalTurns>("technologyTotalTurns"),
    IntField<&Research::technologyTurnsRemaining>("technologyTurnsRemaining"),
    BoolField<&Research::wasPurchased>("wasPurchased"),
    BoolField<&Research::wasUnlocked>("wasUnlocked"),
};

}  // namespace

// ----- Groups (a friend of CharacterObject: the lists and faces are private) -----

struct GroupRecordFields {
  using Control = CharacterObject::TypeOfCharacterObject;

  // The record swaps the codes of the dinosaur and the neutral control.
  static int ControlCode(Control control) {
    // Neutral is written as 2 and dinosaur as 3, and the control row below maps them back; both
    // switches must change together. The default case counts on playerSurvivor being 0 and
    // npcSurvivor being 1 in the enum, the codes the reader expects.
    switch (control) {
      case Control::dinosaur: return 3;
      case Control::neutral: return 2;
      default: return static_cast<int>(control);
    }
  }

  // The table is built inside this struct because its member pointers name private fields, which
  // only the friend may reach.
  static const RecordTable<CharacterObject>& Table() {
    using G = CharacterObject;
    // The position of the myPoint row must agree with kGroupCellField, which the group reader uses
    // to check the cell before it takes a group object.
    static constexpr FieldRow<G> rows[] = {
        IntField<&G::typeOfDinosaurCharacter>("typeOfDinosaurCharacter"),
        {"control", [](std::string& out, const G& g, const MapGenerator*) { AppendInt(out, ControlCode(g.typeOfCharacterControl)); },
         [](G& g, MapGenerator*, std::string_view t) {
           // Unreadable text becomes -1, which like any unknown code falls to the default and
           // keeps the group's present control.
           switch (saves::ParseInt(t).value_or(-1)) {
             case 0: g.typeOfCharacterControl = Control::playerSurvivor; break;
             case 1: g.typeOfCharacterControl = Control::npcSurvivor; break;
             case 2: g.typeOfCharacterControl = Control::neutral; break;
             case 3: g.typeOfCharacterControl = Control::dinosaur; break;
             default: break;
           }
         }},
        {"myPoint",
         [](std::string& out, const G& g, const MapGenerator* w) { AppendInt(out, w != nullptr ? w->grid.NumberOf(g.myPoint) : -1); },
         [](G& g, MapGenerator* w, std::string_view t) {
           // The test below asks whether a number was read, not whether it is nonzero, so cell 0
           // is a valid place.
           const std::optional<int> number = saves::ParseInt(t);
           const WalkableCell* cell = number && w != nullptr ? w->CellNumbered(*number) : nullptr;
           if (cell == nullptr) return;
           g.myPoint = cell->myPoint;
           // The point, the place in the scene and the sorting layer are set together, so the
           // group is drawn on the cell the game counts it on. The offset is added to the cell's
           // position.
           g.object().SetPosition(cell->object().position() + w->characterVecCompensator);
           g.SetSortingLayer(cell->myLayerOrder);
         }},
        BoolField<&G::isChoppingWood>("isChoppingWood"),
        BoolField<&G::isFishing>("isFishing"),
        BoolField<&G::isMining>("isMining"),
        BoolField<&G::hasHeardSound>("hasHeardSound"),
        saves::TextField<&G::unitName>("unitName"),
        IntField<&G::currentHealth>("currentHealth"),
        IntField<&G::actionPoints>("actionPoints"),
        IntField<&G::xp>("xp"),
        IntField<&G::currentLevel>("currentLevel"),
        IntField<&G::unspendedLevelPoint>("unspendedLevelPoint"),
        IntField<&G::intVar1>("intVar1"),
        IntField<&G::intVar2>("intVar2"),
        IntField<&G::intVar3>("intVar3"),
        IntField<&G::intVar4>("intVar4"),
        IntField<&G::char1Front>("char1Front"),
        IntField<&G::char2Front>("char2Front"),
        IntField<&G::char3Front>("char3Front"),
        IntField<&G::Id_WeaponUsing>("Id_WeaponUsing"),
        BoolField<&G::isAgressiveTowardsPlayer>("isAgressiveTowardsPlayer"),
        BoolField<&G::isAgressiveTowardCarnivores>("isAgressiveTowardCarnivores"),
        BoolField<&G::isAgressiveTowardHerbivores>("isAgressiveTowardHerbivores"),
        IntField<&G::agressivenessCountdown>("agressivenessCountdown"),
        IntField<&G::intimidatedCountdown>("intimidatedCountdown"),
        IntListField<&G::perks>("perks"),
        IntField<&G::maxHealth>("maxHealth"),
        BoolField<&G::isPopChar>("isPopChar"),
        IntField<&G::currentPop>("currentPop"),
        IntField<&G::movingPopStarveIn>("movingPopStarveIn"),
        BoolField<&G::isRepairing>("isRepairing"),
        CellPointField<&G::currentPositionToGo>("currentPositionToGo"),
        CellPointField<&G::currentHomePoint>("currentHomePoint"),
        IntListField<&G::listOfWeaponsTools>("listOfWeaponsTools"),
        BoolField<&G::isSleeping>("isSleeping"),
        BoolField<&G::isCatapult>("isCatapult"),
        BoolField<&G::isDino>("isDino"),
        IntField<&G::turnsUntilDomesticated>("turnsUntilDomesticated"),
    };
    // The hook comes after the last row, so it sees the group's complete saved state, including
    // weapons, perks and level.
    static constexpr AfterLoadHook<G> hooks[] = {
        {"SetCharacterWithInformation",
         [](G& g, MapGenerator*, std::span<const std::string_view>) { g.SetCharacterWithInformation(); }},
    };
    // The first 27 of the 39 rows, through perks, must be present. A record with 27 to 38 fields
    // is still read, and the fields it lacks keep the values the group object already has. The
    // table holds only views of the rows and hooks, which is why both arrays are static.
    static const RecordTable<G> table{saves::kGroupFamily, 27, rows, hooks};
    return table;
  }
};

namespace saves {

// The index follows the family name directly, with no separator or padding. Loading counts up from
// 0 and stops at the first missing key in most families, so a writer must number its records
// without gaps.
std::string RecordKey(std::string_view family, int index) {
  std::string key(family);
  AppendInt(key, index);
  return key;
}

const RecordTable<WalkableCell>& TileTable() {
  // Of the 13 rows only foodToGather may be absent; a 12-field record leaves the cell's own value
  // there.
  static const RecordTable<WalkableCell> table{kTileFamily, 12, kTileRows, kTileHooks};
  return table;
}
const RecordTable<Location>& LocationTable() {
  // The 14 required fields run through buildingCondition. The name, the repair flag and
  // foodToGather may be missing.
  static const RecordTable<Location> table{kLocationFamily, 14, kLocationRows, kLocationHooks};
  return table;
}
const RecordTable<DeadDinosaurScript>& CarcassTable() {
  // Every row is required here, as for sites and technologies.
  static const RecordTable<DeadDinosaurScript> table{kCarcassFamily, 3, kCarcassRows, kCarcassHooks};
  return table;
}
const RecordTable<AbandonedLocation>& SiteTable() {
  static const RecordTable<AbandonedLocation> table{kSiteFamily, 4, kSiteRows, kSiteHooks};
  return table;
}
const RecordTable<Research>& TechnologyTable() {
  // No hooks: a technology is plain values, and none of its rows uses the world.
  static const RecordTable<Research> table{kTechnologyFamily, 8, kTechnologyRows, {}};
  return table;
}
const RecordTable<CharacterObject>& GroupTable() { return GroupRecordFields::Table(); }

}  // namespace saves

// ----- The save-format getters (and the technology's own reader) -----

std::string WalkableCell::GetObjectInSaveFormat() const { return saves::WriteRecord(saves::TileTable(), *this, generator); }
std::string Location::GetObjectInSaveFormat() const { return saves::WriteRecord(saves::LocationTable(), *this, generator); }
std::string AbandonedLocation::GetInSaveFormat() const { return saves::WriteRecord(saves::SiteTable(), *this, generator); }
std::string DeadDinosaurScript::GetInSaveFormat() const { return saves::WriteRecord(saves::CarcassTable(), *this, generator); }
std::string Research::GetResearchSaveFormat() const { return saves::WriteRecord(saves::TechnologyTable(), *this, nullptr); }
// The group rows need the world to turn points into cell numbers. Without a generator, the group's
// place, its target and its home are all written as -1.
std::string CharacterObject::GetGroupInfoInSaveFormat() const {
  return saves::WriteRecord(saves::GroupTable(), *this, generator);
}

// A record cut short keeps what it does not carry: only the fields present are read.
void Research::SetResearchInfo(std::string_view info) {
  // The fields are views into info, so its text must stay alive until ReadRecord returns. The
  // required count is not checked here; LoadSavedGameInfo does that before calling.
  const std::vector<std::string_view> fields = saves::SplitFields(info);
  saves::ReadRecord(saves::TechnologyTable(), *this, nullptr, fields);
}

}  // namespace fern
