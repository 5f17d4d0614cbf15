// The play scene's values: defaults and the reader of content/scenes/gameplay.json.
#include "world/scene_values.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "common/engine/log.h"

namespace fern {

// Entry i carries the number i: "tree" with 6 gives tree_0 to tree_5. A zero or negative count
// gives an empty table; without the clamp in reserve, a negative count cast to size_t would become
// an enormous request.
SpriteTable NumberedSprites(std::string_view prefix, int count) {
  SpriteTable table;
  table.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) table.push_back(Sprite::Named(std::string(prefix) + "_" + std::to_string(i)));
  return table;
}

// One table holds both sets: tree_0 to tree_5 at indices 0 to 5, then stump_0 to stump_5 at 6 to
// 11, so stump_k sits at 6 + k. Changing the first count shifts every stump.
SpriteTable MapGeneratorSceneValues::DefaultTreeSprites() {
  SpriteTable table = NumberedSprites("tree", 6);
  for (const Sprite& s : NumberedSprites("stump", 6)) table.push_back(s);
  return table;
}

// Slots are indexed by the effect kind's number. The loop names a sprite for every slot and the
// exceptions follow; placed before the loop, the cleared sprite of None would be overwritten.
std::array<EffectTemplateValues, kEffectKindCount> GameplaySceneValues::DefaultEffects() {
  std::array<EffectTemplateValues, kEffectKindCount> effects{};
  for (int kind = 0; kind < kEffectKindCount; ++kind)
    effects[static_cast<std::size_t>(kind)].sprite = Sprite::Named("effect_" + std::to_string(kind));
  // The cell marker stays until the highlight clearing hides it.
  effects[Code(EffectKind::possibleCellsForAction)].seconds = 0.0f;
  effects[Code(EffectKind::None)].sprite = Sprite{};
  // The carcass is not a timed effect: it fades out when its meat is gone.
  effects[Code(EffectKind::deadDino)].seconds = 0.0f;
  // A fire burns for as long as its cell does and goes when its particles have played out.
  effects[Code(EffectKind::fireBurning)].seconds = 0.0f;
  return effects;
}

std::filesystem::path DefaultGameplaySceneValuesPath() {
  return std::filesystem::path(FERN_CONTENT_DIR) / "scenes" / "gameplay.json";
}

namespace {

using nlohmann::json;

// Reads one key of an object into `out` when present; a value of the wrong shape is logged and
// the default kept.
class Reader {
 public:
  // The object is held by reference, so the parsed document must outlive the reader; the label is
  // owned and serves the log messages.
  Reader(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  void Read(const char* key, float& out) const {
    if (const json* v = Find(key)) {
      if (v->is_number()) out = v->get<float>(); else Wrong(key);
    }
  }
  // Stricter than the float reader, which takes whole numbers too: here 3 is accepted, but 3.0
  // parses as a floating-point value and is refused.
  void Read(const char* key, int& out) const {
    if (const json* v = Find(key)) {
      if (v->is_number_integer()) out = v->get<int>(); else Wrong(key);
    }
  }
  void Read(const char* key, bool& out) const {
    if (const json* v = Find(key)) {
      if (v->is_boolean()) out = v->get<bool>(); else Wrong(key);
    }
  }
  void Read(const char* key, std::string& out) const {
    if (const json* v = Find(key)) {
      if (v->is_string()) out = v->get<std::string>(); else Wrong(key);
    }
  }
  // A JSON null empties the sprite, which differs from leaving the key out: a missing key keeps
  // the default sprite.
  void Read(const char* key, Sprite& out) const {
    if (const json* v = Find(key)) {
      if (v->is_string()) out = Sprite::Named(v->get<std::string>());
      else if (v->is_null()) out = Sprite{};
      else Wrong(key);
    }
  }
  void Read(const char* key, Vec2& out) const {
    if (const json* v = Find(key)) {
      if (IsNumbers(*v, 2)) out = {(*v)[0].get<float>(), (*v)[1].get<float>()}; else Wrong(key);
    }
  }
  void Read(const char* key, Vec3& out) const {
    if (const json* v = Find(key)) {
      if (IsNumbers(*v, 3)) out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
      else Wrong(key);
    }
  }
  void Read(const char* key, Color& out) const {
    if (const json* v = Find(key)) {
      if (IsNumbers(*v, 4))
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
      else Wrong(key);
    }
  }
  // The list in the file replaces the default table whole, with no merging: two names leave a
  // table of two entries. A null item becomes an empty sprite, which keeps later items at their
  // indices. The new table is built aside, so a bad item halfway leaves the default untouched.
  void Read(const char* key, SpriteTable& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_array()) return Wrong(key);
      SpriteTable table;
      for (const json& item : *v) {
        if (item.is_string()) table.push_back(Sprite::Named(item.get<std::string>()));
        else if (item.is_null()) table.push_back(Sprite{});
        else return Wrong(key);
      }
      out = std::move(table);
    }
  }
  // Works like the sprite table, except that null is refused: one item that is not a string
  // discards the whole list.
  void Read(const char* key, std::vector<std::string>& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_array()) return Wrong(key);
      std::vector<std::string> list;
      for (const json& item : *v) {
        if (!item.is_string()) return Wrong(key);
        list.push_back(item.get<std::string>());
      }
      out = std::move(list);
    }
  }

 private:
  // The result points into the document, not at a copy. A section that is not an object finds
  // nothing for any key, so all its defaults stay and nothing is logged.
  const json* Find(const char* key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  // The length must match exactly, so a longer array fails as a shorter one does. Callers test
  // this before they index the elements.
  static bool IsNumbers(const json& v, std::size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const json& item : v)
      if (!item.is_number()) return false;
    return true;
  }
  // Label and key form a path, so an ill-typed SpacingX is reported as generator.SpacingX. Reading
  // then goes on with the next key.
  void Wrong(const char* key) const { Log("scene values: " + where_ + "." + key + " has the wrong type; default kept"); }

  const json& object_;
  std::string where_;
};

// The macro turns each member name into its JSON key, so the two match letter for letter, case
// included, and renaming a member also renames the key the file must use. The member's type
// selects the Read overload. A member missing from this list keeps its default whatever the file
// says.
void ReadGenerator(const Reader& r, MapGeneratorSceneValues& v) {
#define FERN_READ(field) r.Read(#field, v.field)
  FERN_READ(SpacingX); FERN_READ(SpacingY); FERN_READ(characterVecCompensator);
  FERN_READ(cellSpriteSizeFallback); FERN_READ(outOfSightValue);
  FERN_READ(groundSprites); FERN_READ(dirtyGroundSprites); FERN_READ(deformationSprites);
  FERN_READ(vegetationSprites); FERN_READ(highVegetationSprites); FERN_READ(bushesSprites);
  FERN_READ(treeSprites); FERN_READ(stoneSprites); FERN_READ(abandonedRuinSprites);
  FERN_READ(ironVeinSprites); FERN_READ(riverSprites); FERN_READ(roadSprites); FERN_READ(cracksSprites);
  FERN_READ(fogSprites);
  FERN_READ(locationSprites); FERN_READ(houseSprites); FERN_READ(groundSpikesSprites);
  FERN_READ(toolworkshopSprites); FERN_READ(huntingStoneSprites); FERN_READ(sacrificeStoneSprites);
  FERN_READ(watchTowerSprites); FERN_READ(beastPitSprites); FERN_READ(machinaryWorkshopSprites);
  FERN_READ(templeSprites); FERN_READ(farmSprites); FERN_READ(abandonedLocationSprites);
  FERN_READ(CharacterActionSprites); FERN_READ(possiblePointsSprites); FERN_READ(characterIconSprites);
  FERN_READ(WeaponSprites); FERN_READ(bowSprites); FERN_READ(ProjectilesSprites); FERN_READ(catapultSprites);
  FERN_READ(maleSurvivorBodySprites); FERN_READ(maleSurvivorLeftArmSprites);
  FERN_READ(maleSurvivorLeftForeArmSprites); FERN_READ(maleSurvivorRightArmSprites);
  FERN_READ(maleSurvivorRightForeArmSprites);
  FERN_READ(femaleSurvivorBodySprites); FERN_READ(femaleSurvivorLeftArmSprites);
  FERN_READ(femaleSurvivorLeftForeArmSprites); FERN_READ(femaleSurvivorRightArmSprites);
  FERN_READ(femaleSurvivorRightForeArmSprites);
  FERN_READ(herbovire1BodySprites); FERN_READ(herbovire1HeadSprites); FERN_READ(herbovire2BodySprites);
  FERN_READ(herbovire2HeadSprites); FERN_READ(herbovire3BodySprites); FERN_READ(herbovire3HeadSprites);
  FERN_READ(carnivore1BodySprites); FERN_READ(carnivore1HeadSprites); FERN_READ(carnivore2BodySprites);
  FERN_READ(carnivore2HeadSprites); FERN_READ(carnivore3BodySprites); FERN_READ(carnivore3HeadSprites);
  FERN_READ(targetMouseSprites);
#undef FERN_READ
}

// Keys come from the member names as in ReadGenerator. Each reader undefines the macro at its end,
// because a later block defines it with another body and a differing redefinition is ill-formed.
void ReadCell(const Reader& r, CellTemplateValues& v) {
#define FERN_READ(field) r.Read(#field, v.field)
  FERN_READ(groundSprite); FERN_READ(gridSprite); FERN_READ(fishMarkerSprite); FERN_READ(noiseSprite);
  FERN_READ(fogSprite); FERN_READ(proxMineSprite); FERN_READ(bobbyTrapSprite); FERN_READ(roadSprite);
  FERN_READ(stonePosition); FERN_READ(backTreePosition); FERN_READ(frontTreePosition);
  FERN_READ(drawReach); FERN_READ(fishMarkerPosition); FERN_READ(fogPosition); FERN_READ(fogSortingOrder);
  FERN_READ(fishMarkerSortingOrder); FERN_READ(noiseSortingOrder); FERN_READ(backdropSortingLayer);
  FERN_READ(groundSortingLayer); FERN_READ(objectSortingLayer); FERN_READ(fogSortingLayer); FERN_READ(fogShown);
#undef FERN_READ
}

void ReadManager(const Reader& r, GameManagerSceneValues& v) {
#define FERN_READ(field) r.Read(#field, v.field)
  FERN_READ(WeaponsSmallIconSprites); FERN_READ(dinoSleepingClip); FERN_READ(dinoSleepingSmallClip);
  FERN_READ(resourceInGameShowSprites); FERN_READ(typeOfIconAndValue);
#undef FERN_READ
}

void ReadGroup(const Reader& r, GroupTemplateValues& v) {
#define FERN_READ(field) r.Read(#field, v.field)
  FERN_READ(selectionRingSprite); FERN_READ(healthBarSprite); FERN_READ(healthBarColor);
  FERN_READ(deathSkullSprite); FERN_READ(speechBalloonSprite); FERN_READ(speechBalloonIconSprites);
  FERN_READ(sleepingSprite);
#undef FERN_READ
}

}  // namespace

// The values should arrive holding their defaults, since a key absent from the file leaves its
// member alone. False means the file could not be opened or its root is not an object, and nothing
// has changed; true still allows for ill-typed keys that were logged and skipped.
bool LoadGameplaySceneValues(const std::filesystem::path& file, GameplaySceneValues& values) {
  std::ifstream in(file);
  if (!in) {
    Log("scene values: cannot open " + file.string() + "; defaults kept");
    return false;
  }
  // With exceptions off, malformed text gives a discarded value instead of throwing; the test
  // below catches it along with a valid root of another kind, such as an array.
  json root = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log("scene values: " + file.string() + " is not a JSON object; defaults kept");
    return false;
  }
  Reader(root, "scene").Read("sortingLayers", values.sortingLayers);
  if (auto it = root.find("generator"); it != root.end()) ReadGenerator(Reader(*it, "generator"), values.generator);
  if (auto it = root.find("manager"); it != root.end()) ReadManager(Reader(*it, "manager"), values.manager);
  if (auto it = root.find("cell"); it != root.end()) ReadCell(Reader(*it, "cell"), values.cell);
  if (auto it = root.find("group"); it != root.end()) ReadGroup(Reader(*it, "group"), values.group);
  if (auto it = root.find("carcass"); it != root.end()) {
    // Read into a temporary list and copied by index, so bodySprites keeps its size: a shorter
    // list leaves the remaining slots at their defaults, extra names are dropped, and an ill-typed
    // list copies nothing. A null item does clear its slot.
    SpriteTable bodies;
    Reader(*it, "carcass").Read("bodySprites", bodies);
    for (std::size_t i = 0; i < bodies.size() && i < values.carcass.bodySprites.size(); ++i)
      values.carcass.bodySprites[i] = bodies[i];
  }
  if (auto it = root.find("location"); it != root.end()) {
    // The keys are spelled out by hand here, so renaming a member leaves the file's key unchanged,
    // unlike in the macro sections.
    const Reader r(*it, "location");
    r.Read("caveSprite", values.location.caveSprite);
    r.Read("fireplaceSprite", values.location.fireplaceSprite);
    r.Read("constructionSprite", values.location.constructionSprite);
    r.Read("selectedSprite", values.location.selectedSprite);
    r.Read("labelSortingLayer", values.location.labelSortingLayer);
  }
  if (auto it = root.find("floating"); it != root.end()) {
    const Reader r(*it, "floating");
#define FERN_READ(field) r.Read(#field, values.floating.field)
    FERN_READ(speechBalloonIconPosition);
    FERN_READ(speechBalloonIconSize);
    FERN_READ(speechBalloonSortingLayer);
    FERN_READ(speechBalloonSortingOrder);
    FERN_READ(speechBalloonPulseScale);
    FERN_READ(speechBalloonPulseSeconds);
#undef FERN_READ
  }
  if (auto it = root.find("camera"); it != root.end()) {
    const Reader r(*it, "camera");
    CameraSceneValues& c = values.camera;
    r.Read("speed", c.speed); r.Read("cameraOrthoValue", c.cameraOrthoValue); r.Read("targetZoom", c.targetZoom);
    r.Read("orthographicSize", c.orthographicSize); r.Read("zoomFactor", c.zoomFactor);
    r.Read("zoomLerpSpeed", c.zoomLerpSpeed); r.Read("minZoom", c.minZoom); r.Read("maxZoom", c.maxZoom);
    r.Read("smoothTime", c.smoothTime); r.Read("targetPosition", c.targetPosition); r.Read("background", c.background);
    r.Read("backgroundSprite", c.backgroundSprite); r.Read("backgroundScale", c.backgroundScale);
    r.Read("backgroundSortingLayer", c.backgroundSortingLayer); r.Read("backgroundSortingOrder", c.backgroundSortingOrder);
  }
  // Entries match effect kinds by position. A shorter array leaves the later kinds alone and
  // surplus entries are ignored. To change kind 2 alone, the file holds two empty objects and then
  // the real entry; the empty ones contain no keys, so kinds 0 and 1 keep their defaults. A value
  // that is not an array is passed over without a log line.
  if (auto it = root.find("effects"); it != root.end() && it->is_array()) {
    for (std::size_t i = 0; i < it->size() && i < values.effects.size(); ++i) {
      const Reader r((*it)[i], "effects[" + std::to_string(i) + "]");
      r.Read("sprite", values.effects[i].sprite);
      r.Read("seconds", values.effects[i].seconds);
      r.Read("scale", values.effects[i].scale);
    }
  }
  return true;
}

}  // namespace fern
