// How groups hurt each other, die and leave the map, in a whole new game on the headless clock (45
// frames a second): the damage rules, what each kind leaves behind (carcass, skull, blood, sound),
// the one-second removal and the pool handing the object out during it, disbanding, the fade of
// the figures, sleep, a carnivore eating a house's people, and the lost game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

constexpr int kFramesPerSecond = 45;
constexpr int kOpeningFadeFrames = 3 * kFramesPerSecond + 2;
using Control = CharacterObject::TypeOfCharacterObject;

int ActiveCount(const std::vector<SceneObject*>& pool) {
  return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](SceneObject* o) { return o->activeSelf(); }));
}

bool Shown(const SceneObject* o) { return o != nullptr && o->activeSelf(); }

class DeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(kOpeningFadeFrames);  // the opening fader is down
    groups.emplace(play);
    // The clips the deaths and the lost game play, as sources of the hub.
    GameManager& m = manager();
    m.herbovireDyingSound = &Sound("herbovireDyingSound");
    m.carnivore1DyingSound = &Sound("carnivore1DyingSound");
    m.carnivore2DyingSound = &Sound("carnivore2DyingSound");
    m.carnivore3DyingSound = &Sound("carnivore3DyingSound");
    m.defeatSound = &Sound("defeatSound");
    play.game().audio().SetClipLength("defeatSound", 6.0);
    play.game().audio().ClearEvents();
  }

  AudioSource& Sound(const char* clip) {
    AudioSource& source = play.engine().CreateObject(clip).AddComponent<AudioSource>();
    source.clip = clip;
    return source;
  }
  int Plays(const char* clip) { return play.game().audio().PlayCount(clip); }

  MapGenerator& generator() { return play.generator(); }
  GameManager& manager() { return play.manager(); }
  Location& cave() { return *generator().listOfPlayerLocations.front(); }

  // A group made by its creator, standing on its own occupied cell.
  CharacterObject& Make(GroupMade made, HexPoint at, int weaponOrKind = 0) {
    CharacterObject& g = groups->Make(made, at, weaponOrKind);
    generator().CellAt(at)->IsOcupied = true;
    return g;
  }
  int CarcassesAt(HexPoint at) {
    int n = 0;
    for (SceneObject* c : generator().listofDeadDinos)
      if (c->activeSelf() && c->GetComponent<DeadDinosaurScript>()->myPoint == at) ++n;
    return n;
  }

  PlayScene play{11};
  std::optional<PlayGroups> groups;
};

// ===== Damage rules =====

TEST_F(DeathTest, DamageRulesDealTheAttackersSkillWithNoFloor) {
  CharacterObject& hunter = Make(GroupMade::Survivors, {4, -2}, /*spear*/ 3);
  CharacterObject& dino = Make(GroupMade::WildDinosaur, {-4, 3}, 2);
  CharacterObject& brawler = Make(GroupMade::NpcSurvivors, {-5, -1}, /*club*/ 4);
  const int dinoHealth = dino.currentHealth;

  EXPECT_EQ(hunter.SetSurvivorAttackDino(&dino, true), 6);
  EXPECT_EQ(dino.currentHealth, dinoHealth - 6);
  hunter.GetPerkList().push_back(4);
  EXPECT_EQ(hunter.SetSurvivorAttackDino(&dino, false), 11);
  EXPECT_EQ(dino.currentHealth, dinoHealth - 17);

  hunter.currentHealth = 5;
  EXPECT_EQ(brawler.SetSurvivorAttackSurvivor(&hunter, false), 5);
  EXPECT_EQ(hunter.currentHealth, 0);
  EXPECT_EQ(dino.SetDinoStampedCaveman(&hunter), 1);
  EXPECT_EQ(hunter.currentHealth, -1);  // no floor: a hit below zero stays below zero
  // The damage rules remove nobody: that is the death check's.
  EXPECT_TRUE(hunter.isCharacterGroupActive);
}

TEST_F(DeathTest, OnlyPlayerGroupsPostLowHealthOrDeathNotices) {
  struct Row {
    const char* name;
    GroupMade made;
    int health, damage;
    std::vector<int> kinds;  // the notices posted, in order
  };
  const int low = Code(NotificationKind::LowHealth), died = Code(NotificationKind::Died);
  const Row rows[] = {
      {"to 3", GroupMade::Survivors, 5, 2, {low}},
      {"to 1", GroupMade::Catapult, 20, 19, {low}},
      {"to 4", GroupMade::Survivors, 5, 1, {}},
      {"5 to -4", GroupMade::Survivors, 5, 9, {died}},
      {"tamed to 0", GroupMade::TamedDinosaur, 30, 30, {died}},
      {"wild to 2", GroupMade::WildDinosaur, 5, 3, {}},
      {"wild to -3", GroupMade::WildDinosaur, 5, 8, {}},
      {"npc to 2", GroupMade::NpcSurvivors, 5, 3, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    manager().RemoveAllNotifications();
    CharacterObject& g = Make(r.made, {4, -2}, 1);
    g.currentHealth = r.health;
    g.GetHitCharacter(r.damage);
    EXPECT_EQ(g.currentHealth, r.health - r.damage);
    std::vector<int> posted;
    SceneObject* area = manager().NotificationArea;
    for (std::size_t i = 0; i < area->childCount(); ++i)
      if (area->child(i).activeSelf()) posted.push_back(area->child(i).GetComponent<NotificationScript>()->notificationNUmber);
    EXPECT_EQ(posted, r.kinds);
    g.isCharacterGroupActive = false;
  }
}

TEST_F(DeathTest, DinosaurAttackStaysWithinItsKindsRange) {
  struct Row { int kind, low, high; };
  const Row rows[] = {{0, 3, 4}, {1, 3, 4}, {2, 5, 6}, {3, 5, 6}, {4, 2, 3}, {5, 2, 3},
                      {6, 2, 4}, {7, 7, 9}, {8, 8, 11}, {9, 5, 5}, {-1, 5, 5}};
  CharacterObject& dino = Make(GroupMade::WildDinosaur, {-4, 3}, 0);
  CharacterObject& target = Make(GroupMade::Survivors, {-3, 3}, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    dino.typeOfDinosaurCharacter = r.kind;
    int low = 1000, high = -1000;
    for (int i = 0; i < 300; ++i) {
      target.currentHealth = 50;
      const int dealt = dino.SetDinoAttackSurvivor(&target, true);
      EXPECT_EQ(target.currentHealth, 50 - dealt);
      low = std::min(low, dealt);
      high = std::max(high, dealt);
    }
    EXPECT_EQ(low, r.low);
    EXPECT_EQ(high, r.high);
  }
}

// ===== Death and removal =====

TEST_F(DeathTest, EachKindLeavesWhatItShould) {
  struct Row {
    const char* name;
    GroupMade made;
    int kind;
    bool unseen;           // a non-player band out of the player's sight
    bool carcass, skull;
    const char* sound;     // "" for none
  };
  const Row rows[] = {
      {"wild carnivore2", GroupMade::WildDinosaur, 7, false, true, true, "carnivore2DyingSound"},
      {"wild herbivore3", GroupMade::WildDinosaur, 5, false, true, true, "herbovireDyingSound"},
      {"tamed carnivore1", GroupMade::TamedDinosaur, 6, false, true, true, "carnivore1DyingSound"},
      {"survivors", GroupMade::Survivors, 0, false, false, true, ""},
      {"population", GroupMade::Population, 0, false, false, true, ""},
      {"catapult", GroupMade::Catapult, 0, false, false, true, ""},
      {"npc band in sight", GroupMade::NpcSurvivors, 0, false, false, true, ""},
      {"npc band unseen", GroupMade::NpcSurvivors, 0, true, false, false, ""},
  };
  cave().currentPop = 5;  // nobody loses the game here
  const HexPoint at{3, 2};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    play.game().audio().ClearEvents();
    const int bloodBefore = ActiveCount(generator().BloodPuddleAfterDeathList);
    CharacterObject& g = Make(r.made, at, r.kind);
    g.willSetOutOfSight = r.unseen;
    g.GetPerkList().push_back(2);
    g.currentHealth = -7;  // far below zero counts as zero
    g.CheckAfterAction();

    // Off the map at once; the object still stands there, ending.
    EXPECT_FALSE(g.isCharacterGroupActive);
    EXPECT_FALSE(generator().CellAt(at)->IsOcupied);
    EXPECT_EQ(generator().ReturnCharacterGroupIn(at), nullptr);
    EXPECT_TRUE(g.object().activeSelf());
    EXPECT_EQ(CarcassesAt(at), r.carcass ? 1 : 0);
    EXPECT_EQ(Shown(g.DeathSkullImage), r.skull);
    EXPECT_EQ(ActiveCount(generator().BloodPuddleAfterDeathList), bloodBefore + (r.skull ? 1 : 0));
    for (const char* clip : {"herbovireDyingSound", "carnivore1DyingSound", "carnivore2DyingSound"})
      EXPECT_EQ(Plays(clip), std::string(r.sound) == clip ? 1 : 0) << clip;

    // One second later the object is cleared and put away.
    play.AdvanceFrames(kFramesPerSecond - 2);
    EXPECT_TRUE(g.object().activeSelf());
    play.AdvanceFrames(3);
    EXPECT_FALSE(g.object().activeSelf());
    EXPECT_FALSE(Shown(g.DeathSkullImage));
    EXPECT_TRUE(g.GetPerkList().empty());
    EXPECT_TRUE(g.GetWeaponsAndTools().empty());
    EXPECT_FALSE(g.isPopChar || g.isCatapult || g.isDino || g.IsControllable || g.canAction);

    // Clean up the carcass so the next row starts on a bare cell.
    for (SceneObject* c : generator().listofDeadDinos) c->SetActive(false);
  }
}

TEST_F(DeathTest, ASecondCheckOnAnEndedGroupDoesNothing) {
  const HexPoint at{2, -3};
  CharacterObject& dino = Make(GroupMade::WildDinosaur, at, 8);
  dino.currentHealth = 0;
  dino.CheckAfterAction();
  ASSERT_EQ(CarcassesAt(at), 1);
  // Another group has stepped onto the freed cell meanwhile.
  generator().CellAt(at)->IsOcupied = true;
  dino.CheckAfterAction();
  EXPECT_TRUE(generator().CellAt(at)->IsOcupied);
  EXPECT_EQ(CarcassesAt(at), 1);
  EXPECT_EQ(Plays("carnivore3DyingSound"), 1);
}

TEST_F(DeathTest, PoolReuseDuringTheGapKeepsTheNewGroup) {
  cave().currentPop = 5;
  CharacterObject& first = Make(GroupMade::Survivors, {1, 1}, 0);
  first.currentHealth = 0;
  first.CheckAfterAction();
  play.AdvanceFrames(9);  // 0.2 s

  // The pool hands the same object to a new band before the old one is cleared.
  CharacterObject& second = Make(GroupMade::Survivors, {-2, 4}, 3);
  ASSERT_EQ(&second, &first);
  second.GetPerkList().push_back(5);
  const std::vector<int> weapons = second.GetWeaponsAndTools();  // the new band's, ending in 3
  play.AdvanceFrames(8);
  // The old band's fade and skull have let go of the object: the new band looks itself.
  EXPECT_EQ(second.character1Body->GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_FALSE(Shown(second.DeathSkullImage));
  play.AdvanceFrames(1);  // 0.4 s: the new band falls too
  second.currentHealth = -2;
  second.CheckAfterAction();

  // 1.1 s after the first death: its pending clearing has left the object alone, and the skull
  // of the second death is still up.
  play.AdvanceFrames(32);
  EXPECT_TRUE(second.object().activeSelf());
  EXPECT_EQ(second.GetWeaponsAndTools(), weapons);
  EXPECT_EQ(second.GetPerkList(), std::vector<int>{5});
  EXPECT_TRUE(Shown(second.DeathSkullImage));
  // One second after the second death it is cleared.
  play.AdvanceFrames(15);
  EXPECT_FALSE(second.object().activeSelf());
  EXPECT_FALSE(Shown(second.DeathSkullImage));
  EXPECT_TRUE(second.GetPerkList().empty());

  // Reused after the gap, the object comes back whole and stays.
  CharacterObject& third = Make(GroupMade::Survivors, {-2, 4}, 8);
  ASSERT_EQ(&third, &first);
  play.AdvanceFrames(2 * kFramesPerSecond);
  EXPECT_TRUE(third.isCharacterGroupActive);
  EXPECT_TRUE(third.object().activeSelf());
  EXPECT_EQ(third.GetWeaponsAndTools(), std::vector<int>{8});  // the cleared object's only weapon
}

TEST_F(DeathTest, DisbandingTheSelectedGroupClosesItsPanelQuietly) {
  SceneObject& panel = play.engine().CreateObject("CharacterPanel");
  SceneObject& marker = play.engine().CreateObject("hexPointToGo");
  manager().CharacterPanel = &panel;
  manager().hexPointToGo = &marker;
  cave().currentPop = 5;
  const HexPoint at{0, 2};
  CharacterObject& band = Make(GroupMade::TamedDinosaur, at, 7);
  generator().selectedCharacterGroup = &band;

  band.SetRemoveThisCharacter();
  EXPECT_EQ(generator().selectedCharacterGroup, nullptr);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_FALSE(band.isCharacterGroupActive);
  EXPECT_EQ(band.currentHealth, 0);
  EXPECT_FALSE(generator().CellAt(at)->IsOcupied);
  // No skull, no carcass, no sound on a disband.
  EXPECT_FALSE(Shown(band.DeathSkullImage));
  EXPECT_EQ(CarcassesAt(at), 0);
  EXPECT_EQ(Plays("carnivore2DyingSound"), 0);
  play.AdvanceFrames(kFramesPerSecond + 1);
  EXPECT_FALSE(band.object().activeSelf());
}

TEST_F(DeathTest, FiguresDarkenAndVanishWithinThreeQuartersOfASecond) {
  cave().currentPop = 5;
  CharacterObject& band = Make(GroupMade::Survivors, {3, -1}, 0);
  SpriteRenderer& body = *band.character2Body->GetComponent<SpriteRenderer>();
  band.typeOfDinosaurCharacter = 0;  // the rig of its kind fades too, shown or not
  SpriteRenderer& rig = *band.Herbivore1_body->GetComponent<SpriteRenderer>();
  band.currentHealth = 0;
  band.CheckAfterAction();

  play.AdvanceFrames(18);  // 0.4 s: darker, still opaque
  EXPECT_LT(body.color.r, 0.9f);
  EXPECT_GT(body.color.r, 0.0f);
  EXPECT_EQ(body.color.a, 1.0f);
  play.AdvanceFrames(17);  // 0.78 s: black and gone
  EXPECT_EQ(body.color, Color::Clear());
  EXPECT_EQ(rig.color, Color::Clear());
}

// ===== Sleep and a carnivore's meal =====

TEST_F(DeathTest, OnlyADinosaurShowsItsSleep) {
  CharacterObject& band = Make(GroupMade::Survivors, {3, -1}, 0);
  CharacterObject& dino = Make(GroupMade::WildDinosaur, {-3, 1}, 1);
  for (CharacterObject* g : {&band, &dino}) {
    g->SetToSleep(true);
    EXPECT_TRUE(g->isSleeping);
    EXPECT_EQ(Shown(g->SleepingEffect), g == &dino);
    g->SetToSleep(false);
    EXPECT_FALSE(g->isSleeping);
    EXPECT_FALSE(Shown(g->SleepingEffect));
  }
}

TEST_F(DeathTest, ACarnivoreOnAHouseEatsOnePersonAndHeals) {
  CharacterObject& dino = Make(GroupMade::WildDinosaur, cave().myPoint, 7);
  Animator& body = *dino.Carnivore2_body->GetComponent<Animator>();
  body.AddClip("carnivore2_Eat", SpriteClipInfo{{Sprite::Named("carnivore2Body_0")}, 12, false, ""});
  cave().currentPop = 3;
  dino.currentHealth = dino.maxHealth - 2;
  manager().RemoveAllNotifications();
  dino.EatPopulation();
  EXPECT_EQ(cave().currentPop, 2);
  NotificationScript& lost = *manager().NotificationArea->child(0).GetComponent<NotificationScript>();
  EXPECT_TRUE(lost.object().activeSelf());
  EXPECT_EQ(lost.notificationNUmber, Code(NotificationKind::LostPopulation));
  EXPECT_EQ(lost.intValueUseFull, 1);
  EXPECT_EQ(dino.currentHealth, dino.maxHealth);  // 3..7 healed, never above the maximum
  EXPECT_EQ(body.currentClipName(), "carnivore2_Eat");

  cave().currentPop = 0;
  dino.currentHealth = 10;
  dino.EatPopulation();
  EXPECT_EQ(cave().currentPop, 0);
  EXPECT_GE(dino.currentHealth, 13);
  EXPECT_LE(dino.currentHealth, 17);
}

// ===== The lost game =====

TEST_F(DeathTest, TheLastGroupDyingWithNobodyHomeLosesTheGameOneSecondLater) {
  ASSERT_FALSE(manager().BlackFader->activeSelf());
  KeyValueStore& files = play.files();
  ASSERT_TRUE(files.FileExists(manager().savegameFile));
  cave().currentPop = 0;
  CharacterObject& band = Make(GroupMade::Survivors, {2, 2}, 0);
  band.currentHealth = 0;
  band.CheckAfterAction();

  play.AdvanceFrames(kFramesPerSecond - 2);
  EXPECT_FALSE(manager().isLose);
  play.AdvanceFrames(3);
  ASSERT_TRUE(manager().isLose);
  EXPECT_EQ(Plays("defeatSound"), 1);
  SceneObject& fader = *manager().BlackFader;
  SceneObject& words = fader.child(0);
  SceneObject& continueButton = fader.child(1);
  EXPECT_TRUE(fader.activeSelf());
  EXPECT_FALSE(words.activeSelf());

  // A second start while the defeat sound plays changes nothing.
  manager().SetLosePanel();
  EXPECT_EQ(Plays("defeatSound"), 1);

  play.AdvanceFrames(2 * kFramesPerSecond);  // 2 s into the screen: the words
  EXPECT_TRUE(words.activeSelf());
  EXPECT_FALSE(continueButton.activeSelf());
  EXPECT_TRUE(files.FileExists(manager().savegameFile));
  play.AdvanceFrames(2 * kFramesPerSecond + kFramesPerSecond / 2);  // 4.5 s: the way out
  EXPECT_TRUE(continueButton.activeSelf());
  EXPECT_FALSE(files.FileExists(manager().savegameFile));
}

TEST_F(DeathTest, NoLossWhileSomebodyIsLeft) {
  struct Row { const char* name; int people; bool otherGroup; };
  for (const Row& r : {Row{"one person at home", 1, false}, Row{"another group alive", 0, true}}) {
    SCOPED_TRACE(r.name);
    cave().currentPop = r.people;
    if (r.otherGroup) Make(GroupMade::Catapult, {-1, -1});
    CharacterObject& band = Make(GroupMade::Survivors, {2, 2}, 0);
    band.currentHealth = 0;
    band.CheckAfterAction();
    play.AdvanceFrames(2 * kFramesPerSecond);
    EXPECT_FALSE(manager().isLose);
    EXPECT_FALSE(manager().BlackFader->activeSelf());
  }
}

}  // namespace
}  // namespace fern
