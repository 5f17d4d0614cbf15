// The message log: the console that collects one line per report, its toggle, and the family of
// SetMessage... operations that build those lines from localized texts and colour markup.
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"

namespace fern {

namespace {

// "<color=C>" + the texts + "</color>": the common shape of a coloured line.
std::string Coloured(std::string_view colour, std::string_view body) {
  // The tags open and close around the body on the same line. As long as the body holds no
  // newline, TrimToLimit, which removes whole lines, cannot leave half of a tag pair behind.
  return "<color=" + std::string(colour) + ">" + std::string(body) + "</color>";
}

// Position 0 is the bottom end of the scroll range. A null view is skipped, so reports can be
// logged before BuildConsole has set one on the hub.
void ScrollToBottom(ScrollView* view) {
  if (view != nullptr) view->SetVerticalNormalizedPosition(0.0f);
}

// Drops the two oldest lines of a text holding more than `limit` lines.
void TrimToLimit(std::string& text, int limit) {
  // These are views into `text`, not copies, so `text` must stay unchanged until the kept lines
  // have been copied out.
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  // Splits at each newline and also takes the piece after the last one, so blank lines count
  // towards the limit: "\na\nb" is three lines, the first of them empty.
  for (;;) {
    const std::size_t at = rest.find('\n');
    lines.push_back(rest.substr(0, at));
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + 1);
  }
  if (static_cast<int>(lines.size()) <= limit) return;
  // The result is gathered in a second string because the views still read from `text`. With a
  // limit of 3, "a\nb\nc\nd" has four lines and becomes "c\nd"; with a limit of 4 it is left as it
  // is.
  std::string kept;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // Index 2 is the first line kept, so the separator starts with the one after it and the result
    // gains no leading newline.
    if (i > 2) kept += '\n';
    kept += lines[i];
  }
  text = std::move(kept);
}

// The position in this table is the building number, 0 for "canwire" to 14 for "commtower".
// Inserting or reordering keys changes the name and the description that existing numbers give, so
// new keys belong at the end.
constexpr std::string_view kBuildingKeys[] = {
    "canwire",   "woodwall",    "spikedwall",    "woodhouse", "watchTower",
    "solarpanel", "watertower", "wirefence",     "electricfence", "motionsensor",
    "emergencySiren", "workshop", "garage",      "lab",       "commtower",
};

}  // namespace

// ---- the console

const std::string& GameManager::ConsoleTextValue() const {
  // Makes the same choice as SetUITextConsoleScrollCorrect: the text component once there is one,
  // the hub's own buffer before that. The result is a reference to the live log, so later reports
  // show through it.
  return ConsoleText != nullptr ? ConsoleText->text : consoleLines;
}

// The text is taken by value because the coroutine is suspended for a frame and must not depend on
// a string of its caller.
Routine GameManager::SetUITextConsoleScrollCorrect(std::string textToAdd) {
  // The reference is used only before the wait. Keep it so: after a suspension the text object it
  // points into may no longer be the current one.
  std::string& text = ConsoleText != nullptr ? ConsoleText->text : consoleLines;
  // The newline goes in front of the report, so a log that was empty begins with a blank line, and
  // TrimToLimit counts that line too.
  text += '\n';
  text += textToAdd;
  TrimToLimit(text, kConsoleMaxLines);
  ScrollToBottom(ConsoleTextScrollRect);
  // Once more a frame later, when the view has laid out the new text's height.
  co_await NextFrame();
  ScrollToBottom(ConsoleTextScrollRect);
}

// The common way into the log for the SetMessage operations below. The string is moved along into
// the coroutine, which then owns it.
void GameManager::AppendConsoleLine(std::string textToAdd) {
  StartCoroutine(SetUITextConsoleScrollCorrect(std::move(textToAdd)));
}

// The click sounds even when there is no panel yet; only the showing and the arrow depend on the
// panel.
void GameManager::ToogleConsole() {
  GameManager::PlaySound(soundClick);
  if (ConsolePanel == nullptr) return;
  // Reads the panel's own flag and turns it round. The arrow is set from the same value, so the
  // two cannot drift apart: 270 when shown, 90 when hidden, which ConsoleArrow draws as down and
  // up.
  const bool show = !ConsolePanel->activeSelf();
  ConsolePanel->SetActive(show);
  if (ButtonToggleConsole != nullptr && ButtonToggleConsole->childCount() > 0)
    ButtonToggleConsole->child(0).SetLocalEulerAngles({0.0f, 0.0f, show ? 270.0f : 90.0f});
}

// ---- buildings by number

std::string GameManager::GetBuildingNameByIndex(int buildingNumber) const {
  // A number outside the table gives an empty string instead of reading past its end.
  // GetBuildingDescByIndex keeps the same range.
  if (buildingNumber < 0 || buildingNumber >= static_cast<int>(std::size(kBuildingKeys))) return {};
  return Localized(kBuildingKeys[buildingNumber]);
}

std::string GameManager::GetBuildingDescByIndex(int buildingNumber) const {
  if (buildingNumber < 0 || buildingNumber >= static_cast<int>(std::size(kBuildingKeys))) return {};
  // The description's key is the name's key with "Desc" added, so number 1 looks up
  // "woodwallDesc". A new building needs both texts.
  return Localized(std::string(kBuildingKeys[buildingNumber]) + "Desc");
}

// ---- the message family

void GameManager::SetMessageNotEnoughActionPoints() { AppendConsoleLine(Localized("notEnoughAP")); }

void GameManager::SetMessageYourEncampmentPillage() {
  AppendConsoleLine(Coloured("#ff0002", Localized("campRaided")));
}

// Two texts make one sentence: "outOf", a space, then "battery" for an electric car or "fuel" for
// any other.
void GameManager::SetMessageNoFuel(bool isAnElectricCar) {
  AppendConsoleLine(Coloured("#FF0000FF", Localized("outOf") + " " + Localized(isAnElectricCar ? "battery" : "fuel")));
}

void GameManager::SetMessageInventoryIsFull() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Localized("inventoryIsFull"));
}

// Only the item's name is coloured; the closing tag comes before the space, so the rest of the
// line keeps the console's own colour.
void GameManager::SetMessageItemConsumed(const std::string& itemName) {
  AppendConsoleLine("<color=#FFDA00>" + itemName + "</color> " + Localized("itemConsume"));
}

// Shares its sound with the full inventory report, as several of the refusals below do, so
// replacing that clip changes them all.
void GameManager::SetMessageNotEnoughResources() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Localized("notEnoughResources"));
}

void GameManager::SetMessageNoCharsWithFirearms() { AppendConsoleLine(Localized("noFirearmsForRangeAttack")); }
void GameManager::SetMessageNotEnoughAmmo() { AppendConsoleLine(Localized("notEnoughAmmo")); }
void GameManager::SetMessageCarTurnedWreck() { AppendConsoleLine(Localized("carWrecked")); }

// The number is unnamed because the line is built from the name alone; callers still have to pass
// it.
void GameManager::SetMessageLowHealth(int, const std::string& characterName) {
  AppendConsoleLine(Coloured("#ad4041", characterName + " " + Localized("charLowHP")));
}

void GameManager::SetMessageCharacterKilled(int, const std::string& characterName, int) {
  AppendConsoleLine(Coloured("#ff0002", characterName + " " + Localized("hasDied")));
}

void GameManager::SetMessageScrappedItem(const std::string& itemName, int wood, int materials, int tools,
                                         int xmaterials) {
  // The heading closes its colour tag before the rewards are added, so those lines appear in the
  // console's own colour.
  std::string line = Coloured("#ffdb00", itemName + " " + Localized("scrapfor"));
  const std::pair<int, std::string_view> rewards[] = {
      {wood, "wood"}, {materials, "materials"}, {tools, "tools"}, {xmaterials, "xmaterials"}};
  // Amounts of zero or less get no line. Wood 3, materials 0, tools 1 and xmaterials 0 give the
  // heading, then "3" with the wood text and "1" with the tools text.
  for (const auto& [amount, key] : rewards)
    if (amount > 0) {
      line += '\n';
      line += std::to_string(amount);
      line += ' ';
      line += Localized(key);
    }
  // Heading and rewards go in as one report of up to five lines, so no other report can come
  // between them.
  AppendConsoleLine(std::move(line));
}

void GameManager::SetMessageCantScrapThatItem() { AppendConsoleLine(Coloured("#FF0000FF", Localized("cantscrap"))); }

void GameManager::SetMessageFenceRequireWire() {
  AppendConsoleLine(Coloured("#ff0002", Localized("requiresWireFence")));
}

void GameManager::SetMessageItsAlreadyBuildingABuilding() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Coloured("#ff0002", Localized("alreadyBuilding")));
}

void GameManager::SetMessageCantRepairBuildingUnderAttack() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Coloured("#ff0002", Localized("cannotRepairUnderAttack")));
}

// The name comes from the building table; a number outside it leaves the name empty, and the line
// then starts with the space.
void GameManager::SetMessageBuildingCompleted(int buildingNumber) {
  GameManager::PlaySound(buildingCompleteSound);
  AppendConsoleLine(Coloured("#ffdb00", GetBuildingNameByIndex(buildingNumber) + " " + Localized("hasbuilt")));
}

void GameManager::SetMessageAlreadyChoppingWood() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Coloured("#ff0002", Localized("alreadyWoodCollecting")));
}

void GameManager::SetMessageAlreadySearching() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Coloured("#ff0002", Localized("alreadySearchingloot")));
}

void GameManager::SetMessageCantCollectWoodInventoryIsFull() {
  GameManager::PlaySound(soundInventoryFull);
  AppendConsoleLine(Coloured("#ff0002", Localized("cantWoodInventoryFull")));
}

void GameManager::SetMessageCollectNumberOfWood(int woodNumber) {
  AppendConsoleLine(Coloured("#ffdb00", std::to_string(woodNumber) + " " + Localized("woodCollected")));
}

void GameManager::SetMessageResourcesWereStorage() {
  AppendConsoleLine(Coloured("#ffdb00", Localized("autoStoreAtCampMessage")));
}

// Both numbers stand in brackets after their text: 6 survivors and 4 seats give part 1, "(6)",
// part 2, "(4)".
void GameManager::SetMessageCarSeatsOutOfLimit(int numberOfSurvivors, int seatsCapacity) {
  AppendConsoleLine("<color=#ff0002>" + Localized("carSeatFullPart1") + " (" + std::to_string(numberOfSurvivors) +
                    ") " + Localized("carSeatFullPart2") + " (" + std::to_string(seatsCapacity) + ")</color>");
}

void GameManager::SetMessageCharacterGotMutation(const std::string& characterName) {
  AppendConsoleLine(Coloured("#006B1A", characterName + " " + Localized("gotMutationAnd")));
}

void GameManager::SetMessageSurvivorWasFound() {
  AppendConsoleLine(Coloured("#FFFFFF", Localized("newSurvivorFound")));
}

void GameManager::SetMessageCharacterHasEquipmentAboutToBreak(const std::string& characterName) {
  AppendConsoleLine(Coloured("#FF6400", characterName + " " + Localized("itemabouttobreak")));
}

// As in the other reports about a character, the name comes first and the localized text follows
// after a space, so each translation has to read on from a name.
void GameManager::SetMessageEquippedWeaponBroke(const std::string& characterName) {
  AppendConsoleLine(Coloured("#FF6400", characterName + " " + Localized("equippedWeaponBroke")));
}

void GameManager::SetMessageEquippedClothBroke(const std::string& characterName) {
  AppendConsoleLine(Coloured("#FF6400", characterName + " " + Localized("equippedClothBroke")));
}

void GameManager::SetMessageEquippedHelmetBroke(const std::string& characterName) {
  AppendConsoleLine(Coloured("#FF6400", characterName + " " + Localized("equippedHelmetBroke")));
}

// The key is spelled the same way as the method. It has to match the entry in the localized texts,
// so changing one means changing the other.
void GameManager::SetMessageEquippedAcessoryBroke(const std::string& characterName) {
  AppendConsoleLine(Coloured("#FF6400", characterName + " " + Localized("equippedAcessoryBroke")));
}

void GameManager::SetMessageSurvivorsSeatchForLoot() {
  AppendConsoleLine(Coloured("#FFFFFF", Localized("survivorsSearchingLoot")));
}

void GameManager::SetMessagePriestHealderEveryone() {
  AppendConsoleLine(Coloured("#FFFFFF", Localized("priestHeal")));
}

}  // namespace fern
