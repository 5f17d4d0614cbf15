// The play scene's keyboard and group cycling, driven by key presses in a whole seeded new game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "common/engine/input.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// A seeded new game past its opening fade, with the panels the keys switch as plain objects (so
// "shown" is their active flag) and three living player groups made by hand.
class HubKeys : public ::testing::Test {
 protected:
  // The order matters: the new game is started first, then the hub's panel pointers are
  // redirected, and the groups are made last, so whatever the hub does for the tests afterwards
  // acts on the plain objects.
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(140);
    GameManager& hub = play.manager();
    // The loop walks the addresses of the hub's fields, so each field itself is redirected.
    // Hidden() makes a new object per call, so no two panels share one active flag.
    for (SceneObject** panel : {&hub.TechTreePanel, &hub.InfoBuildingPanel, &hub.BuildPrimitivePanel,
                                &hub.PauseAndSettingsPanel, &hub.CharacterPanel, &hub.CheatPanel,
                                &hub.TooltipPerks, &hub.TooltipItems, &hub.ButtonResearchTech})
      *panel = &Hidden();
    // The action buttons start hidden too; a test that needs one shows it itself.
    for (SceneObject** button :
         {&hub.Button_Gather, &hub.Button_Wood, &hub.Button_Fishing, &hub.Button_Build, &hub.Button_Mining,
          &hub.Button_CollectMeat, &hub.Button_Farming, &hub.Button_Intimidate,
          &hub.Button_RemoveHighVegetation, &hub.Button_EnterHouse, &hub.Button_Repair, &hub.Button_EatMeat,
          &hub.Button_EatFruit})
      *button = &Hidden();
    groups = std::make_unique<PlayGroups>(play);
    // The order here fixes the numbers 0, 1 and 2 that SelectedIndex() reports.
    for (HexPoint p : {HexPoint{0, 1}, HexPoint{2, -1}, HexPoint{-2, 1}})
      made.push_back(&groups->Make(GroupMade::Survivors, p));
  }

  // Makes a new inactive object in the engine on each call.
  SceneObject& Hidden() {
    SceneObject& o = play.engine().CreateObject("panel");
    o.SetActive(false);
    return o;
  }

  // One frame in which every key of `keys` goes down.
  void Press(std::initializer_list<Key> keys) {
    // Every press is queued before any release and one frame is run, so the keys of one call go
    // down together. Two calls in a row put their keys in different frames, which the F9 and F10
    // test relies on.
    for (Key k : keys) play.game().platform().QueueKeyPress(k, 0);
    for (Key k : keys) play.game().platform().QueueKeyRelease(k, 1);
    play.AdvanceFrames(1);
  }

  // Finds the selected group by comparing pointers with `made`. It returns -1 when nothing is
  // selected, and also when the selection is a group that is not in `made`.
  int SelectedIndex() const {
    for (std::size_t i = 0; i < made.size(); ++i)
      if (play.generator().selectedCharacterGroup == made[i]) return static_cast<int>(i);
    return -1;
  }

  // Declared before `groups`, so it is destroyed after it: the helper holds on to a scene that
  // must outlive it.
  PlayScene play{11};
  std::unique_ptr<PlayGroups> groups;
  // Plain pointers in the order of making. A group that dies stays in here, so the indices of the
  // others do not shift.
  std::vector<CharacterObject*> made;
};

// The position names the group that the next press takes, in either direction; the press then
// steps it by one. After "X wraps" group 0 is selected and the position is 1, so Previous selects
// group 1, not group 2, and leaves 0. Position 3 is past the end and wraps to 0; position -1 wraps
// to the last group, 2, and leaves 1.
TEST_F(HubKeys, CyclingWalksTheLivingGroupsBothWaysFromOnePosition) {
  GameManager& hub = play.manager();
  struct Step {
    const char* what;
    bool next;
    int selected;
    int positionAfter;
  };
  // X from nothing selected, then the previous-group button from where X left the position.
  const std::vector<Step> steps = {
      {"X", true, 0, 1},     {"X", true, 1, 2},     {"X", true, 2, 3},     {"X wraps", true, 0, 1},
      {"prev", false, 1, 0}, {"prev", false, 0, -1}, {"prev wraps", false, 2, 1}, {"prev", false, 1, 0},
  };
  // The rows run on one hub and each continues from the position the row before it left, so they
  // cannot be reordered or run singly.
  for (const Step& s : steps) {
    if (s.next) Press({Key::X});
    else hub.PressPreviousCharacter();
    EXPECT_EQ(SelectedIndex(), s.selected) << s.what;
    EXPECT_EQ(hub.currentPlayerGroupIndexSelected, s.positionAfter) << s.what;
  }
  // After Previous selected group 0 the position is -1: Next brings it back to the first group.
  hub.PressPreviousCharacter();
  // The table ended at position 0, so the press above took group 0 and stepped down to -1.
  ASSERT_EQ(hub.currentPlayerGroupIndexSelected, -1);
  hub.PressNextCharacter();
  EXPECT_EQ(SelectedIndex(), 0);
}

TEST_F(HubKeys, CyclingSelectsTheGroupAndMovesTheViewAboveIt) {
  // Switched on beforehand, so that finding it off shows that cycling ended the mode.
  play.manager().isSplitJoinEnable = true;
  Press({Key::X});
  CharacterObject& first = *made[0];
  EXPECT_FALSE(play.manager().isSplitJoinEnable);
  ASSERT_NE(first.characterSelection, nullptr);
  EXPECT_TRUE(first.characterSelection->activeSelf());
  EXPECT_FALSE(made[1]->characterSelection->activeSelf());
  auto* view = play.engine().FindComponentWithTag<CameraRTS>("MainCamera");
  ASSERT_NE(view, nullptr);
  // The camera's target is placed at the group's own x and 60 units higher in y.
  const Vec3 aim = view->target->position();
  EXPECT_FLOAT_EQ(aim.x, first.object().position().x);
  EXPECT_FLOAT_EQ(aim.y, first.object().position().y + 60.0f);
}

// Covers a position that no longer fits the list. With group 2 dead the living list has two
// entries, indices 0 and 1, so position 2 is just past its end: Next starts over at 0 and Previous
// takes the last, 1.
TEST_F(HubKeys, CyclingAfterTheListShrankOrEmptied) {
  GameManager& hub = play.manager();
  Press({Key::X});
  Press({Key::X});
  Press({Key::X});  // group 2 selected, position 3
  made[2]->currentHealth = 0;  // dead: no longer in the list of living groups
  // Set by hand so that both directions start from the same outdated position.
  hub.currentPlayerGroupIndexSelected = 2;
  Press({Key::X});
  EXPECT_EQ(SelectedIndex(), 0) << "an index past the shortened list restarts at the first group";
  hub.currentPlayerGroupIndexSelected = 2;
  hub.PressPreviousCharacter();
  EXPECT_EQ(SelectedIndex(), 1) << "and steps back from the last";

  // Clearing the flag on all three groups leaves no group to cycle through. Neither the key nor
  // the two button calls may then touch the selection or the position.
  for (CharacterObject* g : made) g->isCharacterGroupActive = false;
  CharacterObject* before = play.generator().selectedCharacterGroup;
  const int position = hub.currentPlayerGroupIndexSelected;
  Press({Key::X});
  hub.PressNextCharacter();
  hub.PressPreviousCharacter();
  EXPECT_EQ(play.generator().selectedCharacterGroup, before);
  EXPECT_EQ(hub.currentPlayerGroupIndexSelected, position);
}

// The switch works while a name is edited, whereas the P and O pair is held back until editing
// ends. The same pair is pressed before and after the flag is cleared, so only the flag can
// explain the difference.
TEST_F(HubKeys, InterfaceSwitchNeedsF9AndF10InOneFrame) {
  GameManager& hub = play.manager();
  ASSERT_NE(hub.canvas, nullptr);
  Press({Key::F9});
  Press({Key::F10});
  EXPECT_TRUE(hub.canvas->activeSelf()) << "apart they do nothing";
  hub.isNameEditing = true;  // also while a name is edited
  Press({Key::F9, Key::F10});
  EXPECT_FALSE(hub.canvas->activeSelf());
  Press({Key::F9, Key::F10});
  EXPECT_TRUE(hub.canvas->activeSelf());
  Press({Key::P, Key::O});
  EXPECT_FALSE(hub.CheatPanel->activeSelf()) << "the cheat keys wait for the name";
  hub.isNameEditing = false;
  Press({Key::P, Key::O});
  EXPECT_TRUE(hub.CheatPanel->activeSelf());
}

TEST_F(HubKeys, EditingANameLeavesOnlyTheInterfaceSwitchAndEscape) {
  GameManager& hub = play.manager();
  hub.isNameEditing = true;
  // Remembered because C would flip it; the other keys are checked against a fresh game, with no
  // selection and no turn requested.
  const bool grids = hub.showGrids;
  Press({Key::X});
  Press({Key::C});
  Press({Key::Space});
  EXPECT_EQ(play.generator().selectedCharacterGroup, nullptr);
  EXPECT_EQ(hub.showGrids, grids);
  EXPECT_EQ(play.generator().nextTurnRequests, 0) << "Space does not end the turn";
  Press({Key::Escape});
  EXPECT_TRUE(hub.PauseAndSettingsPanel->activeSelf()) << "Escape with nothing open pauses";
}

// One press has to change three things together: the option, the outline of the cells (cell 0
// stands for them) and the stored setting.
TEST_F(HubKeys, GridKeyFlipsTheOptionAndTheOutlines) {
  GameManager& hub = play.manager();
  const bool before = hub.showGrids;
  Press({Key::C});
  EXPECT_EQ(hub.showGrids, !before);
  EXPECT_EQ(play.generator().CellNumbered(0)->grid->activeSelf(), !before);
  // The old value is passed as the default, so a setting that was never written would fail here.
  EXPECT_EQ(play.files().LoadBool(hub.settingsFile, "showGrids", before), !before);
}

TEST_F(HubKeys, EscapeClosesWhatIsOpenElsePauses) {
  GameManager& hub = play.manager();
  // Tech tree and character panel open: both close, no pause.
  hub.TechTreePanel->SetActive(true);
  // Selecting a group is what opens the character panel, so this case needs no direct switch for
  // it.
  Press({Key::X});
  ASSERT_TRUE(hub.CharacterPanel->activeSelf());
  hub.TooltipPerks->SetActive(true);
  Press({Key::Escape});
  play.AdvanceFrames(15);  // the shrink takes 0.2 s
  EXPECT_FALSE(hub.TooltipPerks->activeSelf());
  EXPECT_FALSE(hub.TechTreePanel->activeSelf());
  EXPECT_FALSE(hub.CharacterPanel->activeSelf());
  EXPECT_EQ(play.generator().selectedCharacterGroup, nullptr);
  EXPECT_FALSE(hub.PauseAndSettingsPanel->activeSelf());

  // Nothing open: the pause panel grows open; Escape again closes it and does not reopen it.
  Press({Key::Escape});
  // Waits until the panel has finished growing, as the scale is compared with exactly full size.
  play.AdvanceFrames(15);
  EXPECT_TRUE(hub.PauseAndSettingsPanel->activeSelf());
  EXPECT_FLOAT_EQ(hub.PauseAndSettingsPanel->localScale().x, 1.0f);
  Press({Key::Escape});
  play.AdvanceFrames(15);
  EXPECT_FALSE(hub.PauseAndSettingsPanel->activeSelf());

  // The extra mode alone counts as open.
  hub.isSplitJoinEnable = true;
  Press({Key::Escape});
  play.AdvanceFrames(15);
  EXPECT_FALSE(hub.isSplitJoinEnable);
  EXPECT_FALSE(hub.PauseAndSettingsPanel->activeSelf());
}

// Each block sets one obstacle, presses Space, and removes it again, so each is shown to hold the
// turn back alone. The last press, with all of them gone, must add exactly one request.
TEST_F(HubKeys, SpaceHidesTheFaderFirstAndEndsTheTurnOnlyWhenAllowed) {
  GameManager& hub = play.manager();
  MapGenerator& world = play.generator();
  // A shown turn button is the sign that no turn is running; a later block hides it to stand for a
  // running one.
  ASSERT_TRUE(hub.ButtonNextTurn->activeSelf());
  const int before = world.nextTurnRequests;

  hub.BlackFader->SetActive(true);
  Press({Key::Space});
  EXPECT_FALSE(hub.BlackFader->activeSelf());
  EXPECT_EQ(world.nextTurnRequests, before) << "the fader press ends no turn";

  hub.ButtonResearchTech->SetActive(true);
  Press({Key::Space});
  EXPECT_EQ(world.nextTurnRequests, before) << "a technology is to be chosen first";
  hub.ButtonResearchTech->SetActive(false);

  hub.isLose = true;
  Press({Key::Space});
  EXPECT_EQ(world.nextTurnRequests, before) << "the game is lost";
  hub.isLose = false;

  hub.ButtonNextTurn->SetActive(false);
  Press({Key::Space});
  EXPECT_EQ(world.nextTurnRequests, before) << "the turn is already running";
  hub.ButtonNextTurn->SetActive(true);

  Press({Key::Space});
  EXPECT_EQ(world.nextTurnRequests, before + 1);
}

// With a player group selected, Q acts for the first shown button in a fixed order. For the build
// button it opens the panel and, pressed again, closes it.
TEST_F(HubKeys, QTakesTheFirstShownActionAndTogglesTheBuildPanel) {
  GameManager& hub = play.manager();
  Press({Key::Q});
  hub.Button_Build->SetActive(true);
  Press({Key::Q});
  EXPECT_FALSE(hub.BuildPrimitivePanel->activeSelf()) << "no group selected: the key does nothing";

  Press({Key::X});
  Press({Key::Q});
  play.AdvanceFrames(15);
  EXPECT_TRUE(hub.BuildPrimitivePanel->activeSelf());
  Press({Key::Q});
  play.AdvanceFrames(15);
  EXPECT_FALSE(hub.BuildPrimitivePanel->activeSelf());

  hub.Button_Gather->SetActive(true);  // gathering comes before building
  Press({Key::Q});
  play.AdvanceFrames(15);
  EXPECT_FALSE(hub.BuildPrimitivePanel->activeSelf());

  // A dinosaur selected is no player group: the keys keep out.
  hub.Button_Gather->SetActive(false);
  CharacterObject& wild = groups->Make(GroupMade::WildDinosaur, {3, 3}, 6);
  // The selection is set directly, since cycling only walks the player's living groups.
  play.generator().selectedCharacterGroup = &wild;
  Press({Key::Q});
  play.AdvanceFrames(15);
  EXPECT_FALSE(hub.BuildPrimitivePanel->activeSelf());
}

TEST_F(HubKeys, ETAndRPressTheirButtonsOnlyWhenShown) {
  GameManager& hub = play.manager();
  Press({Key::X});
  CharacterObject& band = *made[0];
  // Points and permission are given first, so that a key without effect can only be due to its
  // hidden button.
  band.actionPoints = 2;
  band.canAction = true;
  // The selection drew the buttons for the band's cell; the cases choose their own.
  const auto showOnly = [&](SceneObject* button) {
    for (SceneObject* b : {hub.Button_Fishing, hub.Button_CollectMeat, hub.Button_Intimidate, hub.Button_Repair})
      b->SetActive(b == button);
  };
  showOnly(nullptr);
  Press({Key::E});
  Press({Key::T});
  Press({Key::R});
  EXPECT_FALSE(band.isFishing);
  EXPECT_EQ(band.actionPoints, 2) << "no button shown: no action";

  showOnly(hub.Button_Intimidate);
  Press({Key::T});
  EXPECT_EQ(band.actionPoints, 1) << "T intimidates, for an action point";

  showOnly(hub.Button_Fishing);
  hub.isNameEditing = true;
  Press({Key::E});
  EXPECT_FALSE(band.isFishing) << "not while a name is edited";
  hub.isNameEditing = false;
  // Set up again, so that this press differs from the refused one only in the name editing.
  showOnly(hub.Button_Fishing);
  Press({Key::E});
  EXPECT_TRUE(band.isFishing) << "E sets the band fishing";
}

}  // namespace
}  // namespace fern
