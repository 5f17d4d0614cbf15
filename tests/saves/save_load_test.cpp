// Saving and loading whole games: a played game saved, loaded into a fresh scene and compared
// whole; save, load and save again giving the same bytes; a failed save keeping the old slot;
// the slots the loader refuses or plays anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/smooth_follow_2d.h"
#include "saves/save_records.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;

// Plays a small game, writes it to its slot and checks what a load brings back, both as the raw
// bytes of the file and as a text snapshot of the world. The fixture starts each test from a new
// game; PlaySomeTurns then changes it widely by setting state directly. ContinueSavedGame replaces
// the running scene, so whatever is to be compared must be read before it is called. Other tests
// damage the slot or make a write step fail, and check that the file on disk stays as it was. The
// last two follow the delayed save and exit.
constexpr int kSettleFrames = 150;  // fades, removals and the fish's first wait are all over

// Binary mode keeps line endings untouched, so equal strings mean equal files.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Everything a player could tell apart after a load, as text lines (the ground's random looks,
// drawn anew by every build, left out: the ground sprites and plain ground's small vegetation).
std::vector<std::string> Snapshot(testing::PlayScene& play) {
  MapGenerator& w = play.generator();
  GameManager& m = play.manager();
  std::vector<std::string> lines;
  // A null object and an inactive one both read "0", so the snapshot does not tell them apart.
  auto flag = [](const SceneObject* o) { return o != nullptr && o->activeSelf() ? "1" : "0"; };
  for (int n = 0; n < w.CellCount(); ++n) {
    const WalkableCell& c = *w.CellNumbered(n);
    const SpriteRenderer& river = c.GroundLayerRenderer(CellGroundLayer::River);
    // Sight is judged from the ground's tint: a red channel above 0.6 counts as seen.
    const bool inSight = c.GroundLayerRenderer(CellGroundLayer::BaseGround).color.r > 0.6f;
    // Plain ground's small vegetation is one of the random ground looks.
    const bool overlaid = c.typeOfTile == 4 || c.typeOfTile == 5 || c.typeOfTile == 8;
    lines.push_back("cell " + std::to_string(n) + " " + c.GetObjectInSaveFormat() + " fog" + flag(c.fogHex) + " trees" +
                    flag(c.trees) + " stone" + flag(c.stone) + " overlay" + (overlaid ? flag(&c.GroundLayerObject(CellGroundLayer::Overlay)) : "-") + " river" +
                    flag(&c.GroundLayerObject(CellGroundLayer::River)) + ":" + std::to_string(river.sprite.id()) +
                    " fish" + flag(&c.FishMarker()) + " sight" + (inSight ? "1" : "0") +
                    " location" + (c.HasLocation ? "1" : "0"));
  }
  for (const CharacterObject* g : w.listOfCharacterGroups) {
    // Inactive groups are pooled leftovers that a save does not write, so listing them would make
    // the two snapshots differ.
    if (!g->isCharacterGroupActive) continue;
    const Vec3 p = g->object().position();
    lines.push_back("group " + g->GetGroupInfoInSaveFormat() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                    " survivors" + flag(g->SurvivorChar) + " dino" + (g->IsDinoVisible() ? "1" : "0") + " control" +
                    (g->IsControllable ? "1" : "0"));
  }
  for (const Location* l : w.listOfLocations)
    lines.push_back("location " + l->GetObjectInSaveFormat() + " camp" + flag(l->campObject) + flag(ChildAt(l->campObject, 0)) +
                    flag(ChildAt(l->campObject, 1)) + flag(ChildAt(l->campObject, 2)));
  for (const AbandonedLocation* s : w.listofAbandonedLocations) lines.push_back("site " + s->GetInSaveFormat());
  // Unlike groups, inactive carcasses are listed too, with their active flag at the end of the
  // line.
  for (const SceneObject* d : w.listofDeadDinos)
    lines.push_back("carcass " + d->GetComponent<DeadDinosaurScript>()->GetInSaveFormat() + flag(d));
  for (const Research& t : m.technologies) lines.push_back("tech " + t.GetResearchSaveFormat());
  lines.push_back("stock " + std::to_string(m.currentFood) + " " + std::to_string(m.currentWood) + " " +
                  std::to_string(m.currentStone) + " " + std::to_string(m.currentIron) + " grow " +
                  std::to_string(m.populationNegativeGrow) + " " + std::to_string(m.populationPositiveGrow) + " research " +
                  std::to_string(m.currentTechBeingResearch) + " turn " + std::to_string(w.turnCounter));
  // The point the camera follows is compared, not the camera, which may still be gliding towards
  // it.
  const SceneObject* target = play.engine().FindComponentWithTag<SmoothFollow2D>("MainCamera")->target;
  lines.push_back("camera " + std::to_string(target->position().x) + "," + std::to_string(target->position().y));
  return lines;
}

class SaveAndLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(kSettleFrames);
  }
  MapGenerator& world() { return play.generator(); }
  GameManager& hub() { return play.manager(); }
  std::filesystem::path SlotPath() { return play.game().dataDir() / "saveslot1.txt"; }
  CharacterObject& FirstPlayerGroup() { return *world().ReturnListOfPlayerCharacterGroups().front(); }
  // A plain free cell within a few steps of the camp, not yet taken by what this test placed.
  HexPoint FreeGround(int skip) {
    const HexPoint camp = world().listOfLocations.front()->myPoint;
    // Cells are tried in number order, so the same world and skip give the same cell. Placing
    // something on a cell takes it out of the count for later calls.
    for (int n = 0; n < world().CellCount(); ++n) {
      const WalkableCell& c = *world().CellNumbered(n);
      if (Distance(c.myPoint, camp) < 2 || Distance(c.myPoint, camp) > 5) continue;
      if (c.typeOfTile != 0 || c.IsRiver || c.IsRiverPassage || c.HasLocation || c.IsOcupied) continue;
      if (world().HasAbandonedLocation(c.myPoint) || world().GetDeadDinoHere(c.myPoint)) continue;
      // The test reads skip before lowering it: with skip = 2, two matching cells are passed over
      // and the third is returned.
      if (skip-- == 0) return c.myPoint;
    }
    // This marks the test failed without stopping it, so a point must still be returned.
    ADD_FAILURE() << "no free ground near the camp";
    return camp;
  }

  // A few turns' worth of play, done directly: a walk, a building, a kill and its carcass, an
  // eaten-up carcass ahead of a fresh one in the pool, research, a job, a name, the turn, the view.
  void PlaySomeTurns() {
    // A failed ASSERT in this helper leaves only the helper; the calling test carries on with a
    // half-played game.
    CharacterObject& band = FirstPlayerGroup();
    const HexPoint goal = FreeGround(0);
    ASSERT_EQ(band.MoveTo(goal, false), 1);
    play.AdvanceFrames(60);
    band.SetFishing();
    band.unitName = "Ogg";
    world().PlaceBuildSlot(1, FreeGround(1), 6);
    world().PlaceBuildSlot(6, FreeGround(2), 8);
    // The building placed last is at the back of the list. Its job is left at 36 percent so that
    // unfinished progress has to survive the load.
    world().listOfLocations.back()->locationActionPercentage = 36.0f;

    CharacterObject* dino = nullptr;
    // There is no break, so the last active dinosaur in the list is taken.
    for (CharacterObject* g : world().listOfCharacterGroups)
      if (g->isCharacterGroupActive && g->typeOfCharacterControl == Control::dinosaur) dino = g;
    ASSERT_NE(dino, nullptr);
    // Five more than its remaining health kills it whatever that health is. CheckAfterAction and
    // the frames after it then carry out the death.
    dino->GetHitCharacter(dino->currentHealth + 5);
    dino->CheckAfterAction();
    play.AdvanceFrames(60);
    world().SetDeadDino(FreeGround(3), 0);
    world().SetDeadDino(FreeGround(4), 7);
    // The two carcasses just placed are the last two in the list. The first is emptied by asking
    // for far more than it holds, and the last loses only 20, so an eaten-up one stands before one
    // still in use.
    world().listofDeadDinos[world().listofDeadDinos.size() - 2]->GetComponent<DeadDinosaurScript>()->TakeFoodFromDino(100000);
    world().listofDeadDinos.back()->GetComponent<DeadDinosaurScript>()->TakeFoodFromDino(20);
    ASSERT_GE(world().listofDeadDinos.size(), 3u);

    hub().technologies[0].wasUnlocked = true;
    hub().technologies[2].wasPurchased = true;
    hub().currentTechBeingResearch = 2;
    hub().RefreshTechnologyBeingResearch();
    // The four stocks and the two growth counters all have different values, so one loaded into
    // another's place shows up.
    hub().currentFood = 123;
    hub().currentWood = 45;
    hub().currentStone = 6;
    hub().currentIron = 7;
    hub().populationNegativeGrow = 2;
    hub().populationPositiveGrow = 3;
    world().turnCounter = 25;
    // Both coordinates are exact in binary, so writing them as text and reading them back loses
    // nothing.
    play.engine().FindComponentWithTag<SmoothFollow2D>("MainCamera")->target->SetPosition({120.5f, -64.25f, 0.0f});
    // Everything must be at rest before the save, or a walk or fade caught midway would differ
    // from the loaded scene.
    play.AdvanceFrames(kSettleFrames);
  }

  testing::PlayScene play{/*seed=*/3};
};

TEST_F(SaveAndLoad, APlayedGameComesBackWhole) {
  PlaySomeTurns();
  ASSERT_TRUE(hub().SaveGame());
  const std::string saved = FileBytes(SlotPath());
  const std::vector<std::string> before = Snapshot(play);

  play.ContinueSavedGame();
  play.AdvanceFrames(kSettleFrames);
  EXPECT_TRUE(hub().isLoadGame);
  const std::vector<std::string> after = Snapshot(play);
  // The loop indexes both lists by the first one's size, so unequal sizes have to stop the test
  // here.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);

  // Save, load and save again: the same bytes.
  ASSERT_TRUE(hub().SaveGame());
  // Holds only if the loaded game keeps its lists in the saved order and writes numbers in the
  // same form.
  EXPECT_EQ(FileBytes(SlotPath()), saved);
}

TEST_F(SaveAndLoad, ASaveHoldsOnlyWhatItWrote) {
  // The tutorial flag and "radiationAreas" of an earlier write are gone; pooled groups leave no gap.
  play.files().SaveBool("saveslot1.txt", "HasShowBuildCampTut", true);
  // The group goes back to the pool during the frames that follow, leaving an inactive entry in
  // the list for the save to skip.
  FirstPlayerGroup().SetRemoveThisCharacter();
  play.AdvanceFrames(60);
  ASSERT_TRUE(hub().SaveGame());
  const KeyValueCache slot = play.files().Cache("saveslot1.txt");
  EXPECT_FALSE(slot.KeyExists("HasShowBuildCampTut"));
  EXPECT_FALSE(slot.KeyExists("radiationAreas"));
  int active = 0;
  for (const CharacterObject* g : world().listOfCharacterGroups) active += g->isCharacterGroupActive ? 1 : 0;
  // Group records are numbered without gaps from 0: with three active groups, numbers 0 to 2 exist
  // and 3 does not.
  EXPECT_TRUE(slot.KeyExists(saves::RecordKey(saves::kGroupFamily, active - 1)));
  EXPECT_FALSE(slot.KeyExists(saves::RecordKey(saves::kGroupFamily, active)));
  // Reading the key as text falls back to the default given, which shows that the value is stored
  // under another type.
  EXPECT_EQ(slot.LoadText("cameraPosX", "text"), "text");  // a float, as the hub's other numbers
  EXPECT_EQ(slot.LoadInt("turnCounter", 0), 1);
}

TEST_F(SaveAndLoad, AFailedSaveKeepsTheOldSlot) {
  ASSERT_TRUE(hub().SaveGame());
  const std::string saved = FileBytes(SlotPath());
  // Memory now differs from the slot, so a failed save that wrote anything would change the file,
  // and the load at the end can show which value survived.
  world().turnCounter = 40;
  std::vector<std::string> logged;
  const LogSink previous = SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
  for (KeyValueStore::WriteStep step : {KeyValueStore::WriteStep::Create, KeyValueStore::WriteStep::Write,
                                        KeyValueStore::WriteStep::Sync, KeyValueStore::WriteStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    logged.clear();
    // Only the named step fails, so each pass breaks the write at a different stage, and each must
    // log exactly one line.
    play.files().SetWriteFaultForTesting([step](KeyValueStore::WriteStep s) { return s == step; });
    EXPECT_FALSE(hub().SaveGame());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(FileBytes(SlotPath()), saved);
  }
  // The sink above refers to the local list of lines, so it has to be taken out before that list
  // goes away.
  SetLogSink(previous);
  play.files().SetWriteFaultForTesting(nullptr);
  for (const auto& entry : std::filesystem::directory_iterator(play.game().dataDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  play.ContinueSavedGame();
  // Turn 40 never reached the disk, so the load brings back turn 1 from the save that succeeded.
  EXPECT_EQ(world().turnCounter, 1);
}

TEST_F(SaveAndLoad, SlotsTheLoaderRefusesOrPlaysAnew) {
  ASSERT_TRUE(hub().SaveGame());
  const std::string saved = FileBytes(SlotPath());
  // Read before any refusal, because a refused load leaves a world of one cell.
  const int cells = world().CellCount();
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas that capture nothing, so the cell count is
    // passed in as a parameter.
    void (*damage)(KeyValueStore&, int cells);
  };
  const Case refused[] = {
      {"a cell record missing", [](KeyValueStore& f, int) { f.DeleteKey("saveslot1.txt", "tile7"); }},
      {"a cell record too many", [](KeyValueStore& f, int n) { f.SaveText("saveslot1.txt", "tile" + std::to_string(n), "x"); }},
      {"the map size of another grid", [](KeyValueStore& f, int) { f.SaveInt("saveslot1.txt", "mapSize", 2); }},
      {"a cell record that is not text", [](KeyValueStore& f, int) { f.SaveInt("saveslot1.txt", "tile3", 5); }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    {
      // Rewrites the whole slot so that one case's damage does not carry into the next. The
      // unnamed stream closes at the end of the statement, before the damage is applied.
      std::ofstream(SlotPath(), std::ios::binary) << saved;
    }
    c.damage(play.files(), cells);
    const std::string damaged = FileBytes(SlotPath());
    play.ContinueSavedGame();
    EXPECT_EQ(world().CellCount(), 1) << "nothing is built";
    EXPECT_TRUE(hub().savegameFile.empty());
    // A refused load leaves no slot name, so saving fails and the damaged file is not overwritten
    // by an empty world.
    EXPECT_FALSE(hub().SaveGame());
    EXPECT_EQ(FileBytes(SlotPath()), damaged);
  }

  // More than 13 technology records: the 14th is ignored and the game loads.
  {
    std::ofstream(SlotPath(), std::ios::binary) << saved;
  }
  // Records count from 0, so numbers 0 to 12 are the thirteen technologies and number 13 is one
  // too many.
  play.files().SaveText("saveslot1.txt", "technologies13", "1;1;1;1;1;1;True;True");
  play.ContinueSavedGame();
  EXPECT_EQ(world().CellCount(), cells);
  EXPECT_EQ(hub().technologies.size(), 13u);

  // A journey left before its first save: its settings and no map play as a new game.
  NewGameSettings journey;
  // A size other than the fixture's Small, so the width checked below can only come from the
  // journey's settings.
  journey.mapSize = Code(MapSize::Standard);
  ASSERT_TRUE(StartJourneyOnSlot(play.files(), 0, journey));
  play.ContinueSavedGame();
  EXPECT_FALSE(hub().isLoadGame);
  EXPECT_EQ(world().GetMapWidth(), 33);
  EXPECT_EQ(hub().currentFood, 200);
}

TEST_F(SaveAndLoad, AContinuedGameStartsFromItsSlot) {
  hub().currentFood = 77;
  world().turnCounter = 9;
  ASSERT_TRUE(hub().SaveGame());
  // A stock key the slot lacks leaves the hub's initial value and is written as 0.
  play.files().DeleteKey("saveslot1.txt", "currentWood");
  // Indices end at 12, so 13 names no technology and must come back as -1, nothing being
  // researched.
  play.files().SaveInt("saveslot1.txt", "currentTechBeingResearch", 13);
  play.ContinueSavedGame();
  EXPECT_EQ(hub().currentFood, 77);
  EXPECT_EQ(hub().currentWood, 0);
  // The default of -1 tells a missing key from a stored 0, so this proves the load itself wrote
  // the key back.
  EXPECT_EQ(play.files().LoadInt("saveslot1.txt", "currentWood", -1), 0);
  EXPECT_EQ(world().turnCounter, 9);
  EXPECT_EQ(hub().currentTechBeingResearch, -1);
  EXPECT_EQ(ChildAt(hub().ButtonNextTurn, 1)->GetComponent<UiText>()->text, Localized("turnsCurrent") + "9");
  ASSERT_NE(hub().ButtonResearchTech, nullptr);
  EXPECT_FALSE(hub().ButtonResearchTech->activeSelf());
  play.AdvanceFrames(140);
  ASSERT_NE(hub().TutorialIntro, nullptr);
  EXPECT_FALSE(hub().TutorialIntro->activeSelf());
}

TEST_F(SaveAndLoad, SaveAndExitSavesThenLeavesOnRealTime) {
  bool menu = false;
  // Stands in for the real menu, so leaving the game only sets a flag the test can read.
  play.engine().RegisterScene("menuScene", [&](Engine&) { menu = true; });
  // A slot can exist with settings but no map, so the presence of tile0 is what counts as saved.
  ASSERT_FALSE(std::filesystem::exists(SlotPath()) && play.files().KeyExists("saveslot1.txt", "tile0"));

  // Refused while the game is lost, and while a turn is being played.
  hub().isLose = true;
  hub().PressSaveAndExit();
  // Cleared before the next attempt so that each refusal has a single cause.
  hub().isLose = false;
  ASSERT_NE(hub().ButtonNextTurn, nullptr);
  // A hidden next turn button is how the hub knows that a turn is being played.
  hub().ButtonNextTurn->SetActive(false);
  hub().PressSaveAndExit();
  hub().ButtonNextTurn->SetActive(true);
  // Long enough for both delayed steps, had either press been accepted.
  play.AdvanceFrames(30);
  EXPECT_FALSE(play.files().KeyExists("saveslot1.txt", "tile0"));
  EXPECT_FALSE(menu);

  // A paused game clock holds back neither step: the save at 0.2 s, the menu at 0.4 s.
  play.engine().SetTimeScale(0.0f);
  hub().PressSaveAndExit();
  play.AdvanceFrames(8);  // 0.18 s
  EXPECT_FALSE(play.files().KeyExists("saveslot1.txt", "tile0"));
  // Two more frames pass the 0.2 s mark: the save is there but the menu is not, so the two steps
  // are separate.
  play.AdvanceFrames(2);
  EXPECT_TRUE(play.files().KeyExists("saveslot1.txt", "tile0"));
  EXPECT_FALSE(menu);
  play.AdvanceFrames(10);
  EXPECT_TRUE(menu);
}

TEST_F(SaveAndLoad, ASaveAndExitThatFailsStaysInTheGame) {
  bool menu = false;
  play.engine().RegisterScene("menuScene", [&](Engine&) { menu = true; });
  play.files().SetWriteFaultForTesting([](KeyValueStore::WriteStep s) { return s == KeyValueStore::WriteStep::Write; });
  const LogSink previous = SetLogSink([](std::string_view) {});
  hub().PressSaveAndExit();
  // Runs past the moment when the menu would have opened, so the flag staying false means the exit
  // was called off.
  play.AdvanceFrames(30);
  SetLogSink(previous);
  EXPECT_FALSE(menu);
  EXPECT_NE(hub().ConsoleTextValue().find("could not be saved"), std::string::npos) << hub().ConsoleTextValue();
}

}  // namespace
}  // namespace fern
