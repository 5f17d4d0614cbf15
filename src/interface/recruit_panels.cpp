// Recruiting and the weapon swap: the recruit panel inside the house panel, the tool and weapon
// workshop's sub-panel and the machinery workshop's sub-panel, their refreshers and buttons.
//
// The recruit panel and the workshop share the chosen weapon (currentRecruitWeaponSelected) and
// one weapon preview block, built from one declaration into each panel's "Preview" part:
//   preview children: 0 previous, 1 weapon (0 picture, 1 range box with its text as child 0),
//                     2 next, 3..7 fighting, hunting, fishing, wood, mining (0 number, 1 icon).
// The panels' children are the declarations' order below (kRecruitPanel and the others).
//
// A press acts only on the building the panel shows (ShownBuildingOfKind), and the workshop
// checks the group that would take the weapon before it takes the price: a group that could not
// take it, or already owns it, costs the camp nothing.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/building_offers.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using panel::Box;
using panel::Button;
using panel::ChildAt;
using panel::CostRow;
using panel::End;
using panel::Fill;
using panel::Part;
using panel::Text;
using panel::TopLeft;
using panel::TopRight;

// Opaque red, handed by Refuse to the building's floating text.
constexpr Color kRefusal{1, 0, 0, 1};

// ---- The weapon preview block (330 x 70 design units)
constexpr std::size_t kPreviewWeapon = 1;
// Stat i of the preview sits at child 3 + i, so mining (i = 4) is child 7. A part added before the
// stats in kWeaponPreview moves this number.
constexpr std::size_t kPreviewFirstStat = 3;

// Leaves the box open: the parts that follow become its children until an End(). ShowWeaponPreview
// writes to child 0 of each box, so StatValue must come before StatIcon.
constexpr Part Stat(float x) { return Box("Stat", TopLeft(x, 0, 36, 70)).Colour(panel::kBoxColor).Open(); }
constexpr Part StatValue() { return Text("Value", TopLeft(0, 6, 36, 22), 16); }
constexpr Part StatIcon(const char* icon) {
  return Box("Icon", panel::Anchored({0.5f, 0}, {0.5f, 0}, 0, 8, 28, 28)).Picture(icon);
}

// There is no single root part here: the entries become direct children of the part they are built
// into, which must be empty for the child numbers to hold. The stat boxes are 36 wide and start
// every 40 units, so the last one ends at 294 + 36 = 330, the full width of the Preview part.
constexpr Part kWeaponPreview[] = {
    Button("Previous", TopLeft(0, 0, 24, 70)).Literal("<").OnClick(&GameManager::PressPreviousRecruit),
    Box("Weapon", TopLeft(28, 0, 70, 70)).Colour(panel::kBarBackColor).Open(),
      Box("Picture", panel::Centered(0, 0, 54, 54)).Picture("weaponsUI_0"),
      Box("Range", TopRight(2, 2, 24, 20)).Colour(panel::kBoxColor).Hidden().Open(),
        Text("Text", Fill(), 14).TextColour(panel::kGold),
      End(),
    End(),
    Button("Next", TopLeft(102, 0, 24, 70)).Literal(">").OnClick(&GameManager::PressNextRecruit),
    Stat(134), StatValue(), StatIcon("statIcon_0"), End(),
    Stat(174), StatValue(), StatIcon("statIcon_1"), End(),
    Stat(214), StatValue(), StatIcon("statIcon_2"), End(),
    Stat(254), StatValue(), StatIcon("statIcon_3"), End(),
    Stat(294), StatValue(), StatIcon("statIcon_4"), End(),
};

// ---- The recruit panel: 440 x 110 at the bottom of the house panel
//   0 title, 1 price, 2 preview, 3 recruit button.
constexpr std::size_t kRecruitPrice = 1;
// This part is declared empty in kRecruitPanel; BuildRecruitPanel fills it with kWeaponPreview in
// a second step.
constexpr std::size_t kRecruitPreview = 2;
// The refreshers find these parts by position and not by name, so a part inserted or moved here
// needs the index constants above changed with it.
constexpr Part kRecruitPanel[] = {
    Box("RecruitPanel", panel::Anchored({0.5f, 0}, {0.5f, 0}, 0, 10, 440, 110))
        .Colour(panel::kBoxColor).Bind(&GameManager::RecruitPanel).Open(),
      Text("Title", TopLeft(10, 4, 200, 24), 16).Key("recruitGroup").Align(TextAlign::Left).NoWrap(),
      CostRow("Price", TopRight(8, 4, 216, 24)),
      Box("Preview", TopLeft(8, 32, 330, 70)),
      Button("Recruit", TopRight(8, 32, 86, 70)).Key("recruit").OnClick(&GameManager::PressRecruitUnit),
    End(),
};

// ---- The sub-panels of the building information panel (each fills it, 460 x 470): the
// building's picture, name and condition first (0 picture, 1 name, 2 caption, 3 condition).
constexpr std::size_t kCondition = 3;

constexpr Part BuildingPicture(const char* sprite) { return Box("Picture", TopLeft(16, 16, 96, 96)).Picture(sprite); }
constexpr Part BuildingName(const char* key) {
  return Text("Name", TopLeft(124, 22, 270, 30), 22).Key(key).Align(TextAlign::Left).NoWrap();
}
constexpr Part ConditionCaption() {
  return Text("ConditionCaption", TopLeft(124, 62, 130, 24), 16).Key("condition").Align(TextAlign::Left);
}
constexpr Part ConditionValue() { return Text("Condition", TopLeft(256, 62, 120, 24), 16).Align(TextAlign::Left); }

// The workshop: 4 preview, 5 price, 6 swap button, 7 hint (in the button's place).
constexpr std::size_t kWorkshopPreview = 4;
// Indices 0 to 3 are taken by the four shared building parts, which is why the workshop's own
// parts start at 4.
constexpr std::size_t kWorkshopPrice = 5;
constexpr std::size_t kWorkshopSwap = 6;
// The hint overlaps the swap button on the panel, and RefreshWorkshopPanel shows exactly one of
// the two.
constexpr std::size_t kWorkshopHint = 7;
// Starts hidden. Its first four children must stay picture, name, caption and condition, because
// ShowCondition writes to child 3 of whichever sub-panel it is given.
constexpr Part kWorkshopPanel[] = {
    Box("ToolWeaponWorkshopPanel", Fill()).Bind(&GameManager::ToolWeaponWorkshopPanel).Hidden().Open(),
      BuildingPicture("buildingsUI_5"), BuildingName("workshopNoLine"), ConditionCaption(), ConditionValue(),
      Box("Preview", TopLeft(65, 150, 330, 70)),
      CostRow("Price", TopLeft(122, 240, 216, 26)),
      Button("Swap", TopLeft(110, 290, 240, 44)).Key("swapWeapon").OnClick(&GameManager::PressSwapOnWorkshop),
      Text("Hint", TopLeft(30, 284, 400, 64), 16),
    End(),
};

// The machinery workshop: 4 title, 5 catapult picture, 6 people it takes (0 icon, 1 number),
// 7 price, 8 recruit button.
constexpr std::size_t kMachineryPeople = 6;
constexpr std::size_t kMachineryPrice = 7;
// The catapult has one fixed price and no weapon to choose, so this panel carries no preview block
// and needs only one build step.
constexpr Part kMachineryWorkshopPanel[] = {
    Box("MachinaryWorkshopBuildingPanel", Fill()).Bind(&GameManager::MachinaryWorkshopBuildingPanel).Hidden().Open(),
      BuildingPicture("buildingsUI_11"), BuildingName("machworkshopNoLine"), ConditionCaption(), ConditionValue(),
      Text("Title", TopLeft(30, 140, 400, 28), 20).Key("recruitCatapult").TextColour(panel::kGold),
      Box("Catapult", TopLeft(190, 176, 80, 80)).Picture("weaponsUI_11"),
      Box("People", TopLeft(200, 264, 60, 28)).Open(),
        Box("Icon", TopLeft(0, 2, 24, 24)).Picture("popIcon"),
        Text("Number", TopLeft(28, 0, 32, 28), 16).Align(TextAlign::Left),
      End(),
      CostRow("Price", TopLeft(122, 300, 216, 26)),
      Button("Recruit", TopLeft(130, 344, 200, 44)).Key("recruit").OnClick(&GameManager::PressRecruitUnitCatapult),
    End(),
};

// Price and stock are matched by position: food, wood, stone, iron. Every price table passed in
// must keep that order.
void ShowPrice(SceneObject* row, const int (&price)[4], const GameManager& m) {
  const int stock[4] = {m.currentFood, m.currentWood, m.currentStone, m.currentIron};
  panel::ApplyCostRow(row, price, stock);
}

// The cast drops the fraction, so a condition of 99.8 reads "99/100". With no building the text is
// emptied, so the previous building's value does not stay on the panel.
void ShowCondition(SceneObject* subPanel, const Location* building) {
  panel::SetText(ChildAt(subPanel, kCondition),
                 building != nullptr ? std::to_string(static_cast<int>(building->buildingCondition)) + "/100" : "");
}

// The preview block of the chosen weapon: picture, range box (ranged weapons only), five stats.
void ShowWeaponPreview(SceneObject* preview, const GameManager& m) {
  SceneObject* weapon = ChildAt(preview, kPreviewWeapon);
  panel::SetImage(ChildAt(weapon, 0), m.GetImageOfTheWeaponUsing(m.currentRecruitWeaponSelected));
  SceneObject* range = ChildAt(weapon, 1);
  // The box is only hidden for a weapon without range; its text is still written below, as 1, and
  // stays out of sight.
  panel::SetShown(range, m.HasRangedWeapon());
  panel::SetText(ChildAt(range, 0), std::to_string(m.GetRangeFromWeapon()));
  // The order must follow the stat boxes of kWeaponPreview: fighting, hunting, fishing, wood,
  // mining. Swapping two entries would put a number beside the wrong icon.
  const int stats[5] = {m.GetFightingSkillFromWeapon(), m.GetHuntingSkillFromWeapon(), m.GetFishingSkillFromWeapon(),
                        m.GetLumbererSkillFromWeapon(), m.GetMinerSkillFromWeapon()};
  for (std::size_t i = 0; i < 5; ++i) panel::SetText(ChildAt(preview, {kPreviewFirstStat + i, 0}), std::to_string(stats[i]));
}

// A refusal: the refusal sound and the reason floating in red over the building.
void Refuse(GameManager& m, Location& building, const char* key) {
  // Refuse returns nothing, which lets the press handlers write "return Refuse(...)" to report the
  // reason and stop in one statement.
  GameManager::PlaySound(m.soundInventoryFull);
  building.SetText(Localized(key), kRefusal, 0.0f);
}

// The range check that guards the lookups by chosen weapon: kWeaponTable, the discovered list and
// the two per-weapon price tables.
bool IsWeapon(int weapon) { return weapon >= 0 && weapon < kWeaponKindCount; }

// A column of the weapon preview; a number outside the table reads 1 everywhere.
int PreviewValue(int weapon, int WeaponRow::*column) { return IsWeapon(weapon) ? kWeaponTable[weapon].*column : 1; }

}  // namespace

// ===== What the workshop offers, and the building an action acts on

OfferOnCell OfferToGroupOn(const MapGenerator& generator, HexPoint point,
                           const std::function<bool(const CharacterObject&)>& alreadyHas) {
  // The questions run from general to specific: is there a player group on the cell, is it of a
  // kind that can take things, does it already own this one. The caller's test therefore never
  // sees a population group or a catapult. Refusals for kind or ownership still carry the group;
  // an empty cell returns the default offer.
  CharacterObject* group = nullptr;
  if (!generator.HasPlayerCharacterIn(point, group) || group == nullptr) return {};
  const GroupKind kind = group->GetGroupKind();
  if (kind == GroupKind::PopulationGroup || kind == GroupKind::Catapult) return {GroupOffer::WrongKind, group};
  if (alreadyHas(*group)) return {GroupOffer::AlreadyHas, group};
  return {GroupOffer::Offered, group};
}

// Both the panel's refresh and the swap press ask through this function, so the hint shown and the
// decision made follow the same rule.
OfferOnCell WorkshopOfferOn(const MapGenerator& generator, HexPoint point, int weapon) {
  return OfferToGroupOn(generator, point, [weapon](const CharacterObject& g) { return g.HasThisWeapon(weapon); });
}

// Returns null only when the swap can go ahead. RefreshWorkshopPanel uses null as the sign to show
// the button, and PressSwapOnWorkshop uses the same keys as refusal texts.
const char* WorkshopHintKey(GroupOffer offer) {
  switch (offer) {
    case GroupOffer::NoPlayerGroup: return "swapInfoUnit";
    case GroupOffer::WrongKind: return "swapWrongInfoUnit";
    case GroupOffer::AlreadyHas: return "unitAlreadyHasWeapon";
    case GroupOffer::Offered: break;
  }
  return nullptr;
}

// Returns the selected building only if it is of the asked kind, belongs to the player, is
// finished and is undamaged; otherwise null. A non-null result also proves that the generator
// exists, which the press handlers rely on when they use it without a check of their own.
Location* ShownBuildingOfKind(const GameManager& manager, LocationKind kind) {
  if (manager.auxCurrentLocation == nullptr || manager.generator == nullptr) return nullptr;
  Location* building = manager.auxCurrentLocation->GetComponent<Location>();
  if (building == nullptr || building->typeOfTile != Code(kind) || building->belongsToAI ||
      building->IsBuildingThisLocation || building->IsBuildingDamaged())
    return nullptr;
  // Not being the AI's is not enough: the building must also be in the player's own list, compared
  // by address.
  for (const Location* mine : manager.generator->listOfPlayerLocations)
    if (mine == building) return building;
  return nullptr;
}

// Walks the weapons in a circle from the current one until it meets a discovered one. A start
// outside the table counts as 0.
int StepDiscoveredWeapon(const int (&discovered)[kWeaponKindCount], int from, int step) {
  int weapon = IsWeapon(from) ? from : 0;
  for (int tried = 0; tried < kWeaponKindCount; ++tried) {
    // Adding the count before the last remainder keeps a backward step from going negative. With a
    // count of 5, stepping -1 from 0 gives (0 - 1 + 5) % 5 = 4, and stepping +1 from 4 gives (4 +
    // 1 + 5) % 5 = 0.
    weapon = (weapon + step % kWeaponKindCount + kWeaponKindCount) % kWeaponKindCount;
    // With a step of +1 or -1 the last weapon tried is the starting one, so if it is the only one
    // discovered the choice stays where it is.
    if (discovered[weapon] == 1) return weapon;
  }
  // Nothing is discovered. The press handlers check the discovered list again, so falling back to
  // 0 does not by itself let weapon 0 be bought.
  return 0;
}

// ===== The weapon preview of the chosen weapon

bool GameManager::HasRangedWeapon() const {
  // The range check comes first because the table is indexed right after it.
  return IsWeapon(currentRecruitWeaponSelected) && kWeaponTable[currentRecruitWeaponSelected].previewRange > 0;
}
// A weapon without a preview range reads 1 here rather than its own table value, the same number
// an invalid choice gives.
int GameManager::GetRangeFromWeapon() const {
  return HasRangedWeapon() ? PreviewValue(currentRecruitWeaponSelected, &WeaponRow::previewRange) : 1;
}
// This and the four getters below differ only in the table column. All read the current choice at
// the time of the call, so a refresh after paging needs no stored copy.
int GameManager::GetFightingSkillFromWeapon() const { return PreviewValue(currentRecruitWeaponSelected, &WeaponRow::fighting); }
int GameManager::GetHuntingSkillFromWeapon() const { return PreviewValue(currentRecruitWeaponSelected, &WeaponRow::hunting); }
int GameManager::GetFishingSkillFromWeapon() const { return PreviewValue(currentRecruitWeaponSelected, &WeaponRow::fishing); }
int GameManager::GetLumbererSkillFromWeapon() const { return PreviewValue(currentRecruitWeaponSelected, &WeaponRow::wood); }
int GameManager::GetMinerSkillFromWeapon() const { return PreviewValue(currentRecruitWeaponSelected, &WeaponRow::mining); }

// Only ever sets entries to 1 and clears none, so it can be repeated freely and a weapon marked
// discovered elsewhere stays so. The refreshers and presses run it before they read the list,
// which lets a newly unlocked technology count at once.
void GameManager::RefreshDiscoveredWeapons() {
  for (int weapon = 0; weapon < kWeaponKindCount; ++weapon) {
    // Weapons marked kNoTechnology need no research and are discovered on the first call.
    const int tech = kWeaponTable[weapon].discoveredBy;
    if (tech == kNoTechnology || IsTechnologyUnlocked(tech)) currentToolWeaponsDiscovered[weapon] = 1;
  }
}

// ===== Building the panels

void BuildRecruitPanel(Engine& engine, SceneObject& housesPanel, GameManager& manager) {
  SceneObject& made = panel::Build(engine, housesPanel, manager, kRecruitPanel);
  // The second step puts the shared block inside the Preview part. Its buttons are bound to the
  // same manager, so paging here also changes the weapon chosen in the workshop.
  if (SceneObject* preview = ChildAt(&made, kRecruitPreview)) panel::Build(engine, *preview, manager, kWeaponPreview);
}

void BuildWorkshopPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager) {
  SceneObject& made = panel::Build(engine, infoPanel, manager, kWorkshopPanel);
  // The same declaration as in the recruit panel, which lets ShowWeaponPreview fill either copy;
  // only the index of the Preview part differs.
  if (SceneObject* preview = ChildAt(&made, kWorkshopPreview)) panel::Build(engine, *preview, manager, kWeaponPreview);
}

void BuildMachineryWorkshopPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager) {
  panel::Build(engine, infoPanel, manager, kMachineryWorkshopPanel);
}

// ===== Refreshers

void GameManager::RefreshRecruitPanel() {
  RefreshDiscoveredWeapons();
  ShowWeaponPreview(ChildAt(RecruitPanel, kRecruitPreview), *this);
  // The price table is indexed by the choice. With a choice outside it, the price row keeps what
  // it last showed.
  if (IsWeapon(currentRecruitWeaponSelected))
    ShowPrice(ChildAt(RecruitPanel, kRecruitPrice), recruitUnitsCost[currentRecruitWeaponSelected], *this);
}

void GameManager::RefreshWorkshopPanel() {
  RefreshDiscoveredWeapons();
  SceneObject* subPanel = ToolWeaponWorkshopPanel;
  // Everything below copes with a missing building: the condition is emptied and the offer falls
  // back to NoPlayerGroup.
  const Location* workshop = auxCurrentLocation != nullptr ? auxCurrentLocation->GetComponent<Location>() : nullptr;
  ShowCondition(subPanel, workshop);
  ShowWeaponPreview(ChildAt(subPanel, kWorkshopPreview), *this);
  if (IsWeapon(currentRecruitWeaponSelected))
    ShowPrice(ChildAt(subPanel, kWorkshopPrice), swapUnitsWeaponsCost[currentRecruitWeaponSelected], *this);

  // Without a workshop or a generator no cell can be asked, so the panel behaves as if nobody
  // stood there: the hint is shown and the button hidden.
  const GroupOffer offer = workshop != nullptr && generator != nullptr
                               ? WorkshopOfferOn(*generator, workshop->myPoint, currentRecruitWeaponSelected).offer
                               : GroupOffer::NoPlayerGroup;
  const char* hint = WorkshopHintKey(offer);
  // A null hint means the swap is possible. The button and the hint take opposite values from this
  // one test, so they never show together.
  panel::SetShown(ChildAt(subPanel, kWorkshopSwap), hint == nullptr);
  SceneObject* hintText = ChildAt(subPanel, kWorkshopHint);
  panel::SetShown(hintText, hint != nullptr);
  if (hint != nullptr) panel::SetText(hintText, Localized(hint));
}

void GameManager::RefreshMachinaryWorkshop() {
  SceneObject* subPanel = MachinaryWorkshopBuildingPanel;
  ShowCondition(subPanel, auxCurrentLocation != nullptr ? auxCurrentLocation->GetComponent<Location>() : nullptr);
  // The path {6, 1} leads to the Number text inside the People box; child 0 there is the icon.
  panel::SetText(ChildAt(subPanel, {kMachineryPeople, 1}), std::to_string(recruitNewCatapultUnitCostPop));
  ShowPrice(ChildAt(subPanel, kMachineryPrice), recruitCatapultUnitsCost, *this);
}

// ===== Buttons

void GameManager::PressNextRecruit() {
  // Must run before the step, or a weapon whose technology has just been unlocked would be
  // skipped.
  RefreshDiscoveredWeapons();
  currentRecruitWeaponSelected = StepDiscoveredWeapon(currentToolWeaponsDiscovered, currentRecruitWeaponSelected, +1);
  // The choice is shared, so each panel is tested separately and any that is open is redrawn.
  if (panel::IsShown(HousesPanel)) RefreshRecruitPanel();
  if (panel::IsShown(ToolWeaponWorkshopPanel)) RefreshWorkshopPanel();
}

void GameManager::PressPreviousRecruit() {
  RefreshDiscoveredWeapons();
  // The same walk as PressNextRecruit, backwards; from weapon 0 it wraps to the highest discovered
  // number.
  currentRecruitWeaponSelected = StepDiscoveredWeapon(currentToolWeaponsDiscovered, currentRecruitWeaponSelected, -1);
  if (panel::IsShown(HousesPanel)) RefreshRecruitPanel();
  if (panel::IsShown(ToolWeaponWorkshopPanel)) RefreshWorkshopPanel();
}

void GameManager::PressRecruitUnit() {
  PlaySound(soundClick);
  RefreshDiscoveredWeapons();
  // The panel may be out of date by the time of the press, so the building is looked up and
  // checked again.
  Location* house = ShownBuildingOfKind(*this, LocationKind::Housing);
  const int weapon = currentRecruitWeaponSelected;
  // These cases end silently after the click: without a valid house there is nowhere to float a
  // reason, and a weapon that is not discovered is simply not for sale.
  if (house == nullptr || !IsWeapon(weapon) || currentToolWeaponsDiscovered[weapon] != 1) return;
  const int(&price)[4] = recruitUnitsCost[weapon];
  // All three refusals come before anything is taken, so a refused press costs nothing. Only the
  // first failing reason is shown: people, then resources, then a group already standing on the
  // house.
  if (generator->GetTotalPlayerPop() < recruitNewUnitCostPop) return Refuse(*this, *house, "notEnoughPop");
  if (!HasResources(price[0], price[1], price[2], price[3])) return Refuse(*this, *house, "notEnoughResources");
  if (generator->HasAnyCharacterGroup(house->myPoint)) return Refuse(*this, *house, "cantRecruitIsOccupied");

  PlaySound(recruitSound);
  generator->RemovePopulationFromPlayer(recruitNewUnitCostPop);
  SpendResources(price[0], price[1], price[2], price[3]);
  generator->InsertCharacterRecruited(house->myPoint, weapon);

  // Redrawn after the spending, so that the price row is compared with what is left in stock.
  if (panel::IsShown(RecruitPanel)) RefreshRecruitPanel();
  RefreshInfoBuildingPanel(house->myPoint);
  RefreshTopBarInfo();
}

void GameManager::PressRecruitUnitCatapult() {
  PlaySound(soundClick);
  Location* workshop = ShownBuildingOfKind(*this, LocationKind::MachinaryWorkshop);
  if (workshop == nullptr) return;
  // A single price for the catapult, in the same food, wood, stone, iron order, where
  // PressRecruitUnit picks a row by weapon.
  const int(&price)[4] = recruitCatapultUnitsCost;
  // The same order of refusals as for a normal recruit, but with the catapult's own cost in
  // people.
  if (generator->GetTotalPlayerPop() < recruitNewCatapultUnitCostPop) return Refuse(*this, *workshop, "notEnoughPop");
  if (!HasResources(price[0], price[1], price[2], price[3])) return Refuse(*this, *workshop, "notEnoughResources");
  if (generator->HasAnyCharacterGroup(workshop->myPoint)) return Refuse(*this, *workshop, "cantRecruitIsOccupied");

  PlaySound(recruitSound);
  generator->RemovePopulationFromPlayer(recruitNewCatapultUnitCostPop);
  SpendResources(price[0], price[1], price[2], price[3]);
  generator->InsertCharacterCatapultRecruited(workshop->myPoint);

  // The price row and the other displays are redrawn last, once people, resources and the new
  // group have all changed.
  if (panel::IsShown(MachinaryWorkshopBuildingPanel)) RefreshMachinaryWorkshop();
  RefreshInfoBuildingPanel(workshop->myPoint);
  RefreshTopBarInfo();
}

void GameManager::PressSwapOnWorkshop() {
  PlaySound(soundClick);
  // Brings the discovered list up to date before the test on it below.
  RefreshDiscoveredWeapons();
  Location* workshop = ShownBuildingOfKind(*this, LocationKind::Workshop);
  const int weapon = currentRecruitWeaponSelected;
  if (workshop == nullptr || !IsWeapon(weapon) || currentToolWeaponsDiscovered[weapon] != 1) return;
  // The group first: the price is taken only from a purchase that arms somebody.
  const OfferOnCell taker = WorkshopOfferOn(*generator, workshop->myPoint, weapon);
  // The key cannot be null here, because WorkshopHintKey returns null only for Offered.
  if (taker.offer != GroupOffer::Offered) return Refuse(*this, *workshop, WorkshopHintKey(taker.offer));
  const int(&price)[4] = swapUnitsWeaponsCost[weapon];
  if (!HasResources(price[0], price[1], price[2], price[3])) return Refuse(*this, *workshop, "notEnoughResources");

  PlaySound(itemFoundSound);
  SpendResources(price[0], price[1], price[2], price[3]);
  // Offered is returned only along with a group, so the pointer is not null.
  CharacterObject& group = *taker.group;
  // The offer has just confirmed that HasThisWeapon is false for this weapon. The weapon joins the
  // group's list before it is made the current one, and the older weapons stay in the list.
  group.GetWeaponsAndTools().push_back(weapon);
  group.SetNewWeapon(weapon);
  // The character panel describes the selected group, so it is redrawn only if that is the group
  // just armed.
  if (generator->selectedCharacterGroup == &group) ShowAndRefreshCharacterGroupInfo(&group.object());

  // Asks the offer again now that the group has changed, so the button or hint matches its new
  // state, and redraws the price against the reduced stock.
  RefreshWorkshopPanel();
  RefreshTopBarInfo();
}

}  // namespace fern
