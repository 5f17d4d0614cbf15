#pragma once
// The camp's panels, each declared with the panel kit (interface/panel_kit.h) and built under the
// play scene's canvas, linked into GameManager and hidden until opened (the top bar is shown).
// Where each is declared:
//   interface/top_bar.cpp            the top bar and its research button
//   interface/build_panel.cpp        the build panel
//   interface/tech_tree_panel.cpp    the tech tree, the discovery panel and the prompt to choose
//                                    the next research
//   interface/cheats_and_tutorial.cpp  the cheat panel and the tutorial pages
//   interface/building_panel.cpp     the building information panel with its sub-panels, the
//                                    raze question and the evacuation and entering choosers
//   interface/recruit_panels.cpp     the recruit panel (inside the house panel), the workshop's
//                                    and the machinery workshop's sub-panels
//   interface/ritual_panel.cpp       the ritual stone's sub-panel
//   interface/crafting_panels.cpp    the encampment's workshop with its tabs and craft slots,
//                                    and the storage's scrap question
namespace fern {

class Engine;
class GameManager;
class SceneObject;

void BuildTopBar(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildBuildPanel(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildTechTreePanels(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildCheatAndTutorialPanels(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildBuildingInfoPanel(Engine& engine, SceneObject& canvas, GameManager& manager);
void BuildEncampmentPanels(Engine& engine, SceneObject& canvas, GameManager& manager);

// The sub-panels that live inside the building panel, built once it exists: `housesPanel` is
// HousesPanel (the recruit panel goes inside it), `infoPanel` is InfoBuildingPanel.
void BuildRecruitPanel(Engine& engine, SceneObject& housesPanel, GameManager& manager);
void BuildWorkshopPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager);
void BuildMachineryWorkshopPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager);
void BuildRitualPanel(Engine& engine, SceneObject& infoPanel, GameManager& manager);

}  // namespace fern
