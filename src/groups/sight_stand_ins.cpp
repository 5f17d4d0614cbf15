// A stand-in for the speech balloon that line of sight shows, until the floating texts bring theirs.
#include "common/engine/scene_object.h"
#include "groups/character_object.h"

namespace fern {

namespace {
void Hide(SceneObject* object) {
  if (object != nullptr && object->activeSelf()) object->SetActive(false);
}
}  // namespace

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

}  // namespace fern
