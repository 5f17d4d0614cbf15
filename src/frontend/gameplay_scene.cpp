// The play scene, made in code: the localization, the hub, the world object with every template
// it makes map objects from, the view onto the map and the opening fader.
#include "frontend/gameplay_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/game_time.h"
#include "common/engine/input.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

constexpr Color kMapBackground = Color::FromBytes(0x1E, 0x2A, 0x22);

// The view onto the map until the game's own camera control exists: once the world is built it
// centres on the camp (the map's centre cell) at a playing zoom, with the map's extent as the
// limits; the wheel zooms (out to the whole map), the arrow keys or WASD pan, Home switches
// between the whole map and the camp.
class MapView : public ComponentOf<MapView> {
 public:
  Vec2 cellSize{1, 1};  // the cell's drawn size (template sprite times spacing)

  void Start() override {
    if (auto* found = engine().FindComponentWithTag<MapGenerator>("generator")) generator_ = found;
    FitMap();
  }

  void Update() override {
    Camera& camera = engine().camera();
    const Input& input = engine().input();
    if (input.GetKeyDown(Key::Home)) {
      if (camera.orthographicSize < whole_) ShowWholeMap();
      else FitMap();
    }
    const float wheel = input.mouseWheel();
    if (wheel != 0) {
      camera.orthographicSize =
          std::clamp(camera.orthographicSize * std::pow(0.85f, wheel), cellSize.y * 2.0f, std::max(whole_, cellSize.y * 2.0f));
    }
    Vec2 pan{0, 0};
    if (input.GetKey(Key::Left) || input.GetKey(Key::A)) pan.x -= 1;
    if (input.GetKey(Key::Right) || input.GetKey(Key::D)) pan.x += 1;
    if (input.GetKey(Key::Down) || input.GetKey(Key::S)) pan.y -= 1;
    if (input.GetKey(Key::Up) || input.GetKey(Key::W)) pan.y += 1;
    if (pan.x != 0 || pan.y != 0) {
      const float step = camera.orthographicSize * 1.2f * engine().time().unscaledDeltaTime;
      camera.position.x = std::clamp(camera.position.x + pan.x * step, camp_.x - halfWidth_, camp_.x + halfWidth_);
      camera.position.y = std::clamp(camera.position.y + pan.y * step, camp_.y - halfHeight_, camp_.y + halfHeight_);
    }
  }

 private:
  // Centres on the camp at the playing zoom; works out the map's extent on the way.
  void FitMap() {
    Camera& camera = engine().camera();
    camera.background = kMapBackground;
    Vec3 camp{0, 0, 0};
    float maxX = cellSize.x, maxY = cellSize.y;
    if (generator_ != nullptr && generator_->root != nullptr && generator_->CellCount() > 1) {
      camp = generator_->CellWorldPosition(HexPoint{0, 0});
      for (std::size_t i = 0; i < generator_->root->childCount(); ++i) {
        const Vec3 at = generator_->root->child(i).position();
        maxX = std::max(maxX, std::abs(at.x - camp.x));
        maxY = std::max(maxY, std::abs(at.y - camp.y));
      }
    }
    halfWidth_ = maxX + cellSize.x * 0.5f;
    halfHeight_ = maxY + cellSize.y * 0.5f;
    const float aspect = static_cast<float>(camera.viewportWidth()) / std::max(1, camera.viewportHeight());
    whole_ = 1.03f * std::max(halfHeight_, halfWidth_ / std::max(aspect, 0.01f));
    camp_ = camp;
    camera.position = {camp.x, camp.y, -10};
    camera.orthographicSize = std::min(whole_, cellSize.y * kCampViewCells);
  }

  void ShowWholeMap() {
    Camera& camera = engine().camera();
    camera.position = {camp_.x, camp_.y, -10};
    camera.orthographicSize = whole_;
  }

  // Cell heights from the camp to the top of the view when the game opens.
  static constexpr float kCampViewCells = 5.0f;
  MapGenerator* generator_ = nullptr;
  Vec3 camp_{0, 0, 0};
  float whole_ = 5, halfWidth_ = 5, halfHeight_ = 5;
};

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

  // The view starts after the hub, so the map it fits is built by then.
  MapView& view = engine.CreateObject("MapView").AddComponent<MapView>();
  const Vec2 cell = engine.sprites().SizeOf(values.cell.groundSprite);
  view.cellSize = {cell.x * values.generator.SpacingX, cell.y * values.generator.SpacingY};

  // The interface: for now only the black fader the scene opens with.
  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 100;
  SceneObject& fader = engine.CreateObject("BlackFader", &canvasObject);
  fader.AddComponent<RectTransform>().Stretch();
  UiImage& black = fader.AddComponent<UiImage>();
  black.color = Color::Black();
  black.raycastTarget = false;
  manager.BlackFader = &fader;
}

void RegisterGameplayScene(Engine& engine) {
  engine.RegisterScene(std::string(kGameplaySceneName), [](Engine& game) {
    GameplaySceneValues values;
    LoadGameplaySceneValues(DefaultGameplaySceneValuesPath(), values);
    BuildGameplayScene(game, values);
  });
}

}  // namespace fern
