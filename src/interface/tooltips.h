#pragma once
// Hover explanations and cost rows of the play scene's interface.
//
// TooltipLarge (on an action button or an option), TooltipSmall (on an item of the top bar) and
// PerkScript (on a perk icon of the character panel) each fill one of the hub's three shared
// tooltip panels while the pointer rests on them, and place it beside the pointer through the
// panel's FollowMouse. A number that has no text leaves the panel's texts as the last tooltip
// wrote them. Showing a panel runs show, hide, show and a forced layout so the panel already fits
// its new texts in the first frame it is seen. A hover element lives under the same canvas as
// the panel it fills (a disabled button hides its panel, which must still be there).
//
// RequireResourcesScript is a row of four costs in ResourceKind order (food, wood, stone, iron):
// children 0..3 are the entries, each with its number text as child 0. A cost of 0 or less hides
// its entry; a shown cost is white when the stock covers it, red when it does not.
#include <string>

#include "common/engine/component.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

// The title and description keys of a large tooltip; empty for a number with no texts.
struct TooltipTexts {
  std::string title;
  std::string description;
};
// `productionUnlocked`: technology 3 is known (the production tooltip explains more then).
TooltipTexts LargeTooltipTexts(int tooltipNumber, bool productionUnlocked);
std::string SmallTooltipText(int tooltipNumber);  // empty for a number with no text
// The gathering tooltips (gather, harvest, butcher) also show what the selected group's cell holds
// in the tile panel (GameManager::InfoTile), kept there while the hover lasts.
bool TooltipShowsTheGroupsCell(int tooltipNumber);

class TooltipLarge : public ComponentOf<TooltipLarge> {
 public:
  SceneObject* tooltip = nullptr;  // the panel: child 0 title, child 2 description
  int tooltipNumber = 0;
  float distanceX = 0;
  float distanceY = 0;

  void Awake() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnDisable() override;
  void SetTooltip(int number);

 private:
  void EndHover();
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
  bool showedTile_ = false;  // this hover filled the tile panel; its end hides it
};

class TooltipSmall : public ComponentOf<TooltipSmall> {
 public:
  SceneObject* tooltip = nullptr;  // GameManager::TooltipSmall, taken when created; child 0 its text
  int tooltipNumber = 0;
  float distanceX = 0;
  float distanceY = 0;

  void Awake() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void SetTooltip(int number);

 private:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
};

class PerkScript : public ComponentOf<PerkScript> {
 public:
  int perkIndexHere = -1;  // the PerkNumber this icon shows; the character panel sets it

  void Awake() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void SetTooltip(SceneObject* tooltip);

 private:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
};

class RequireResourcesScript : public ComponentOf<RequireResourcesScript> {
 public:
  void Awake() override;
  void SetRequirements(int costInFood, int costInWood, int costInStone, int costInIron);

 private:
  GameManager* manager = nullptr;
  MapGenerator* generator = nullptr;
};

}  // namespace fern
