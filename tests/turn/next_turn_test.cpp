// The next-turn sequence on a whole headless game: its phases in their frames, one sequence at a
// time, the pending moves, the end of the turn's work on groups and buildings, and the new turn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/engine/key_value_store.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/camp_world.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::CampWorld;
using testing::GroupMade;

constexpr HexPoint kHome{0, 0};
constexpr HexPoint kSpot{3, -1};

// A camp with a house of people (so the camp neither starves nor loses), one survivor group and
// one wild dinosaur far apart; nothing else on the map.
struct TurnWorld {
  CampWorld camp{5};
  CharacterObject* band = nullptr;
  CharacterObject* dino = nullptr;

  TurnWorld() {
    camp.Stock(500, 50, 0, 0);
    camp.Home(kHome, 1, 6);
    camp.Bare(kSpot);
    band = &camp.Group(GroupMade::Survivors, kSpot, 0);
    dino = &camp.Group(GroupMade::WildDinosaur, {-6, 4}, 0);
    camp.Cell(band->myPoint).IsOcupied = true;
    camp.Cell(dino->myPoint).IsOcupied = true;
    camp.play().AdvanceFrames(140);  // the opening fade is over
  }
  MapGenerator& world() { return camp.generator(); }
  GameManager& hub() { return camp.manager(); }
  bool ButtonShown() { return hub().ButtonNextTurn->activeSelf(); }
  // Frames until the button shows again (the turn over), at most `limit`.
  int FramesUntilTheTurnIsOver(int limit = 400) {
    for (int frames = 0; frames < limit; ++frames) {
      if (!world().IsTurnSequenceRunning()) return frames;
      camp.play().AdvanceFrames(1);
    }
    return -1;
  }
};

TEST(NextTurnSequence, PhasesRunInTheirFrames) {
  TurnWorld t;
  const int turn = t.world().turnCounter;
  t.dino->actionPoints = 0;
  t.band->actionPoints = 0;

  t.world().ClickOn_NextTurn();
  // Started: the button hides and, with no pending move, the turn's end runs at once.
  EXPECT_FALSE(t.ButtonShown());
  EXPECT_GT(t.dino->actionPoints, 0) << "wild dinosaurs regain their points before the creature pass";
  EXPECT_FALSE(t.dino->canAction) << "the first creature decides in the same frame";
  EXPECT_EQ(t.band->actionPoints, 0) << "the player's groups wait for the new turn";
  EXPECT_EQ(t.world().turnCounter, turn);

  // N + 1 frames, N the active groups (a band and a dinosaur): the new turn in the third.
  t.camp.play().AdvanceFrames(2);
  EXPECT_EQ(t.world().turnCounter, turn);
  EXPECT_FALSE(t.ButtonShown());
  t.camp.play().AdvanceFrames(1);
  EXPECT_EQ(t.world().turnCounter, turn + 1);
  EXPECT_TRUE(t.ButtonShown());
  EXPECT_GT(t.band->actionPoints, 0);
  EXPECT_FALSE(t.world().IsTurnSequenceRunning());
}

TEST(NextTurnSequence, OneSequenceAtATime) {
  TurnWorld t;
  const int turn = t.world().turnCounter;
  t.world().ClickOn_NextTurn();
  t.world().ClickOn_NextTurn();  // the button is hidden: ignored
  t.camp.play().AdvanceFrames(1);
  t.world().ClickOn_NextTurn();  // still running: ignored
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
  EXPECT_EQ(t.world().turnCounter, turn + 1);
  EXPECT_EQ(t.world().nextTurnRequests, 1);

  // A raptor deciding again after its step, with the button already back: still the turn.
  t.world().StartCoroutine(t.world().DecideAsCreature(t.dino));
  t.world().ClickOn_NextTurn();
  EXPECT_EQ(t.world().nextTurnRequests, 1);
  t.camp.play().AdvanceFrames(1);

  // Once the turn is over the next request runs a new one.
  t.world().ClickOn_NextTurn();
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
  EXPECT_EQ(t.world().turnCounter, turn + 2);
}

TEST(NextTurnSequence, PendingMovesAreOrderedThenAQuarterSecondPasses) {
  TurnWorld t;
  const HexPoint goal{5, -1};
  t.camp.Bare({4, -1});
  t.camp.Bare(goal);
  t.band->currentPositionToGo = goal;
  t.band->SetHasPointToGo(true);
  t.band->actionPoints = 2;
  t.dino->actionPoints = 0;

  t.world().ClickOn_NextTurn();
  EXPECT_EQ(t.dino->actionPoints, 0) << "the turn's end waits for the pending moves";
  EXPECT_EQ(t.band->myPoint, (HexPoint{4, -1})) << "the walk started at once (its data move first)";
  // 0.25 s at 45 frames a second is past in the twelfth frame.
  t.camp.play().AdvanceFrames(11);
  EXPECT_EQ(t.dino->actionPoints, 0);
  t.camp.play().AdvanceFrames(1);
  EXPECT_GT(t.dino->actionPoints, 0);
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
  EXPECT_EQ(t.band->myPoint, goal);
}

TEST(NextTurnSequence, OnlyPlayerGroupsWalkOnAndAGroupWithNoWayDropsItsDestination) {
  TurnWorld t;
  // A non-player band with a pending flag stays where it is.
  t.camp.Bare({-2, 1});
  CharacterObject& guard = t.camp.Group(GroupMade::NpcSurvivors, {-2, 1}, 0);
  guard.currentPositionToGo = {-3, 1};
  guard.SetHasPointToGo(true);
  guard.actionPoints = 3;

  // The band's destination and all its neighbours are taken: the fallback finds no path.
  const HexPoint goal{3, 2};
  t.camp.Cell(goal).IsOcupied = true;
  for (HexDirection d : kAllHexDirections) t.camp.Cell(Neighbour(goal, d)).IsOcupied = true;
  t.band->currentPositionToGo = goal;
  t.band->SetHasPointToGo(true);
  t.band->actionPoints = 2;

  t.world().ClickOn_NextTurn();
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
  EXPECT_EQ(guard.myPoint, (HexPoint{-2, 1}));
  EXPECT_EQ(t.band->myPoint, kSpot);
  EXPECT_FALSE(t.band->HasPointToGo()) << "not pending for ever";
}

// The work of the turn's end on the player's groups and the buildings.
TEST(NextTurnSequence, TheTurnsEndWorksHealsAndKeepsTheBuildings) {
  TurnWorld t;
  t.camp.Words({{"noWoodRepair", "No wood"}});
  // A repairing band on a damaged wall: 4 wood is not enough.
  Location& wall = t.camp.Finished(1, kSpot);
  wall.buildingCondition = 20.0f;
  t.band->isRepairing = true;
  t.camp.Stock(500, 4, 0, 0);
  // Bands resting in houses: condition 30 heals by the level, 29.9 does not; a cave never.
  struct Rest {
    HexPoint at;
    int level;
    float condition;
    bool heals;
  };
  const std::vector<Rest> rests = {
      {{-3, 0}, 2, 30.0f, true}, {{-3, 2}, 2, 29.9f, false}, {{-1, -3}, 0, 100.0f, false}};
  std::vector<CharacterObject*> resting;
  for (const Rest& r : rests) {
    Location& house = t.camp.Home(r.at, r.level, 2);
    house.buildingCondition = r.condition;
    CharacterObject& g = t.camp.Group(GroupMade::Survivors, r.at, 0);
    g.currentHealth = 5;
    resting.push_back(&g);
  }
  // Farms: over 100 % is set back to 100, exactly 100 stays, below grows.
  std::vector<Location*> farms;
  for (float growth : {130.0f, 100.0f, 40.0f}) {
    Location& farm = t.camp.Finished(6, {static_cast<int>(farms.size()) + 1, 3});
    farm.locationActionPercentage = growth;
    farms.push_back(&farm);
  }
  // A population group on the map goes hungry.
  CharacterObject& people = t.camp.Group(GroupMade::Population, {-4, 5}, 0);
  people.movingPopStarveIn = 1;
  const int crowd = people.currentPop;

  const float wallBefore = wall.buildingCondition;
  t.world().ClickOn_NextTurn();
  EXPECT_TRUE(t.camp.FloatedInRed("No wood"));
  EXPECT_EQ(wall.buildingCondition, wallBefore);
  for (std::size_t i = 0; i < rests.size(); ++i)
    EXPECT_EQ(resting[i]->currentHealth > 5, rests[i].heals) << "rest " << i;
  EXPECT_FLOAT_EQ(farms[0]->locationActionPercentage, 100.0f);
  EXPECT_FLOAT_EQ(farms[1]->locationActionPercentage, 100.0f);
  EXPECT_GT(farms[2]->locationActionPercentage, 40.0f);
  EXPECT_EQ(people.currentPop, crowd - 1);
  EXPECT_EQ(people.movingPopStarveIn, 10);
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);

  // With 5 wood the repair goes ahead.
  t.camp.Stock(500, 5, 0, 0);
  t.world().ClickOn_NextTurn();
  EXPECT_GT(wall.buildingCondition, wallBefore);
}

TEST(NextTurnSequence, AnEmptiedPopulationGroupLeavesTheMap) {
  TurnWorld t;
  CharacterObject& people = t.camp.Group(GroupMade::Population, {-4, 5}, 0);
  people.currentPop = 1;
  people.movingPopStarveIn = 1;
  t.world().ClickOn_NextTurn();
  EXPECT_FALSE(people.isCharacterGroupActive);
  EXPECT_FALSE(t.camp.Cell({-4, 5}).IsOcupied);
}

TEST(NextTurnSequence, ADinosaurSpawnedInTheNewTurnFirstActsInTheNextOne) {
  TurnWorld t;
  t.hub().enemySpawnRate = 2;  // caps above the pooled opening dinosaurs, which still count
  bool spawned = false;
  for (int attempt = 0; attempt < 20 && !spawned; ++attempt) {
    t.world().turnCounter = 99;  // the sequence raises it to 100, an early spawn turn
    // The pass clears canAction of every creature it reaches; a pooled object keeps its own.
    for (CharacterObject* pooled : t.world().listOfCharacterGroups)
      if (!pooled->isCharacterGroupActive) pooled->canAction = true;
    t.world().ClickOn_NextTurn();
    ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
    for (CharacterObject* newcomer : t.world().listOfCharacterGroups) {
      if (!newcomer->isCharacterGroupActive || newcomer == t.dino ||
          newcomer->typeOfCharacterControl != CharacterObject::TypeOfCharacterObject::dinosaur)
        continue;
      spawned = true;
      EXPECT_TRUE(newcomer->canAction) << "it took no part in the creature pass";
    }
  }
  EXPECT_TRUE(spawned) << "some early spawn turn gives a dinosaur";
}

TEST(NextTurnSequence, ANewGameLabelsItsFirstTurnInTheGamesLanguage) {
  CampWorld camp(5);
  EXPECT_EQ(testing::TextAt(camp.manager().ButtonNextTurn, {1}), Localized("turnsCurrent") + "1");
  EXPECT_NE(Localized("turnsCurrent"), Localized("no such key"));
}

TEST(NextTurnSequence, TheNewTurnRefreshesTheSelectionAndTheCounter) {
  TurnWorld t;
  t.camp.Words({{"turnsCurrent", "Turn "}});
  t.world().DoPlayerActions(t.band->myPoint);
  ASSERT_EQ(t.world().selectedCharacterGroup, t.band);
  t.band->actionPoints = 0;
  const int turn = t.world().turnCounter;
  t.world().ClickOn_NextTurn();
  ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
  EXPECT_EQ(testing::TextAt(t.hub().ButtonNextTurn, {1}), "Turn " + std::to_string(turn + 1));
  EXPECT_TRUE(t.hub().CharacterPanel->activeSelf());
}


// The autosave runs last in the new turn's frame, on the interval's multiples only: the slot then
// holds the new turn with the player's action points back.
TEST(NextTurnSequence, TheAutosaveKeepsTheNewTurnOnItsInterval) {
  TurnWorld t;
  KeyValueStore& files = t.camp.play().files();
  const std::string slot = t.hub().savegameFile;
  struct Case {
    int code;
    int turnBefore;
    bool saves;
  };
  for (const Case& c : {Case{2, 24, true}, Case{2, 25, false}, Case{0, 99, false}, Case{1, 9, true}}) {
    files.DeleteKey(slot, "turnCounter");
    t.hub().autoSave = c.code;
    t.world().turnCounter = c.turnBefore;
    t.band->actionPoints = 0;
    t.world().ClickOn_NextTurn();
    ASSERT_GE(t.FramesUntilTheTurnIsOver(), 0);
    EXPECT_EQ(files.LoadInt(slot, "turnCounter", -1), c.saves ? c.turnBefore + 1 : -1) << "code " << c.code;
    EXPECT_FALSE(t.hub().SavingTextDisplay->activeSelf()) << "the save hides its label when done";
    if (!c.saves) continue;
    // The player's band is saved with its points back (the record's tenth field).
    int players = 0;
    for (int n = 0; files.KeyExists(slot, "characterGroup" + std::to_string(n)); ++n) {
      std::vector<std::string> fields;
      std::stringstream record(files.LoadText(slot, "characterGroup" + std::to_string(n), ""));
      for (std::string field; std::getline(record, field, ';');) fields.push_back(field);
      if (fields.size() < 10 || fields[1] != "0") continue;
      ++players;
      EXPECT_GT(std::stoi(fields[9]), 0) << "code " << c.code;
    }
    EXPECT_EQ(players, 1);
  }
}

}  // namespace
}  // namespace fern
