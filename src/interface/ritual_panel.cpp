// The ritual stone's sub-panel of the building information panel: page through the rites, see
// the chosen one's name, picture and description, and perform it for the group on the stone.
//
// Children of RitualBuildingPanel (it fills the building panel, 460 x 470 design units):
//   0 picture, 1 name, 2 condition caption, 3 condition, 4 the rite's name, 5 its picture,
//   6 its description, 7 perform button, 8 hint (in the button's place), 9 counter "N/13",
//   10 previous, 11 next, 12 the people a rite takes (0 icon, 1 number).
//
// A rite costs two of the camp's people. The press asks the same question as the panel
// (RitualOfferOn), so a population group or a catapult on the stone gets nothing and the camp
// pays nothing, whatever the panel showed last.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/building_offers.h"
#include "interface/camp_panels_view.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using panel::Box;
using panel::Button;
using panel::ChildAt;
using panel::End;
using panel::Fill;
using panel::Part;
using panel::Text;
using panel::TopLeft;

constexpr Color kRefusal{1, 0, 0, 1};
constexpr int kHealingRitual = 12;
constexpr int kNeverOffered = 11;
constexpr float kEffectLift = 20.0f;

constexpr std::size_t kCondition = 3;
constexpr std::size_t kRitualName = 4;
constexpr std::size_t kRitualPicture = 5;
constexpr std::size_t kRitualDescription = 6;
constexpr std::size_t kPerform = 7;
constexpr std::size_t kHint = 8;
constexpr std::size_t kCounter = 9;
constexpr std::size_t kPeople = 12;

constexpr Part kRitualPanel[] = {
    Box("RitualBuildingPanel", Fill()).Bind(&GameManager::RitualBuildingPanel).Hidden().Open(),
      Box("Picture", TopLeft(16, 16, 96, 96)).Picture("buildingsUI_7"),
      Text("Name", TopLeft(124, 22, 270, 30), 22).Key("ritualstone").Align(TextAlign::Left).NoWrap(),
      Text("ConditionCaption", TopLeft(124, 62, 130, 24), 16).Key("condition").Align(TextAlign::Left),
      Text("Condition", TopLeft(256, 62, 120, 24), 16).Align(TextAlign::Left),
      Text("RitualName", TopLeft(20, 128, 420, 30), 20).TextColour(panel::kGold),
      Box("RitualPicture", TopLeft(194, 166, 72, 72)).Picture("perk_0"),
      Text("Description", TopLeft(20, 248, 420, 78), 15),
      Button("Perform", TopLeft(110, 336, 240, 44)).Key("performRitual").OnClick(&GameManager::PressPerformRitual),
      Text("Hint", TopLeft(30, 330, 400, 56), 16),
      Text("Counter", TopLeft(180, 404, 100, 26), 16),
      Button("Previous", TopLeft(124, 172, 48, 60)).Literal("<").OnClick(&GameManager::PressPreviousRitual),
      Button("Next", TopLeft(288, 172, 48, 60)).Literal(">").OnClick(&GameManager::PressNextRitual),
      Box("People", TopLeft(24, 404, 70, 26)).Open(),
        Box("Icon", TopLeft(0, 1, 24, 24)).Picture("popIcon"),
        Text("Number", TopLeft(28, 0, 40, 26), 16).Align(TextAlign::Left),
      End(),
    End(),
};

// The rite's picture: the perk's own; the healing rite gives no perk and shows the health icon.
Sprite RitualSprite(const GameManager& m, int ritual) {
  if (ritual == kHealingRitual) return Sprite::Named("valueIcon_0");
  return TableSprite(m.perkSprites, ritual);
}

bool HasPerk(const CharacterObject& group, int perk) {
  for (int held : group.GetPerkList())
    if (held == perk) return true;
  return false;
}

void Refuse(GameManager& m, Location& stone, const char* key) {
  GameManager::PlaySound(m.soundInventoryFull);
  stone.SetText(Localized(key), kRefusal, 0.0f);
}

}  // namespace

// ===== Paging and what the stone offers

bool IsOfferedRitual(int ritual) { return ritual >= 0 && ritual <= kHealingRitual && ritual != kNeverOffered; }

int NextRitual(int ritual) {
  const int next = ritual + 1;
  if (next == kNeverOffered) return kHealingRitual;
  return next > kHealingRitual || next < 0 ? 0 : next;
}

int PreviousRitual(int ritual) {
  const int previous = ritual - 1;
  if (previous == kNeverOffered) return kNeverOffered - 1;
  return previous < 0 || previous > kHealingRitual ? kHealingRitual : previous;
}

OfferOnCell RitualOfferOn(const MapGenerator& generator, HexPoint point, int ritual) {
  return OfferToGroupOn(generator, point,
                        [ritual](const CharacterObject& g) { return ritual != kHealingRitual && HasPerk(g, ritual); });
}

const char* RitualHintKey(GroupOffer offer) {
  switch (offer) {
    case GroupOffer::NoPlayerGroup: return "ritualInfoUnit";
    case GroupOffer::WrongKind: return "ritualWrongInfoUnit";
    case GroupOffer::AlreadyHas: return "ritualAlreadyHas";
    case GroupOffer::Offered: break;
  }
  return nullptr;
}

// ===== The panel

void BuildRitualPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager) {
  panel::Build(engine, infoPanel, manager, kRitualPanel);
}

void GameManager::RefreshRitualStonePanel() {
  SceneObject* subPanel = RitualBuildingPanel;
  const int ritual = currentRitualSelected;
  const Location* stone = auxCurrentLocation != nullptr ? auxCurrentLocation->GetComponent<Location>() : nullptr;
  panel::SetText(ChildAt(subPanel, kCondition),
                 stone != nullptr ? std::to_string(static_cast<int>(stone->buildingCondition)) + "/100" : "");
  panel::SetText(ChildAt(subPanel, kRitualName), Localized("ritual" + std::to_string(ritual)));
  panel::SetImage(ChildAt(subPanel, kRitualPicture), RitualSprite(*this, ritual));
  panel::SetText(ChildAt(subPanel, kRitualDescription), Localized("ritual" + std::to_string(ritual) + "Desc"));

  const GroupOffer offer = stone != nullptr && generator != nullptr && IsOfferedRitual(ritual)
                               ? RitualOfferOn(*generator, stone->myPoint, ritual).offer
                               : GroupOffer::NoPlayerGroup;
  const char* hint = RitualHintKey(offer);
  panel::SetShown(ChildAt(subPanel, kPerform), hint == nullptr);
  SceneObject* hintText = ChildAt(subPanel, kHint);
  panel::SetShown(hintText, hint != nullptr);
  if (hint != nullptr) panel::SetText(hintText, Localized(hint));

  panel::SetText(ChildAt(subPanel, kCounter), std::to_string(ritual + 1) + "/13");
  panel::SetText(ChildAt(subPanel, {kPeople, 1}), std::to_string(kRitualPopulationCost));
}

// ===== Buttons

void GameManager::PressNextRitual() {
  PlaySound(soundClick);
  currentRitualSelected = NextRitual(currentRitualSelected);
  RefreshRitualStonePanel();
}

void GameManager::PressPreviousRitual() {
  PlaySound(soundClick);
  currentRitualSelected = PreviousRitual(currentRitualSelected);
  RefreshRitualStonePanel();
}

void GameManager::PressPerformRitual() {
  PlaySound(soundClick);
  Location* stone = ShownBuildingOfKind(*this, LocationKind::RitualStone);
  const int ritual = currentRitualSelected;
  if (stone == nullptr || !IsOfferedRitual(ritual)) return;
  if (generator->GetTotalPlayerPop() < kRitualPopulationCost) return Refuse(*this, *stone, "notEnoughPopToPerform");
  const OfferOnCell taker = RitualOfferOn(*generator, stone->myPoint, ritual);
  if (taker.offer == GroupOffer::NoPlayerGroup) return;
  if (taker.offer == GroupOffer::WrongKind) return Refuse(*this, *stone, "ritualWrongInfoUnit");
  if (taker.offer == GroupOffer::AlreadyHas) return Refuse(*this, *stone, "charAlreadyhavePerk");

  if (SceneObject* effect = generator->ReturnOrCreateEffect(stone->myPoint, Code(EffectKind::ritual))) {
    effect->SetPosition(effect->position() + Vec3{0, kEffectLift, 0});
    effect->SetActive(true);
  }
  generator->RemovePopulationFromPlayer(kRitualPopulationCost);
  CharacterObject& group = *taker.group;
  if (ritual == kHealingRitual) {
    group.currentHealth = group.GetMaxHealth();
    group.RefreshActionPointsUI();
  } else {
    group.GetPerkList().push_back(ritual);
  }
  // Perks 8 and 9 widen the group's sight.
  generator->SetLineOfSightForThisCharacter(&group);
  if (generator->selectedCharacterGroup == &group) ShowAndRefreshCharacterGroupInfo(&group.object());

  RefreshRitualStonePanel();
  RefreshTopBarInfo();
  PlaySound(ritualSound);
}

}  // namespace fern
