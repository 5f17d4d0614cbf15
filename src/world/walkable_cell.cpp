// WalkableCell: creation, predicates, terrain setters, resource operations and the cell's two
// timed routines. Each setter draws from the engine's one generator in the order its steps list.
#include "world/walkable_cell.h"

#include "common/engine/clone_map.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/tween.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_links.h"

namespace fern {
namespace {

// Where the forest setters put the two trees (cell-local units); x is drawn per tree.
constexpr float kBackTreeY = 34.5f;
// With 34.5 for the back tree, this sets the front tree's foot 33.9 units lower, so the two stand
// one behind the other instead of level.
constexpr float kFrontTreeY = 0.6f;
// Both ends can be drawn, which gives 44 whole-number positions, -22 to 21.
constexpr int kTreeXMin = -22;
constexpr int kTreeXMax = 21;
// treeSprites: 0..5 trees, stump k + 6 for tree k.
constexpr int kTreeKinds = 6;
// Equal to kTreeKinds because the stumps follow the trees in the same order: tree 3 has its stump
// at index 9.
constexpr int kFirstStump = 6;
constexpr int kLastStump = 11;

// Red with alpha 0, so the pulse starts unseen and only its alpha has to be tweened.
constexpr Color kNoiseStart{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

// Must run before any setter: they use generator and the cached renderers without a null check. On
// a copy the sub-object pointers must already be its own, or the template's renderers would be
// cached.
void WalkableCell::Created() {
  FindSceneLinks(engine(), manager, generator);
  CacheRenderers();
}

// In the template's tree order, the order the copy list is searched in.
void WalkableCell::RepointSubObjects(const CloneMap& map) {
  // Only these ten pointers are mapped; the renderer, layer and tree pointers are derived from
  // them later by CacheRenderers. A new sub-object field needs its own line here, or a copy would
  // go on pointing at the template's object.
  ground = map(ground);
  grid = map(grid);
  stone = map(stone);
  road = map(road);
  roadCrack = map(roadCrack);
  trees = map(trees);
  fogHex = map(fogHex);
  noiseGroundEffect = map(noiseGroundEffect);
  proxMine = map(proxMine);
  bobbyTrap = map(bobbyTrap);
}

// The layers, the fish marker and the two trees are the ground's, the river layer's and the
// trees' children by index (templates.h).
void WalkableCell::CacheRenderers() {
  // Without ground, trees or enough layers nothing is cached and the reference accessors must not
  // be used. Past this test the other sub-objects are taken as present.
  if (ground == nullptr || trees == nullptr || ground->childCount() < kCellGroundLayerCount) return;
  groundRenderer_ = ground->GetComponent<SpriteRenderer>();
  for (int i = 0; i < kCellGroundLayerCount; ++i) {
    layerObjects_[i] = &ground->child(static_cast<std::size_t>(i));
    layerRenderers_[i] = layerObjects_[i]->GetComponent<SpriteRenderer>();
  }
  // The marker hangs under the river layer, so activating it shows nothing unless that layer is
  // active too.
  fishMarker_ = &layerObjects_[Code(CellGroundLayer::River)]->child(0);
  gridRenderer_ = grid->GetComponent<SpriteRenderer>();
  stoneRenderer_ = stone->GetComponent<SpriteRenderer>();
  roadRenderer_ = road->GetComponent<SpriteRenderer>();
  roadCrackRenderer_ = roadCrack->GetComponent<SpriteRenderer>();
  backTree_ = &trees->child(0);
  frontTree_ = &trees->child(1);
  backTreeRenderer_ = backTree_->GetComponent<SpriteRenderer>();
  frontTreeRenderer_ = frontTree_->GetComponent<SpriteRenderer>();
  noiseRenderer_ = noiseGroundEffect->GetComponent<SpriteRenderer>();
}

// Takes one draw per call, so adding, dropping or moving a call shifts every later draw of a
// seeded build.
bool WalkableCell::FlipByChance() { return engine().random().RangeInclusive(0, 1) == 0; }

// ---------------------------------------------------------------- predicates

bool WalkableCell::isNormalGround() const { return typeOfTile == Code(CellTileType::NormalGround); }
bool WalkableCell::IsForestTypeA() const { return typeOfTile == Code(CellTileType::ForestTypeA); }
bool WalkableCell::IsForestTypeB() const { return typeOfTile == Code(CellTileType::ForestTypeB); }
bool WalkableCell::IsForestTypeC() const { return typeOfTile == Code(CellTileType::ForestTypeC); }
bool WalkableCell::IsHighVegetation() const { return typeOfTile == Code(CellTileType::HighVegetation); }
bool WalkableCell::IsFruitBushes() const { return typeOfTile == Code(CellTileType::FruitBushes); }
bool WalkableCell::IsStoneMine() const { return typeOfTile == Code(CellTileType::StoneMine); }
bool WalkableCell::IsIronVein() const { return typeOfTile == Code(CellTileType::IronVein); }
bool WalkableCell::IsAncientForest() const { return typeOfTile == Code(CellTileType::AncientForest); }
bool WalkableCell::IsAbandonedRuin() const { return typeOfTile == Code(CellTileType::AbandonedRuin); }

// A range test that relies on CellTileType keeping the three forests and high vegetation in one
// unbroken run, 1 to 4. Fruit bushes (5) and felled forest (7) fall outside it.
bool WalkableCell::HasTree() const {
  return typeOfTile >= Code(CellTileType::ForestTypeA) && typeOfTile <= Code(CellTileType::HighVegetation);
}
bool WalkableCell::HasChoppableTree() const {
  return typeOfTile >= Code(CellTileType::ForestTypeA) && typeOfTile <= Code(CellTileType::ForestTypeC);
}
bool WalkableCell::HasTreeWereRiverCanPass() const {
  return typeOfTile == Code(CellTileType::ForestTypeA) || typeOfTile == Code(CellTileType::ForestTypeB);
}
// No setter here clears this flag, so river, stone and ruin cells answer true as well. Code that
// must keep off them has to ask for their own flags or kinds.
bool WalkableCell::isNormalTerrain() const { return IsWalkable; }
bool WalkableCell::isNormalTerrainCanBeElevated() const { return IsWalkable; }

// ---------------------------------------------------------------- terrain setters

void WalkableCell::ResetValues() {
  // IsDirty, HasFish, usefullValue and foodToGather survive a reset, as do the deformation and
  // river layers. A setter that needs those changed does it itself after this call.
  HasLocation = false;
  IsRiver = false;
  IsStone = false;
  IsRiverPassage = false;
  IsRoad = false;
  typeOfTile = Code(CellTileType::NormalGround);
  IsWalkable = true;
  road->SetActive(false);
  trees->SetActive(false);
  stone->SetActive(false);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
}

// The tile kind stays as it was, so a vein or a forest can still be laid on the cell. The dirt
// spread may come back to a dirty cell; that only draws a new picture.
void WalkableCell::SetDirtyTerrain() {
  GroundLayerRenderer(CellGroundLayer::BaseGround).sprite =
      TableSprite(generator->dirtyGroundSprites, engine().random().RangeInclusive(0, 3));
  IsDirty = true;
}

void WalkableCell::SetGroundDeformation(bool value) {
  GroundLayerObject(CellGroundLayer::Deformation).SetActive(value);
  // Switching the layer off makes no draw, so only cells given a deformation advance the
  // generator.
  if (value)
    GroundLayerRenderer(CellGroundLayer::Deformation).sprite =
        TableSprite(generator->deformationSprites, engine().random().RangeInclusive(0, 4));
}

// The overlay layer also carries bushes, iron veins and high vegetation. Using this on such a cell
// changes or hides their picture while typeOfTile stays the same.
void WalkableCell::SetVegetation(bool value) {
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(value);
  if (value)
    GroundLayerRenderer(CellGroundLayer::Overlay).sprite =
        TableSprite(generator->vegetationSprites, engine().random().RangeInclusive(0, 14));
}

// Draws seven values in a fixed order: two sprites, two x positions, two mirrorings, then the
// wood. For type B, firstTreeSprite 2 lets each tree show sprite 2 or 3, and the wood is 140 to
// 199.
void WalkableCell::SetForest(CellTileType kind, int firstTreeSprite, int minWood, int maxWood) {
  Random& random = engine().random();
  // The cell may have carried an iron vein or scrub, whose picture would otherwise stay beneath
  // the trees.
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  // myLayerOrder must be set by now, since the order is not recomputed later. With a base of 100
  // the back tree gets 103 and the front tree 104, so the front one covers it.
  backTreeRenderer_->sortingOrder = myLayerOrder + 3;
  frontTreeRenderer_->sortingOrder = myLayerOrder + 4;
  trees->SetActive(true);
  typeOfTile = Code(kind);
  backTreeRenderer_->sprite = TableSprite(generator->treeSprites, random.RangeInclusive(firstTreeSprite, firstTreeSprite + 1));
  frontTreeRenderer_->sprite = TableSprite(generator->treeSprites, random.RangeInclusive(firstTreeSprite, firstTreeSprite + 1));
  const int backX = random.RangeInclusive(kTreeXMin, kTreeXMax);
  backTree_->SetLocalPosition({static_cast<float>(backX), kBackTreeY, 0.0f});
  const int frontX = random.RangeInclusive(kTreeXMin, kTreeXMax);
  frontTree_->SetLocalPosition({static_cast<float>(frontX), kFrontTreeY, 0.0f});
  backTreeRenderer_->flipX = FlipByChance();
  frontTreeRenderer_->flipX = FlipByChance();
  usefullValue = random.RangeInclusive(minWood, maxWood);
}

// The first sprites 0, 2 and 4 split the six tree sprites into pairs, one pair for each forest
// type.
void WalkableCell::SetForestTypeA() { SetForest(CellTileType::ForestTypeA, 0, 100, 149); }
void WalkableCell::SetForestTypeB() { SetForest(CellTileType::ForestTypeB, 2, 140, 199); }
void WalkableCell::SetForestTypeC() { SetForest(CellTileType::ForestTypeC, 4, 140, 199); }

// Does not hide the trees object or set an amount. The terrain steps call it only where HasTree is
// false.
void WalkableCell::SetHighVegetation() {
  typeOfTile = Code(CellTileType::HighVegetation);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(true);
  SpriteRenderer& overlay = GroundLayerRenderer(CellGroundLayer::Overlay);
  overlay.sprite = TableSprite(generator->highVegetationSprites, engine().random().RangeInclusive(0, 2));
  overlay.flipX = FlipByChance();
}

void WalkableCell::RemoveHighVegetation() {
  typeOfTile = Code(CellTileType::NormalGround);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
}

void WalkableCell::SetFruitBushes() {
  typeOfTile = Code(CellTileType::FruitBushes);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(true);
  SpriteRenderer& overlay = GroundLayerRenderer(CellGroundLayer::Overlay);
  overlay.sprite = TableSprite(generator->bushesSprites, 1);
  // Zero means ripe. An amount left by an earlier kind, say 450 iron, would otherwise be taken by
  // RefreshFruitBush for a regrowth countdown.
  usefullValue = 0;
  foodToGather = engine().random().RangeInclusive(40, 60);
  overlay.flipX = FlipByChance();
}

void WalkableCell::SetRiver() {
  // Has to come first: it clears IsRiver, so a reset after the flag is set would undo it.
  ResetValues();
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  GroundLayerObject(CellGroundLayer::Deformation).SetActive(false);
  GroundLayerObject(CellGroundLayer::River).SetActive(true);
  IsRiver = true;
}

// Returns before the fish are there; HasFish turns true only once the routine's wait is over.
void WalkableCell::SetRiverFish() { StartCoroutine("StartFish", StartFish()); }

void WalkableCell::SetStone() {
  // Clears IsStone and the tile kind, so both are set after it.
  ResetValues();
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  GroundLayerObject(CellGroundLayer::Deformation).SetActive(false);
  stone->SetActive(true);
  stoneRenderer_->sortingOrder = myLayerOrder + 3;
  stoneRenderer_->sprite = TableSprite(generator->stoneSprites, engine().random().RangeInclusive(0, 2));
  stoneRenderer_->flipX = FlipByChance();
  IsStone = true;
  typeOfTile = Code(CellTileType::StoneMine);
  usefullValue = engine().random().RangeInclusive(670, 949);
}

// Leaves IsDirty and the ground layer alone, so the vein is drawn over the dirt that the terrain
// step has just laid.
void WalkableCell::SetIronVein() {
  typeOfTile = Code(CellTileType::IronVein);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(true);
  SpriteRenderer& overlay = GroundLayerRenderer(CellGroundLayer::Overlay);
  overlay.sprite = TableSprite(generator->ironVeinSprites, 0);
  usefullValue = engine().random().RangeInclusive(400, 599);
  overlay.flipX = FlipByChance();
}

// The ruin borrows the stone object and its renderer, but IsStone stays false after the reset. The
// reset does not touch usefullValue, so a restored amount is kept.
void WalkableCell::SetAbandonedRuinFromLoad() {
  ResetValues();
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  GroundLayerObject(CellGroundLayer::Deformation).SetActive(false);
  stone->SetActive(true);
  stoneRenderer_->sortingOrder = myLayerOrder + 3;
  stoneRenderer_->sprite = TableSprite(generator->abandonedRuinSprites, 0);
  stoneRenderer_->flipX = FlipByChance();
  typeOfTile = Code(CellTileType::AbandonedRuin);
}

void WalkableCell::SetAbandonedRuin() {
  SetAbandonedRuinFromLoad();
  usefullValue = 20;
}

// The trees are hidden, not destroyed, so SetForest can show them again. usefullValue keeps its
// last amount.
void WalkableCell::SetForestOut() {
  typeOfTile = Code(CellTileType::NormalGround);
  trees->SetActive(false);
}

void WalkableCell::SetForestTransparency(float value) {
  // The trees are faded one by one because their parent has no renderer of its own.
  TweenManager& tweens = engine().tweens();
  tweens.Alpha(*backTree_, value, 0.15f);
  tweens.Alpha(*frontTree_, value, 0.15f);
}

void WalkableCell::SetFruitBushFromLoad() {
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(true);
  SpriteRenderer& overlay = GroundLayerRenderer(CellGroundLayer::Overlay);
  // usefullValue must already be restored: 0 picks the ripe sprite 1, while 37 turns of regrowth
  // left picks the bare sprite 0.
  overlay.sprite = TableSprite(generator->bushesSprites, usefullValue == 0 ? 1 : 0);
  overlay.flipX = FlipByChance();
  typeOfTile = Code(CellTileType::FruitBushes);
}

void WalkableCell::SetFishFromLoad() { StartCoroutine("StartFishFromLoad", StartFishFromLoad()); }

// ResetValues is left out because it would clear IsStone, which this function does not set again.
void WalkableCell::SetStoneFromLoad() {
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
  GroundLayerObject(CellGroundLayer::Deformation).SetActive(false);
  stone->SetActive(true);
  stoneRenderer_->sortingOrder = myLayerOrder + 3;
  stoneRenderer_->sprite = TableSprite(generator->stoneSprites, engine().random().RangeInclusive(0, 2));
  stoneRenderer_->flipX = FlipByChance();
  typeOfTile = Code(CellTileType::StoneMine);
}

void WalkableCell::SetIronVeinFromLoad() {
  typeOfTile = Code(CellTileType::IronVein);
  GroundLayerObject(CellGroundLayer::Overlay).SetActive(true);
  SpriteRenderer& overlay = GroundLayerRenderer(CellGroundLayer::Overlay);
  overlay.sprite = TableSprite(generator->ironVeinSprites, 0);
  overlay.flipX = FlipByChance();
}

// Leaves typeOfTile and the tree positions as they are. Each tree draws any of the six stumps,
// whatever kind of forest was felled.
void WalkableCell::LoadAncientTrees() {
  Random& random = engine().random();
  trees->SetActive(true);
  backTreeRenderer_->sprite = TableSprite(generator->treeSprites, random.RangeInclusive(kFirstStump, kLastStump));
  frontTreeRenderer_->sprite = TableSprite(generator->treeSprites, random.RangeInclusive(kFirstStump, kLastStump));
  backTreeRenderer_->sortingOrder = myLayerOrder + 3;
  frontTreeRenderer_->sortingOrder = myLayerOrder + 4;
  backTreeRenderer_->flipX = FlipByChance();
  frontTreeRenderer_->flipX = FlipByChance();
}

// ---------------------------------------------------------------- resource operations

void WalkableCell::IncreaseWoodCuttingHere(int valueToIncrease) {
  // Despite the name, the amount goes down. With 120 wood and 50 per call it runs 70, 20, -30, and
  // the third call fells the forest; the negative rest is kept.
  usefullValue -= valueToIncrease;
  if (usefullValue > 0) return;
  // This kind lies outside HasTree and HasChoppableTree, so the cell no longer blocks sight or
  // offers wood.
  typeOfTile = Code(CellTileType::AncientForest);
  // Each tree showing one of the six tree sprites now shows its stump; any other sprite stays.
  const SpriteTable& table = generator->treeSprites;
  // The tree's number is not stored, so it is found by comparing sprites. A stump matches none of
  // the first six, so a repeated call leaves it alone.
  for (SpriteRenderer* tree : {backTreeRenderer_, frontTreeRenderer_}) {
    for (int k = 0; k < kTreeKinds && k < static_cast<int>(table.size()); ++k) {
      if (tree->sprite == table[static_cast<std::size_t>(k)]) {
        tree->sprite = TableSprite(table, k + kFirstStump);
        break;
      }
    }
  }
}

void WalkableCell::IncreaseMiningHere(int valueToIncrease) {
  usefullValue -= valueToIncrease;
  // The kind matters only once the amount is used up; a cell that is neither vein nor stone just
  // loses the amount.
  if (usefullValue > 0) return;
  if (IsIronVein()) {
    GroundLayerObject(CellGroundLayer::Overlay).SetActive(false);
    typeOfTile = Code(CellTileType::NormalGround);
  } else if (IsStoneMine()) {
    stone->SetActive(false);
    IsStone = false;
    typeOfTile = Code(CellTileType::NormalGround);
  }
}

void WalkableCell::CollectFish(int valueFishToTake) {
  usefullValue -= valueFishToTake;
  if (usefullValue > 0) return;
  // Unlike wood and ore, an overdrawn catch is set back to 0. The cell stays a river.
  usefullValue = 0;
  fishMarker_->SetActive(false);
  HasFish = false;
}

int WalkableCell::GatherFruit(int valueFoodGathered) {
  // A request equal to the stock counts as emptying the bush. With 50 fruit, asking 30 twice
  // returns 30 and then 20, and the second call starts the regrowth.
  if (valueFoodGathered < foodToGather) {
    foodToGather -= valueFoodGathered;
    return valueFoodGathered;
  }
  const int taken = foodToGather;
  foodToGather = 0;
  GroundLayerRenderer(CellGroundLayer::Overlay).sprite = TableSprite(generator->bushesSprites, 0);
  usefullValue = engine().random().RangeInclusive(130, 169);
  return taken;
}

void WalkableCell::RefreshFruitBush() {
  // Keeps a ripe bush at 0; without it the countdown would go negative. A bush left at 130 ripens
  // on the 130th call, and only that call draws new fruit.
  if (usefullValue <= 0) return;
  --usefullValue;
  if (usefullValue != 0) return;
  GroundLayerRenderer(CellGroundLayer::Overlay).sprite = TableSprite(generator->bushesSprites, 1);
  foodToGather = engine().random().RangeInclusive(40, 60);
}

// ---------------------------------------------------------------- timed routines

// The fish waits run on real time, so the fish of a new or loaded map come up even while the game
// clock stands still.
Routine WalkableCell::StartFish() {
  co_await WaitRealSeconds(engine().random().Range(0.0f, 2.8f));
  fishMarker_->SetActive(true);
  HasFish = true;
  // Drawn after the wait, so its place in the random sequence depends on when the wait ends.
  usefullValue = engine().random().RangeInclusive(250, 499);
}

Routine WalkableCell::StartFishFromLoad() {
  co_await WaitRealSeconds(engine().random().Range(0.0f, 2.8f));
  fishMarker_->SetActive(true);
  HasFish = true;
}

void WalkableCell::SetWasHeardFromNoise() { StartCoroutine("NoiseOnCell", NoiseOnCell()); }

Routine WalkableCell::NoiseOnCell() {
  TweenManager& tweens = engine().tweens();
  // Set afresh so that each pulse starts from clear red, whatever alpha an earlier one left.
  noiseRenderer_->color = kNoiseStart;
  noiseGroundEffect->SetActive(true);
  tweens.Alpha(*noiseGroundEffect, 0.3f, 0.5f);
  // The fade-out must wait for the fade-in to end, or two tweens would work on the same alpha.
  co_await WaitWhileTweening(*noiseGroundEffect);
  tweens.Alpha(*noiseGroundEffect, 0.0f, 0.5f);
  co_await WaitWhileTweening(*noiseGroundEffect);
  noiseRenderer_->color = kNoiseStart;
  noiseGroundEffect->SetActive(false);
}

}  // namespace fern
