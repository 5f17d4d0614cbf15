#pragma once
// The values the play scene sets on its world objects: tunables, sprite tables and the looks of
// the templates from which cells, groups, buildings, sites, carcasses and effects are made.
//
// They live in content/scenes/gameplay.json and are read into these plain structs; every field
// has a default, so a missing file or key still gives a playable scene (the loader logs what it
// could not read and keeps the default). JSON keys are the field names:
//   { "generator": { "SpacingX": 1.0, "groundSprites": ["ground_0", "ground_1"], ... },
//     "cell": { "groundSprite": "cell_ground", "backTreePosition": [0, 34.5, 0], ... },
//     "effects": [ { "sprite": "fx_marker", "seconds": 0 }, ... ] }
//
// MapGenerator inherits MapGeneratorSceneValues, so the tables keep their documented names on the
// world object (generator->treeSprites[k]). A table is scene data that must hold at least the
// entries the rules index; TableSprite() gives no sprite (draws nothing) past its end rather than
// reading out of range.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/math.h"
#include "common/engine/sprite.h"
#include "interface/effect_kind.h"

namespace fern {

using SpriteTable = std::vector<Sprite>;

// prefix_0 .. prefix_{count-1}: the default names of a table, as the art manifest spells them.
SpriteTable NumberedSprites(std::string_view prefix, int count);

inline Sprite TableSprite(const SpriteTable& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return Sprite{};
  return table[static_cast<std::size_t>(index)];
}

// The world object's scene values (the fields MapGenerator's data model marks as set on the
// scene), under their documented names.
struct MapGeneratorSceneValues {
  // Grid and placement.
  float SpacingX = 1.0f;  // factors on the cell sprite's width and height
  float SpacingY = 1.0f;
  Vec3 characterVecCompensator{0.0f, 12.0f, 0.0f};  // from a cell's position to a group on it
  // The cell sprite's size when the art catalog does not know the cell template's ground sprite.
  Vec2 cellSpriteSizeFallback{100.0f, 115.47f};

  // Sight.
  Color outOfSightValue{0.45f, 0.45f, 0.5f, 1.0f};  // tint of a cell out of sight (red <= 0.6)

  // Terrain (indexes the cell's setters rely on are told on WalkableCell).
  SpriteTable groundSprites = NumberedSprites("ground", 4);
  SpriteTable dirtyGroundSprites = NumberedSprites("dirtyGround", 4);
  SpriteTable deformationSprites = NumberedSprites("deformation", 5);
  SpriteTable vegetationSprites = NumberedSprites("vegetation", 15);
  SpriteTable highVegetationSprites = NumberedSprites("highVegetation", 3);
  SpriteTable bushesSprites = {Sprite::Named("bush_bare"), Sprite::Named("bush_ripe")};
  SpriteTable treeSprites = DefaultTreeSprites();  // 0..5 trees (A, A, B, B, C, C), 6..11 stumps
  SpriteTable stoneSprites = NumberedSprites("stone", 3);
  SpriteTable abandonedRuinSprites = {Sprite::Named("ruin")};
  SpriteTable ironVeinSprites = {Sprite::Named("ironVein")};
  SpriteTable riverSprites = NumberedSprites("river", 12);  // 0..8 courses, 9..11 fords
  SpriteTable roadSprites = NumberedSprites("road", 53);
  SpriteTable cracksSprites = NumberedSprites("roadCrack", 3);
  SpriteTable fogSprites = NumberedSprites("fog", 4);

  // Buildings and sites.
  SpriteTable locationSprites = NumberedSprites("locationIcon", 10);  // by LocationKind
  SpriteTable houseSprites = NumberedSprites("house", 4);
  SpriteTable groundSpikesSprites = NumberedSprites("spikedWall", 2);
  SpriteTable toolworkshopSprites = NumberedSprites("workshop", 1);
  SpriteTable huntingStoneSprites = NumberedSprites("huntingStone", 2);
  SpriteTable sacrificeStoneSprites = NumberedSprites("ritualStone", 1);
  SpriteTable watchTowerSprites = NumberedSprites("watchTower", 1);
  SpriteTable beastPitSprites = NumberedSprites("beastPit", 1);
  SpriteTable machinaryWorkshopSprites = NumberedSprites("machineryWorkshop", 1);
  SpriteTable templeSprites = NumberedSprites("temple", 1);
  SpriteTable farmSprites = NumberedSprites("farm", 2);
  SpriteTable abandonedLocationSprites = NumberedSprites("abandonedSite", 3);  // by kind

  // Groups. Dinosaur tables: entry 0 the wild look, entry 1 the tamed one.
  SpriteTable CharacterActionSprites = NumberedSprites("actionIcon", 5);  // wood, fish, mine, fear, repair
  SpriteTable possiblePointsSprites = NumberedSprites("targetMarker", 3);
  SpriteTable characterIconSprites = NumberedSprites("groupIcon", 6);
  SpriteTable WeaponSprites = NumberedSprites("weapon", 11);  // by ToolWeaponKind
  SpriteTable bowSprites = NumberedSprites("bow", 2);
  SpriteTable ProjectilesSprites = NumberedSprites("projectile", 3);
  SpriteTable catapultSprites = NumberedSprites("catapult", 2);
  SpriteTable maleSurvivorBodySprites = NumberedSprites("maleBody", 7);
  SpriteTable maleSurvivorLeftArmSprites = NumberedSprites("maleLeftArm", 1);
  SpriteTable maleSurvivorLeftForeArmSprites = NumberedSprites("maleLeftForeArm", 1);
  SpriteTable maleSurvivorRightArmSprites = NumberedSprites("maleRightArm", 1);
  SpriteTable maleSurvivorRightForeArmSprites = NumberedSprites("maleRightForeArm", 1);
  SpriteTable femaleSurvivorBodySprites = NumberedSprites("femaleBody", 7);
  SpriteTable femaleSurvivorLeftArmSprites = NumberedSprites("femaleLeftArm", 1);
  SpriteTable femaleSurvivorLeftForeArmSprites = NumberedSprites("femaleLeftForeArm", 1);
  SpriteTable femaleSurvivorRightArmSprites = NumberedSprites("femaleRightArm", 1);
  SpriteTable femaleSurvivorRightForeArmSprites = NumberedSprites("femaleRightForeArm", 1);
  SpriteTable herbovire1BodySprites = NumberedSprites("herbivore1Body", 2);
  SpriteTable herbovire1HeadSprites = NumberedSprites("herbivore1Head", 2);
  SpriteTable herbovire2BodySprites = NumberedSprites("herbivore2Body", 2);
  SpriteTable herbovire2HeadSprites = NumberedSprites("herbivore2Head", 2);
  SpriteTable herbovire3BodySprites = NumberedSprites("herbivore3Body", 2);
  SpriteTable herbovire3HeadSprites = NumberedSprites("herbivore3Head", 2);
  SpriteTable carnivore1BodySprites = NumberedSprites("carnivore1Body", 2);
  SpriteTable carnivore1HeadSprites = NumberedSprites("carnivore1Head", 2);
  SpriteTable carnivore2BodySprites = NumberedSprites("carnivore2Body", 2);
  SpriteTable carnivore2HeadSprites = NumberedSprites("carnivore2Head", 2);
  SpriteTable carnivore3BodySprites = NumberedSprites("carnivore3Body", 2);
  SpriteTable carnivore3HeadSprites = NumberedSprites("carnivore3Head", 2);

  // Interface.
  SpriteTable targetMouseSprites = NumberedSprites("pointerMarker", 2);

  static SpriteTable DefaultTreeSprites();
};

// The looks of the cell template (cell_template.h builds it). Positions are local to the cell,
// in the map's units; orders are set per cell by SetLayerOrder and the setters.
struct CellTemplateValues {
  // How far any picture of a cell can reach from its centre (trees, swelling clouds), with room to
  // spare: the draw walk skips the cells that lie farther than this outside the view.
  float drawReach = 300.0f;
  Sprite groundSprite = Sprite::Named("cellGround");  // its catalog size is the cell's size
  Sprite gridSprite = Sprite::Named("cellOutline");
  Sprite fishMarkerSprite = Sprite::Named("fishMarker");
  Sprite noiseSprite = Sprite::Named("noisePulse");
  Sprite fogSprite = Sprite::Named("fog_0");
  Sprite proxMineSprite = Sprite::Named("proxMine");
  Sprite bobbyTrapSprite = Sprite::Named("boobyTrap");
  Sprite roadSprite = Sprite::Named("road_0");
  Vec3 stonePosition{0.0f, 8.0f, 0.0f};
  Vec3 backTreePosition{0.0f, 34.5f, 0.0f};  // the forest setters move x, keep y
  Vec3 frontTreePosition{0.0f, 0.6f, 0.0f};
  Vec3 fishMarkerPosition{0.0f, 0.0f, 0.0f};
  Vec3 fogPosition{0.0f, 10.0f, 0.0f};
  int fogSortingOrder = 0;      // within the fog's own sorting layer
  int fishMarkerSortingOrder = 6;
  int noiseSortingOrder = 7;
  // Sorting layers: the flat ground looks (whose orders are small absolute numbers) are drawn in
  // their own bands below everything that stands on the map (ordered from each cell's
  // myLayerOrder), and the fog above all of it.
  std::string backdropSortingLayer = "MapBackdrop";  // the ground object's own hex
  std::string groundSortingLayer = "MapGround";      // the four layers, road, crack, noise
  std::string objectSortingLayer = "Default";        // outline, stone, trees, groups, buildings
  std::string fogSortingLayer = "MapFog";
  // A new cell's fog cloud is up (line of sight lifts it); off only for views of the bare map.
  bool fogShown = true;
};

// One effect template: a sprite shown for a while, then the object deactivates itself and is
// free in its pool again. seconds <= 0: it stays until its requester hides it (the cell marker).
struct EffectTemplateValues {
  Sprite sprite;
  float seconds = 1.0f;
  Vec3 scale{1.0f, 1.0f, 1.0f};
};

// The carcass template: six child sprites in CarcassKind order.
struct CarcassTemplateValues {
  std::array<Sprite, 6> bodySprites = {
      Sprite::Named("carcassHerbivore1"), Sprite::Named("carcassHerbivore2"),
      Sprite::Named("carcassHerbivore3"), Sprite::Named("carcassCarnivore1"),
      Sprite::Named("carcassCarnivore2"), Sprite::Named("carcassCarnivore3")};
};

// The hub's scene values (GameManager inherits them, so they keep their documented names there).
struct GameManagerSceneValues {
  // The class icon of a group by its weapon (the marker's table maps ToolWeaponKind to an entry):
  // 0 spear, 1 axe, 2 boomerang, 3 pickaxe, 4 bow, 5 club.
  SpriteTable WeaponsSmallIconSprites = NumberedSprites("weaponSmallIcon", 6);
  // The snores of sleeping dinosaurs: the large ones and herbivore3.
  std::string dinoSleepingClip = "dinoSleeping";
  std::string dinoSleepingSmallClip = "dinoSleepingSmall";
  // The icons that rise over a group with an amount: by ResourceKind (food, wood, stone, iron),
  // and by icon type (0 health).
  SpriteTable resourceInGameShowSprites = NumberedSprites("resourceIcon", 4);
  SpriteTable typeOfIconAndValue = NumberedSprites("valueIcon", 1);
};

// The group template's marker pictures (character_template.cpp builds it).
struct GroupTemplateValues {
  Sprite selectionRingSprite = Sprite::Named("selectionRing");
  Sprite healthBarSprite = Sprite::Named("healthBar");  // a unit square the bar's scale stretches
  Color healthBarColor{0.3f, 0.85f, 0.3f, 1.0f};
  Sprite deathSkullSprite = Sprite::Named("deathSkull");
  Sprite speechBalloonSprite = Sprite::Named("speechBalloon");
  // The balloon's three icon children: 0 a ripe fruit bush, 1 fish, 2 a notice (never shown).
  SpriteTable speechBalloonIconSprites = NumberedSprites("speechIcon", 3);
  Sprite sleepingSprite = Sprite::Named("sleepingEffect");
};

// The location template: the cave, building and fireplace sprites of campObject and the markers.
struct LocationTemplateValues {
  Sprite caveSprite = Sprite::Named("cave");
  Sprite fireplaceSprite = Sprite::Named("fireplace");
  Sprite constructionSprite = Sprite::Named("constructionSmoke");
  Sprite selectedSprite = Sprite::Named("selectedBuilding");
  // The hover label and the kind-and-health display: above the fog, so a cloud of the cells
  // behind never hides them.
  std::string labelSortingLayer = "Interface";
};

// How the speech balloon carries its three icons (GroupTemplateValues::speechBalloonIconSprites):
// placed and sized in cell widths, on their own layer in front of the map's things, with a slow
// pulse of the balloon while it is up.
struct FloatingMarkerValues {
  Vec3 speechBalloonIconPosition{0.0f, 0.03f, 0.0f};  // from the balloon
  float speechBalloonIconSize = 0.2f;                 // the icon's larger side
  std::string speechBalloonSortingLayer = "Default";
  int speechBalloonSortingOrder = 30000;              // the icons one above
  float speechBalloonPulseScale = 1.12f;              // ScaleObject: reached and left again ...
  float speechBalloonPulseSeconds = 0.45f;            // ... this often, each way
};

// The main camera and the camera target (CameraRTS, SmoothFollow2D and the slow background
// layer): the values the scene sets on them. `speed` is chosen so that at the starting size, 720
// pixels high and 45 frames a second, a drag moves the map as far as the pointer (speed x frame
// time = world units per pixel = 2 x size / 720); `cameraOrthoValue` lets the view reach the top
// and bottom rows of every new map's size (the view's edge at the bound, 70 x side + margin, lies
// beyond the outer row of 100 x 115.47 cells for sides 28, 33 and 37).
struct CameraSceneValues {
  float speed = 56.25f;
  int cameraOrthoValue = 600;
  float targetZoom = 450.0f;        // the zoom goal the view starts with
  float orthographicSize = 450.0f;  // the view's starting size
  float zoomFactor = 3.0f;
  float zoomLerpSpeed = 10.0f;
  float minZoom = 200.0f;
  float maxZoom = 800.0f;
  float smoothTime = 0.3f;
  Vec3 targetPosition{0.0f, 0.0f, 0.0f};  // the camera target's start: the map's centre, the camp
  Color background = Color::FromBytes(0x1E, 0x2A, 0x22);  // the view's clear colour
  Sprite backgroundSprite;                 // the slow layer's picture; none draws nothing
  Vec3 backgroundScale{1.0f, 1.0f, 1.0f};
  std::string backgroundSortingLayer = "MapBackdrop";
  int backgroundSortingOrder = -1000;
};

struct GameplaySceneValues {
  // The scene's sorting layers, back to front.
  std::vector<std::string> sortingLayers = {"MapBackdrop", "MapGround", "Default", "MapFog", "Interface"};
  MapGeneratorSceneValues generator;
  GameManagerSceneValues manager;
  CellTemplateValues cell;
  GroupTemplateValues group;
  CarcassTemplateValues carcass;
  LocationTemplateValues location;
  FloatingMarkerValues floating;
  CameraSceneValues camera;
  std::array<EffectTemplateValues, kEffectKindCount> effects = DefaultEffects();

  static std::array<EffectTemplateValues, kEffectKindCount> DefaultEffects();
};

// content/scenes/gameplay.json under the content folder the build knows.
std::filesystem::path DefaultGameplaySceneValuesPath();

// Reads the file over the defaults already in `values`. A missing or broken file, or a value of
// the wrong type, is logged once and leaves the defaults; returns false when the file could not
// be read at all.
bool LoadGameplaySceneValues(const std::filesystem::path& file, GameplaySceneValues& values);

}  // namespace fern
