// A hunter's attacks on a survivor group, in a whole new game with hand-made groups on the
// headless clock: who strikes back and when the hunter may act again, the effects, the noise, the
// panel of a selected target, the facing, and the pose setters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/headless_platform.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "support/play_groups.h"
#include "support/play_scene.h"
#include "world/cell_tile_type.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;

constexpr int kSpear = 3;
constexpr int kSequenceFrames = 45;  // every sequence is over within a second

// Each value picks one of the four calls in Start, so a table row can name its attack and share
// the checks with the other rows.
enum class Attack { Bile, ShotNear, ShotAtRange, Plain };

class HunterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    // The groups need a game that is already running, so they sit in an optional and are built
    // here, after StartNewGame, not with the fixture's other fields.
    groups.emplace(play);
    // Open ground around the fights, so a noise is heard past no tree.
    for (int n = 0; n < generator().CellCount(); ++n) {
      WalkableCell& cell = *generator().CellNumbered(n);
      // Cells further than 8 from the origin keep the tile the map generator gave them, so a new
      // fight that depends on noise has to stay inside that radius.
      if (Distance(cell.myPoint, {0, 0}) <= 8) cell.typeOfTile = Code(CellTileType::NormalGround);
    }
  }

  MapGenerator& generator() { return play.generator(); }

  // Makes a group and puts it in a known state: figure over the cell, cell occupied, two action
  // points, free to act and 200 health. The last argument is a weapon for survivors and a kind for
  // dinosaurs. A test that needs other values has to set them after this call, since they are
  // overwritten here.
  CharacterObject& Put(GroupMade made, HexPoint point, int weaponOrKind = 0) {
    CharacterObject& g = groups->Make(made, point, weaponOrKind);
    WalkableCell* cell = generator().CellAt(point);
    g.object().SetPosition(cell->object().position() + generator().characterVecCompensator);
    g.SetSortingLayer(cell->myLayerOrder);
    cell->IsOcupied = true;
    g.actionPoints = 2;
    g.canAction = true;
    g.currentHealth = 200;
    return g;
  }

  static void Start(Attack attack, CharacterObject& hunter, CharacterObject& target) {
    switch (attack) {
      case Attack::Bile: hunter.MutantFatAttackCharacterSurvivorGroup(&target); break;
      case Attack::ShotNear: hunter.MutantSoldierShootNear(&target); break;
      case Attack::ShotAtRange: hunter.MutantSoldierShootAtRange(&target); break;
      case Attack::Plain: hunter.ZombieAttackCharacterSurvivorGroup(&target); break;
    }
  }

  // Runs the sequence out, noting every hit number that showed meanwhile (the earlier ones gone).
  std::vector<std::string> RunOutNotingHitNumbers() {
    std::vector<std::string> seen;
    // The pool is looked at after every single frame, because a number can show and be hidden
    // again before the sequence ends.
    for (int frame = 0; frame < kSequenceFrames; ++frame) {
      play.AdvanceFrames(1);
      for (SceneObject* text : generator().hitValuesList)
        if (text->activeSelf()) {
          const std::string& value = text->GetComponent<TextMesh>()->text;
          // A number stays up for several frames, so each text is kept once. Two hits of the same
          // size would therefore give one entry.
          if (std::ranges::find(seen, value) == seen.end()) seen.push_back(value);
        }
    }
    return seen;
  }

  // A pooled effect stands over the cell at the point, raised by `raise`.
  bool EffectOver(const std::vector<SceneObject*>& pool, HexPoint point, float raise) {
    const Vec3 at = generator().CellWorldPosition(point);
    for (const SceneObject* effect : pool) {
      const Vec3 p = effect->position();
      // The match is by place alone: z and the active flag are not looked at, so an effect that
      // has already been hidden still counts while it stays where it was put. Tests that expect no
      // effect must use cells where none was placed before.
      if (std::abs(p.x - at.x) < 0.01f && std::abs(p.y - (at.y + raise)) < 0.01f) return true;
    }
    return false;
  }

  static bool Turned(const SceneObject* figure) { return figure->localEulerAngles().y == 180.0f; }

  testing::PlayScene play{/*seed=*/5};
  std::optional<testing::PlayGroups> groups;
};

struct StrikeBackCase {
  const char* what;
  Attack attack;
  bool targetInCar;
  bool struckBack;
  // Kept apart from struckBack because the bile is answered without a number showing, while the
  // close shot is answered with one.
  bool hitNumber;
};

TEST_F(HunterTest, TheBileAndTheCloseShotAreStruckBackUnlessTheTargetSitsInACar) {
  const StrikeBackCase cases[] = {
      {"bile", Attack::Bile, false, true, false},
      {"bile at a car", Attack::Bile, true, false, false},
      {"close shot", Attack::ShotNear, false, true, true},
      {"close shot at a car", Attack::ShotNear, true, false, false},
  };
  int row = 0;
  for (const StrikeBackCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows lie two apart, y = -3, -1, 1 and 3, so no fight reuses a cell and an effect left by an
    // earlier row can't satisfy or spoil a later check.
    const HexPoint from{-3, 2 * row - 3}, at{-2, 2 * row - 3};
    ++row;
    CharacterObject& hunter = Put(GroupMade::NpcSurvivors, from);
    CharacterObject& target = Put(GroupMade::Survivors, at, kSpear);
    target.isInsideCar = c.targetInCar;
    const int blow = target.GetTotalHuntingSkill();
    // A blow of zero would make 200 - blow equal to 200, and a hunter struck back would look the
    // same as one left alone.
    ASSERT_GT(blow, 0);
    const int points = hunter.actionPoints;
    // Numbers from the row before may still be showing. They have to be gone first, or
    // RunOutNotingHitNumbers would count them for this row.
    play.RunUntil([&] {
      return std::ranges::none_of(generator().hitValuesList, [](SceneObject* t) { return t->activeSelf(); });
    }, /*maxFrames=*/600);

    Start(c.attack, hunter, target);
    // The hunter is held from the moment the call returns, before a frame has passed, and is
    // released again by the end of the sequence.
    EXPECT_FALSE(hunter.canAction);
    const std::vector<std::string> hitNumbers = RunOutNotingHitNumbers();

    EXPECT_TRUE(hunter.canAction) << "given back at either end";
    EXPECT_EQ(hunter.actionPoints, points);
    EXPECT_EQ(target.currentHealth, 200) << "the hunter's blow itself deals nothing";
    EXPECT_EQ(hunter.currentHealth, c.struckBack ? 200 - blow : 200);
    EXPECT_EQ(!hitNumbers.empty(), c.hitNumber);
    if (c.hitNumber) {
      // The one number seen is the target's blow against the hunter. The shot itself deals nothing
      // and shows no number of its own.
      EXPECT_EQ(hitNumbers, std::vector<std::string>{std::to_string(blow)});
    }
    if (c.attack == Attack::Bile) {
      EXPECT_TRUE(EffectOver(generator().fatBileOnCharacterEffectList, at, 60));
    } else {
      EXPECT_TRUE(EffectOver(generator().MultipleGunShotHitEffectList, at, 65));
    }
    // The answer leaves its own effect over the hunter's cell, not the target's, so it tells the
    // two directions of the fight apart.
    EXPECT_EQ(EffectOver(generator().dinoGroundFootList, from, 60), c.struckBack);
  }
}

TEST_F(HunterTest, AStrikeBackThatKillsTheHunterEndsItAndATargetGoneStrikesNoMore) {
  CharacterObject& hunter = Put(GroupMade::NpcSurvivors, {-1, 0});
  CharacterObject& target = Put(GroupMade::Survivors, {0, 0}, kSpear);
  // With 1 health any blow above zero is deadly, so the result does not hang on the exact skill of
  // the target.
  hunter.currentHealth = 1;
  hunter.MutantSoldierShootNear(&target);
  play.AdvanceFrames(kSequenceFrames);
  EXPECT_FALSE(hunter.isCharacterGroupActive);

  // A target that leaves the map during the wait does not answer.
  CharacterObject& second = Put(GroupMade::NpcSurvivors, {2, 1});
  CharacterObject& leaving = Put(GroupMade::Survivors, {3, 1}, kSpear);
  second.MutantFatAttackCharacterSurvivorGroup(&leaving);
  // Two frames let the sequence begin but not reach the answer. Removing the target before the
  // call, or after the answer, would test something else.
  play.AdvanceFrames(2);
  leaving.SetRemoveThisCharacter();
  play.AdvanceFrames(kSequenceFrames);
  EXPECT_EQ(second.currentHealth, 200);
  // The hunter must be released even though nobody is left to answer, or it would stay stuck with
  // canAction false.
  EXPECT_TRUE(second.canAction);
}

TEST_F(HunterTest, TheShotAtRangeOnlyFlashesAndIsHeardAndThePlainAttackOnlyOpens) {
  for (Attack attack : {Attack::ShotAtRange, Attack::Plain}) {
    SCOPED_TRACE(attack == Attack::Plain ? "plain" : "at range");
    // The two fights are six rows apart, so the noise of the shot, which runs first, is checked on
    // a different listener from that of the plain attack.
    const int y = attack == Attack::Plain ? -4 : 2;
    CharacterObject& hunter = Put(GroupMade::NpcSurvivors, {-3, y});
    CharacterObject& target = Put(GroupMade::Survivors, {0, y}, kSpear);
    CharacterObject& listener = Put(GroupMade::WildDinosaur, {2, y}, /*kind=*/2);
    listener.currentHealth = 200;
    // Both flags are raised beforehand so that their clearing can be seen. Either attack drops the
    // destination, and the plain one is also checked to forget the heard sound.
    hunter.SetHasPointToGo(true);
    hunter.hasHeardSound = true;

    Start(attack, hunter, target);
    EXPECT_FALSE(hunter.HasPointToGo());
    if (attack == Attack::Plain) {
      EXPECT_FALSE(hunter.hasHeardSound);
    }
    play.AdvanceFrames(kSequenceFrames);

    // Unlike the bile and the close shot, these two do not give canAction back when they end, so
    // the caller has to do it.
    EXPECT_FALSE(hunter.canAction) << "left for whoever drives the hunter";
    EXPECT_EQ(hunter.currentHealth, 200);
    EXPECT_EQ(target.currentHealth, 200);
    EXPECT_EQ(listener.hasHeardSound, attack == Attack::ShotAtRange);
    EXPECT_EQ(EffectOver(generator().MultipleGunShotHitEffectList, target.myPoint, 65), attack == Attack::ShotAtRange);
  }
}

TEST_F(HunterTest, OnlyATargetThatIsTheSelectedPlayerGroupHasItsPanelRefreshed) {
  SceneObject& panel = play.engine().CreateObject("character panel");
  play.manager().CharacterPanel = &panel;
  struct Case {
    const char* what;
    Attack attack;
    bool targetSelected;
  };
  const Case cases[] = {{"at range, selected", Attack::ShotAtRange, true},
                        {"at range, another selected", Attack::ShotAtRange, false},
                        {"bile, selected", Attack::Bile, true},
                        {"close shot, selected", Attack::ShotNear, true}};
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HexPoint from{4, 2 * row - 4}, at{5, 2 * row - 4};
    ++row;
    CharacterObject& hunter = Put(GroupMade::NpcSurvivors, from);
    CharacterObject& target = Put(GroupMade::Survivors, at, kSpear);
    // The other group stands on the same row, two cells west of the hunter, and takes no part in
    // the fight. It is there to hold the selection.
    CharacterObject& other = Put(GroupMade::Survivors, {at.x - 3, at.y}, kSpear);
    generator().selectedCharacterGroup = c.targetSelected ? &target : &other;
    Start(c.attack, hunter, target);
    // The panel is hidden after the attack has started, so an active panel at the end can only
    // come from a refresh made while the sequence ran.
    panel.SetActive(false);
    play.AdvanceFrames(kSequenceFrames);
    EXPECT_EQ(panel.activeSelf(), c.targetSelected);
  }
}

TEST_F(HunterTest, TheTargetTurnsToFaceTheHunterWhoseFiguresStayAsTheyAre) {
  // Hunter to the west: the target turns, the hunter looks right. And the other way round.
  CharacterObject& west = Put(GroupMade::NpcSurvivors, {-2, 3});
  CharacterObject& east = Put(GroupMade::Survivors, {-1, 3}, kSpear);
  west.ZombieAttackCharacterSurvivorGroup(&east);
  EXPECT_TRUE(Turned(east.SurvivorChar));
  EXPECT_FALSE(Turned(west.SurvivorChar));
  // False means looking right and true means looking left. This flag follows the target's side,
  // while the hunter's figure itself is not turned.
  EXPECT_FALSE(west.GetIsMoveLeftOrRight());

  CharacterObject& hunter = Put(GroupMade::NpcSurvivors, {3, -3});
  CharacterObject& target = Put(GroupMade::Survivors, {2, -3}, kSpear);
  // The target starts out turned, so that ending up unturned proves the attack set the facing and
  // did not merely leave the default.
  CharacterObject::SetFigureTurned(target.SurvivorChar, true);
  hunter.ZombieAttackCharacterSurvivorGroup(&target);
  EXPECT_FALSE(Turned(target.SurvivorChar));
  EXPECT_FALSE(Turned(hunter.SurvivorChar));
  EXPECT_TRUE(hunter.GetIsMoveLeftOrRight());
}

TEST_F(HunterTest, TheScreamFlashesOverTheHunterIsHeardAndSounds) {
  AudioSource& scream = play.engine().CreateObject("scream").AddComponent<AudioSource>();
  scream.clip = "mutantScream";
  play.manager().mutantScreamSound = &scream;
  CharacterObject& hunter = Put(GroupMade::NpcSurvivors, {0, -6});
  CharacterObject& listener = Put(GroupMade::WildDinosaur, {3, -6}, /*kind=*/2);
  // Drops what was played while the game was set up, so the count below holds the scream alone.
  play.game().audio().ClearEvents();

  // The scream takes a null target. No frame is advanced afterwards, so the effect, the noise and
  // the sound must all be there when the call returns.
  hunter.MutantScreamAbility(nullptr);
  EXPECT_TRUE(EffectOver(generator().screamEffectList, hunter.myPoint, 55));
  EXPECT_TRUE(listener.hasHeardSound);
  int played = 0;
  for (const auto& e : play.game().audio().events())
    if (e.kind == HeadlessAudioDevice::Event::Kind::Play && e.clip == "mutantScream") ++played;
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(hunter.canAction) << "the scream returns at once and takes nothing";
}

TEST_F(HunterTest, HordePosesActOnlyOnTheFirstFourKinds) {
  struct Case {
    int kind;
    bool posed;
  };
  // Kinds 0 and 3 are the two ends of the accepted range, 4 is the first one past it and -1 lies
  // just below it. A refused kind keeps its angles at 0.
  const Case cases[] = {{0, true}, {3, true}, {4, false}, {8, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CharacterObject& g = Put(GroupMade::NpcSurvivors, {c.kind, 6});
    g.typeOfDinosaurCharacter = c.kind;
    g.SetZombieHordePrepareAttackValues();
    CharacterObject::HunterPose pose = g.GetHunterPose();
    EXPECT_FLOAT_EQ(pose.leftArmAngle, c.posed ? 149.0f : 0.0f);
    EXPECT_FLOAT_EQ(pose.rightArmAngle, c.posed ? 129.6f : 0.0f);
    EXPECT_FLOAT_EQ(pose.rightForeArm.y, c.posed ? -28.6f : 0.0f);
    g.SetZombieHordeAttackValues();
    // GetHunterPose is read into a local copy, so it has to be fetched again after the second
    // setter.
    pose = g.GetHunterPose();
    EXPECT_FLOAT_EQ(pose.leftArmAngle, c.posed ? 62.36f : 0.0f);
    EXPECT_FLOAT_EQ(pose.rightArmAngle, c.posed ? 38.7f : 0.0f);
    EXPECT_FLOAT_EQ(pose.leftForeArm.x, c.posed ? -5.9f : 0.0f);
    EXPECT_FLOAT_EQ(pose.leftForeArmAngle, c.posed ? -17.2f : 0.0f);
  }
  CharacterObject& g = Put(GroupMade::NpcSurvivors, {0, 7});
  g.SetCharacterStandValues();
  EXPECT_FLOAT_EQ(g.GetHunterPose().body.y, 12.0f);
  // The damage passed in comes back unchanged, 17 for 17.
  EXPECT_EQ(g.ZombieGetsHitByDamage(17, true), 17);
}

}  // namespace
}  // namespace fern
