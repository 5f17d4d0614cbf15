// The message console and the notification row of the play scene: the lines the reports write,
// the fifty-line trim and the scroll to the newest line, the toggle, what each notice draws, the
// pool of icons across turns, the pointer on an icon, and the notice of a found abandoned site.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/headless_platform.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/scroll_view.h"
#include "common/engine/ui/text.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/localization_manager.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

// A new small game with the opening fade over, whose texts are "{key}" for the keys the reports
// use (so each line shows which key it looked up). The hub's clips are named as its sound fields.
class MessageLogTest : public ::testing::Test {
 protected:
  // The two systems are installed before the game starts. The texts are replaced after it, because
  // they are written into the LocalizationManager instance.
  void SetUp() override {
    // The pointer and the interface, as the game installs them, so clicks reach the icons.
    play.engine().InstallSystem<PointerSystem>();
    play.engine().InstallSystem<UiSystem>();
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(2);
    // Only the keys listed here are replaced; a test that needs another one adds it itself, as the
    // description test does.
    for (const char* key : {"notEnoughAP", "campRaided", "outOf", "battery", "fuel", "inventoryIsFull", "itemConsume",
                            "scrapfor", "wood", "materials", "tools", "xmaterials", "alreadyBuilding", "hasbuilt",
                            "woodhouse", "commtower", "canwire", "carSeatFullPart1", "carSeatFullPart2", "charLowHP",
                            "hasDied", "lostpop", "popGrew", "BuildingConstructionComplete", "notPopToResearch",
                            "abandonedFound", "dinoWasDomesticated", "fullyexplored", "woodCollected"})
      LocalizationManager::instance->localizedText[key] = std::string("{") + key + "}";
    // A fatal failure in SetUp keeps the test body from running, so no test counts sounds on a hub
    // without clips.
    ASSERT_NE(m().soundInventoryFull, nullptr) << "the scene makes the hub's sounds";
  }

  GameManager& m() { return play.manager(); }
  std::string Console() const { return play.manager().ConsoleTextValue(); }
  // The console's lines (split at line feeds, the first one of a new console empty).
  std::vector<std::string> Lines() const {
    // "\na\nb" gives "", "a" and "b", and an empty text gives one empty line. On the last piece
    // `at` is npos, so the length is far too large and substr cuts it to the end of the text.
    std::vector<std::string> out;
    std::string text = Console();
    std::size_t start = 0;
    for (;;) {
      const std::size_t at = text.find('\n', start);
      out.push_back(text.substr(start, at - start));
      if (at == std::string::npos) return out;
      start = at + 1;
    }
  }
  // The count only grows over the game, so tests take it before an action and compare the
  // difference.
  int Plays(const std::string& clip) { return play.game().audio().PlayCount(clip); }

  // All icons of the row in child order, hidden ones included: this is the pool that notices draw
  // from.
  std::vector<NotificationScript*> Icons() const {
    std::vector<NotificationScript*> out;
    SceneObject* area = play.manager().NotificationArea;
    for (std::size_t i = 0; i < area->childCount(); ++i) out.push_back(area->child(i).GetComponent<NotificationScript>());
    return out;
  }
  // The visible icons, in the same order as in the row, so element 0 is the first one shown.
  std::vector<NotificationScript*> Shown() const {
    std::vector<NotificationScript*> out;
    for (NotificationScript* n : Icons())
      if (n->object().activeSelf()) out.push_back(n);
    return out;
  }
  // Uses at(), so a world with too few locations throws instead of reading past the list.
  SceneObject& House(std::size_t i) { return play.generator().listOfLocations.at(i)->object(); }

  testing::PlayScene play{11};
};

// ---- the console

TEST_F(MessageLogTest, EachReportWritesItsLineWithItsMarkupAndSound) {
  struct Case {
    const char* name;
    // Takes the hub as an argument, so the table can be built without reference to the fixture.
    std::function<void(GameManager&)> send;
    std::string line;
    const char* clip;  // the sound played first, if any
  };
  // Text and markup are compared letter by letter. In the scrapped row the rewards 2, 0, 1 and -1
  // leave only the first and third lines. Building number 15 has no name, so its line keeps the
  // space that follows the empty name.
  const std::vector<Case> cases = {
      {"no points", [](GameManager& g) { g.SetMessageNotEnoughActionPoints(); }, "{notEnoughAP}", nullptr},
      {"raided", [](GameManager& g) { g.SetMessageYourEncampmentPillage(); }, "<color=#ff0002>{campRaided}</color>", nullptr},
      {"no battery", [](GameManager& g) { g.SetMessageNoFuel(true); }, "<color=#FF0000FF>{outOf} {battery}</color>", nullptr},
      {"no fuel", [](GameManager& g) { g.SetMessageNoFuel(false); }, "<color=#FF0000FF>{outOf} {fuel}</color>", nullptr},
      {"full", [](GameManager& g) { g.SetMessageInventoryIsFull(); }, "{inventoryIsFull}", "soundInventoryFull"},
      {"consumed", [](GameManager& g) { g.SetMessageItemConsumed("Berries"); }, "<color=#FFDA00>Berries</color> {itemConsume}", nullptr},
      {"scrapped: only rewards above 0, in order",
       [](GameManager& g) { g.SetMessageScrappedItem("Axe", 2, 0, 1, -1); },
       "<color=#ffdb00>Axe {scrapfor}</color>\n2 {wood}\n1 {tools}", nullptr},
      {"already building", [](GameManager& g) { g.SetMessageItsAlreadyBuildingABuilding(); },
       "<color=#ff0002>{alreadyBuilding}</color>", "soundInventoryFull"},
      {"built", [](GameManager& g) { g.SetMessageBuildingCompleted(3); }, "<color=#ffdb00>{woodhouse} {hasbuilt}</color>",
       "buildingCompleteSound"},
      {"built, unknown number", [](GameManager& g) { g.SetMessageBuildingCompleted(15); }, "<color=#ffdb00> {hasbuilt}</color>",
       "buildingCompleteSound"},
      {"seats", [](GameManager& g) { g.SetMessageCarSeatsOutOfLimit(5, 4); },
       "<color=#ff0002>{carSeatFullPart1} (5) {carSeatFullPart2} (4)</color>", nullptr},
      {"low health", [](GameManager& g) { g.SetMessageLowHealth(0, "Ugga"); }, "<color=#ad4041>Ugga {charLowHP}</color>", nullptr},
      {"killed", [](GameManager& g) { g.SetMessageCharacterKilled(1, "Ugga", 2); }, "<color=#ff0002>Ugga {hasDied}</color>", nullptr},
      {"wood", [](GameManager& g) { g.SetMessageCollectNumberOfWood(12); }, "<color=#ffdb00>12 {woodCollected}</color>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reports pile up in one console, so each case is checked as the earlier text plus a line
    // feed and its own line. The table stays well under fifty lines, so no trim disturbs the
    // comparison.
    const std::string before = Console();
    // A null clip means the sound is not checked, not that silence is required.
    const int plays = c.clip ? Plays(c.clip) : 0;
    c.send(m());
    EXPECT_EQ(Console(), before + "\n" + c.line);
    if (c.clip) {
      EXPECT_EQ(Plays(c.clip), plays + 1);
    }
  }
  // Every report puts its line feed in front of its text, which leaves the first line empty.
  EXPECT_EQ(Lines().front(), "") << "a new console begins with an empty line";
}

// Valid numbers run from 0 to 14. Anything outside gives an empty string for both the name and the
// description instead of reading past the table.
TEST_F(MessageLogTest, BuildingNamesByNumber) {
  EXPECT_EQ(m().GetBuildingNameByIndex(0), "{canwire}");
  EXPECT_EQ(m().GetBuildingNameByIndex(14), "{commtower}");
  for (int outside : {-1, 15, 100}) {
    EXPECT_EQ(m().GetBuildingNameByIndex(outside), "") << outside;
    EXPECT_EQ(m().GetBuildingDescByIndex(outside), "") << outside;
  }
  // The description is looked up under the name's key with "Desc" added: number 3 is "woodhouse",
  // so its text comes from "woodhouseDesc".
  LocalizationManager::instance->localizedText["woodhouseDesc"] = "a hut";
  EXPECT_EQ(m().GetBuildingDescByIndex(3), "a hut");
}

TEST_F(MessageLogTest, MoreThanFiftyLinesDropTheTwoOldest) {
  // Appends (after the empty first line) -> lines held and the oldest line kept.
  struct Case {
    int appends;
    std::size_t lines;
    std::string first;
  };
  const auto line = [](int i) { return "<color=#ffdb00>" + std::to_string(i) + " {woodCollected}</color>"; };
  // Carries over between cases: each case sends only what is missing up to its total, on the same
  // console.
  int sent = 0;
  for (const Case& c : {Case{49, 50, ""}, Case{50, 49, line(2)}, Case{51, 50, line(2)}, Case{52, 49, line(4)},
                       Case{60, 49, line(12)}}) {
    while (sent < c.appends) m().SetMessageCollectNumberOfWood(++sent);
    SCOPED_TRACE(c.appends);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines.front(), c.first);
    EXPECT_EQ(lines.back(), line(c.appends)) << "the newest line is last, with no line feed after it";
  }
}

// The text must have grown before its bottom can be reached, so the position is checked after
// frames have run and not right after the append.
TEST_F(MessageLogTest, AnAppendScrollsToTheNewestLineAgainAFrameLater) {
  // Enough lines to overflow the console; without overflow there would be no offset to test, hence
  // the assertion below.
  for (int i = 0; i < 30; ++i) m().SetMessageNotEnoughActionPoints();
  play.AdvanceFrames(2);
  ScrollView& view = *m().ConsoleTextScrollRect;
  ASSERT_GT(view.maxScrollOffset(), 0.0f) << "thirty lines are taller than the console";
  // Offset 0 is the top of the text, which the normalized position reports as 1; the bottom is 0.
  view.SetScrollOffset(0);  // the player reads the oldest lines
  // Shows that no scroll from the earlier lines is still waiting to pull the view down again.
  play.AdvanceFrames(1);
  ASSERT_EQ(view.verticalNormalizedPosition(), 1.0f);
  // The old limit is kept to show that the text grew: stopping at it would leave the new lines out
  // of view.
  const float before = view.maxScrollOffset();

  // Two lines in one frame: both in order, and the view at the bottom of the grown text.
  m().SetMessageCollectNumberOfWood(1);
  m().SetMessageCollectNumberOfWood(2);
  // The line before the last must be the first of the two, so the second append neither replaced
  // nor overtook it.
  EXPECT_EQ(Lines().end()[-2], "<color=#ffdb00>1 {woodCollected}</color>");
  play.AdvanceFrames(2);
  EXPECT_GT(view.maxScrollOffset(), before);
  EXPECT_EQ(view.scrollOffset(), view.maxScrollOffset());
  EXPECT_EQ(view.verticalNormalizedPosition(), 0.0f);
}

TEST_F(MessageLogTest, TheToggleShowsAndHidesTheConsoleAndTurnsItsArrow) {
  SceneObject& panel = *m().ConsolePanel;
  SceneObject& arrow = m().ButtonToggleConsole->child(0);
  ASSERT_TRUE(panel.activeSelf());
  EXPECT_EQ(arrow.localEulerAngles().z, 270.0f);
  const int clicks = Plays("soundClick");
  // The console starts shown, so the first toggle hides it. The arrow stands at 270 degrees while
  // shown and at 90 while hidden, and four toggles must play four clicks.
  for (const bool shown : {false, true, false, true}) {
    m().ToogleConsole();
    EXPECT_EQ(panel.activeSelf(), shown);
    EXPECT_EQ(arrow.localEulerAngles().z, shown ? 270.0f : 90.0f);
  }
  EXPECT_EQ(Plays("soundClick"), clicks + 4);

  // The button on the screen does the same, and the arrow draws the way it is turned.
  play.AdvanceFrames(1);
  // The rectangle is read after a frame has run, and the click goes to its centre. The loop ended
  // with the console shown, so this click hides it.
  const UiRect r = m().ButtonToggleConsole->GetComponent<RectTransform>()->screenRect();
  play.game().ClickScreen({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(arrow.GetComponent<UiText>()->text, "\u25B2");
}

// ---- notifications

TEST_F(MessageLogTest, EachNoticeDrawsItsKind) {
  // One place serves all rows, as the notices differ only in what they draw.
  SceneObject& place = House(0);
  struct Case {
    const char* name;
    std::function<void(GameManager&)> send;
    int kind;
    std::string tooltip;
    const char* badge;  // the badge's text when shown
    Color badgeColor;
    Sprite icon;        // the icon's picture when shown
  };
  const Sprite none;
  // The finished building's picture comes from the world's location table at the building's own
  // number, 4 here. The other pictures come from the hub's notification table, whose index is not
  // the kind: kind 6 uses entry 3.
  const std::vector<Case> cases = {
      {"lost", [&](GameManager& g) { g.SetNotificationLostPop(&place, 3); }, 0, "{lostpop}", "3", NotificationScript::kLostColor, none},
      {"grew", [&](GameManager& g) { g.SetNotificationPopGrow(&place, 2); }, 1, "{popGrew}", "+2", NotificationScript::kGainedColor, none},
      {"built", [&](GameManager& g) { g.SetNotificationHouseBuildingConstructionComplete(&place, 4); }, 2,
       "<color=#ffdb00>{BuildingConstructionComplete}</color>", nullptr, {}, TableSprite(play.generator().locationSprites, 4)},
      {"low health", [&](GameManager& g) { g.SetNotificationSurvivorIsLowHealth(&place); }, 3,
       "<color=#FF0000>{charLowHP}</color>", nullptr, {}, TableSprite(m().notificationSprites, 0)},
      {"died", [&](GameManager& g) { g.SetNotificationUnitHasDied(&place); }, 4, "<color=#ff0002>{hasDied}</color>", nullptr, {},
       TableSprite(m().notificationSprites, 1)},
      {"site", [&](GameManager& g) { g.SetNotificationFoundAbandonedVillage(&place); }, 6,
       "<color=#ffdb00>{abandonedFound}</color>", nullptr, {}, TableSprite(m().notificationSprites, 3)},
      {"tamed", [&](GameManager& g) { g.SetNotificationDinoWasDomesticated(&place); }, 7, "{dinoWasDomesticated}", nullptr, {},
       TableSprite(m().notificationSprites, 4)},
      {"explored: neither", [&](GameManager& g) { g.SetNotificationIsFullyExplored(&place); }, 8,
       "<color=#FFFFFF>{fullyexplored}</color>", nullptr, {}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the icon of the row before, so exactly one is shown and it belongs to this case.
    m().RemoveAllNotifications();
    c.send(m());
    ASSERT_EQ(Shown().size(), 1u);
    NotificationScript& n = *Shown()[0];
    EXPECT_TRUE(n.isActivated);
    EXPECT_EQ(n.notificationNUmber, c.kind);
    EXPECT_EQ(n.textOfTooltip, c.tooltip);
    EXPECT_EQ(n.areaInvolved, place.localPosition());
    // The badge and the picture are checked in both directions, because a reused icon must also
    // hide what its last notice showed.
    EXPECT_EQ(n.popLost->activeSelf(), c.badge != nullptr);
    if (c.badge) {
      EXPECT_EQ(n.popLost->child(0).GetComponent<UiText>()->text, c.badge);
      EXPECT_EQ(n.popLost->GetComponent<UiImage>()->color, c.badgeColor);
    }
    // The picture is expected by kind and not by whether the row names a sprite, so a row with an
    // empty sprite in this range would be compared too.
    const bool hasIcon = c.kind >= 2 && c.kind <= 7;
    EXPECT_EQ(n.iconNotification->activeSelf(), hasIcon);
    if (hasIcon) {
      EXPECT_EQ(n.iconNotification->GetComponent<UiImage>()->sprite, c.icon);
    }
  }
}

TEST_F(MessageLogTest, NoticesOfATurnEachTakeAnIconAndTheNextTurnReusesThemInOrder) {
  ASSERT_GE(play.generator().listOfLocations.size(), 1u);
  // A child of the world's object like the place it is compared with, at a position of its own, so
  // a mix-up of the two places would be seen.
  SceneObject& second = play.engine().CreateObject("SecondHouse", &play.generator().object());
  second.SetLocalPosition({300, -200, 0});
  m().RemoveAllNotifications();

  m().SetNotificationLostPop(&House(0), 1);
  m().SetNotificationLostPop(&second, 2);
  std::vector<NotificationScript*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->intValueUseFull, 1);
  EXPECT_EQ(shown[0]->areaInvolved, House(0).localPosition());
  EXPECT_EQ(shown[1]->intValueUseFull, 2);
  EXPECT_EQ(shown[1]->areaInvolved, second.localPosition());
  // Counted just before the upgrade notice, which must play the building sound once and take a
  // third icon.
  const int buildSounds = Plays("buildingCompleteSound");
  m().SetNotificationHouseUpgradeComplete(&second, 5);
  EXPECT_EQ(Plays("buildingCompleteSound"), buildSounds + 1);
  // Remembers the pool by pointer, so the next turn can be compared for the same icons in the same
  // order.
  const std::vector<NotificationScript*> row = Icons();
  ASSERT_GE(row.size(), 3u);

  // The next turn: nothing shown, every icon free; new notices take them from the first one on.
  m().RemoveAllNotifications();
  EXPECT_TRUE(Shown().empty());
  // Hiding is not enough: the flag must be cleared too, since that is what frees an icon for a new
  // notice.
  for (NotificationScript* n : Icons()) EXPECT_FALSE(n->isActivated);
  m().SetNotificationSurvivorIsLowHealth(&second);
  m().SetNotificationUnitHasDied(&second);
  EXPECT_EQ(Icons(), row) << "no new icon while free ones remain";
  // The two new notices take the first two icons, although three were in use the turn before.
  EXPECT_EQ(Shown(), (std::vector<NotificationScript*>{row[0], row[1]}));
  // The 1 comes from the first notice of the earlier turn. Clearing the row does not reset the
  // number, so it means something only for kinds that set it.
  EXPECT_EQ(row[0]->intValueUseFull, 1) << "a sender that sets no number leaves the last one";
}

TEST_F(MessageLogTest, PointerOnAnIconShowsItsTextMovesTheViewOrDismissesIt) {
  SceneObject& place = House(0);
  // Sent first, so it is the first icon shown and the one the pointer will meet.
  m().SetNotificationUnitHasDied(&place);
  m().SetNotificationLostPop(&place, 2);
  NotificationScript& died = *Shown()[0];
  // Gives the new icons a frame to be laid out before the screen rectangle is read.
  play.AdvanceFrames(1);
  const UiRect r = died.object().GetComponent<RectTransform>()->screenRect();
  const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  SceneObject& tooltip = *m().TooltipNotification;

  // The move is only queued here; the tooltip appears once the next frame has handled it.
  play.game().platform().QueueMouseMove(centre);
  play.AdvanceFrames(1);
  ASSERT_TRUE(tooltip.activeSelf());
  EXPECT_EQ(tooltip.child(0).GetComponent<UiText>()->text, "<color=#ff0002>{hasDied}</color>");

  // A left click: the camera target goes to the place; the notice stays.
  SceneObject& target = *play.engine().FindComponentWithTag<CameraRTS>("MainCamera")->target;
  // Moved far away first, so that the match after the click can only come from the click. Button 0
  // is the left one and button 1 the right.
  target.SetLocalPosition({-900, 900, 0});
  play.game().ClickScreen(centre, 0);
  EXPECT_EQ(target.localPosition(), place.localPosition());
  EXPECT_TRUE(died.isActivated);
  EXPECT_TRUE(died.object().activeSelf());

  // A right click hides it and the tooltip at once, and frees it for the next notice.
  play.game().ClickScreen(centre, 1);
  EXPECT_FALSE(died.isActivated);
  EXPECT_FALSE(died.object().activeSelf());
  EXPECT_FALSE(tooltip.activeSelf());
  // The lost-population notice is still shown: dismissing one icon leaves the others alone.
  EXPECT_EQ(Shown().size(), 1u);
  m().SetNotificationSurvivorIsLowHealth(&place);
  // The freed icon comes first in the row, so the new notice takes it and again stands before the
  // older one.
  EXPECT_EQ(Shown()[0], &died);
}

// Calls the hook the way the world would on a first sight, without walking a group to the site.
// The hub must answer with one notice of kind 6, placed at the site, and one find sound.
TEST_F(MessageLogTest, FirstSightOfAnAbandonedSitePostsItsNoticeAndTheFindSound) {
  ASSERT_FALSE(play.generator().listofAbandonedLocations.empty());
  AbandonedLocation& site = *play.generator().listofAbandonedLocations[0];
  // Removes notices already in the row, so the single one counted below is the site's.
  m().RemoveAllNotifications();
  const int finds = Plays("notificationFindSound");
  ASSERT_TRUE(play.generator().onFoundAbandonedSite) << "the scene hooks the world's find to the hub";
  play.generator().onFoundAbandonedSite(site);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->notificationNUmber, 6);
  EXPECT_EQ(Shown()[0]->areaInvolved, site.object().localPosition());
  EXPECT_EQ(Plays("notificationFindSound"), finds + 1);
}

}  // namespace
}  // namespace fern
