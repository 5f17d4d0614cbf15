// The hover tooltips and the cost rows (interface/tooltips.h).
#include "interface/tooltips.h"

#include <array>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {


// The index is a direct child of the panel: 0 is the title, or the only line of a small tooltip,
// and 2 is the description of the large and perk tooltips.
void SetChildText(SceneObject* panel, std::size_t index, const std::string& text) {
  panel::SetText(ChildAt(panel, index), text);
}

// The offset lives in the panel's own FollowMouse, which every element sharing that panel
// overwrites, so each hover has to set it again. A panel without that component stays where it is.
void SetOffset(SceneObject* panel, float x, float y) {
  if (panel == nullptr) return;
  if (auto* follow = panel->GetComponent<FollowMouse>()) follow->SetValues(x, y);
}

// Show, hide, show and lay the interface out at once, so the panel's size fits its new texts in
// the first frame it is drawn.
void ShowFitted(SceneObject& panel) {
  panel.SetActive(true);
  panel.SetActive(false);
  panel.SetActive(true);
  // The layout comes last, with the panel active and its texts already written; texts set after
  // this call would not be measured by it.
  ForceUiLayout(panel.engine());
}

// What a hover does with its panel: beside the pointer at the hover's distance, fitted, shown.
void ShowBesidePointer(SceneObject& panel, float distanceX, float distanceY) {
  // Callers write the texts first. The offset is set while the panel may still be hidden, so it
  // does not first appear at the distance of the previous hover.
  SetOffset(&panel, distanceX, distanceY);
  ShowFitted(panel);
  panel.SetActive(false);
  panel.SetActive(true);
}

}  // namespace

// Numbers 18 to 23, negatives and those above 31 give two empty keys, which SetTooltip takes as
// "leave the texts alone". The flag matters only for number 12.
TooltipTexts LargeTooltipTexts(int tooltipNumber, bool productionUnlocked) {
  switch (tooltipNumber) {
    case 0: return {"night", "nightDesc"};
    case 1: return {"rain", "rainDesc"};
    case 2: return {"gather", "gatherDesc"};
    case 3: return {"collectwood", "collectwoodDesc"};
    case 4: return {"collectFish", "collectFishDesc"};
    case 5: return {"build", "buildDesc"};
    case 6: return {"techTree", "techTreeDesc"};
    case 7: return {"collectstone", "collectstoneDesc"};
    case 8: return {"collectFarm", "collectFarmDesc"};
    case 9: return {"collectFoodDino", "collectFoodDinoDesc"};
    case 10: return {"intimidate", "intimidateDesc"};
    case 11: return {"food", "foodDesc"};
    case 12: return {"production", productionUnlocked ? "productionDesc2" : "productionDesc1"};
    case 13: return {"research", "researchDesc"};
    case 14: return {"removeVegetation", "removeVegetationDesc"};
    // A description key is not always the title plus "Desc", so both are spelled out in the table.
    case 15: return {"popSettle", "popEnterDesc"};
    case 16: return {"disband", "disbandDesc"};
    case 17: return {"repair", "repairDesc"};
    case 24: return {"showgrids", "showgridsDesc"};
    case 25: return {"cameraFollow", "cameraFollowDesc"};
    case 26: return {"autoTurn", "autoTurnDesc"};
    case 27: return {"nextSurvivor", "nextSurvivorDesc"};
    case 28: return {"showBuildingInfo", "showBuildingInfoDesc"};
    case 29: return {"eatMeat", "eatMeatDesc"};
    case 30: return {"eatFruit", "eatFruitDesc"};
    case 31: return {"locateNextHome", "locateNextHomeDesc"};
    default: return {};
  }
}

std::string SmallTooltipText(int tooltipNumber) {
  static constexpr std::array<const char*, 7> kKeys = {"food",       "wood",        "stone",      "iron",
                                                        "population", "campDefense", "levelupchar"};
  // The number is the index into the keys, so both bounds are checked before the lookup: 5 gives
  // "campDefense", while 7 and -1 give an empty string.
  if (tooltipNumber < 0 || tooltipNumber >= static_cast<int>(kKeys.size())) return {};
  return kKeys[tooltipNumber];
}

// The other collecting tooltips, such as 3 (wood), 4 (fish) and 7 (stone), do not open the tile
// panel.
bool TooltipShowsTheGroupsCell(int tooltipNumber) {
  return tooltipNumber == 2 || tooltipNumber == 8 || tooltipNumber == 9;
}

// ----- TooltipLarge -----

void TooltipLarge::Awake() { FindSceneLinks(engine(), manager, generator); }

// The panel is assigned by whoever adds this component; Awake does not look it up, and without one
// the hover does nothing.
void TooltipLarge::OnPointerEnter(const PointerEvent&) {
  if (tooltip == nullptr) return;
  SetTooltip(tooltipNumber);
  ShowBesidePointer(*tooltip, distanceX, distanceY);
}

void TooltipLarge::OnPointerExit(const PointerEvent&) { EndHover(); }

// A button that goes away while the pointer rests on it ends the hover too.
void TooltipLarge::OnDisable() { EndHover(); }

// Reached from both the pointer leaving and the disabling, so it must bear running twice. The flag
// keeps it from closing a tile panel that this hover did not fill.
void TooltipLarge::EndHover() {
  if (tooltip != nullptr) tooltip->SetActive(false);
  if (showedTile_ && manager != nullptr) SetActiveIfAny(manager->InfoTile, false);
  showedTile_ = false;
}

void TooltipLarge::SetTooltip(int number) {
  if (tooltip == nullptr) return;
  panel::SetShown(ChildAt(tooltip, 0), true);
  // The size is tested before the entry is read, so a short or still empty technology list, like a
  // missing manager, counts as production not yet unlocked.
  const bool productionUnlocked = manager != nullptr &&
                                  static_cast<int>(manager->technologies.size()) > kTechProduction &&
                                  manager->technologies[kTechProduction].wasUnlocked;
  const TooltipTexts texts = LargeTooltipTexts(number, productionUnlocked);
  // Only the title is tested, since the table gives both keys or neither.
  if (!texts.title.empty()) {
    SetChildText(tooltip, 0, Localized(texts.title));
    SetChildText(tooltip, 2, Localized(texts.description));
  }
  // The gathering tooltips show what the selected group's cell holds in the tile panel.
  if (TooltipShowsTheGroupsCell(number) && generator != nullptr && generator->selectedCharacterGroup != nullptr) {
    if (WalkableCell* cell = generator->CellAt(generator->selectedCharacterGroup->myPoint)) {
      // The hover moves the map's selected tile to the group's cell, and EndHover does not move it
      // back.
      generator->selectedTile = cell;
      cell->RefreshTile(true);
      showedTile_ = true;
    }
  }
}

// ----- TooltipSmall -----

void TooltipSmall::Awake() {
  FindSceneLinks(engine(), manager, generator);
  if (manager != nullptr) tooltip = manager->TooltipSmall;
}

void TooltipSmall::OnPointerEnter(const PointerEvent&) {
  // Awake may have run before the manager had its panel, so an empty pointer is looked up again at
  // each hover.
  if (tooltip == nullptr && manager != nullptr) tooltip = manager->TooltipSmall;
  if (tooltip == nullptr) return;
  SetTooltip(tooltipNumber);
  ShowBesidePointer(*tooltip, distanceX, distanceY);
}

void TooltipSmall::OnPointerExit(const PointerEvent&) {
  if (tooltip != nullptr) tooltip->SetActive(false);
}

void TooltipSmall::SetTooltip(int number) {
  const std::string key = SmallTooltipText(number);
  if (!key.empty()) SetChildText(tooltip, 0, Localized(key));
}

// ----- PerkScript -----

void PerkScript::Awake() { FindSceneLinks(engine(), manager, generator); }

void PerkScript::OnPointerEnter(const PointerEvent&) {
  // The panel is read from the manager at each hover rather than kept, so one assigned after Awake
  // is still found.
  SceneObject* panel = manager != nullptr ? manager->TooltipPerks : nullptr;
  if (panel == nullptr) return;
  panel->SetActive(true);
  SetTooltip(panel);
  ShowFitted(*panel);
  // The second pass lays the panel out again starting from the sizes the first one left.
  ShowFitted(*panel);
}

void PerkScript::OnPointerExit(const PointerEvent&) {
  if (manager != nullptr && manager->TooltipPerks != nullptr) manager->TooltipPerks->SetActive(false);
}

void PerkScript::SetTooltip(SceneObject* tooltip) {
  if (tooltip == nullptr) return;
  // Placed before the index is checked, so a perk without texts still shows the panel beside the
  // pointer.
  SetOffset(tooltip, 150, 250);
  // Perks run from 0 to 11; the default of -1 stops here until the character panel sets an index.
  if (perkIndexHere < 0 || perkIndexHere > 11) return;
  // Perk 4, for example, reads "ritual4" for its title and "ritual4Desc" for its description.
  const std::string key = "ritual" + std::to_string(perkIndexHere);
  SetChildText(tooltip, 0, Localized(key));
  SetChildText(tooltip, 2, Localized(key + "Desc"));
}

// ----- RequireResourcesScript -----

void RequireResourcesScript::Awake() { FindSceneLinks(engine(), manager, generator); }

// Costs and stocks are paired by position, so both arrays must keep the order food, wood, stone,
// iron. The stocks are read once per call: the colours follow a later change only when this is
// called again.
void RequireResourcesScript::SetRequirements(int costInFood, int costInWood, int costInStone, int costInIron) {
  const int costs[4] = {costInFood, costInWood, costInStone, costInIron};
  // Without a manager every stock counts as 0, so any cost above 0 shows as not covered.
  const int stocks[4] = {manager ? manager->currentFood : 0, manager ? manager->currentWood : 0,
                         manager ? manager->currentStone : 0, manager ? manager->currentIron : 0};
  panel::ApplyCostRow(&object(), costs, stocks);
}

}  // namespace fern
