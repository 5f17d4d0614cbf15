// Stand-ins for the group operations line of sight calls, until the display and the floating
// texts bring their own: hiding a group, its speech balloon and its sight radius.
#include <algorithm>

#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"

namespace fern {

namespace {
void Hide(SceneObject* object) {
  if (object != nullptr && object->activeSelf()) object->SetActive(false);
}
bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void CharacterObject::HideCharacter() {
  for (SceneObject* part : {SurvivorChar, Herbivore1, Herbivore2, Herbivore3, Carnivore1, Carnivore2, Carnivore3,
                            DisplayHealth, charClassAndHealthDisplay, SleepingEffect})
    Hide(part);
}

void CharacterObject::SetSpeechBalon(int iconValue) {
  StopCoroutine("TakeSpeechOut");
  if (speechBalon != nullptr) {
    speechBalon->SetActive(true);
    for (std::size_t i = 0; i < 3 && i < speechBalon->childCount(); ++i) speechBalon->child(i).SetActive(false);
    const std::size_t shown = iconValue == 1 ? 1 : 0;
    if ((iconValue >= 0 && iconValue <= 3) && shown < speechBalon->childCount()) speechBalon->child(shown).SetActive(true);
  }
  StartCoroutine("TakeSpeechOut", TakeSpeechOut());
}

Routine CharacterObject::TakeSpeechOut() {
  co_await WaitSeconds(3.0f);
  Hide(speechBalon);
}

int CharacterObject::GetPlayerLineOfSight() const {
  int sight = 2;
  if (manager == nullptr || !manager->IsNightTime()) sight += 1;
  if (Has(perks, 8)) sight += 1;
  if (Has(perks, 9)) sight += 1;
  return sight;
}

}  // namespace fern
