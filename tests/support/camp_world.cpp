/*
 * Starts a small new game, lets it run for two frames, and then gives tests direct ways to place
 * buildings and groups, set stock and prices, and read back what the player would see. Placing
 * works on the generator's two location lists and on its group list, while stock, prices and
 * technologies are written straight into the manager. The group maker is created only once the
 * game is running. Reading helpers walk the notification area, the floating texts or a panel's
 * children and return plain values to compare.
 */
#include "support/camp_world.h"

#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/camp_tables.h"
#include "settlement/location.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

namespace {
NewGameSettings SmallMap(int gamePace, int gameDifficulty) {
  NewGameSettings settings;
  settings.mapSize = Code(MapSize::Small);
  settings.gamePace = gamePace;
  settings.gameDifficulty = gameDifficulty;
  return settings;
}
}  // namespace

// The order matters: Clear walks lists that belong to the running game, so the game must be
// started first. Tests built this way begin with no buildings and no active groups.
CampWorld::CampWorld(std::uint64_t seed, int gamePace, int gameDifficulty) : play_(seed) {
  play_.StartNewGame(SmallMap(gamePace, gameDifficulty));
  play_.AdvanceFrames(2);
  groups_.emplace(play_);
  Clear();
}

// The standard pace and the easy difficulty: the new game of StartNewGame(MapSize::Small).
CampWorld::CampWorld(std::uint64_t seed, WithTheCave) : play_(seed) {
  // Clear is not called here, so the opening cave and groups remain. Cave, CavePoint and
  // ClearAround count on that.
  play_.StartNewGame(SmallMap(Code(GamePace::Standard), Code(GameDifficulty::Easy)));
  play_.AdvanceFrames(2);
  groups_.emplace(play_);
}

// The point must lie on the map, since the result of the lookup is dereferenced unchecked.
WalkableCell& CampWorld::Cell(HexPoint p) { return *generator().CellAt(p); }
// Needs a non-empty list. After Clear, the first building placed would be returned instead,
// whatever its kind.
Location& CampWorld::Cave() { return *generator().listOfPlayerLocations.front(); }
HexPoint CampWorld::CavePoint() { return Cave().myPoint; }

// Groups stay in their list and are only marked inactive, so code that counts them must test the
// flag. Cells, stock and technologies keep their values, including any cell marked as occupied.
void CampWorld::Clear() {
  for (CharacterObject* group : generator().listOfCharacterGroups) group->isCharacterGroupActive = false;
  generator().selectedCharacterGroup = nullptr;
  generator().listOfLocations.clear();
  generator().listOfPlayerLocations.clear();
  manager().RemoveAllNotifications();
}

void CampWorld::ClearAround(HexPoint at) {
  for (CharacterObject* group : generator().listOfCharacterGroups) group->isCharacterGroupActive = false;
  generator().selectedCharacterGroup = nullptr;
  // The cave is the first of both lists in a new game.
  auto& all = generator().listOfLocations;
  auto& mine = generator().listOfPlayerLocations;
  // Everything behind the first entry goes. Both lists must hold at least one building, because
  // stepping past the start of an empty one is undefined.
  all.erase(all.begin() + 1, all.end());
  mine.erase(mine.begin() + 1, mine.end());
  Bare(at);
  for (HexDirection d : kAllHexDirections)
    if (generator().CellAt(Neighbour(at, d)) != nullptr) Bare(Neighbour(at, d));
}

// Resets the terrain flags and the occupied mark together, so a cell used by an earlier case can
// be used again.
void CampWorld::Bare(HexPoint p) {
  WalkableCell& c = Cell(p);
  c.typeOfTile = Code(CellTileType::NormalGround);
  c.usefullValue = 0;
  c.IsStone = c.HasFish = c.IsRoad = c.IsRiver = c.IsRiverPassage = c.IsOcupied = false;
}

// Only the unlocked flag is cleared; gathered points and purchases stay.
void CampWorld::LockTechnologies() {
  for (Research& tech : manager().technologies) tech.wasUnlocked = false;
}

// Skips the build slots and registers the object in both lists itself. Level, people and condition
// keep the prefab's values, so a caller that depends on them must set them.
Location& CampWorld::Building(LocationKind kind, HexPoint at) {
  SceneObject& object = engine().Instantiate(*generator().locationPrefab);
  Location& building = *object.GetComponent<Location>();
  building.myPoint = at;
  building.typeOfTile = Code(kind);
  generator().listOfLocations.push_back(&building);
  generator().listOfPlayerLocations.push_back(&building);
  return building;
}

// Relies on the new site being appended last to the list of locations.
Location& CampWorld::Site(int slot, HexPoint at, int points) {
  generator().PlaceBuildSlot(slot, at, points);
  return *generator().listOfLocations.back();
}

Location& CampWorld::Finished(int slot, HexPoint at) {
  Location& building = Site(slot, at);
  // The flag is cleared before the type is set again, so that the type is worked out for a
  // finished building.
  building.IsBuildingThisLocation = false;
  SetActiveIfAny(building.ConstructionEffect, false);
  building.SetTypeOfLocation();
  return building;
}

Location& CampWorld::Home(HexPoint at, int level, int people) {
  Location& home = Finished(0, at);
  home.buildingLevel = level;
  home.currentPop = people;
  // Finished has already set the type once, but before the level was known, so it is set again
  // here. The number of people is stored as given, without a check against the room in the house.
  home.SetTypeOfLocation();
  return home;
}

CharacterObject& CampWorld::Group(GroupMade made, HexPoint at, int weaponOrKind) {
  return groups_->Make(made, at, weaponOrKind);
}

// The size of the list would be too high, as inactive groups remain in it.
int CampWorld::ActiveGroups() {
  int n = 0;
  for (const CharacterObject* group : generator().listOfCharacterGroups) n += group->isCharacterGroupActive ? 1 : 0;
  return n;
}

void CampWorld::Stock(int food, int wood, int stone, int iron) {
  manager().currentFood = food;
  manager().currentWood = wood;
  manager().currentStone = stone;
  manager().currentIron = iron;
}

std::array<int, 4> CampWorld::StockNow() {
  return {manager().currentFood, manager().currentWood, manager().currentStone, manager().currentIron};
}

// The index is not checked; a negative one would turn into a huge unsigned value.
void CampWorld::Unlock(int tech) { manager().technologies[static_cast<std::size_t>(tech)].wasUnlocked = true; }

void CampWorld::StandardPrices() {
  for (int w = 0; w < kWeaponKindCount; ++w)
    for (int r = 0; r < 4; ++r) {
      // The last index is the resource, four to a row, for recruiting and swapping alike.
      manager().recruitUnitsCost[w][r] = kWeaponTable[w].recruitPrice[r];
      manager().swapUnitsWeaponsCost[w][r] = kWeaponTable[w].swapPrice[r];
    }
  for (int r = 0; r < 4; ++r) manager().recruitCatapultUnitsCost[r] = kCatapultPrice[r];
}

int CampWorld::Plays(const std::string& clip) { return play_.game().audio().PlayCount(clip); }

void CampWorld::Words(std::initializer_list<std::pair<const char*, const char*>> words) {
  for (const auto& [key, text] : words) Word(key, text);
}

void CampWorld::Word(const std::string& key, const std::string& text) {
  LocalizationManager::instance->localizedText[key] = text;
}

// Pairs of kind and amount in the order of the area's children, which tests compare as it stands.
// Entries that are not activated are skipped, and without an area the result is empty.
std::vector<std::pair<int, int>> CampWorld::Notices() {
  std::vector<std::pair<int, int>> posted;
  SceneObject* area = manager().NotificationArea;
  for (std::size_t i = 0; area != nullptr && i < area->childCount(); ++i) {
    const auto* notice = area->child(i).GetComponent<NotificationScript>();
    if (notice != nullptr && notice->isActivated) posted.emplace_back(notice->notificationNUmber, notice->intValueUseFull);
  }
  return posted;
}

std::vector<std::pair<int, std::string>> CampWorld::BuildingNotices() {
  std::vector<std::pair<int, std::string>> posted;
  SceneObject* area = manager().NotificationArea;
  for (std::size_t i = 0; area != nullptr && i < area->childCount(); ++i) {
    const auto* notice = area->child(i).GetComponent<NotificationScript>();
    // Kind 2 is told apart by its icon and tooltip rather than by an amount.
    if (notice != nullptr && notice->isActivated && notice->notificationNUmber == 2)
      posted.emplace_back(notice->iconIndex, notice->textOfTooltip);
  }
  return posted;
}

int CampWorld::FloatingTexts() {
  int n = 0;
  for (const SceneObject* floating : generator().hitValuesList) n += floating->activeSelf() ? 1 : 0;
  return n;
}

// Both the text and pure opaque red must match exactly; the same words in another colour do not
// count.
bool CampWorld::FloatedInRed(const std::string& text) {
  for (const SceneObject* floating : generator().hitValuesList)
    if (floating->activeSelf())
      if (const auto* mesh = floating->GetComponent<TextMesh>())
        if (mesh->text == text && mesh->color == (Color{1, 0, 0, 1})) return true;
  return false;
}

std::string TextOf(SceneObject* o) {
  const UiText* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
  // A missing object or text gives this marker, so it cannot be mistaken for a text that is empty.
  return t != nullptr ? t->text : "<none>";
}

Color TextColourOf(SceneObject* o) {
  const UiText* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
  return t != nullptr ? t->color : Color{};
}

Color ImageColourOf(SceneObject* o) {
  const UiImage* i = o != nullptr ? o->GetComponent<UiImage>() : nullptr;
  return i != nullptr ? i->color : Color{};
}

// Looks at the object's own flag only, so a part under a hidden parent can still count as shown.
bool Shown(SceneObject* o) { return o != nullptr && o->activeSelf(); }

bool Interactable(SceneObject* o) {
  const Button* b = o != nullptr ? o->GetComponent<Button>() : nullptr;
  return b != nullptr && b->interactable;
}

// Without a button nothing happens and nothing fails, so a test has to check the effect of the
// click.
void Click(SceneObject* o) {
  if (Button* b = o != nullptr ? o->GetComponent<Button>() : nullptr) b->Click();
}

std::string TextAt(SceneObject* panel, std::initializer_list<std::size_t> path) {
  return TextOf(ChildAt(panel, path));
}

bool ShownAt(SceneObject* panel, std::initializer_list<std::size_t> path) { return Shown(ChildAt(panel, path)); }

// Writes a price row as short text. Numbers 4, 30 and 5 in the first, second and fourth entries,
// with the second in red and the third hidden, give "f4 w30! i5".
std::string CostsOf(SceneObject* row) {
  static constexpr char kLetters[] = {'f', 'w', 's', 'i'};
  std::string s;
  for (std::size_t k = 0; row != nullptr && k < 4 && k < row->childCount(); ++k) {
    SceneObject& entry = row->child(k);
    // A hidden entry is left out, but k still advances, so each letter stays tied to its position.
    if (!entry.activeSelf()) continue;
    SceneObject* number = entry.childCount() > 0 ? &entry.child(0) : nullptr;
    if (!s.empty()) s += ' ';
    s += kLetters[k] + TextOf(number);
    if (TextColourOf(number) == Color{1, 0, 0, 1}) s += '!';
  }
  return s;
}

}  // namespace fern::testing
