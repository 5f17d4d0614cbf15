// The notification row: the hub's pool of icons and its senders, and the icon's own behaviour
// (drawing its kind, the tooltip, the camera jump, dismissing).
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// Rich text for a tooltip: the key is localized at the moment of the call and wrapped in a colour
// tag. The result is plain stored text, so a notice already in the row keeps the wording it was
// posted with.
std::string Coloured(std::string_view colour, std::string_view key) {
  return "<color=" + std::string(colour) + ">" + Localized(key) + "</color>";
}

// As Coloured, with a name in front of the localized words and inside the same tag. With
// "#FF0000", "Ann" and a key that reads "is starving" it gives "<color=#FF0000>Ann is
// starving</color>". The name is inserted as it is, not looked up as a key.
std::string ColouredNamed(std::string_view colour, const std::string& name, std::string_view key) {
  return "<color=" + std::string(colour) + ">" + name + " " + Localized(key) + "</color>";
}

// Changes only the sprite; tint and visibility stay as they are. An object without a UiImage is
// left alone.
void SetImageSprite(SceneObject* o, const Sprite& sprite) {
  if (o == nullptr) return;
  if (auto* image = o->GetComponent<UiImage>()) image->sprite = sprite;
}

// Finds the text by position, so the number must stay the first child of the badge, and the
// message the first child of the tooltip. No object, no child or no UiText there gives none, which
// callers test before writing.
UiText* TextOfChild0(SceneObject* o) {
  if (o == nullptr || o->childCount() == 0) return nullptr;
  return o->child(0).GetComponent<UiText>();
}

}  // namespace

// ---- NotificationScript

void NotificationScript::Created() {
  // Fills only links that are still empty, so the ones CreateNotificationOrReUseAndReturn gave a
  // fresh copy are kept when this hook runs later.
  if (manager == nullptr) manager = engine().FindComponentWithTag<GameManager>("manager");
  if (generator == nullptr) generator = engine().FindComponentWithTag<MapGenerator>("generator");
}

// Points the copy's links at its own badge and icon. Otherwise drawing a notice on the copy would
// change the objects of the icon it was cloned from. A new field that names a child of the icon
// needs a line here too.
void NotificationScript::Cloned(const CloneMap& map) {
  popLost = map(popLost);
  iconNotification = map(iconNotification);
}

void NotificationScript::Clicked(const PointerEvent& event) {
  if (event.button == PointerButton::Right)
    RemoveNotification();
  else if (event.button == PointerButton::Left)
    ButtonClick();
}

// The sender's last step. Tooltip text, number and iconIndex must be set before it, because the
// drawing at the end reads them once and later changes do not redraw. Setting isActivated is what
// takes the icon out of the pool.
void NotificationScript::SetTypeOfNotification(int typeOfNotification, SceneObject* thisCharacter) {
  object().SetActive(true);
  isActivated = true;
  notificationNUmber = typeOfNotification;
  // Kept as a position, not as a link, so the notice still leads to the place if the object later
  // moves or is destroyed.
  if (thisCharacter != nullptr) areaInvolved = thisCharacter->localPosition();
  SetTypeOfNotification(typeOfNotification);
}

void NotificationScript::SetTypeOfNotification(int typeOfNotification) {
  // Both parts go dark first because a reused icon may still show its previous kind; after this
  // each case only has to switch on what it needs.
  SetActiveIfAny(popLost, false);
  SetActiveIfAny(iconNotification, false);
  switch (typeOfNotification) {
    case Code(NotificationKind::LostPopulation):
    case Code(NotificationKind::GainedPopulation): {
      // One case serves both badge kinds; this flag picks colour and sign. With intValueUseFull at
      // 3, a loss reads "3" in dark red and a gain reads "+3" in light grey.
      const bool lost = typeOfNotification == Code(NotificationKind::LostPopulation);
      SetActiveIfAny(popLost, true);
      if (popLost != nullptr)
        if (auto* badge = popLost->GetComponent<UiImage>()) badge->color = lost ? kLostColor : kGainedColor;
      if (UiText* number = TextOfChild0(popLost)) {
        const std::string value = std::to_string(intValueUseFull);
        number->text = lost ? value : "+" + value;
      }
      break;
    }
    case Code(NotificationKind::Building):
      SetActiveIfAny(iconNotification, true);
      // The building picture comes from the world's table, not the hub's, so this kind depends on
      // the generator link and on the iconIndex set by PostBuilding.
      if (generator != nullptr) SetImageSprite(iconNotification, TableSprite(generator->locationSprites, iconIndex));
      break;
    // The table starts at kind 3, hence the subtraction: kind 3 takes entry 0, kind 6 entry 3,
    // kind 7 entry 4. A new kind drawn from this table needs its own case label here, otherwise it
    // falls to the default.
    case 3: case 4: case 5: case 6: case 7:
      SetActiveIfAny(iconNotification, true);
      if (manager != nullptr)
        SetImageSprite(iconNotification, TableSprite(manager->notificationSprites, typeOfNotification - 3));
      break;
    default:
      break;  // 8 to 14 and any other kind draw neither
  }
}

// Gives the icon back to the pool by clearing isActivated. The tooltip is hidden here as well,
// since it is an object shared through the hub and would not vanish along with the icon under the
// pointer.
void NotificationScript::RemoveNotification() {
  isActivated = false;
  if (manager != nullptr) SetActiveIfAny(manager->TooltipNotification, false);
  object().SetActive(false);
}

void NotificationScript::ShowTooltipInfo() {
  if (manager == nullptr || manager->TooltipNotification == nullptr) return;
  // The text is written before the tooltip is shown, as the same tooltip object serves every icon
  // and may still hold another notice's words.
  if (UiText* text = TextOfChild0(manager->TooltipNotification)) text->text = textOfTooltip;
  manager->TooltipNotification->SetActive(true);
}

void NotificationScript::HideTooltipInfo() {
  if (manager != nullptr) SetActiveIfAny(manager->TooltipNotification, false);
}

void NotificationScript::ButtonClick() {
  auto* camera = engine().FindComponentWithTag<CameraRTS>("MainCamera");
  // Moves the camera's target rather than the camera. areaInvolved was read as a local position
  // and is written back as one, so the two agree only while both objects' parents share the same
  // frame.
  if (camera != nullptr && camera->target != nullptr) camera->target->SetLocalPosition(areaInvolved);
}

// ---- the hub's pool

NotificationScript* GameManager::ReturnNoActivatedNotifications() const {
  // Takes the first free icon in child order. Children without a NotificationScript are passed
  // over, and none is returned when the row is missing or every icon is in use.
  if (NotificationArea == nullptr) return nullptr;
  for (std::size_t i = 0; i < NotificationArea->childCount(); ++i)
    if (auto* script = NotificationArea->child(i).GetComponent<NotificationScript>(); script && !script->isActivated)
      return script;
  return nullptr;
}

// Reuses before it creates, so the row grows only to the largest number of notices shown at once.
// The icon returned is not yet marked as in use: a second call before SetTypeOfNotification can
// hand out the same one, so a sender must finish one notice before asking for the next.
NotificationScript* GameManager::CreateNotificationOrReUseAndReturn() {
  if (NotificationScript* free = ReturnNoActivatedNotifications()) return free;
  if (NotificationArea == nullptr || notificationTemplate == nullptr) return nullptr;
  SceneObject& copy = engine().Instantiate(*notificationTemplate, NotificationArea);
  // Resets position, rotation and scale so that the copy sits in the row plainly, whatever
  // transform it came with.
  copy.SetLocalPosition({});
  copy.SetLocalEulerAngles({});
  copy.SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* script = copy.GetComponent<NotificationScript>();
  // The icon is made hidden, so its creation hook has not run yet: give it its links now.
  if (script != nullptr) {
    if (script->manager == nullptr) script->manager = this;
    if (script->generator == nullptr) script->generator = generator;
  }
  return script;
}

void GameManager::RemoveAllNotifications() {
  if (NotificationArea == nullptr) return;
  // RemoveNotification hides icons without removing them from the row, so the child count stays
  // the same while this loop runs. Icons that are already free go through it again with no further
  // effect.
  for (std::size_t i = 0; i < NotificationArea->childCount(); ++i)
    if (auto* script = NotificationArea->child(i).GetComponent<NotificationScript>()) script->RemoveNotification();
}

// ---- the senders

namespace {

// The common shape of a sender: a free icon, its tooltip, then its kind about `about`.
void Post(GameManager& hub, int kind, SceneObject* about, std::string tooltip) {
  NotificationScript* icon = hub.CreateNotificationOrReUseAndReturn();
  // Without a row or a template there is no icon, and the notice is dropped silently.
  if (icon == nullptr) return;
  icon->SetTextOfTooltip(std::move(tooltip));
  icon->SetTypeOfNotification(kind, about);
}

// Post with a badge number. The number goes in before the kind, because SetTypeOfNotification
// turns it into the badge's text; the other way round the badge would show the number of the
// icon's previous use.
void PostWithNumber(GameManager& hub, int kind, SceneObject* about, std::string tooltip, int number) {
  NotificationScript* icon = hub.CreateNotificationOrReUseAndReturn();
  if (icon == nullptr) return;
  icon->SetTextOfTooltip(std::move(tooltip));
  icon->SetUseFullIntValue(number);
  icon->SetTypeOfNotification(kind, about);
}

// Shared by the three building notices, which differ only in their key. iconIndex is set before
// the kind is drawn, and the sound plays only if an icon was found.
void PostBuilding(GameManager& hub, SceneObject* about, std::string_view key, int iconIndex) {
  NotificationScript* icon = hub.CreateNotificationOrReUseAndReturn();
  if (icon == nullptr) return;
  icon->SetTextOfTooltip(Coloured("#ffdb00", key));
  icon->iconIndex = iconIndex;
  icon->SetTypeOfNotification(Code(NotificationKind::Building), about);
  GameManager::PlaySound(hub.buildingCompleteSound);
}

}  // namespace

// Pass the loss as a positive count: kind 0 prints the number as given and tells a loss by colour
// alone.
void GameManager::SetNotificationLostPop(SceneObject* thisLocation, int popLost) {
  PostWithNumber(*this, 0, thisLocation, Localized("lostpop"), popLost);
}

void GameManager::SetNotificationPopGrow(SceneObject* thisLocation, int popLost) {
  PostWithNumber(*this, 1, thisLocation, Localized("popGrew"), popLost);
}

// The Location overloads only unwrap the object. No location becomes no object, so the notice is
// still posted and the icon keeps its earlier place.
void GameManager::SetNotificationLostPop(Location* thisLocation, int popLost) {
  SetNotificationLostPop(thisLocation != nullptr ? &thisLocation->object() : nullptr, popLost);
}

void GameManager::SetNotificationPopGrow(Location* thisLocation, int popLost) {
  SetNotificationPopGrow(thisLocation != nullptr ? &thisLocation->object() : nullptr, popLost);
}

void GameManager::SetNotificationHouseBuildingConstructionComplete(SceneObject* thisLocation, int iconIndex) {
  PostBuilding(*this, thisLocation, "BuildingConstructionComplete", iconIndex);
}

void GameManager::SetNotificationHouseBuildingRepairingComplete(SceneObject* thisLocation, int iconIndex) {
  PostBuilding(*this, thisLocation, "BuildingRepairingComplete", iconIndex);
}

void GameManager::SetNotificationHouseUpgradeComplete(SceneObject* thisLocation, int iconIndex) {
  PostBuilding(*this, thisLocation, "houseUpgradeComplete", iconIndex);
}

void GameManager::SetNotificationSurvivorIsLowHealth(SceneObject* characterGroup) {
  Post(*this, 3, characterGroup, Coloured("#FF0000", "charLowHP"));
}

void GameManager::SetNotificationUnitHasDied(SceneObject* thisCharacter) {
  Post(*this, 4, thisCharacter, Coloured("#ff0002", "hasDied"));
}

void GameManager::SetNotificationNoPopToResearch() {
  // Anchored at one of the player's buildings, drawn at random; none: the icon keeps its last place.
  SceneObject* anchor = nullptr;
  // Two checks are needed: the draw may yield nothing, and the entry drawn may itself be null.
  if (generator != nullptr)
    if (auto building = engine().random().RandomItem(generator->listOfPlayerLocations); building && *building)
      anchor = &(*building)->object();
  Post(*this, 5, anchor, Localized("notPopToResearch"));
}

void GameManager::SetNotificationFoundAbandonedVillage(SceneObject* thisLocation) {
  Post(*this, 6, thisLocation, Coloured("#ffdb00", "abandonedFound"));
}

void GameManager::SetNotificationEncampmentRaided(SceneObject* thisLocation) {
  Post(*this, 6, thisLocation, Localized("campRaided"));
}

void GameManager::SetNotificationDinoWasDomesticated(SceneObject* thisCharacter) {
  Post(*this, 7, thisCharacter, Localized("dinoWasDomesticated"));
}

void GameManager::SetNotificationFoundNewItem(SceneObject* thisCharacter) {
  Post(*this, 1, thisCharacter, Coloured("#ffdb00", "lootfound"));
}

void GameManager::SetNotificationCarTurnedWreck(SceneObject* characterGroup) {
  Post(*this, 3, characterGroup, Coloured("#FFFFFF", "carWrecked"));
}

void GameManager::SetNotificationConstructionComplete(SceneObject* location) {
  Post(*this, 4, location, Localized("hasbeenfinished"));
}

void GameManager::SetNotificationZombieInRange(SceneObject* thisLocation) {
  Post(*this, 5, thisLocation, Localized("enemyAtRange"));
}

void GameManager::SetNotificationNewLocationFound(SceneObject* thisLocation) {
  Post(*this, 2, thisLocation, Coloured("#FFFFFF", "newLocationFound"));
}

// Kind 8 has no picture, so only the icon object itself is shown; its tooltip and its clicks work
// as for the other kinds.
void GameManager::SetNotificationIsFullyExplored(SceneObject* characterGroup) {
  Post(*this, 8, characterGroup, Coloured("#FFFFFF", "fullyexplored"));
}

void GameManager::SetNotificationFoundNewSurvivor(SceneObject* characterGroup, const std::string&) {
  // Played before the icon is asked for, so it sounds even when no icon can be had, unlike the
  // sound in PostBuilding.
  GameManager::PlaySound(notificationSound);
  Post(*this, 9, characterGroup, Localized("newSurvivorFound"));
}

void GameManager::SetNotificationSurvivorIsStarving(SceneObject* characterGroup, const std::string& characterName) {
  Post(*this, 10, characterGroup, ColouredNamed("#FF0000", characterName, "charStarving"));
}

void GameManager::SetNotificationSurvivorIsHighRadLevel(SceneObject* characterGroup, const std::string& characterName) {
  Post(*this, 12, characterGroup, ColouredNamed("#FF0000", characterName, "charHighRad"));
}

void GameManager::SetNotificationNewItemSchematiLearned(SceneObject* characterGroup, const std::string& itemName) {
  Post(*this, 13, characterGroup, ColouredNamed("#ffdb00", itemName, "hasLearnSchematic"));
}

void GameManager::SetNotificationItemThatWasCraft(SceneObject* thisLocation, const std::string& itemName) {
  Post(*this, 14, thisLocation, ColouredNamed("#ffdb00", itemName, "hasBeenCrafted"));
}

// Joins the notice and its sound for a found site. The sound does not depend on whether an icon
// was available.
void GameManager::OnFoundAbandonedSite(AbandonedLocation& site) {
  SetNotificationFoundAbandonedVillage(&site.object());
  GameManager::PlaySound(notificationFindSound);
}

}  // namespace fern
