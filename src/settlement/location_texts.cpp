// Location: the texts that float over a building (the reasons and results of building actions),
// and the handful of operations nothing in play calls, kept as simple as they are.
//
// A floating text takes a pooled hit-value text of the world object, as a group's own do
// (groups/floating_texts.cpp), so building and group texts share one pool and one animation.
#include <string>
#include <utility>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/hex/hex_point.h"
#include "interface/game_manager.h"
#include "interface/text_on_character_script.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr float kBuildingTextFontSize = 20.0f;

}  // namespace

void Location::SetText(const std::string& text, Color textColor, float waitTime) {
  StartCoroutine("SetCharTextAnimationWaiter",
                 SetCharTextAnimationWaiter(text, textColor, waitTime, kBuildingTextFontSize));
}

Routine Location::SetCharTextAnimationWaiter(std::string text, Color textColor, float waitTime, float fontSize) {
  if (waitTime > 0.0f) co_await WaitSeconds(waitTime);
  if (generator == nullptr) co_return;
  SceneObject* floating = generator->ReturnHitValueEffect(myPoint);
  if (floating == nullptr) co_return;
  if (auto* mesh = floating->GetComponent<TextMesh>()) mesh->text = std::move(text);
  if (auto* script = floating->GetComponent<TextOnCharacterScript>())
    script->SetTextAnimation(object(), textColor, static_cast<int>(fontSize));
}

void Location::SetPlayerFarm() {
  // Made a farm of the one farm kind, so its name, icon, picture and growth are a farm's.
  typeOfTile = Code(LocationKind::Farm);
  SetActiveIfAny(farm, true);
  RefreshFarm();
}

void Location::UpdateEncampmentDefense() {
  currentDefensePoints = 0;
  SetActiveIfAny(InfoDefenseBar, false);
  SetActiveIfAny(InfoDefenseIcon, false);
  SetActiveIfAny(InfoDefenseText, false);
}

bool Location::isUnderAttack() const {
  if (generator == nullptr) return false;
  for (HexDirection d : kAllHexDirections)
    if (generator->HasDinoCharacter(Neighbour(myPoint, d))) return true;
  return false;
}

void Location::CheckIfItWasRaided() {
  bool raided = false;
  for (const SceneObject* effect : RaidedEffects) raided = raided || (effect != nullptr && effect->activeSelf());
  if (!raided) return;
  for (SceneObject* effect : RaidedEffects) SetActiveIfAny(effect, false);
  if (IsWatchTower() && manager != nullptr) {
    manager->SetNotificationEncampmentRaided(&object());
    manager->SetMessageYourEncampmentPillage();
  }
}

void Location::GetLightningStruke() { (void)engine().random().RangeInclusive(2, 4); }

}  // namespace fern
