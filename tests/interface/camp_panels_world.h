#pragma once
// CampPanelsWorld: a whole seeded new game on a small map for the tests of the top bar, the build
// panel, the tech tree, the cheats and the tutorial. Reset() puts a spot and its neighbours back
// to bare ground with nobody about, no building but the cave, no technology, nothing under
// research and a stock of the test's choosing, and lets every panel animation end.
//
//   CampPanelsWorld world;
//   world.Reset(kSpot);
//   CharacterObject& band = world.SelectBandAt(kSpot);
//   world.manager().PressBuildButton();
#include <optional>
#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "groups/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class CampPanelsWorld {
 public:
  CampPanelsWorld() : play_(11) {
    play_.StartNewGame(MapSize::Small);
    play_.AdvanceFrames(2);
    groups_.emplace(play_);
  }

  PlayScene& play() { return play_; }
  GameManager& manager() { return play_.manager(); }
  MapGenerator& generator() { return play_.generator(); }
  WalkableCell& Cell(HexPoint p) { return *generator().CellAt(p); }
  Location& Cave() { return *generator().listOfPlayerLocations.front(); }

  void Reset(HexPoint at, int food = 0, int wood = 0, int stone = 0, int iron = 0) {
    for (CharacterObject* group : generator().listOfCharacterGroups) group->isCharacterGroupActive = false;
    generator().selectedCharacterGroup = nullptr;
    auto& all = generator().listOfLocations;
    auto& mine = generator().listOfPlayerLocations;
    all.erase(all.begin() + 1, all.end());
    mine.erase(mine.begin() + 1, mine.end());
    GameManager& m = manager();
    for (Research& tech : m.technologies) {
      tech.wasUnlocked = tech.wasPurchased = false;
      tech.technologyTurnsRemaining = 0;
    }
    m.currentTechBeingResearch = -1;
    m.currentFood = food;
    m.currentWood = wood;
    m.currentStone = stone;
    m.currentIron = iron;
    Bare(at);
    for (HexDirection d : kAllHexDirections)
      if (generator().CellAt(Neighbour(at, d)) != nullptr) Bare(Neighbour(at, d));
    Settle();
  }

  void SetStock(int food, int wood, int stone, int iron) {
    manager().currentFood = food;
    manager().currentWood = wood;
    manager().currentStone = stone;
    manager().currentIron = iron;
  }

  void Unlock(int tech) { manager().technologies[static_cast<std::size_t>(tech)].wasUnlocked = true; }

  // A band of survivors standing at `at`, selected as a click selects it.
  CharacterObject& SelectBandAt(HexPoint at) {
    CharacterObject& band = Make(GroupMade::Survivors, at);
    generator().DoPlayerActions(at);
    return band;
  }
  CharacterObject& Make(GroupMade made, HexPoint at) {
    CharacterObject& g = groups_->Make(made, at);
    Cell(at).IsOcupied = true;
    g.ResetActionPoints();
    return g;
  }

  // Every open or close animation over (0.2 s and a frame to spare).
  void Settle() { play_.AdvanceFrames(12); }

  int Plays(const std::string& clip) { return play_.game().audio().PlayCount(clip); }

  // Texts of our own for the keys a test reads, so each composed line is exact.
  void Words(std::initializer_list<std::pair<const char*, const char*>> words) {
    for (const auto& [key, text] : words) LocalizationManager::instance->localizedText[key] = text;
  }

 private:
  void Bare(HexPoint p) {
    WalkableCell& c = Cell(p);
    c.typeOfTile = Code(CellTileType::NormalGround);
    c.usefullValue = 0;
    c.IsStone = c.HasFish = c.IsRoad = c.IsRiver = c.IsRiverPassage = c.IsOcupied = false;
  }

  PlayScene play_;
  std::optional<PlayGroups> groups_;
};

// Reading the built panels.
inline std::string TextOf(SceneObject* o) {
  const UiText* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
  return t != nullptr ? t->text : "<no text>";
}
inline Color TextColourOf(SceneObject* o) {
  const UiText* t = o != nullptr ? o->GetComponent<UiText>() : nullptr;
  return t != nullptr ? t->color : Color{};
}
inline Color ImageColourOf(SceneObject* o) {
  const UiImage* i = o != nullptr ? o->GetComponent<UiImage>() : nullptr;
  return i != nullptr ? i->color : Color{};
}
inline bool Shown(SceneObject* o) { return o != nullptr && o->activeSelf(); }
inline bool Interactable(SceneObject* o) {
  const Button* b = o != nullptr ? o->GetComponent<Button>() : nullptr;
  return b != nullptr && b->interactable;
}
inline void Click(SceneObject* o) {
  if (Button* b = o != nullptr ? o->GetComponent<Button>() : nullptr) b->Click();
}

// A cost row as text: the shown entries, "w75" white or "w75!" red, in food, wood, stone, iron order.
inline std::string CostsOf(SceneObject* row) {
  static constexpr char kLetters[] = {'f', 'w', 's', 'i'};
  std::string s;
  for (std::size_t k = 0; row != nullptr && k < 4 && k < row->childCount(); ++k) {
    SceneObject& entry = row->child(k);
    if (!entry.activeSelf()) continue;
    SceneObject* number = entry.childCount() > 0 ? &entry.child(0) : nullptr;
    if (!s.empty()) s += ' ';
    s += kLetters[k] + TextOf(number);
    if (TextColourOf(number) == Color{1, 0, 0, 1}) s += '!';
  }
  return s;
}

}  // namespace fern::testing
