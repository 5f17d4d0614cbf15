// A building's hover label (kind icon and name, the people of a house) and its localized name.
// The cell input shows the label while the pointer is over or presses the building's cell and
// hides it when the press ends.
#include <string>

#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/ui/ui_system.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

void SetMeshText(SceneObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (auto* mesh = o->GetComponent<TextMesh>()) mesh->text = text;
}

Sprite KindIcon(const MapGenerator* generator, int kind) {
  if (generator == nullptr || kind < 0 || kind >= static_cast<int>(generator->locationSprites.size())) return {};
  return generator->locationSprites[static_cast<std::size_t>(kind)];
}

// The text key of a building by kind, and for housing by level; empty when none fits.
const char* NameKey(int kind, int level) {
  static const char* const kHousing[] = {"cave", "house1", "house2", "house3"};
  static const char* const kOthers[] = {"spikewall", "workshopNoLine", "huntingstone", "ritualstone", "watchTower",
                                        "farm", "beastpit", "machworkshopNoLine", "temple"};
  if (kind == Code(LocationKind::Housing)) return level >= 0 && level <= 3 ? kHousing[level] : nullptr;
  if (kind >= 1 && kind <= 9) return kOthers[kind - 1];
  return nullptr;
}

// The label's row around the name box (the template's layout for the shortest box): the kind icon
// left of the box, the people's box right of it with its icon and number.
constexpr float kNameBoxMinWidth = 70.0f;
constexpr float kNameBoxPadding = 10.0f;
constexpr float kIconGap = 12.0f;        // the kind icon's centre, left of the box
constexpr float kPopBoxCentre = 19.0f;   // right of the box
constexpr float kPopIconCentre = 10.0f;
constexpr float kPopTextCentre = 26.0f;

void PlaceAtX(SceneObject* o, float x) {
  if (o == nullptr) return;
  Vec3 p = o->localPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

}  // namespace

// The name box is as wide as the name (long names of other languages included), and the icon and
// the people's box move out with its edges, so nothing of the row overlaps.
void Location::FitLabelToName(const std::string& name) {
  if (InfoBar == nullptr || InfoText == nullptr) return;
  const auto* mesh = InfoText->GetComponent<TextMesh>();
  const float fontSize = mesh != nullptr ? mesh->fontSize : 14.0f;
  const UiSystem* ui = engine().FindSystem<UiSystem>();
  const Vec2 measured = ui != nullptr && ui->textMeasure() ? ui->textMeasure()(name, fontSize, 0.0f)
                                                            : EstimateTextSize(name, fontSize, 0.0f);
  const float width = std::max(kNameBoxMinWidth, measured.x + kNameBoxPadding);
  Vec3 scale = InfoBar->localScale();
  scale.x = width;
  InfoBar->SetLocalScale(scale);
  const float centre = InfoBar->localPosition().x;
  const float left = centre - width * 0.5f, right = centre + width * 0.5f;
  PlaceAtX(InfoText, centre);
  PlaceAtX(InfoIcon, left - kIconGap);
  PlaceAtX(InfoBarPop, right + kPopBoxCentre);
  PlaceAtX(InfoIconPop, right + kPopIconCentre);
  PlaceAtX(InfoTextPop, right + kPopTextCentre);
}

std::string Location::GetLocationName() {
  if (const char* key = NameKey(typeOfTile, buildingLevel)) locationName = Localized(key);
  return locationName;
}

void Location::SetLocationUIinformation() {
  SetActiveIfAny(InfoBar, true);
  SetActiveIfAny(InfoIcon, true);
  SetActiveIfAny(InfoText, true);
  if (InfoIcon != nullptr)
    if (auto* icon = InfoIcon->GetComponent<SpriteRenderer>()) icon->sprite = KindIcon(generator, typeOfTile);
  const std::string name = GetLocationName();
  SetMeshText(InfoText, name);
  FitLabelToName(name);
  const bool housing = IsHousing();
  SetActiveIfAny(InfoBarPop, housing);
  SetActiveIfAny(InfoIconPop, housing);
  SetActiveIfAny(InfoTextPop, housing);
  if (housing) SetMeshText(InfoTextPop, std::to_string(currentPop));
  // With the always-on display switched off, the hover shows it for the moment.
  if (manager != nullptr && !manager->showBuildingsInfo && locationTypeAndHealthDisplay != nullptr) {
    locationTypeAndHealthDisplay->SetActive(true);
    if (locationTypeDisplay != nullptr)
      if (auto* icon = locationTypeDisplay->GetComponent<SpriteRenderer>()) icon->sprite = KindIcon(generator, typeOfTile);
    if (locationHealthDisplay != nullptr) locationHealthDisplay->SetLocalScale({buildingCondition, 10.0f, 0.0f});
  }
}

void Location::SetLocationUIinformationOut() {
  for (SceneObject* o : {InfoBar, InfoIcon, InfoText, InfoBarPop, InfoIconPop, InfoTextPop}) SetActiveIfAny(o, false);
  if (manager != nullptr && !manager->showBuildingsInfo) SetActiveIfAny(locationTypeAndHealthDisplay, false);
}

}  // namespace fern
