// CharacterObject after a load: a group whose saved record has just been copied into its fields
// is finished by its control type, and its jobs show their icons again.
#include "common/engine/scene_object.h"
#include "groups/character_object.h"

namespace fern {

namespace {

// The job icons of the action sprites, as the jobs themselves show them.
constexpr int kWoodIcon = 0;
constexpr int kFishingIcon = 1;
constexpr int kMiningIcon = 2;
constexpr int kRepairingIcon = 4;

}  // namespace

void CharacterObject::SetCharacterWithInformation() {
  switch (typeOfCharacterControl) {
    case TypeOfCharacterObject::playerSurvivor:
      IsControllable = true;
      isCharacterGroupActive = true;
      canAction = true;
      ShowCharacter();
      RefreshCharacterPieceDisplaying();
      // A population on the move does no work; the others take up their jobs again, the icon of
      // the last one restored staying up.
      if (!isPopChar) {
        if (isFishing) SetFishingFromLoad();
        if (isMining) SetMiningFromLoad();
        if (isChoppingWood) SetCollectWoodFromLoad();
        if (isRepairing) SetRepairingFromLoad();
      }
      break;
    case TypeOfCharacterObject::npcSurvivor:
      IsControllable = false;
      isCharacterGroupActive = true;
      canAction = true;
      ShowCharacter();
      RefreshCharacterPieceDisplaying();
      break;
    case TypeOfCharacterObject::dinosaur:
      IsControllable = false;
      // Behaviour and counters by kind, the idle animation and the rig; the loaded health stays.
      CreateDinosaur(typeOfDinosaurCharacter, true);
      break;
    case TypeOfCharacterObject::neutral:
      break;
  }
  RefreshActionPointsUI();
}

void CharacterObject::SetCollectWoodFromLoad() {
  isChoppingWood = true;
  ShowJobIcon(kWoodIcon);
  RefreshActionPointsUI();
}

void CharacterObject::SetFishingFromLoad() {
  isFishing = true;
  ShowJobIcon(kFishingIcon);
  RefreshActionPointsUI();
}

void CharacterObject::SetMiningFromLoad() {
  isMining = true;
  ShowJobIcon(kMiningIcon);
  RefreshActionPointsUI();
}

void CharacterObject::SetRepairingFromLoad() {
  isRepairing = true;
  ShowJobIcon(kRepairingIcon);
  RefreshActionPointsUI();
}

}  // namespace fern
