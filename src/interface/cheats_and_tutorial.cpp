// The tutorial pages and hint panels, the debug cheat panel (P and O together), and the perk
// handlers of the character panel that only click or refresh.
//
// Each tutorial page holds its text as child 0, its Next button as child 1 and its number as
// child 2; a hint panel holds its text and its "Got it" button the same way. The cheat panel: 0 its title, 1 its close button,
// then the twelve cheats in their order.
#include <array>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/key_value_store.h"
#include "common/engine/scene_object.h"
#include "frontend/game_files.h"
#include "groups/character_object.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr float kPageW = 560, kPageH = 300, kPageLift = 20;

// A page of the tutorial or a hint: its text, and the button that turns it (PressNextTutorial).
// Pages sit a little above the middle, clear of the character panel.
#define FERN_TUTORIAL_PAGE(NAME, FIELD, TEXT, BUTTON, VALUE, PAGE)                                      \
  Box(NAME, Centered(0, kPageLift, kPageW, kPageH)).Picture("panelFrame").TakesPointer()                \
      .Bind(&GameManager::FIELD).Hidden().Open(),                                                       \
    Text("Text", TopLeft(26, 22, kPageW - 52, kPageH - 90), 16).Key(TEXT).Align(TextAlign::Left),      \
    Button("Next", BottomRight(22, 18, 140, 38)).Key(BUTTON).OnClick(&GameManager::PressNextTutorial, VALUE), \
    Text("Page", BottomLeft(26, 18, 120, 38), 14).Literal(PAGE).Align(TextAlign::Left),                \
  End()

constexpr Part kTutorial[] = {
    FERN_TUTORIAL_PAGE("TutorialIntro", TutorialIntro, "tutorialIntro", "next", 0, "1 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial1", Tutorial1, "tutorial1", "next", 1, "2 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial2", Tutorial2, "tutorial2", "next", 2, "3 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial3", Tutorial3, "tutorial3", "next", 3, "4 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial4", Tutorial4, "tutorial4", "next", 4, "5 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial5", Tutorial5, "tutorial5", "next", 5, "6 / 7"),
    FERN_TUTORIAL_PAGE("Tutorial6", Tutorial6, "tutorial6", "next", 6, "7 / 7"),
    FERN_TUTORIAL_PAGE("TutorialBuildCamp", TutorialBuildCamp, "tutorialBuildCamp", "gotIt", 7, ""),
    FERN_TUTORIAL_PAGE("TutorialLocationFound", TutorialLocationFound, "tutorialLocationFound", "gotIt", 8, ""),
    FERN_TUTORIAL_PAGE("TutorialCarInfo", TutorialCarInfo, "tutorialCarInfo", "gotIt", 9, ""),
};

#undef FERN_TUTORIAL_PAGE

// At the left, above the character panel.
constexpr float kCheatW = 260, kCheatH = 420, kCheatLift = 72;
constexpr Place CheatPlace(int i) { return TopLeft(12, 40 + i * 31.0f, kCheatW - 24, 28); }

#define FERN_CHEAT(I) Button("Cheat" #I, CheatPlace(I)).Key("cheat" #I).OnClick(&GameManager::PressCheatButton, I)

constexpr Part kCheats[] = {
    Box("CheatPanel", Anchored({0, 0.5f}, {0, 0.5f}, 10, kCheatLift, kCheatW, kCheatH)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::CheatPanel).Hidden().Open(),
      Text("Title", TopLeft(14, 8, 150, 26), 18).Key("cheats").Align(TextAlign::Left).TextColour(kGold),
      Button("Close", TopRight(10, 8, 80, 26)).Key("close").OnClick(&GameManager::CloseCheats),
      FERN_CHEAT(0), FERN_CHEAT(1), FERN_CHEAT(2), FERN_CHEAT(3), FERN_CHEAT(4), FERN_CHEAT(5),
      FERN_CHEAT(6), FERN_CHEAT(7), FERN_CHEAT(8), FERN_CHEAT(9), FERN_CHEAT(10), FERN_CHEAT(11),
    End(),
};

#undef FERN_CHEAT

// What a tutorial button does: the page it closes, the page it opens, the slot flag it sets.
struct TutorialStep {
  SceneObject* GameManager::*closes;
  SceneObject* GameManager::*opens;
  bool GameManager::*flag;
  const char* flagKey;
};

constexpr std::array<TutorialStep, 10> kTutorialSteps = {{
    {&GameManager::TutorialIntro, &GameManager::Tutorial1, nullptr, nullptr},
    {&GameManager::Tutorial1, &GameManager::Tutorial2, nullptr, nullptr},
    {&GameManager::Tutorial2, &GameManager::Tutorial3, nullptr, nullptr},
    {&GameManager::Tutorial3, &GameManager::Tutorial4, nullptr, nullptr},
    {&GameManager::Tutorial4, &GameManager::Tutorial5, nullptr, nullptr},
    {&GameManager::Tutorial5, &GameManager::Tutorial6, nullptr, nullptr},
    {&GameManager::Tutorial6, nullptr, nullptr, nullptr},
    {&GameManager::TutorialBuildCamp, nullptr, &GameManager::HasShowBuildCampTut, "HasShowBuildCampTut"},
    {&GameManager::TutorialLocationFound, nullptr, &GameManager::HasShowLocationTut, "HasShowLocationTut"},
    {&GameManager::TutorialCarInfo, nullptr, &GameManager::HasShowCarInfoTut, "HasShowCarInfoTut"},
}};

constexpr int kCheatHealth = 100;
constexpr int kCheatActionPoints = 10;
constexpr int kCheatStock = 500;
constexpr int kCheatPeople = 20;

}  // namespace

void BuildCheatAndTutorialPanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kTutorial);
  Build(engine, canvas, manager, kCheats);
}

void GameManager::PressNextTutorial(int value) {
  if (value < 0 || value >= static_cast<int>(kTutorialSteps.size())) return;
  const TutorialStep& step = kTutorialSteps[static_cast<std::size_t>(value)];
  ClosePanelWithAnimationScale(this->*step.closes);
  if (step.opens != nullptr) OpenPanelWithAnimationScale(this->*step.opens);
  if (step.flag != nullptr) {
    this->*step.flag = true;
    if (!savegameFile.empty()) GameStore(engine()).SaveBool(savegameFile, step.flagKey, true);
  }
}

void GameManager::PressCheatButton(int value) {
  CharacterObject* selected = generator != nullptr ? generator->selectedCharacterGroup : nullptr;
  switch (value) {
    case 0:
    case 1:
      if (selected == nullptr) break;
      if (value == 0) selected->currentHealth = kCheatHealth;
      else selected->actionPoints = kCheatActionPoints;
      ShowAndRefreshCharacterGroupInfo(&selected->object());
      break;
    case 2: currentFood += kCheatStock; break;
    case 3: currentWood += kCheatStock; break;
    case 4: currentStone += kCheatStock; break;
    case 5: currentIron += kCheatStock; break;
    case 6:
      if (generator != nullptr) generator->SetAllExplored();
      break;
    case 7: hasIntantBuilding = true; break;
    case 8: hasIntantTech = true; break;
    case 9:
      for (Research& tech : technologies) tech.wasUnlocked = true;
      break;
    case 10:
      if (generator != nullptr) generator->AddPopulationToPlayer(kCheatPeople);
      break;
    case 11:
      if (generator == nullptr) break;
      generator->seeAllUnits = true;
      for (CharacterObject* group : generator->listOfCharacterGroups)
        if (group != nullptr) group->ShowCharacter();
      break;
    default: break;
  }
  RefreshTopBarInfo();
}

void GameManager::CloseCheats() {
  GameManager::PlaySound(soundClick);
  SetShown(CheatPanel, false);
}

void GameManager::PressDisplayPerks() { GameManager::PlaySound(soundClick); }

void GameManager::PressAcceptPerk() {
  GameManager::PlaySound(soundClick);
  if (generator != nullptr && generator->selectedCharacterGroup != nullptr)
    ShowAndRefreshCharacterGroupInfo(&generator->selectedCharacterGroup->object());
}

}  // namespace fern
