// The play scene, made in code: the localization, the hub, the world object with every template
// it makes map objects from, the camera with its target and background, and the opening fader.
#include "frontend/gameplay_scene.h"

#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/input.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "frontend/localization_manager.h"
#include "interface/camera_rts.h"
#include "interface/camp_panels_view.h"
#include "interface/character_panel_view.h"
#include "interface/game_manager.h"
#include "interface/lose_panel.h"
#include "interface/message_log_view.h"
#include "interface/music_and_sound.h"
#include "interface/pause_panel.h"
#include "interface/smooth_follow_2d.h"
#include "interface/tile_info.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

// Shows the system cursor again when a press ends without ending a drag (a click), as the map
// cells' own release handling will once the cells take the pointer; the camera hides the cursor
// while the view is dragged.
class CursorAfterClick : public ComponentOf<CursorAfterClick> {
 public:
  void Update() override {
    const Input& input = engine().input();
    if (!input.GetMouseButtonUp(0) && !input.GetMouseButtonUp(1)) return;
    if (const auto* gestures = engine().FindSystem<GestureSystem>())
      for (const Gesture& g : gestures->events())
        if (g.type == GestureType::DragEnd) return;
    engine().screen().cursorVisible = true;
  }
};

// The camera target, the main camera object with its controls, and the slow background layer.
// The view starts on the target, which starts on the camp (the map's centre is the origin).
void BuildCamera(Engine& engine, const CameraSceneValues& values) {
  SceneObject& target = engine.CreateObject("CameraTarget");
  target.SetPosition(values.targetPosition);

  Camera& view = engine.camera();
  view.position = {values.targetPosition.x, values.targetPosition.y, view.position.z};
  view.orthographicSize = values.orthographicSize;
  view.background = values.background;
  engine.screen().cursorVisible = true;

  SceneObject& cameraObject = engine.CreateObject("MainCamera");
  cameraObject.SetTag("MainCamera");
  CameraRTS& rts = cameraObject.AddComponent<CameraRTS>();
  rts.target = &target;
  rts.speed = values.speed;
  rts.targetZoom = values.targetZoom;
  rts.zoomFactor = values.zoomFactor;
  rts.zoomLerpSpeed = values.zoomLerpSpeed;
  rts.minZoom = values.minZoom;
  rts.maxZoom = values.maxZoom;
  rts.cameraOrthoValue = values.cameraOrthoValue;
  SmoothFollow2D& follow = cameraObject.AddComponent<SmoothFollow2D>();
  follow.target = &target;
  follow.smoothTime = values.smoothTime;
  cameraObject.AddComponent<CursorAfterClick>();

  SceneObject& background = engine.CreateObject("Background");
  background.SetLocalScale(values.backgroundScale);
  if (values.backgroundSprite.valid()) {
    SpriteRenderer& picture = background.AddComponent<SpriteRenderer>();
    picture.sprite = values.backgroundSprite;
    picture.SetSortingLayerName(values.backgroundSortingLayer);
    picture.sortingOrder = values.backgroundSortingOrder;
  }
  background.AddComponent<CameraSlowFollower>();
}

}  // namespace

void BuildGameplayScene(Engine& engine, const GameplaySceneValues& values) {
  // The layers first: a renderer looks its layer's rank up when it is given the layer.
  SetSortingLayers(values.sortingLayers);

  // The texts: one dictionary for the whole run (a copy made by a later scene gives way).
  engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();

  SceneObject& managerObject = engine.CreateObject("GameManager");
  managerObject.SetTag("manager");
  GameManager& manager = managerObject.AddComponent<GameManager>();
  static_cast<GameManagerSceneValues&>(manager) = values.manager;
  // The snores of sleeping dinosaurs, each a source of its own under the hub (played once; a
  // marker redraw starts it again when it has ended).
  const auto snore = [&](const char* name, const std::string& clip) {
    AudioSource& source = engine.CreateObject(name, &managerObject).AddComponent<AudioSource>();
    source.clip = clip;
    return &source;
  };
  manager.dinoSleeping = snore("dinoSleeping", values.manager.dinoSleepingClip);
  manager.dinoSleepingSmall = snore("dinoSleepingSmall", values.manager.dinoSleepingSmallClip);

  SceneObject& worldObject = engine.CreateObject("MapGenerator");
  worldObject.SetTag("generator");
  MapGenerator& generator = worldObject.AddComponent<MapGenerator>();
  static_cast<MapGeneratorSceneValues&>(generator) = values.generator;
  generator.root = &worldObject;

  // The templates live under a holder that is never active, so they are neither drawn nor awake.
  SceneObject& templates = engine.CreateObject("Templates");
  templates.SetActive(false);
  generator.cellPrefab = &BuildCellTemplate(engine, values, templates);
  generator.characterPrefab = &BuildCharacterTemplate(engine, values, templates);
  generator.locationPrefab = &BuildLocationTemplate(engine, values, templates);
  generator.abandonedLocationPrefab = &BuildAbandonedLocationTemplate(engine, values, templates);
  generator.deadDinoPrefab = &BuildCarcassTemplate(engine, values, templates);
  BuildEffectTemplates(engine, values, templates, generator);

  // What groups float over their heads: the speech balloon's icons.
  AddSpeechBalloonIcons(engine, values, *generator.characterPrefab);

  // The view: made after the hub and the world object, so the camera updates after them.
  BuildCamera(engine, values.camera);

  // The interface.
  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 100;
  // The panels, each built by its own file under interface/, in drawing order (later on top).
  // --- tile information ---
  BuildTileInfoPanel(engine, canvasObject, manager, generator);
  // --- character panel ---
  BuildCharacterPanel(engine, canvasObject, manager);
  // --- message log and notifications ---
  BuildMessageLogAndNotifications(engine, canvasObject, manager, generator);
  // --- the camp: top bar, build panel, tech tree, cheats and tutorial ---
  BuildTopBar(engine, canvasObject, manager);
  BuildBuildPanel(engine, canvasObject, manager);
  BuildEncampmentPanels(engine, canvasObject, manager);
  BuildTechTreePanels(engine, canvasObject, manager);
  BuildCheatAndTutorialPanels(engine, canvasObject, manager);

  // --- the camp: the building information panel ---
  BuildBuildingInfoPanel(engine, canvasObject, manager);
  if (manager.HousesPanel) BuildRecruitPanel(engine, *manager.HousesPanel, manager);
  if (manager.InfoBuildingPanel) BuildWorkshopPanel(engine, *manager.InfoBuildingPanel, manager);
  if (manager.InfoBuildingPanel) BuildMachineryWorkshopPanel(engine, *manager.InfoBuildingPanel, manager);
  if (manager.InfoBuildingPanel) BuildRitualPanel(engine, *manager.InfoBuildingPanel, manager);

  // --- tooltips ---
  BuildTooltipPanels(engine, canvasObject, manager);
  // --- sounds and music ---
  BuildSounds(engine, manager, managerObject);
  // --- the pause panel and its options ---
  BuildPausePanel(engine, canvasObject, manager);

  // The black fader the scene opens with, over everything.
  SceneObject& fader = engine.CreateObject("BlackFader", &canvasObject);
  fader.AddComponent<RectTransform>().Stretch();
  UiImage& black = fader.AddComponent<UiImage>();
  black.color = Color::Black();
  black.raycastTarget = false;
  manager.BlackFader = &fader;
  BuildLoseScreen(engine, fader, manager);

}

void RegisterGameplayScene(Engine& engine) {
  engine.RegisterScene(std::string(kGameplaySceneName), [](Engine& game) {
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    BuildGameplayScene(game, values);
  });
}

}  // namespace fern
