// Fights on the headless clock (45 frames a second), in a whole new game with hand-made groups:
// the player's melee, ranged and catapult attacks, the dinosaur's attack and the raptor's leap.
// Frame counts are counted from the call: the sequences wait one frame, then 0.4 s (18 frames),
// then 0.1 s (5 frames); flights last d x 0.15 s (the stone d x 0.22 s) from their launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/headless_platform.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using Control = CharacterObject::TypeOfCharacterObject;

// 0.4 s at 45 frames a second is 18 frames, plus the one frame the sequence waits first: 19.
// Advancing this far from the call ends on the frame of the blow; one frame less ends just before
// it.
constexpr int kBlowFrame = 19;          // one frame, then 0.4 s
// 0.1 s is 4.5 frames and the wait ends on a whole frame, so it takes 5: 19 + 5 = 24. The death
// checks of a melee attack run here.
constexpr int kAfterBlowFrame = 24;     // and 0.1 s
// Another 5 frames, 24 + 5. A dinosaur whose target strikes back gets canAction again here;
// without a strike back it has it at kAfterBlowFrame.
constexpr int kAfterStrikeBackFrame = 29;

constexpr int kKnife = 0, kBoomerang = 2, kSpear = 3, kBow = 8;
constexpr int kHerbivore1 = 0, kCarnivore1 = 6;

// Starts a whole game and then builds the group maker on it. A test places its groups with Put or
// Dinosaur, calls an attack and steps the clock with AdvanceFrames, counting frames from that
// call.
class AttackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    groups.emplace(play);
  }

  MapGenerator& generator() { return play.generator(); }

  // A group made and standing on its cell, as placed groups stand.
  CharacterObject& Put(GroupMade made, HexPoint point, int weaponOrKind = 0) {
    CharacterObject& g = groups->Make(made, point, weaponOrKind);
    WalkableCell* cell = generator().CellAt(point);
    g.object().SetPosition(cell->object().position() + generator().characterVecCompensator);
    g.SetSortingLayer(cell->myLayerOrder);
    cell->IsOcupied = true;
    // The same two points whatever the group, even for a catapult, whose own reset gives 1, so an
    // attack that takes them to 0 shows a real change.
    g.actionPoints = 2;
    g.canAction = true;
    return g;
  }
  // The health is fixed in place of the creator's roll: 200 leaves the target standing after one
  // blow, and a test that needs a death passes 1 or 10.
  CharacterObject& Dinosaur(HexPoint point, int kind = kHerbivore1, int health = 200) {
    CharacterObject& d = Put(GroupMade::WildDinosaur, point, kind);
    d.currentHealth = d.maxHealth = health;
    return d;
  }

  // The hit numbers showing now, by value.
  std::vector<std::string> HitNumbers() {
    std::vector<std::string> shown;
    for (SceneObject* text : generator().hitValuesList)
      if (text->activeSelf()) shown.push_back(text->GetComponent<TextMesh>()->text);
    return shown;
  }
  bool Shows(int value) {
    for (const std::string& t : HitNumbers())
      if (t == std::to_string(value)) return true;
    return false;
  }

  // A figure faces east at 0 and west when turned by 180 about y, so an attacker on the left of
  // its target stays unturned.
  static bool Turned(const SceneObject* figure) { return figure->localEulerAngles().y == 180.0f; }
  static Sprite SpriteOf(const SceneObject* part) { return part->GetComponent<SpriteRenderer>()->sprite; }

  testing::PlayScene play{/*seed=*/11};
  // Must stay below play: members are destroyed in reverse order, so the groups built on the game
  // go before the game does.
  std::optional<testing::PlayGroups> groups;
};

// ===== The player's attacks =====

struct PlayerAttackCase {
  const char* what;
  GroupMade made;
  int weapon;
  int distance;  // cells east of the attacker
};

// The points and canAction must be gone when the call returns, before a single frame. The damage
// comes 19 frames later and equals the hunting skill read before the attack. The same blow wakes
// the dinosaur, ends its intimidation and turns it against the player.
TEST_F(AttackTest, EachPlayerAttackSpendsAtOnceAndDealsItsHuntingDamageAfterTheWait) {
  const PlayerAttackCase cases[] = {
      {"knife, melee", GroupMade::Survivors, kKnife, 1},
      {"spear, melee", GroupMade::Survivors, kSpear, 1},
      {"boomerang, ranged", GroupMade::Survivors, kBoomerang, 1},
      {"bow at two cells", GroupMade::Survivors, kBow, 2},
      {"catapult at five cells", GroupMade::Catapult, 0, 5},
      {"tamed raptor, melee", GroupMade::TamedDinosaur, kCarnivore1, 1},
  };
  int row = 0;
  for (const PlayerAttackCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows lie two apart in y, from -4 for the first to 6 for the sixth, so groups left from
    // earlier rows are not beside the next pair. The catapult at x -6 aims at x -1, five cells
    // away.
    const HexPoint from{-6, 2 * row - 4}, at{from.x + c.distance, from.y};
    ++row;
    CharacterObject& attacker = Put(c.made, from, c.weapon);
    CharacterObject& dino = Dinosaur(at);
    // The blow has to undo both of these. A new dinosaur is awake with the countdown at 0, which
    // would let the checks below pass without a blow.
    dino.isSleeping = true;
    dino.intimidatedCountdown = 5;
    const int damage = attacker.GetTotalHuntingSkill();
    const int health = dino.currentHealth;

    if (c.made == GroupMade::Catapult) attacker.AttackWithCatapultAtDino(at);
    else if (attacker.HasRangedWeapon()) attacker.AttackRangedDino(at);
    else attacker.AttackNearDino(at);
    EXPECT_EQ(attacker.actionPoints, 0);
    EXPECT_FALSE(attacker.canAction);

    // Frame 18 is the last without a blow and the single frame after it is the 19th, so a wait one
    // frame too short or too long fails here.
    play.AdvanceFrames(kBlowFrame - 1);
    EXPECT_EQ(dino.currentHealth, health) << "no blow before 0.4 s";
    play.AdvanceFrames(1);
    EXPECT_EQ(dino.currentHealth, health - damage);
    EXPECT_FALSE(dino.isSleeping);
    EXPECT_EQ(dino.intimidatedCountdown, 0);
    EXPECT_EQ(dino.agressivenessCountdown, 8);
    EXPECT_TRUE(dino.isAgressiveTowardsPlayer);
    // The catapult's hit number waits for its stone; the others show with the blow.
    EXPECT_EQ(Shows(damage), c.made != GroupMade::Catapult);
    // 150 frames are more than 3 s, long enough for the hit numbers to go down, so the next row
    // cannot find this row's number.
    play.AdvanceFrames(150);
    EXPECT_FALSE(attacker.canAction) << "an attack ends the group's turn";
    EXPECT_TRUE(dino.isCharacterGroupActive);
  }
}

// With perk 10 an attack from two or more points leaves exactly one: 2, 3 and 4 all become 1. From
// one point nothing is left, and without the perk 3 points go to 0.
TEST_F(AttackTest, PerkTenLeavesOnePointToActAgainFromTwoOrMore) {
  struct Case {
    bool perk;
    int points;
    int left;
    bool canAction;
  };
  const Case cases[] = {{false, 3, 0, false}, {true, 1, 0, false}, {true, 2, 1, true},
                        {true, 3, 1, true},   {true, 4, 1, true}};
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "perk " << c.perk << ", " << c.points << " points");
    const HexPoint from{-4, 2 * row - 4}, at{-3, 2 * row - 4};
    ++row;
    CharacterObject& attacker = Put(GroupMade::Survivors, from, kSpear);
    Dinosaur(at);
    if (c.perk) attacker.GetPerkList().push_back(10);
    attacker.actionPoints = c.points;
    attacker.AttackNearDino(at);
    EXPECT_EQ(attacker.actionPoints, c.left);
    EXPECT_EQ(attacker.canAction, c.canAction);
    play.AdvanceFrames(kAfterStrikeBackFrame);
    EXPECT_EQ(attacker.canAction, c.canAction) << "the sequence does not take it back";
  }
}

// In the player's melee the blow and the strike back fall in the same frame, and the death check
// comes 5 frames later. A target with no health left therefore still hurts its attacker, and until
// the check it stays active and keeps its cell.
TEST_F(AttackTest, MeleeTargetKilledByTheBlowStillStrikesBackAndBothChecksFollow) {
  CharacterObject& band = Put(GroupMade::Survivors, {1, 2}, kSpear);
  CharacterObject& dino = Dinosaur({2, 2}, kHerbivore1, /*health=*/1);
  const int bandHealth = band.currentHealth;
  band.AttackNearDino(dino.myPoint);

  play.AdvanceFrames(kBlowFrame);
  EXPECT_LE(dino.currentHealth, 0);
  const int struck = bandHealth - band.currentHealth;
  EXPECT_GT(struck, 0) << "the dead dinosaur's strike back lands";
  EXPECT_TRUE(Shows(struck));
  EXPECT_TRUE(dino.isCharacterGroupActive) << "the death check waits 0.1 s";
  EXPECT_TRUE(generator().CellAt(dino.myPoint)->IsOcupied);

  play.AdvanceFrames(kAfterBlowFrame - kBlowFrame);
  EXPECT_FALSE(dino.isCharacterGroupActive);
  EXPECT_FALSE(generator().CellAt(dino.myPoint)->IsOcupied);
  EXPECT_TRUE(band.isCharacterGroupActive);
}

// AttackNearDino serves survivor targets too. Against a band the strike back counts fighting
// skill; a group that strikes back at a dinosaur, as in DinosaurAttackByTarget, counts hunting
// skill.
TEST_F(AttackTest, SurvivorTargetStrikesBackWithItsFightingSkill) {
  CharacterObject& band = Put(GroupMade::Survivors, {1, 2}, kSpear);
  CharacterObject& rivals = Put(GroupMade::NpcSurvivors, {2, 2}, /*club*/ 4);
  const int bandHealth = band.currentHealth;
  band.AttackNearDino(rivals.myPoint);
  play.AdvanceFrames(kBlowFrame);
  EXPECT_EQ(band.currentHealth, bandHealth - rivals.GetTotalFightingSkill());
}

// Health drops at frame 19, while the stone is still in the air, but the number and the death
// check wait for the landing. Five cells at 0.22 s are 1.1 s, 49.5 frames and so 50; with the
// launch in frame 1 the stone lands in frame 51.
TEST_F(AttackTest, CatapultDealsAtTheBlowButShowsAndChecksWhenTheStoneLands) {
  CharacterObject& catapult = Put(GroupMade::Catapult, {-2, 0});
  CharacterObject& dino = Dinosaur({3, 0}, kHerbivore1, /*health=*/10);
  SceneObject& stone = *catapult.Catapult_Projectile;
  const Vec3 rest = stone.localPosition();
  const Sprite atRest = SpriteOf(catapult.Catapult_body);
  catapult.AttackWithCatapultAtDino(dino.myPoint);
  EXPECT_TRUE(catapult.IsRunningAnimation());

  play.AdvanceFrames(6);  // 0.1 s after the launch the catapult shows fired
  EXPECT_NE(SpriteOf(catapult.Catapult_body), atRest);

  play.AdvanceFrames(kBlowFrame - 6);
  EXPECT_LE(dino.currentHealth, 0) << "dealt 0.4 s after the launch";
  EXPECT_TRUE(HitNumbers().empty());
  EXPECT_TRUE(dino.isCharacterGroupActive);
  EXPECT_TRUE(stone.activeSelf());

  // Five cells take 1.1 s: the stone lands 50 frames after the launch frame.
  play.AdvanceFrames(1 + 50 - 1 - kBlowFrame);
  EXPECT_TRUE(catapult.IsRunningAnimation());
  EXPECT_TRUE(dino.isCharacterGroupActive);
  // Frame 51: the landing ends the animation, hides the stone, runs the death check and puts up
  // the number, all in this one frame.
  play.AdvanceFrames(1);
  EXPECT_FALSE(catapult.IsRunningAnimation());
  EXPECT_FALSE(stone.activeSelf());
  EXPECT_FALSE(dino.isCharacterGroupActive);
  EXPECT_EQ(HitNumbers().size(), 1u);

  // A second later the catapult is back at rest with the stone in place.
  play.AdvanceFrames(44);
  EXPECT_NE(SpriteOf(catapult.Catapult_body), atRest);
  play.AdvanceFrames(1);
  EXPECT_EQ(SpriteOf(catapult.Catapult_body), atRest);
  EXPECT_TRUE(stone.activeSelf());
  EXPECT_EQ(stone.localPosition(), rest);
}

// The bow is drawn in frame 1 and the arrow leaves 0.2 s (9 frames) later, in frame 10. Two cells
// take 0.3 s, 13.5 frames and so 14, which makes the landing frame 24, five after the hit number.
TEST_F(AttackTest, ArrowsAreDrawnThenFlyAndLandAfterTheHitNumber) {
  CharacterObject& archers = Put(GroupMade::Survivors, {-1, 1}, kBow);
  CharacterObject& dino = Dinosaur({1, 1});
  SceneObject& arrow = *archers.character1Projectile;
  archers.AttackRangedDino(dino.myPoint);

  play.AdvanceFrames(1);  // the launch: the bow is drawn for 0.2 s
  EXPECT_EQ(SpriteOf(archers.character1Weapon), generator().bowSprites[1]);
  EXPECT_FALSE(arrow.activeSelf());
  play.AdvanceFrames(9);
  EXPECT_EQ(SpriteOf(archers.character1Weapon), generator().bowSprites[0]);
  EXPECT_TRUE(arrow.activeSelf());
  EXPECT_EQ(SpriteOf(&arrow), generator().ProjectilesSprites[1]);

  play.AdvanceFrames(kBlowFrame - 10);
  EXPECT_FALSE(HitNumbers().empty());
  EXPECT_TRUE(arrow.activeSelf()) << "still in the air when the hit shows";
  const Vec3 aim = generator().CellWorldPosition(dino.myPoint) + Vec3{0, 50, 0};
  play.AdvanceFrames(10);  // 0.3 s of flight for two cells
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_NEAR(arrow.position().x, aim.x, 0.01f);
  EXPECT_NEAR(arrow.position().y, aim.y, 0.01f);
}

// Boomerangs leave the hand in the launch frame, with no drawing first. The third figure starts at
// most 10 frames behind the first and one cell takes 0.15 s, 7 frames, so the 41 frames run here
// cover the last landing too.
TEST_F(AttackTest, BoomerangsFlyFromEachHandAndComeDownHidden) {
  CharacterObject& band = Put(GroupMade::Survivors, {-1, 1}, kBoomerang);
  CharacterObject& dino = Dinosaur({0, 1});
  band.AttackRangedDino(dino.myPoint);
  play.AdvanceFrames(1);
  EXPECT_TRUE(band.character1Projectile->activeSelf());
  EXPECT_EQ(SpriteOf(band.character1Projectile), generator().ProjectilesSprites[0]);
  play.AdvanceFrames(40);
  for (SceneObject* p : {band.character1Projectile, band.character2Projectile, band.character3Projectile})
    EXPECT_FALSE(p->activeSelf());
  EXPECT_TRUE(band.character1Weapon->activeSelf()) << "the weapon in hand stays";
}

// An attack must notice during its wait that the target is gone. In the second case the same
// object is already a new, living dinosaur on the same cell, so neither the pointer, the cell, the
// active flag nor a positive health tells it from the one aimed at.
TEST_F(AttackTest, NoBlowOnATargetThatDiedOrBecameAnotherGroupDuringTheWait) {
  for (const bool handedOut : {false, true}) {
    SCOPED_TRACE(handedOut ? "handed to a new group" : "died");
    const HexPoint from{-5, handedOut ? 3 : -3}, at{from.x + 1, from.y};
    CharacterObject& band = Put(GroupMade::Survivors, from, kSpear);
    CharacterObject& dino = Dinosaur(at);
    const int bandHealth = band.currentHealth;
    band.AttackNearDino(at);
    play.AdvanceFrames(5);
    dino.currentHealth = 0;
    dino.CheckAfterAction();
    if (handedOut) {  // as the pool hands the object to a new dinosaur on the same cell
      dino.ResetCharacterSpritesAndValues();
      // CreateDinosaur rolls a fresh health but does not write isCharacterGroupActive, so the flag
      // is set by hand on the next line.
      dino.CreateDinosaur(kHerbivore1, false);
      dino.isCharacterGroupActive = true;
      dino.myPoint = at;
    }
    const int health = dino.currentHealth;
    play.AdvanceFrames(kBlowFrame);
    EXPECT_EQ(dino.currentHealth, health);
    EXPECT_EQ(band.currentHealth, bandHealth) << "no strike back either";
    EXPECT_TRUE(HitNumbers().empty());
    EXPECT_EQ(band.actionPoints, 0) << "the points stay spent";
    play.AdvanceFrames(150);
  }
}

TEST_F(AttackTest, FacingOnCellsOfEqualX) {
  // (2,-1) and (3,-3) share their world x: the player's attacker turns and its target does not;
  // a dinosaur and its target each take their own test, so both turn.
  const HexPoint a{2, -1}, b{3, -3};
  // An ASSERT, since with unequal x the checks below would no longer say anything about a tie.
  ASSERT_FLOAT_EQ(generator().CellWorldPosition(a).x, generator().CellWorldPosition(b).x);
  CharacterObject& band = Put(GroupMade::Survivors, a, kBow);
  CharacterObject& dino = Dinosaur(b);
  band.AttackRangedDino(b);
  EXPECT_TRUE(Turned(band.SurvivorChar));
  EXPECT_FALSE(Turned(dino.Herbivore1));
  EXPECT_TRUE(band.GetIsMoveLeftOrRight());
  play.AdvanceFrames(60);

  dino.DinoHerbivoreAttackPlayer(&band.object());
  EXPECT_TRUE(Turned(dino.Herbivore1));
  EXPECT_TRUE(Turned(band.SurvivorChar));
  play.AdvanceFrames(60);

  // Seen from the left the two face each other unturned and turned.
  CharacterObject& left = Put(GroupMade::Survivors, {-3, 4}, kSpear);
  CharacterObject& right = Dinosaur({-2, 4});
  left.AttackNearDino(right.myPoint);
  EXPECT_FALSE(Turned(left.SurvivorChar));
  EXPECT_TRUE(Turned(right.Herbivore1));
}

// The panel comes back at frame 24, along with the death checks, and on two conditions: the
// attacker is the selected group and it is still in play. The second and third rows drop one
// condition each.
TEST_F(AttackTest, ThePanelFollowsOnlyTheSelectedAttackerWhileItStands) {
  struct Case {
    const char* what;
    bool selected;
    int attackerHealth;
    bool shown;
  };
  const Case cases[] = {{"selected", true, 20, true},
                        {"another group selected", false, 20, false},
                        {"selected, killed by the strike back", true, 1, false}};
  SceneObject& panel = play.engine().CreateObject("character panel");
  play.manager().CharacterPanel = &panel;
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HexPoint from{5, 2 * row - 4}, at{6, 2 * row - 4};
    ++row;
    CharacterObject& band = Put(GroupMade::Survivors, from, kSpear);
    CharacterObject& other = Put(GroupMade::Survivors, {from.x - 2, from.y}, kSpear);
    Dinosaur(at, /*carnivore3*/ 8);
    band.currentHealth = c.attackerHealth;
    generator().selectedCharacterGroup = c.selected ? &band : &other;
    band.AttackNearDino(at);
    play.AdvanceFrames(kAfterBlowFrame - 1);
    // Hidden one frame before the check, so a panel found active afterwards was shown by that
    // frame and not earlier, for instance by the call itself.
    panel.SetActive(false);
    play.AdvanceFrames(1);
    EXPECT_EQ(panel.activeSelf(), c.shown);
    play.AdvanceFrames(10);
  }
}

// Every attack source of the hub, each with its own clip: an array's entries are "<field>_<n>".
class AttackSoundTest : public AttackTest {
 protected:
  // The base SetUp must run first, because the sources go into the manager of the game it starts.
  // Each source gets a clip name of its own, so a sound played from the wrong field is recognised
  // by name.
  void SetUp() override {
    AttackTest::SetUp();
    GameManager& m = play.manager();
    m.knifeAttackSounds = {Source("knife_0"), Source("knife_1")};
    m.spearAttackSound = {Source("spear_0"), Source("spear_1")};
    m.bowAttackSound = {Source("bow_0"), Source("bow_1")};
    m.herbivoreAttackSound = {Source("dinoBite_0"), Source("dinoBite_1")};
    m.axeAttackSounds = Source("axe");
    m.clubAttackSounds = Source("club");
    m.pickaxeAttackSounds = Source("pickaxe");
    m.catapult_firingSound = Source("catapultFiring");
    m.catapult_hitSound = Source("catapultHit");
    m.herbovireTailAttackSound = Source("tail");
    play.game().audio().ClearEvents();
  }
  // Makes a source and notes its clip in ours, by which Played tells these sounds from the rest.
  AudioSource* Source(const std::string& clip) {
    AudioSource& source = play.engine().CreateObject("sound " + clip).AddComponent<AudioSource>();
    source.clip = clip;
    ours.push_back(clip);
    return &source;
  }
  // The attack clips played so far, in order (the music and the ambience go on meanwhile).
  std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& e : play.game().audio().events())
      if (e.kind == HeadlessAudioDevice::Event::Kind::Play && std::ranges::find(ours, e.clip) != ours.end())
        clips.push_back(e.clip);
    return clips;
  }
  std::vector<std::string> ours;
};

// Three figures strike, but one sound is expected, at the start of the third. That start lies
// between 3 + 3 = 6 and 5 + 5 = 10 frames after the first, so 5 frames must be silent and 10 must
// hold exactly one clip. Boomerangs make no sound.
TEST_F(AttackSoundTest, EachWeaponSoundsWithTheThirdFigure) {
  struct Case {
    int weapon;
    std::vector<std::string> oneOf;  // empty: silent
  };
  const Case cases[] = {{kKnife, {"knife_0", "knife_1"}}, {1, {"axe"}},       {5, {"axe"}},
                        {4, {"club"}},                    {7, {"club"}},      {9, {"pickaxe"}},
                        {10, {"pickaxe"}},                {kSpear, {"spear_0", "spear_1"}},
                        {6, {"spear_0", "spear_1"}},      {kBow, {"bow_0", "bow_1"}},
                        {kBoomerang, {}}};
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon);
    const HexPoint from{-8 + row, -6}, at{-8 + row, -5};
    ++row;
    CharacterObject& band = Put(GroupMade::Survivors, from, c.weapon);
    Dinosaur(at);
    play.game().audio().ClearEvents();
    band.CavemanAttackAnimation(at);
    // The figures follow each other 0.05 to 0.1 s apart: the third starts 3 to 5 frames after the
    // second, which starts 3 to 5 frames after the first.
    play.AdvanceFrames(5);
    EXPECT_TRUE(Played().empty());
    play.AdvanceFrames(5);
    const std::vector<std::string> played = Played();
    if (c.oneOf.empty()) {
      EXPECT_TRUE(played.empty());
    } else {
      ASSERT_EQ(played.size(), 1u);
      EXPECT_NE(std::find(c.oneOf.begin(), c.oneOf.end(), played.front()), c.oneOf.end()) << played.front();
    }
  }
}

// The firing clip falls in frame 1, with the launch. Two cells at 0.22 s are 0.44 s, 19.8 frames
// and so 20, so the hit sounds in frame 21, two after the damage was dealt.
TEST_F(AttackSoundTest, CatapultFiresAtOnceAndSoundsItsHitOnLanding) {
  CharacterObject& catapult = Put(GroupMade::Catapult, {-2, -3});
  CharacterObject& dino = Dinosaur({0, -3});
  catapult.AttackWithCatapultAtDino(dino.myPoint);
  play.AdvanceFrames(1);
  EXPECT_EQ(Played(), std::vector<std::string>{"catapultFiring"});
  play.AdvanceFrames(20);  // two cells: 0.44 s of flight
  EXPECT_EQ(Played(), (std::vector<std::string>{"catapultFiring", "catapultHit"}));
}

TEST_F(AttackSoundTest, DinosaurBlowsBiteAndAHerbivoreTwoSwingsItsTail) {
  CharacterObject& band = Put(GroupMade::Survivors, {4, -4}, kBoomerang);
  CharacterObject& dino = Dinosaur({5, -4}, /*herbivore2*/ 2);
  dino.DinoHerbivoreAttackPlayer(&band.object());
  play.AdvanceFrames(1);
  EXPECT_EQ(Played(), std::vector<std::string>{"tail"});
  play.AdvanceFrames(kBlowFrame - 1);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[1].rfind("dinoBite_", 0), 0u);
}

// ===== The dinosaur's attack =====

TEST_F(AttackTest, DinosaurAttackByTarget) {
  // Here the strike back comes at frame 24, 5 frames after the blow, and not with it as in the
  // player's melee. It also delays the dinosaur's canAction by 5 more frames: 24 without a strike
  // back, 29 with one. A target killed by the blow does not strike back.
  struct Case {
    const char* what;
    GroupMade made;
    int health;  // of the target
    bool strikesBack;
    int canActionFrame;
  };
  const Case cases[] = {
      {"survivors strike back", GroupMade::Survivors, 20, true, kAfterStrikeBackFrame},
      {"killed survivors do not", GroupMade::Survivors, 1, false, kAfterBlowFrame},
      {"a catapult never does", GroupMade::Catapult, 40, false, kAfterBlowFrame},
      {"a tamed dinosaur does", GroupMade::TamedDinosaur, 40, true, kAfterStrikeBackFrame},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HexPoint at{-6, 2 * row - 3}, from{at.x + 1, at.y};
    ++row;
    CharacterObject& target = Put(c.made, at, /*kind of a tamed dinosaur*/ c.made == GroupMade::TamedDinosaur ? 2 : 3);
    target.currentHealth = c.health;
    CharacterObject& dino = Dinosaur(from, /*carnivore2*/ 7);
    dino.canAction = true;
    const int dinoHealth = dino.currentHealth;

    dino.DinoHerbivoreAttackPlayer(&target.object());
    EXPECT_FALSE(dino.canAction);
    // Both face each other: the dinosaur stands right of its target.
    EXPECT_TRUE(Turned(dino.Carnivore2));
    SceneObject* targetFigure = c.made == GroupMade::Catapult       ? target.CatapultChar
                                : c.made == GroupMade::TamedDinosaur ? target.Herbivore2
                                                                     : target.SurvivorChar;
    EXPECT_FALSE(Turned(targetFigure));

    play.AdvanceFrames(kBlowFrame - 1);
    EXPECT_EQ(target.currentHealth, c.health);
    play.AdvanceFrames(1);
    const int hit = c.health - target.currentHealth;
    EXPECT_GT(hit, 0);
    EXPECT_TRUE(Shows(hit));
    EXPECT_EQ(dino.agressivenessCountdown, 8);
    EXPECT_TRUE(dino.isAgressiveTowardsPlayer);

    play.AdvanceFrames(kAfterBlowFrame - kBlowFrame);
    EXPECT_EQ(dino.currentHealth < dinoHealth, c.strikesBack);
    if (c.strikesBack) {
      EXPECT_EQ(dino.currentHealth, dinoHealth - target.GetTotalHuntingSkill());
    }
    EXPECT_EQ(target.isCharacterGroupActive, c.health > hit);
    EXPECT_EQ(dino.canAction, c.canActionFrame == kAfterBlowFrame);
    play.AdvanceFrames(kAfterStrikeBackFrame - kAfterBlowFrame - 1);
    EXPECT_EQ(dino.canAction, c.canActionFrame == kAfterBlowFrame);
    play.AdvanceFrames(1);
    EXPECT_TRUE(dino.canAction);
    play.AdvanceFrames(60);
  }
}

// With its target gone the attack does no damage, raises no aggression and draws no strike back.
// canAction still returns, by frame 3 + 19 = 22, sooner than the 24 of a landed blow, so the
// dinosaur is not left unable to act.
TEST_F(AttackTest, DinosaurBlowMissesATargetThatDiedDuringTheWait) {
  CharacterObject& band = Put(GroupMade::Survivors, {0, 3}, kSpear);
  CharacterObject& dino = Dinosaur({1, 3}, 7);
  const int dinoHealth = dino.currentHealth;
  dino.DinoHerbivoreAttackPlayer(&band.object());
  play.AdvanceFrames(3);
  band.currentHealth = 0;
  band.CheckAfterAction();
  play.AdvanceFrames(kBlowFrame);
  EXPECT_EQ(band.currentHealth, 0);
  EXPECT_EQ(dino.agressivenessCountdown, 0);
  EXPECT_TRUE(HitNumbers().empty());
  EXPECT_EQ(dino.currentHealth, dinoHealth);
  EXPECT_TRUE(dino.canAction);
}

// ===== The raptor's leap =====

class LeapTest : public AttackTest {
 protected:
  // A spiked wall in good repair on a cell.
  void SpikedWallAt(HexPoint point) {
    Location& wall = walls.emplace_back();
    wall.myPoint = point;
    wall.typeOfTile = Code(LocationKind::SpikedWall);
    wall.buildingCondition = 100;
    generator().CellAt(point)->HasLocation = true;
    generator().listOfLocations.insert(generator().listOfLocations.begin(), &wall);
  }
  // walls belongs to this derived class and is destroyed before play in the base, so its addresses
  // have to leave the game's list here, while both are alive.
  void TearDown() override {
    std::erase_if(generator().listOfLocations, [&](Location* l) {
      for (Location& w : walls)
        if (l == &w) return true;
      return false;
    });
  }

  // A deque, because emplace_back leaves references to its earlier elements valid. In a vector a
  // second wall could move the first and leave a stale pointer in the game's list.
  std::deque<Location> walls;
};

// The raptor holds the landing cell from frame 1, while its object is still in the air. 0.5 s is
// 22.5 frames and so 23, which makes the landing frame 24, with the blow in that same frame and no
// 0.4 s wait. The victim is the first survivor group in neighbour order, here the eastern one and
// not the prey.
TEST_F(LeapTest, RaptorLeapsOntoItsCellAtOnceArrivesHalfASecondLaterAndAttacksTheFirstSurvivorsBeside) {
  const HexPoint landing{0, 2};
  // West of the landing cell stands the prey it chased; east, earlier in neighbour order, others.
  CharacterObject& prey = Put(GroupMade::Survivors, {-1, 2}, kSpear);
  CharacterObject& first = Put(GroupMade::Survivors, {1, 2}, kKnife);
  CharacterObject& raptor = Dinosaur({-1, 5}, kCarnivore1);
  const HexPoint start = raptor.myPoint;
  const int preyHealth = prey.currentHealth, firstHealth = first.currentHealth;
  raptor.canAction = false;

  raptor.JumpNearTheTargetCharacter(landing);
  play.AdvanceFrames(1);
  EXPECT_EQ(raptor.myPoint, landing);
  EXPECT_FALSE(generator().CellAt(start)->IsOcupied);
  EXPECT_TRUE(generator().CellAt(landing)->IsOcupied);
  EXPECT_TRUE(play.engine().tweens().IsTweening(raptor.object()));

  const Vec3 arrival = generator().CellWorldPosition(landing) + generator().characterVecCompensator;
  play.AdvanceFrames(22);
  EXPECT_NE(raptor.object().position(), arrival);
  EXPECT_EQ(first.currentHealth, firstHealth);
  play.AdvanceFrames(1);  // 0.5 s of flight, whatever the distance
  EXPECT_EQ(raptor.object().position(), arrival);
  EXPECT_LT(first.currentHealth, firstHealth) << "the blow lands on landing";
  EXPECT_EQ(prey.currentHealth, preyHealth);
  EXPECT_FALSE(raptor.canAction);

  play.AdvanceFrames(10);  // the strike back 0.1 s later, canAction 0.1 s after that
  EXPECT_TRUE(raptor.canAction);
  EXPECT_EQ(raptor.currentHealth, 200 - first.GetTotalHuntingSkill());
}

// The spikes act before the blow and take 55 to 79. A health of 500 outlasts them and the raptor
// attacks in the same frame; 50 is below the smallest roll, so that raptor dies whatever is drawn.
TEST_F(LeapTest, SpikedSpearsOnTheLandingCellHurtTheRaptorFirst) {
  struct Case {
    int health;
    bool attacks;
  };
  int y = -2;
  for (const Case& c : {Case{500, true}, Case{50, false}}) {
    SCOPED_TRACE(c.health);
    const HexPoint landing{-4, y}, beside{-5, y}, start{-2, y};
    y += 4;
    SpikedWallAt(landing);
    CharacterObject& band = Put(GroupMade::Survivors, beside, kSpear);
    CharacterObject& raptor = Dinosaur(start, kCarnivore1, c.health);
    const int bandHealth = band.currentHealth;
    raptor.JumpNearTheTargetCharacter(landing);
    play.AdvanceFrames(24);  // landed: the spikes, then (alive) the blow; the strike back comes later
    // This holds for a raptor that lives. For a dead one it reads 50 - 0 = 50, its health and not
    // the damage, so the else branch replaces it with the number shown.
    int spikes = c.health - raptor.currentHealth;
    if (c.attacks) {
      EXPECT_LT(band.currentHealth, bandHealth);
      EXPECT_TRUE(raptor.isCharacterGroupActive);
      EXPECT_TRUE(Shows(spikes));
    } else {
      // A dead dinosaur's marker reads 0: the number shown is the only one up.
      EXPECT_EQ(band.currentHealth, bandHealth) << "a raptor killed on landing attacks no one";
      EXPECT_FALSE(raptor.isCharacterGroupActive);
      EXPECT_TRUE(raptor.canAction);
      ASSERT_EQ(HitNumbers().size(), 1u);
      spikes = std::stoi(HitNumbers().front());
    }
    EXPECT_GE(spikes, 55);
    EXPECT_LE(spikes, 79);
    play.AdvanceFrames(150);  // every hit number is down again
  }
}

// With no survivors beside the landing cell the call ends at once: canAction is back before a
// frame has run, and the raptor keeps its cell. The 30 frames cover the 24 a leap would take to
// land.
TEST_F(LeapTest, NoSurvivorsBesideTheLandingCellMeansNoLeap) {
  CharacterObject& raptor = Dinosaur({3, 3}, kCarnivore1);
  Dinosaur({3, 1});  // dinosaurs are no prey
  raptor.canAction = false;
  raptor.JumpNearTheTargetCharacter({3, 2});
  EXPECT_TRUE(raptor.canAction);
  play.AdvanceFrames(30);
  EXPECT_EQ(raptor.myPoint, (HexPoint{3, 3}));
  EXPECT_TRUE(generator().CellAt({3, 3})->IsOcupied);
}

}  // namespace
}  // namespace fern
