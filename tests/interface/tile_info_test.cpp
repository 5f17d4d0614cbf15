// The map cell's pointer handling and the tile-information panel, in a whole seeded new game with
// the pointer and interface layers installed, clicked through the headless platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/camera.h"
#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/input.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "interface/tile_info.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/cell_input.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// A seeded new game past its opening, the opening groups taken off the map, and one plain,
// discovered cell near the camp to work on (nothing stands on it).
class MapCell : public ::testing::Test {
 public:
  // The order matters. The layers and the tutorial setting must be in place before the game
  // starts. The 140 frames, about 3.1 s at 45 frames a second, carry it past the opening, and then
  // PlayGroups can clear the opening groups. The camp is read last, because the working cell is
  // placed relative to it.
  MapCell() {
    play.engine().InstallSystem<PointerSystem>();
    play.engine().InstallSystem<UiSystem>();
    // No tutorial page over the map: the clicks are the cells'.
    play.files().SaveBool("settings.txt", "hasTutorialTooltips", false);
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(140);
    groups = std::make_unique<PlayGroups>(play);
    camp = world().listOfLocations.at(0)->myPoint;
    kPoint = camp + HexPoint{2, -1};
    cell = &Cleared(kPoint);
  }

  // Turns a generated cell into plain, visible ground whatever the seed put there, and returns
  // that same map cell, not a copy. Calling it again on a point resets the cell between cases.
  WalkableCell& Cleared(HexPoint point) {
    WalkableCell& c = *play.generator().CellAt(point);
    c.ResetValues();
    // Set one by one after ResetValues, so plain ground does not depend on how much that call
    // covers.
    c.IsRiver = c.IsRiverPassage = c.HasFish = false;
    c.usefullValue = 0;
    // A fogged cell shows no entries, so the fog has to go before a case can expect one.
    c.fogHex->SetActive(false);
    c.GroundLayerRenderer(CellGroundLayer::BaseGround).color = Color::White();  // in sight
    for (AbandonedLocation* site : play.generator().listofAbandonedLocations)
      if (site->myPoint == point) site->myPoint = {99, 99};
    return c;
  }

  GameManager& hub() { return play.manager(); }
  MapGenerator& world() { return play.generator(); }

  // Looks at each entry's own active flag, so entries are reported even while the panel itself is
  // hidden. Cases that care about the panel check InfoTile separately. The indices are ascending.
  std::vector<int> ShownEntries() {
    std::vector<int> shown;
    SceneObject* panel = hub().InfoTile;
    for (int i = 0; i < kTileInfoEntryCount; ++i)
      if (panel->child(static_cast<std::size_t>(i)).activeSelf()) shown.push_back(i);
    return shown;
  }
  // The text child (1 or 2) of an entry, or "-" when it is hidden.
  std::string EntryText(int entry, int child) {
    // The dash lets one string comparison check both visibility and text. A visible child must
    // hold a UiText, as its component is used without a check.
    SceneObject& holder = hub().InfoTile->child(static_cast<std::size_t>(entry)).child(static_cast<std::size_t>(child));
    return holder.activeSelf() ? holder.GetComponent<UiText>()->text : "-";
  }

  // The result holds for the camera's present view, so it is worked out right before each pointer
  // move.
  Vec2 ScreenOf(const WalkableCell& c) { return play.engine().camera().WorldToScreen(c.object().position()); }
  // Queued input takes effect when a frame runs, hence the single frame after each queued event
  // here and in Press and Release.
  void PointerAt(const WalkableCell& c) {
    play.game().platform().QueueMouseMove(ScreenOf(c), 0);
    play.AdvanceFrames(1);
  }
  void Press(int button = 0) {
    play.game().platform().QueueMousePress(button, 1, 0);
    play.AdvanceFrames(1);
  }
  void Release(int button = 0) {
    play.game().platform().QueueMouseRelease(button, 0);
    play.AdvanceFrames(1);
  }
  // Takes three frames, one each for move, press and release, so the release falls on the third.
  // The double-click timing below counts on this.
  void Click(const WalkableCell& c, int button = 0) {
    PointerAt(c);
    Press(button);
    Release(button);
  }

  HexPoint camp{};    // the cave's cell
  HexPoint kPoint{};  // the cell the cases work on, two steps from the camp
  // Declared before groups, which is built from it: members are destroyed in reverse order, so the
  // scene outlives the helper that uses it.
  PlayScene play{5};
  std::unique_ptr<PlayGroups> groups;
  // Points into the map and is not owned. Cleared(kPoint) returns this same cell, so the pointer
  // stays good when a case resets it.
  WalkableCell* cell = nullptr;
};

// The clicks in the other cases rely on this hit; if it fails, their failures probably follow from
// it.
TEST_F(MapCell, PointerReachesTheCellUnderIt) {
  PointerAt(*cell);
  const auto* pointer = play.engine().FindSystem<PointerSystem>();
  ASSERT_NE(pointer->hovered(), nullptr);
  EXPECT_EQ(pointer->hovered(), &cell->object());
}

// Entries are numbered by their place in the panel. The rows fix which content wins when a cell
// holds several things: fish replaces the river or ford entry, a carcass with meat replaces the
// forest but stands beside the ford, and a site replaces open ground.
TEST_F(MapCell, TileEntriesByWhatTheCellHolds) {
  struct Case {
    const char* what;
    std::function<void(MapCell&, WalkableCell&)> set;
    std::vector<int> entries;
  };
  // Moves the first abandoned site onto the cell and sets its kind. Cleared sends it to {99, 99}
  // again before the next row; it stays in the list, so index 0 remains valid.
  const auto site = [](int kind) {
    return [kind](MapCell& t, WalkableCell& c) {
      AbandonedLocation& s = *t.world().listofAbandonedLocations.at(0);
      s.myPoint = c.myPoint;
      s.typeOfAbandonLocation = kind;
    };
  };
  const std::vector<Case> cases = {
      {"plain ground", [](MapCell&, WalkableCell&) {}, {6}},
      {"felled forest", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::AncientForest); }, {6}},
      {"fogged", [](MapCell&, WalkableCell& c) { c.fogHex->SetActive(true); }, {}},
      {"forest", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::ForestTypeB); }, {4}},
      {"stone", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::StoneMine); }, {5}},
      {"iron vein", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::IronVein); }, {11}},
      {"high vegetation", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::HighVegetation); }, {9}},
      {"fruit bush", [](MapCell&, WalkableCell& c) { c.typeOfTile = Code(CellTileType::FruitBushes); }, {0}},
      {"river", [](MapCell&, WalkableCell& c) { c.IsRiver = true; }, {8}},
      {"ford", [](MapCell&, WalkableCell& c) { c.IsRiver = c.IsRiverPassage = true; }, {7}},
      {"fish hides the river", [](MapCell&, WalkableCell& c) { c.IsRiver = c.HasFish = true; }, {1}},
      {"fish hides the ford", [](MapCell&, WalkableCell& c) { c.IsRiver = c.IsRiverPassage = c.HasFish = true; }, {1}},
      {"carcass on a ford",
       [](MapCell& t, WalkableCell& c) {
         // River and passage together make a ford, whose entry 7 stays visible next to the carcass
         // entry 2.
         c.IsRiver = c.IsRiverPassage = true;
         t.world().SetDeadDino(c.myPoint, 0);
       },
       {2, 7}},
      {"carcass hides the forest",
       [](MapCell& t, WalkableCell& c) {
         c.typeOfTile = Code(CellTileType::ForestTypeA);
         t.world().SetDeadDino(c.myPoint, 0);
       },
       {2}},
      {"eaten carcass hides nothing",
       [](MapCell& t, WalkableCell& c) {
         c.typeOfTile = Code(CellTileType::ForestTypeA);
         t.world().SetDeadDino(c.myPoint, 0);
         // The carcass is still on the cell, but with no meat left it counts as absent and the
         // forest entry returns.
         t.world().GetDeadDinoHere(c.myPoint)->foodLeft = 0;
       },
       {4}},
      {"abandoned house instead of ground", site(0), {10}},
      {"weapons cache", site(1), {12}},
      {"science place", site(2), {13}},
      {"the cave's cell is not open ground",
       [](MapCell& t, WalkableCell& c) { t.world().listOfLocations.at(0)->myPoint = c.myPoint; }, {}},
  };
  for (const Case& c : cases) {
    // Resets the cell and the sites. Carcasses, the cave's position and the panel are outside its
    // reach, so the end of the loop restores those.
    WalkableCell& target = Cleared(kPoint);
    c.set(*this, target);
    target.RefreshTile(true);
    EXPECT_EQ(ShownEntries(), c.entries) << c.what;
    // Rows that expect no entry leave open whether the empty panel itself is shown.
    if (!c.entries.empty()) {
      EXPECT_TRUE(hub().InfoTile->activeSelf()) << c.what;
    }
    // Undo what the case put on the shared cell.
    for (SceneObject* carcass : world().listofDeadDinos) carcass->SetActive(false);
    // The last row puts the cave on the working cell; the coordinate saved in the constructor
    // brings it home.
    world().listOfLocations.at(0)->myPoint = camp;
    // Hidden again so that the next row's visible panel must come from its own refresh.
    hub().InfoTile->SetActive(false);
  }
}

TEST_F(MapCell, TileEntryTexts) {
  // Wood left, and the ripe and growing bush.
  cell->typeOfTile = Code(CellTileType::ForestTypeC);
  // The meaning of usefullValue depends on the tile: the wood left in a forest, but for a bush a
  // value above 0 means it is still regrowing.
  cell->usefullValue = 37;
  cell->RefreshTile(true);
  EXPECT_EQ(EntryText(4, 2), "37");

  cell->typeOfTile = Code(CellTileType::FruitBushes);
  // With 0 the bush is ripe: its food, 12, appears in child 2 and the growing text in child 1 is
  // hidden. Setting 3 below swaps the two.
  cell->usefullValue = 0;
  cell->foodToGather = 12;
  cell->RefreshTile(true);
  EXPECT_EQ(EntryText(0, 2), "12");
  EXPECT_EQ(EntryText(0, 1), "-");
  cell->usefullValue = 3;  // regrowing
  cell->RefreshTile(true);
  EXPECT_EQ(EntryText(0, 2), "-");
  // The wording depends on the language, so the check is just that some text is visible.
  EXPECT_NE(EntryText(0, 1), "-");

  // A carcass shows its meat and its picture.
  cell->typeOfTile = Code(CellTileType::NormalGround);
  world().SetDeadDino(kPoint, 6);
  DeadDinosaurScript& carcass = *world().GetDeadDinoHere(kPoint);
  cell->RefreshTile(true);
  // The expected meat is read from the carcass itself, so the check survives a change to how much
  // a dinosaur yields.
  EXPECT_EQ(EntryText(2, 1), std::to_string(carcass.foodLeft));
  EXPECT_EQ(hub().InfoTile->child(2).child(0).child(2).GetComponent<UiImage>()->sprite, carcass.GetDinoImage());
}

// The expected turns fit half the missing percentage, rounded down, plus one: 96 gives 4 / 2 + 1 =
// 3, 99 gives 0 + 1 = 1, and 0 gives 50 + 1 = 51. At 100 the turns disappear and the food is
// shown. A count of one takes the singular word.
TEST_F(MapCell, FarmShowsTurnsUntilRipeThenItsFood) {
  // The first location is turned into a farm and moved onto the working cell, since the cell finds
  // its building by matching myPoint.
  Location& farm = *world().listOfLocations.at(0);
  farm.typeOfTile = Code(LocationKind::Farm);
  farm.myPoint = kPoint;
  farm.foodToGather = 40;
  struct Row {
    float growth;
    std::string text, food;
  };
  const std::vector<Row> rows = {
      {100.0f, "-", "40"},
      {96.0f, Localized("farmReadyIn") + " 3 " + Localized("turns"), "-"},
      {99.0f, Localized("farmReadyIn") + " 1 " + Localized("turn"), "-"},
      {0.0f, Localized("farmReadyIn") + " 51 " + Localized("turns"), "-"},
  };
  for (const Row& r : rows) {
    farm.locationActionPercentage = r.growth;
    cell->RefreshTile(true);
    EXPECT_EQ(ShownEntries(), std::vector<int>{3}) << r.growth;
    EXPECT_EQ(EntryText(3, 1), r.text) << r.growth;
    EXPECT_EQ(EntryText(3, 2), r.food) << r.growth;
  }
}

// Two counters work together: the hub counts clicks on any cell, the cell counts its own. Both
// fall back to 0 when the time window closes or a double click completes.
TEST_F(MapCell, LeftClickCommandsAndCountsTowardADoubleClick) {
  CharacterObject& band = groups->Make(GroupMade::Survivors, kPoint);
  Click(*cell);
  EXPECT_EQ(world().selectedCharacterGroup, &band) << "the click went to the world's commands";
  EXPECT_EQ(hub().numberOfClicks, 1);
  EXPECT_EQ(cell->doubleClickhere, 1);
  play.AdvanceFrames(12);  // 0.27 s: the window has closed
  EXPECT_EQ(hub().numberOfClicks, 0);
  EXPECT_EQ(cell->doubleClickhere, 0);

  // Two releases on the cell: within 0.25 s they make a double click (the counters start over),
  // 0.3 s apart they do not.
  struct Gap {
    int frames;
    int countersAfter;
  };
  // Click spends three frames itself, so the second release comes frames - 2 + 3 after the first:
  // 10 frames (0.22 s) for the first row and 15 (0.33 s) for the second. In the second row the old
  // count has expired, and the new click leaves 1.
  for (const Gap& g : {Gap{9, 0}, Gap{14, 1}}) {
    Click(*cell);
    play.AdvanceFrames(g.frames - 2);
    Click(*cell);
    EXPECT_EQ(hub().numberOfClicks, g.countersAfter) << g.frames;
    EXPECT_EQ(cell->doubleClickhere, g.countersAfter) << g.frames;
    // Lets the window run out, so the next row starts with both counters at 0.
    play.AdvanceFrames(15);
  }

  // A release on a neighbour and then on the cell is no double click on the cell.
  WalkableCell& other = Cleared(kPoint + HexPoint{1, 0});
  // The two releases are three frames apart, well within the window, so the different cell is what
  // prevents a double click. The hub reaches 2 while the cell has 1.
  Click(other);
  Click(*cell);
  EXPECT_EQ(hub().numberOfClicks, 2);
  EXPECT_EQ(cell->doubleClickhere, 1);
}

// A blocked click must leave no trace, neither a selection nor a count that could pair with a
// later click. Each block is lifted before the next, so every row tests one cause.
TEST_F(MapCell, CommandsWaitForThePlayersTurnAndKeepClearOfTheInterface) {
  CharacterObject& band = groups->Make(GroupMade::Survivors, kPoint);
  struct Block {
    const char* what;
    std::function<void()> on, off;
  };
  // An image stretched over the whole canvas, so it lies over the cell wherever that appears on
  // screen. It stays inactive until its row.
  SceneObject& cover = play.engine().CreateObject("cover", hub().canvas);
  cover.AddComponent<RectTransform>().Stretch();
  cover.AddComponent<UiImage>();
  cover.SetActive(false);
  auto* view = play.engine().FindComponentWithTag<CameraRTS>("MainCamera");
  const std::vector<Block> blocks = {
      {"turn running", [&] { hub().ButtonNextTurn->SetActive(false); },
       [&] { hub().ButtonNextTurn->SetActive(true); }},
      {"over a panel", [&] { cover.SetActive(true); }, [&] { cover.SetActive(false); }},
      {"view dragged", [&] { view->isSwipping = true; }, [&] { view->isSwipping = false; }},
  };
  for (const Block& b : blocks) {
    b.on();
    Click(*cell);
    EXPECT_EQ(world().selectedCharacterGroup, nullptr) << b.what;
    EXPECT_EQ(hub().numberOfClicks, 0) << b.what;
    b.off();
  }
  // The same click now selects the band, which shows that the blocks, and not a misplaced click,
  // stopped the earlier ones.
  Click(*cell);
  ASSERT_EQ(world().selectedCharacterGroup, &band);
  Click(*cell, 1);
  EXPECT_EQ(world().selectedCharacterGroup, nullptr) << "a right click deselects";
}

TEST_F(MapCell, BuildingLabelShowsOverItsCellEvenDuringTheTurn) {
  Location& cave = *world().listOfLocations.at(0);
  // This local is the cave's cell and hides the fixture's coordinate of the same name.
  WalkableCell& camp = *world().CellAt(cave.myPoint);
  camp.fogHex->SetActive(false);
  // A hidden next-turn button is how a running turn looks to the cell. Commands are refused then,
  // but the label must still follow the pointer.
  hub().ButtonNextTurn->SetActive(false);
  PointerAt(camp);
  EXPECT_TRUE(cave.InfoBar->activeSelf());
  // The population part belongs to buildings that house people, so it is expected just when
  // IsHousing says so.
  EXPECT_EQ(cave.InfoBarPop->activeSelf(), cave.IsHousing());
  Press();
  Release();
  EXPECT_FALSE(cave.InfoBar->activeSelf()) << "the end of a press hides it";
}

TEST_F(MapCell, PressMarksTheCellAndShowsItsTileReleaseHidesThem) {
  PointerAt(*cell);
  Press();
  ASSERT_TRUE(hub().hexSelection->activeSelf());
  // The marker is placed at the cell's grid object, so that position is compared and not the cell
  // object's own.
  EXPECT_EQ(hub().hexSelection->position(), cell->grid->position());
  EXPECT_TRUE(hub().InfoTile->activeSelf());
  EXPECT_EQ(ShownEntries(), std::vector<int>{6});
  Release();
  EXPECT_FALSE(hub().hexSelection->activeSelf());
  EXPECT_FALSE(hub().InfoTile->activeSelf());

  // A fogged cell shows no entry.
  cell->fogHex->SetActive(true);
  // The pointer has not moved, so this press lands on the same cell and fog is the one thing that
  // changed.
  Press();
  EXPECT_TRUE(ShownEntries().empty());
  Release();
}

// What a gathering button's hover showed goes when the hover ends; what an action showed goes at the
// next release of the pointer, wherever it is.
TEST_F(MapCell, TilePanelShownFromTheInterfaceGoesWithTheHoverOrTheNextRelease) {
  cell->typeOfTile = Code(CellTileType::FruitBushes);
  cell->foodToGather = 200;  // more than one gathering takes: Gather stays offered
  CharacterObject& band = groups->Make(GroupMade::Survivors, kPoint);
  // Gathering takes action points, so the band gets its full share before its buttons are shown.
  band.ResetActionPoints();
  // Selected through the fields and not by a click, so no press on the map opens or hides the tile
  // panel beforehand.
  world().selectedCharacterGroup = &band;
  hub().ShowAndRefreshCharacterGroupInfo(&band.object());
  play.AdvanceFrames(1);
  // Stops here if the button or a parent is hidden, as the pointer moves below would then aim at
  // nothing.
  ASSERT_TRUE(hub().Button_Gather->activeInHierarchy());
  const UiRect gather = hub().Button_Gather->GetComponent<RectTransform>()->screenRect();
  const auto moveTo = [&](Vec2 at) {
    play.game().platform().QueueMouseMove(at, 0);
    play.AdvanceFrames(1);
  };

  moveTo({gather.x + gather.w / 2, gather.y + gather.h / 2});
  EXPECT_EQ(ShownEntries(), std::vector<int>{0}) << "resting on Gather shows the bush";
  EXPECT_TRUE(hub().InfoTile->activeSelf());
  const int food = hub().currentFood;
  Press();
  Release();
  // Proves that the click really gathered, so the panel staying open is tested after an action and
  // not after a missed press.
  EXPECT_GT(hub().currentFood, food);
  EXPECT_TRUE(hub().InfoTile->activeSelf()) << "the click's new amounts stay while the pointer rests there";
  moveTo({gather.x + gather.w / 2, gather.y - 200});
  EXPECT_FALSE(hub().InfoTile->activeSelf()) << "leaving the button ends its hover";

  // Shown by the Q key: the next release anywhere, here on the character panel, hides it.
  play.game().platform().QueueKeyPress(Key::Q, 0);
  play.game().platform().QueueKeyRelease(Key::Q, 1);
  play.AdvanceFrames(1);
  ASSERT_TRUE(hub().InfoTile->activeSelf());
  const UiRect panel = hub().CharacterPanel->GetComponent<RectTransform>()->screenRect();
  // Four units inside the panel's corner, so press and release land on the interface and not on a
  // map cell. The press leaves the tile panel up; the release hides it.
  moveTo({panel.x + panel.w - 4, panel.y + 4});
  Press();
  EXPECT_TRUE(hub().InfoTile->activeSelf());
  Release();
  EXPECT_FALSE(hub().InfoTile->activeSelf());
}

TEST_F(MapCell, AttackCursorOverADinosaurInSight) {
  // The band stands one cell beside the dinosaur and is selected first, because the attack cursor
  // needs a selected player group.
  groups->Make(GroupMade::Survivors, kPoint + HexPoint{-1, 0});
  Click(Cleared(kPoint + HexPoint{-1, 0}));
  ASSERT_TRUE(world().HasSelectedPlayerCharacterGroup());
  groups->Make(GroupMade::WildDinosaur, kPoint, 6);
  struct Row {
    float red;
    bool cursor;
  };
  // Ground brightness stands for sight: white is in view, 0.6 is dimmed. The dinosaur stands there
  // in both rows, so brightness alone decides the cursor.
  for (const Row& r : {Row{1.0f, true}, Row{0.6f, false}}) {
    cell->GroundLayerRenderer(CellGroundLayer::BaseGround).color = {r.red, r.red, r.red, 1.0f};
    PointerAt(*cell);
    Press();
    EXPECT_EQ(hub().targetMouse->activeSelf(), r.cursor) << r.red;
    // The system cursor is hidden exactly while the target picture replaces it. The release must
    // bring it back in both rows, or the player would be left without a pointer.
    EXPECT_EQ(play.engine().screen().cursorVisible, !r.cursor) << r.red;
    Release();
    EXPECT_FALSE(hub().targetMouse->activeSelf());
    EXPECT_TRUE(play.engine().screen().cursorVisible);
  }
}

TEST_F(MapCell, ABuildingsExtraClickAreaOpensIt) {
  Location& cave = *world().listOfLocations.at(0);
  // The hub is pointed at a bare hidden object, so its active flag alone tells whether the click
  // opened the panel.
  SceneObject& panel = play.engine().CreateObject("InfoBuildingPanel");
  panel.SetActive(false);
  hub().InfoBuildingPanel = &panel;
  // Made a child of the cave, which is the building the click must report in auxCurrentLocation.
  SceneObject& area = play.engine().CreateObject("clickArea", &cave.object());
  area.AddComponent<Collider2D>().size = {80.0f, 80.0f};
  area.AddComponent<AuxLocationOpener>();
  // Gives the new collider and opener a frame to join the scene before they are clicked.
  play.AdvanceFrames(1);
  const Vec2 at = play.engine().camera().WorldToScreen(area.position());

  hub().mouseMainActions = false;  // the option keeps the area closed
  play.game().ClickScreen(at);
  EXPECT_FALSE(panel.activeSelf());
  hub().mouseMainActions = true;
  play.game().ClickScreen(at);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(hub().auxCurrentLocation, &cave.object());
}

}  // namespace
}  // namespace fern
