// Walking and looting: a player group walks a found path one cell per action point, hopping its
// figure from cell to cell. Its data move at the start of each hop (cells, myPoint, points, line
// of sight) and the figure lands when the hop ends. Entering an abandoned site loots it; a tamed
// dinosaur entering the player's own spiked wall is hurt. A walk that runs out of action points
// keeps its destination for the next turn.
#include <utility>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The hop is a hundredth of a second shorter than the wait in MoveCharacter, so the figure has had
// time to land before the next hop takes its position as the start of a new arc. A wait shorter
// than the hop would launch the next arc from mid-air.
constexpr float kHopSeconds = 0.22f;
constexpr float kStepSeconds = 0.23f;
// HopArc lifts both control points by the hop's length divided by this, so a larger value gives a
// flatter hop: cells 80 units apart raise the controls by 10.
constexpr float kWalkArcDivisor = 8.0f;
constexpr Vec3 kFootprintsRise{0.0f, 20.0f, 0.0f};
constexpr Vec3 kGrabRise{0.0f, 30.0f, 0.0f};

}  // namespace

// Returns 1 once a walk has been started and 0 when it is refused. A 1 does not promise arrival,
// because MoveCharacter checks each cell again and stops when the action points run out.
int CharacterObject::MoveTo(HexPoint thisPoint, bool AutoMove) {
  if (actionPoints < 1 || !canAction || generator == nullptr) return 0;
  auto path = generator->PathSearch(myPoint, thisPoint, &MapGenerator::IsCellAccessible);
  if (!path) return 0;
  StartCoroutine("MoveCharacter", MoveCharacter(std::move(*path), AutoMove));
  return 1;
}

// Holds canAction false for the length of the walk, which makes MoveTo refuse a second order
// meanwhile. An exit that leaves the group alive and still in charge of its object has to set it
// back to true.
Routine CharacterObject::MoveCharacter(HexPointList path, bool wasAutoMove) {
  if (!wasAutoMove) isAutoCollectingWood = false;
  canAction = false;
  int counter = 0;
  // Index of the last cell. An empty path gives -1 and leaves below, before path[pathNumber] is
  // read.
  const int pathNumber = static_cast<int>(path.size()) - 1;
  if (pathNumber < 0 || generator == nullptr) {
    canAction = true;
    co_return;
  }
  const HexPoint destination = path[pathNumber];
  const int life = GetLifeNumber();

  // The loop runs on after the points are spent, and those passes only renew the destination. With
  // 2 points and a path of 5 cells, entries 1 and 2 are hops, while entries 3 and 4 leave
  // hasPointToGo true for the next turn.
  for (const HexPoint point : path) {
    currentPositionToGo = destination;
    hasPointToGo = true;
    if (generator->selectedCharacterGroup == this && manager != nullptr && manager->hexPointToGo != nullptr) {
      if (const WalkableCell* goal = generator->CellAt(destination); goal != nullptr && goal->grid != nullptr) {
        manager->hexPointToGo->SetPosition(goal->grid->position());
        SetActiveIfAny(manager->hexPointToGo, true);
      }
    }

    // Entry 0 is the cell the group already stands on, so it costs no point and makes no hop.
    if (counter != 0 && actionPoints >= 1) {
      WalkableCell* left = generator->CellAt(myPoint);
      WalkableCell* entered = generator->CellAt(point);
      // The path was searched when the walk was ordered: a cell taken or closed since then (a
      // dinosaur stepped in, a group was placed) ends the walk here, so no two groups share one.
      if (entered == nullptr || !generator->IsCellAccessible(*entered)) break;

      // Must come before myPoint changes: with both points equal, IsMoveLeftOrRight would return
      // true for every step.
      FaceMove(myPoint, point);
      if (left != nullptr) {
        left->IsOcupied = false;
        if (left->HasTree()) left->SetForestTransparency(1.0f);
      }
      // From here the data say the group is on the new cell while its figure is still in the air.
      // The comparison after the wait relies on this to notice that something else moved the
      // group.
      myPoint = point;
      if (point == currentPositionToGo || isInsideCar) {
        hasPointToGo = false;
        if (manager != nullptr) SetActiveIfAny(manager->hexPointToGo, false);
      }
      entered->IsOcupied = true;
      SetSortingLayer(entered->myLayerOrder);
      actionPoints -= 1;
      RefreshActionPointsUI();
      generator->SetLineOfSightForThisCharacter(this);

      const Vec3 target = entered->object().position() + generator->characterVecCompensator;
      engine().tweens().MoveAlong(object(), HopArc(object().position(), target, kWalkArcDivisor), kHopSeconds)
          .SetEase(Ease::Linear);
      if (entered->HasTree()) entered->SetForestTransparency(0.5f);
      UpdateCharacterAfterMove();

      // Jobs belong to the cell being left, so each step ends them. isAutoCollectingWood is not
      // touched, which lets an automatic walk to another tree keep collecting.
      isChoppingWood = isFishing = isMining = isRepairing = false;
      SetActiveIfAny(characterActionCollectVisible, false);
      StepSound(*entered);
      // The ritual stone and workshop panels list the groups standing at their building.
      if (manager != nullptr) {
        if (manager->RitualBuildingPanel != nullptr && manager->RitualBuildingPanel->activeInHierarchy())
          manager->RefreshRitualStonePanel();
        if (manager->ToolWeaponWorkshopPanel != nullptr && manager->ToolWeaponWorkshopPanel->activeInHierarchy())
          manager->RefreshWorkshopPanel();
      }

      co_await WaitSeconds(kStepSeconds);
      // Ended (or handed to a new group by the pool) during the hop: the walk is over and the
      // object, whatever it is now, is left alone. Pushed off its path meanwhile, it stays there.
      if (!isCharacterGroupActive || GetLifeNumber() != life) co_return;
      // The group is still alive here, so it gets canAction back, unlike in the exit above.
      if (myPoint != point) {
        canAction = true;
        co_return;
      }

      // Done inside the loop, so sites and spikes on the way count as well as those at the
      // destination.
      if (generator->HasAbandonedLocation(myPoint)) LootAbandonedSite(myPoint);
      if (isDino && generator->HasSpikedSpears(myPoint)) {
        HurtBySpikedSpears();
        if (!isCharacterGroupActive) co_return;
      }
      if (isDino && (IsHerbivore1() || IsCarnivore3()) && !generator->seeAllUnits)
        generator->PlayEffect(myPoint, Code(EffectKind::dinoGroundFoot), kFootprintsRise);
    }

    if (generator->HasSelectedPlayerCharacterGroup() && generator->selectedCharacterGroup == this && manager != nullptr)
      manager->ShowAndRefreshCharacterGroupInfo(&object());
    ++counter;
  }

  // A walk cut short by a blocked cell also arrives here, through the break, and is unlocked the
  // same way.
  canAction = true;
  CheckForAutoTurn();
}

void CharacterObject::StepSound(const WalkableCell& entered) {
  if (manager == nullptr) return;
  if (isCatapult) {
    GameManager::PlaySound(manager->catapult_movingSound);
  } else if (isDino) {
    if (IsHerbivore3()) {
      // One source is shared by these steps, so a sound still playing is left to finish instead of
      // being restarted.
      AudioSource* small = manager->dinoFootstepSmallSounds;
      if (small != nullptr && !small->isPlaying()) small->Play();
    } else if (!IsCarnivore1()) {
      manager->PlayFootstepDino();
    }
  } else {
    auto& sounds = entered.IsHighVegetation() ? manager->moveHighVegetationSounds : manager->moveSounds;
    if (auto sound = engine().random().RandomItem(sounds)) GameManager::PlaySound(*sound);
  }
}

void CharacterObject::HurtBySpikedSpears(bool audible) {
  // This roll is made for every kind and then replaced for the two tougher ones, so those draw two
  // random numbers. Both ends of each range can occur.
  int damage = engine().random().RangeInclusive(55, 79);
  if (IsCarnivore3()) damage = engine().random().RangeInclusive(35, 54);
  else if (IsHerbivore2()) damage = engine().random().RangeInclusive(45, 59);
  GetHitCharacter(damage);
  RefreshActionPointsUI();
  CheckAfterAction();
  SetHitNumber(damage);
  if (audible && manager != nullptr) GameManager::PlaySound(manager->dinoSpikedSpearHitSound);
}

// Needs generator to be set, which MoveCharacter has checked by the time it calls this.
void CharacterObject::LootAbandonedSite(HexPoint thisPoint) {
  AbandonedLocation* site = generator->GetAbandonedLocation(thisPoint);
  if (site == nullptr) return;
  site->RemoveAbandonedLocation();
  const Color white = Color::White();
  switch (static_cast<AbandonedLocationKind>(site->typeOfAbandonLocation)) {
    case AbandonedLocationKind::AbandonedHouse:
      StartCoroutine("GatherResourcesFromAbandonedVillage", GatherResourcesFromAbandonedVillage());
      if (manager != nullptr) GameManager::PlaySound(manager->notificationSound);
      generator->PlayEffect(thisPoint, Code(EffectKind::grabEffect), kGrabRise);
      break;
    case AbandonedLocationKind::WeaponsCache: {
      const int weapon = engine().random().RangeInclusive(1, 3);
      // A weapon the group already has is not added twice, but the sound, text and effect still
      // follow.
      if (!HasThisWeapon(weapon)) {
        listOfWeaponsTools.push_back(weapon);
        SetNewWeapon(weapon);
        if (generator->selectedCharacterGroup == this && manager != nullptr)
          manager->ShowAndRefreshCharacterGroupInfo(&object());
      }
      if (manager != nullptr) GameManager::PlaySound(manager->itemFoundSound);
      SetText(Localized("newWeaponsFound"), white, 0.0f);
      generator->PlayEffect(thisPoint, Code(EffectKind::grabEffect), kGrabRise);
      break;
    }
    case AbandonedLocationKind::SciencePlace:
      if (manager != nullptr) {
        const int tech = manager->currentTechBeingResearch;
        if (tech >= 0 && tech < static_cast<int>(manager->technologies.size())) {
          Research& research = manager->technologies[tech];
          // Despite its name, this field counts up towards technologyTotalTurns. With a total of
          // 10 the boost is 5: progress 3 becomes 8, while 7 would become 12 and is held at 9.
          research.technologyTurnsRemaining += research.technologyTotalTurns / 2;
          // The boost alone never completes a technology.
          if (research.technologyTurnsRemaining >= research.technologyTotalTurns)
            research.technologyTurnsRemaining = research.technologyTotalTurns - 1;
        }
        manager->RefreshTopBarInfo();
      }
      SetText(Localized("techBoost"), white, 0.0f);
      if (manager != nullptr) GameManager::PlaySound(manager->notificationSound);
      generator->PlayEffect(thisPoint, Code(EffectKind::grabEffect), kGrabRise);
      break;
  }
}

// The stock is credited before the first wait, so only the floating numbers are delayed: food
// after 0.25 seconds, wood a second later.
Routine CharacterObject::GatherResourcesFromAbandonedVillage() {
  SetText(Localized("looted"), Color::White(), 0.0f);
  const int foodGathered = engine().random().RangeInclusive(80, 249);
  const int woodGathered = engine().random().RangeInclusive(80, 249);
  if (manager != nullptr) {
    manager->currentFood += foodGathered;
    manager->currentWood += woodGathered;
    manager->RefreshTopBarInfo();
  }
  co_await WaitSeconds(0.25f);
  SetResourceAnimation(0, foodGathered);
  co_await WaitSeconds(1.0f);
  SetResourceAnimation(1, woodGathered);
}

// Forgets the destination without stopping a walk under way, which sets it again at its next path
// entry.
void CharacterObject::RemovePositionToGo() {
  hasPointToGo = false;
  if (manager != nullptr) SetActiveIfAny(manager->hexPointToGo, false);
}

void CharacterObject::CheckForAutoTurn() {
  if (manager != nullptr && manager->canPassTurnByAutoTurn)
    StartCoroutine("SetNextTurnByAutoTUrn", SetNextTurnByAutoTUrn());
}

Routine CharacterObject::SetNextTurnByAutoTUrn() {
  // The state can change during this pause, so the pointers and the turn conditions are tested
  // after it.
  co_await WaitSeconds(0.15f);
  if (generator == nullptr || manager == nullptr) co_return;
  if (generator->AllPlayerGroupsOutOfActionPoints() && !manager->isNameEditing && manager->ButtonNextTurn != nullptr &&
      manager->ButtonNextTurn->activeInHierarchy())
    generator->ClickOn_NextTurn();
}

// Numbers the six neighbour offsets so that opposite directions differ by 3. From (2,3) to (3,2)
// the offset is (1,-1), giving 2. Equal or non-adjacent points give 0, which callers cannot tell
// from a real direction 0.
int CharacterObject::GetDirectionOfTheMovementBetweenTwoPoins(HexPoint pointA, HexPoint pointB) const {
  const HexPoint d = pointB - pointA;
  if (d == HexPoint{0, 1}) return 0;
  if (d == HexPoint{1, 0}) return 1;
  if (d == HexPoint{1, -1}) return 2;
  if (d == HexPoint{0, -1}) return 3;
  if (d == HexPoint{-1, 0}) return 4;
  if (d == HexPoint{-1, 1}) return 5;
  return 0;
}

}  // namespace fern
