#pragma once
// NotificationScript: one icon of the notification row (GameManager.NotificationArea). The hub's
// senders take a free icon from the row (GameManager::CreateNotificationOrReUseAndReturn), fill in
// the tooltip text and the badge number or building icon, then SetTypeOfNotification draws it.
//
// An icon is in use (isActivated) from its sender until a right click on it or the next turn's
// RemoveAllNotifications; then it is hidden and free for the next notice. Icons are never
// destroyed, and a reused icon keeps intValueUseFull and iconIndex from its last use unless its
// new sender sets them.
//
// Kinds (what SetTypeOfNotification draws; badge and icon are hidden first):
//   0        the badge, dark red, with intValueUseFull        (people lost)
//   1        the badge, light grey, with "+" intValueUseFull  (people gained)
//   2        the icon: MapGenerator.locationSprites[iconIndex] (a building finished)
//   3 .. 7   the icon: GameManager.notificationSprites[kind - 3]
//   others   neither
//
// Pointer: entering shows textOfTooltip in the hub's shared tooltip, leaving hides it; a left click
// moves the camera target to the place of the event; a right click dismisses the notice; the
// middle button does nothing.
#include <string>

#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class GameManager;
class MapGenerator;
class SceneObject;

enum class NotificationKind : int {
  LostPopulation = 0,
  GainedPopulation = 1,
  Building = 2,
  LowHealth = 3,
  Died = 4,
  NoPopulationToResearch = 5,
  SiteFound = 6,
  Tamed = 7,
};

class NotificationScript : public ComponentOf<NotificationScript> {
 public:
  // Badge colours of kinds 0 and 1.
  static constexpr Color kLostColor{0.6509434f, 0.1074671f, 0.1074671f, 1.0f};
  static constexpr Color kGainedColor{0.735849f, 0.735849f, 0.735849f, 1.0f};

  SceneObject* popLost = nullptr;           // the badge: a coloured image, its child 0 the number
  SceneObject* iconNotification = nullptr;  // the icon image
  GameManager* manager = nullptr;           // found at creation by tag "manager"
  MapGenerator* generator = nullptr;        // found at creation by tag "generator"
  Vec3 areaInvolved{};                      // local position of what the notice is about
  bool isActivated = false;
  int notificationNUmber = 0;               // its kind
  int iconIndex = 0;                        // kind 2: an index into MapGenerator.locationSprites
  std::string textOfTooltip;                // already localized
  int intValueUseFull = 0;                  // the badge's number, kinds 0 and 1

  // The hooks forward to out-of-line functions (no key function: see map_generator.h).
  void Awake() override { Created(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }
  void OnPointerEnter(const PointerEvent&) override { ShowTooltipInfo(); }
  void OnPointerExit(const PointerEvent&) override { HideTooltipInfo(); }
  void OnPointerClick(const PointerEvent& event) override { Clicked(event); }
  void Created();
  void Cloned(const CloneMap& map);
  void Clicked(const PointerEvent& event);

  // Shows the icon, marks it in use, records where thisCharacter is (its local position; none
  // leaves the last place) and draws the kind.
  void SetTypeOfNotification(int typeOfNotification, SceneObject* thisCharacter);
  // Hides badge and icon, then draws by the kind table above.
  void SetTypeOfNotification(int typeOfNotification);
  void RemoveNotification();
  void ShowTooltipInfo();
  void HideTooltipInfo();
  void ButtonClick();
  void SetTextOfTooltip(std::string newText) { textOfTooltip = std::move(newText); }
  void SetUseFullIntValue(int newUseFullintValue) { intValueUseFull = newUseFullintValue; }
};

}  // namespace fern
