#pragma once
// The templates from which the map's objects are made, built in code from the scene values.
//
// A template is a live object tree kept under an inactive holder object (so it is neither drawn
// nor awake); Instantiate copies it. Each builder returns the template's root, made a child of
// `holder`, with the component's sub-object references set to the template's own children; a
// copy re-points them in OnCloned (clone_map.h).
//
// Who builds what:
//   BuildCellTemplate               world/cell_template.cpp
//   BuildCarcassTemplate            world/carcass_template.cpp
//   BuildCharacterTemplate          groups/character_template.cpp
//   BuildLocationTemplate, BuildAbandonedLocationTemplate   settlement/location_template.cpp
//   BuildEffectTemplates            interface/effect_templates.cpp (also the hit-number and
//                                   resource-icon templates; sets MapGenerator's *Prefab fields
//                                   of kinds 0..21 but 13 and 20, hitValuePrefab and
//                                   ResourceIconValuePrefab)
//   AddSpeechBalloonIcons           groups/speech_balloon_template.cpp (the three icons of the
//                                   group template's speech balloon, its layer and pulse)
// The scene sets deadDinoPrefab, locationPrefab and abandonedLocationPrefab from the builders'
// results. Location, AbandonedLocation and DeadDinosaurScript point at their parts on the template
// and re-point them at a copy's own in OnCloned (so a carcass works before it has woken).
// Every effect, floating-text, resource-icon and carcass template root is inactive: a new copy
// waits in its pool until its requester shows it.
namespace fern {

class Engine;
class MapGenerator;
class SceneObject;
struct GameplaySceneValues;

// The cell's children, by index:
//   0 ground     (SpriteRenderer; children: the four CellGroundLayers, layer 3's child 0 the fish
//                 marker)
//   1 grid       (hex outline)      2 stone      3 road (child 0: roadCrack)
//   4 trees      (child 0 back tree, child 1 front tree)
//   5 fogHex     6 noiseGroundEffect     7 proxMine     8 bobbyTrap
// Every child has a SpriteRenderer except `trees`. Shown on the template: ground with its layer 0,
// and fogHex when CellTemplateValues::fogShown; everything else hidden (the setters show layers 1
// to 3, the fish marker, stone, trees and road; the outline follows the grid-lines option).
namespace cell_child {
inline constexpr int kGround = 0;
inline constexpr int kGrid = 1;
inline constexpr int kStone = 2;
inline constexpr int kRoad = 3;
inline constexpr int kTrees = 4;
inline constexpr int kFogHex = 5;
inline constexpr int kNoiseGroundEffect = 6;
inline constexpr int kProxMine = 7;
inline constexpr int kBobbyTrap = 8;
inline constexpr int kCount = 9;
}  // namespace cell_child

SceneObject& BuildCellTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder);
SceneObject& BuildCarcassTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder);
SceneObject& BuildCharacterTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder);
SceneObject& BuildLocationTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder);
SceneObject& BuildAbandonedLocationTemplate(Engine& engine, const GameplaySceneValues& values,
                                            SceneObject& holder);
void AddSpeechBalloonIcons(Engine& engine, const GameplaySceneValues& values, SceneObject& groupTemplate);
void BuildEffectTemplates(Engine& engine, const GameplaySceneValues& values, SceneObject& holder,
                          MapGenerator& generator);

}  // namespace fern
