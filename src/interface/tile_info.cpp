// What the pressed cell holds, in the tile-information panel, and the panel itself.
#include "interface/tile_info.h"

#include <string>

#include "common/engine/engine.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "interface/tooltips.h"
#include "settlement/location.h"
#include "world/cell_input.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The entries, by what they show (their child index in the panel).
enum TileEntry : int {
  kFruitBush = 0,
  kFish = 1,
  kCarcass = 2,
  kFarm = 3,
  kForest = 4,
  kStone = 5,
  kGround = 6,
  kFord = 7,
  kRiver = 8,
  kHighVegetation = 9,
  kAbandonedHouse = 10,
  kIronVein = 11,
  kWeaponsCache = 12,
  kSciencePlace = 13,
};

// The text key of each entry's name, by entry.
constexpr const char* kTitleKeys[] = {
    "tileFruitBush", "tileFish",  "tileCarcass",        "tileFarm",           "tileForest",
    "tileStone",     "tilePlains", "tileFord",          "tileRiver",          "tileHighVegetation",
    "tileAbandonedHouse", "tileIronVein", "tileWeaponsCache", "tileSciencePlace",
};

// A farm is ripe at this growth, in percent.
constexpr float kFarmRipe = 100.0f;

// An entry being filled: shows it (and the panel), sets its icon and texts.
class EntryWriter {
 public:
  explicit EntryWriter(SceneObject* tiles) : panel_(tiles) {}

  SceneObject* Show(int index) {
    SceneObject* entry = ChildAt(panel_, static_cast<std::size_t>(index));
    panel::SetShown(entry, true);
    panel::SetShown(panel_, true);
    // The entry's name, in the language of the moment.
    panel::SetText(ChildAt(entry, 3), Localized(kTitleKeys[index]));
    return entry;
  }
  static void Icon(SceneObject* entry, Sprite sprite) { panel::SetImage(ChildAt(entry, {0, 2}), sprite); }
  // Text child 1 or 2: shown with `text`, or hidden when `shown` is false.
  static void Text(SceneObject* entry, int child, bool shown, const std::string& text = {}) {
    SceneObject* holder = ChildAt(entry, static_cast<std::size_t>(child));
    panel::SetShown(holder, shown);
    if (shown) panel::SetText(holder, text);
  }

 private:
  SceneObject* panel_;
};

const DeadDinosaurScript* CarcassWithMeat(const MapGenerator& generator, HexPoint point) {
  for (SceneObject* object : generator.listofDeadDinos) {
    if (object == nullptr || !object->activeSelf()) continue;
    const auto* carcass = object->GetComponent<DeadDinosaurScript>();
    if (carcass != nullptr && carcass->myPoint == point && carcass->foodLeft > 0) return carcass;
  }
  return nullptr;
}

Sprite SpriteOf(SceneObject* object) {
  const auto* renderer = object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
  return renderer != nullptr ? renderer->sprite : Sprite{};
}

// "Ready in N turns": N counts this turn's growth as well, so 96 % at 2 per turn reads 3.
std::string FarmReadyText(Location& farm) {
  const float growth = farm.GetLocationActionPercentage();
  const float increment = farm.GetCurrentFarmIncrementValue();
  const int turns = static_cast<int>(kFarmRipe / increment + 1.0f - growth / increment);
  return Localized("farmReadyIn") + " " + std::to_string(turns) + " " + Localized(turns >= 2 ? "turns" : "turn");
}

}  // namespace

void WalkableCell::RefreshTile(bool canBeOverUI) {
  if (!canBeOverUI)
    if (const auto* ui = engine().FindSystem<UiSystem>(); ui && (ui->IsPointerOverUi() || ui->IsInterfaceElementSelected()))
      return;
  if (manager == nullptr || generator == nullptr) return;
  SceneObject* tiles = manager->InfoTile;
  for (int i = 0; i < kTileInfoEntryCount; ++i) panel::SetShown(ChildAt(tiles, static_cast<std::size_t>(i)), false);
  if (fogHex != nullptr && fogHex->activeSelf()) return;

  const MapGenerator& world = *generator;
  const DeadDinosaurScript* carcass = CarcassWithMeat(world, myPoint);
  const bool meat = carcass != nullptr;
  Location* farm = world.HasFarm(myPoint) ? world.GetLocationWithThePoint(myPoint) : nullptr;
  const bool site = world.HasAbandonedLocation(myPoint);
  EntryWriter write(tiles);

  // In this order: 0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 11.
  if (typeOfTile == Code(CellTileType::FruitBushes) && !meat) {
    SceneObject* entry = write.Show(kFruitBush);
    const bool ripe = usefullValue < 1;
    EntryWriter::Text(entry, 1, !ripe, "...");
    EntryWriter::Text(entry, 2, ripe, std::to_string(foodToGather));
  }
  if (HasFish) {
    SceneObject* entry = write.Show(kFish);
    EntryWriter::Text(entry, 1, true, std::to_string(usefullValue));
  }
  if (farm != nullptr && !meat) {
    SceneObject* entry = write.Show(kFarm);
    EntryWriter::Icon(entry, SpriteOf(farm->farm));
    const bool ripe = farm->GetLocationActionPercentage() >= kFarmRipe;
    EntryWriter::Text(entry, 1, !ripe, ripe ? std::string() : FarmReadyText(*farm));
    EntryWriter::Text(entry, 2, ripe, std::to_string(farm->foodToGather));
  }
  if (meat) {
    SceneObject* entry = write.Show(kCarcass);
    EntryWriter::Icon(entry, carcass->GetDinoImage());
    EntryWriter::Text(entry, 1, true, std::to_string(carcass->foodLeft));
  }
  if (HasChoppableTree() && !meat) {
    SceneObject* entry = write.Show(kForest);
    EntryWriter::Icon(entry, SpriteOf(ChildAt(trees, 0)));
    EntryWriter::Text(entry, 2, true, std::to_string(usefullValue));
  }
  if (typeOfTile == Code(CellTileType::StoneMine) && !meat) {
    SceneObject* entry = write.Show(kStone);
    EntryWriter::Icon(entry, SpriteOf(stone));
    EntryWriter::Text(entry, 2, true, std::to_string(usefullValue));
  }
  // A cell that holds a building is not open ground: a farm has its own entry, the others none (the
  // building's hover label names it).
  const bool plain = typeOfTile == Code(CellTileType::NormalGround) || typeOfTile == Code(CellTileType::AncientForest);
  const bool building = world.HasAnyLocation(myPoint);
  if (plain && !IsRiver && !IsRiverPassage && !HasFish && !site && !meat && !building) {
    EntryWriter::Icon(write.Show(kGround), GroundLayerRenderer(CellGroundLayer::BaseGround).sprite);
  }
  if (IsRiverPassage && !HasFish) EntryWriter::Icon(write.Show(kFord), GroundLayerRenderer(CellGroundLayer::River).sprite);
  if (IsRiver && !IsRiverPassage && !HasFish)
    EntryWriter::Icon(write.Show(kRiver), GroundLayerRenderer(CellGroundLayer::River).sprite);
  if (typeOfTile == Code(CellTileType::HighVegetation) && !meat)
    EntryWriter::Icon(write.Show(kHighVegetation), GroundLayerRenderer(CellGroundLayer::Overlay).sprite);
  if (world.IsAbandonedHouseLocation(myPoint)) write.Show(kAbandonedHouse);
  if (world.IsAbandonedWeaponsLocation(myPoint)) write.Show(kWeaponsCache);
  if (world.IsAbandonedScienceLocation(myPoint)) write.Show(kSciencePlace);
  if (typeOfTile == Code(CellTileType::IronVein) && !meat) {
    SceneObject* entry = write.Show(kIronVein);
    EntryWriter::Icon(entry, GroundLayerRenderer(CellGroundLayer::Overlay).sprite);
    EntryWriter::Text(entry, 2, true, std::to_string(usefullValue));
  }
}

namespace {

// The pointer rests on a shown gathering button (or on something inside it).
bool PointerOnGatheringTooltip(const Engine& engine) {
  const auto* ui = engine.FindSystem<UiSystem>();
  for (SceneObject* o = ui != nullptr ? ui->hoveredObject() : nullptr; o != nullptr; o = o->parent())
    if (const auto* tip = o->GetComponent<TooltipLarge>())
      return o->activeInHierarchy() && TooltipShowsTheGroupsCell(tip->tooltipNumber);
  return false;
}

}  // namespace

void GameManager::HideTileInfoOnRelease() {
  if (!panel::IsShown(InfoTile)) return;
  if (!SamplePointer(engine().input()).up[static_cast<int>(PointerButton::Left)]) return;
  if (PointerOnGatheringTooltip(engine())) return;
  InfoTile->SetActive(false);
}

namespace {

// The panel: a column at the upper left, under the notification row, clear of the character
// panel (lower left) and the message log (lower right); it grows downwards with its shown entries.
// Sizes in design units (panel_kit.h).
constexpr float kEntryWidth = 210.0f;
constexpr float kEntryHeight = 42.0f;
constexpr float kIconSize = 32.0f;
constexpr Color kPanelBack{0.08f, 0.07f, 0.05f, 0.82f};
constexpr Color kIconBack{0.25f, 0.22f, 0.16f, 1.0f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kAmountColour{1.0f, 0.86f, 0.45f, 1.0f};
constexpr Color kTitleColour{0.85f, 0.82f, 0.74f, 1.0f};
const Color kMarkerColour{1.0f, 0.9f, 0.3f, 0.9f};
const Color kDestinationColour{0.55f, 0.85f, 1.0f, 0.9f};  // pale blue: not the pressed cell

constexpr panel::Part kTilePanel[] = {
    panel::Box("InfoTile", panel::TopLeft(10, 116, kEntryWidth + 8, 10))
        .Picture("square", kPanelBack).Column(2).Fit(4).Bind(&GameManager::InfoTile).Hidden(),
};

// The icons the table leaves to the scene, by entry (nullptr: set from the cell).
constexpr const char* kFixedIcons[] = {
    "bush_ripe", "fishMarker", nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr,     nullptr,      nullptr, "abandonedSite_0", nullptr, "abandonedSite_1", "abandonedSite_2",
};
static_assert(std::size(kFixedIcons) == kTileInfoEntryCount && std::size(kTitleKeys) == kTileInfoEntryCount);

// One entry: child 0 the icon frame (its child 2 the icon), child 1 the longer text, child 2 the
// amount (both in the lower half, hidden until an entry sets them), child 3 the entry's name above
// them. Nothing of it takes the pointer: the panel shows while a cell is pressed.
void BuildEntry(Engine& engine, SceneObject& tiles, GameManager& manager, int index) {
  using namespace panel;
  const std::string name = "tileEntry" + std::to_string(index);
  const Place line = Anchored({0, 0.5f}, {0, 0.5f}, kIconSize + 12, -10, kEntryWidth - kIconSize - 16, 20);
  const Place upper = Anchored({0, 0.5f}, {0, 0.5f}, kIconSize + 12, 10, kEntryWidth - kIconSize - 16, 20);
  const Part parts[] = {
      Box(name.c_str(), TopLeft(0, 0, kEntryWidth, kEntryHeight)).Hidden().Open(),
        Box("iconFrame", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, kIconSize + 4, kIconSize + 4)).Open(),
          Box("back", Fill()).Picture("square", kIconBack),
          Box("rim", Fill()).Picture("square", kClear),
          Box("icon", Centered(0, 0, kIconSize, kIconSize)).Picture(kFixedIcons[index]),
        End(),
        Text("text", line, 16).Align(TextAlign::Left).NoWrap().Hidden(),
        Text("amount", line, 16).Align(TextAlign::Left).NoWrap().TextColour(kAmountColour).Hidden(),
        Text("title", upper, 14).Align(TextAlign::Left).NoWrap().TextColour(kTitleColour),
      End(),
  };
  Build(engine, tiles, manager, parts);
}

// The cells' pointer area, sized as the grid will space the cells.
void GiveCellsThePointer(Engine& engine, MapGenerator& generator) {
  SceneObject* cell = generator.cellPrefab;
  if (cell == nullptr) return;
  Sprite ground;
  if (cell->childCount() > static_cast<std::size_t>(cell_child::kGround))
    if (auto* r = cell->child(cell_child::kGround).GetComponent<SpriteRenderer>()) ground = r->sprite;
  const Vec2 size = engine.sprites().Find(ground) != nullptr ? engine.sprites().SizeOf(ground)
                                                              : generator.cellSpriteSizeFallback;
  AddCellPointerArea(*cell, {size.x * generator.SpacingX, size.y * generator.SpacingY});
}

}  // namespace

void BuildTileInfoPanel(Engine& engine, SceneObject& canvas, GameManager& manager, MapGenerator& generator) {
  manager.canvas = &canvas;
  GiveCellsThePointer(engine, generator);
  if (manager.ButtonNextTurn == nullptr) manager.ButtonNextTurn = &BuildNextTurnButton(engine, canvas, generator);
  BuildTurnDisplays(engine, canvas, manager, generator);

  // The pressed-cell marker: an outline over the ground of the pressed cell.
  SceneObject& marker = engine.CreateObject("hexSelection");
  auto& outline = marker.AddComponent<SpriteRenderer>();
  // Its own art when the catalog has it, else the yellow hex outline of the pointer markers.
  const Sprite own = Sprite::Named("hexSelection");
  outline.sprite = engine.sprites().Find(own) != nullptr ? own : Sprite::Named("pointerMarker_1");
  outline.color = kMarkerColour;
  outline.SetSortingLayerName("MapGround");
  outline.sortingOrder = 30000;
  marker.SetActive(false);
  manager.hexSelection = &marker;

  // The destination marker of the selected group: where a walk cut short by its action points
  // goes on next turn (the walk and the selection place and show it).
  if (manager.hexPointToGo == nullptr) {
    SceneObject& destination = engine.CreateObject("hexPointToGo");
    auto& ring = destination.AddComponent<SpriteRenderer>();
    ring.sprite = Sprite::Named("pointerMarker_1");
    ring.color = kDestinationColour;
    ring.SetSortingLayerName("MapGround");
    ring.sortingOrder = 29999;
    destination.SetActive(false);
    manager.hexPointToGo = &destination;
  }

  // The panel: a column of entries, only the shown ones laid out.
  SceneObject& tiles = panel::Build(engine, canvas, manager, kTilePanel);
  for (int i = 0; i < kTileInfoEntryCount; ++i) BuildEntry(engine, tiles, manager, i);

  // The attack cursor: follows the pointer, shown over a dinosaur in sight.
  const panel::Part cursor[] = {
      panel::Box("targetMouse", panel::Anchored({0, 0}, {0.5f, 0.5f}, 0, 0, 27, 27))
          .Colour(Color::White()).Bind(&GameManager::targetMouse).Hidden(),
  };
  panel::Build(engine, canvas, manager, cursor).AddComponent<FollowMouse>();
  if (!generator.targetMouseSprites.empty()) panel::SetImage(manager.targetMouse, generator.targetMouseSprites[0]);
}

}  // namespace fern
