// The group template: one object with the CharacterObject component and every display sub-object
// its references name, each a simple sprite part. CharacterObject binds its references to a
// copy's own sub-objects by these names, so every name below is unique in the tree.
//
// Layout, in the map's units (a cell is about one unit wide), around the group's anchor:
//   SurvivorChar   three figures side by side, each a base, a body, two arms with forearms, a hand,
//                  a weapon, a throwable item and a thrown object (the last hidden)
//   PopChar        five villager bodies, each with [0] left arm -> forearm, [1] right arm -> forearm
//   CatapultChar   Catapult_body, Catapult_Projectile
//   six rigs       <Root>_body, _neck (the head is the neck itself for Herbivore1, its first child
//                  for the others), _tail, _leg1, _leg2 with their lower pieces, and the species'
//                  back leg or arms
//   markers        characterSelection (ring child), DisplayHealth (text child), DeathSkullImage,
//                  speechBalon, characterActionCollectVisible, charClassAndHealthDisplay with
//                  charClassDisplay and charHealthDisplay, SleepingEffect
// Every figure set and marker starts hidden: the creators show what the group is.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

// Marker pictures the scene values do not name.
constexpr const char* kSelectionRingSprite = "selectionRing";
constexpr const char* kHealthBarSprite = "healthBar";
constexpr const char* kDeathSkullSprite = "deathSkull";
constexpr const char* kSpeechBalloonSprite = "speechBalloon";
constexpr const char* kSleepingSprite = "sleepingEffect";

// The health bar's local scale is (health ratio x 100, 10, 0); its holder scales that back to a
// bar 0.5 units wide and 0.05 high, and the class icon undoes the holder's scale.
constexpr float kMarkerHolderScale = 0.005f;

SceneObject& Part(Engine& engine, SceneObject& parent, const std::string& name, Vec3 position,
                  Sprite sprite = Sprite{}) {
  SceneObject& part = engine.CreateObject(name, &parent);
  part.SetLocalPosition(position);
  part.AddComponent<SpriteRenderer>().sprite = sprite;
  return part;
}

SceneObject& Holder(Engine& engine, SceneObject& parent, const std::string& name, Vec3 position = {}) {
  SceneObject& holder = engine.CreateObject(name, &parent);
  holder.SetLocalPosition(position);
  return holder;
}

void BuildSurvivors(Engine& engine, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& survivors = Holder(engine, root, "SurvivorChar");
  const float xs[3] = {-0.28f, 0.0f, 0.28f};
  const float ys[3] = {0.0f, 0.1f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    const std::string n = "character" + std::to_string(i + 1);
    const float x = xs[i], y = ys[i];
    Part(engine, survivors, n + "Base", {x, y - 0.2f, 0});
    Part(engine, survivors, n + "Body", {x, y, 0}, TableSprite(g.maleSurvivorBodySprites, 0));
    Part(engine, survivors, n + "leftArm", {x - 0.07f, y + 0.04f, 0}, TableSprite(g.maleSurvivorLeftArmSprites, 0));
    Part(engine, survivors, n + "leftForearm", {x - 0.09f, y - 0.04f, 0},
         TableSprite(g.maleSurvivorLeftForeArmSprites, 0));
    Part(engine, survivors, n + "RightArm", {x + 0.07f, y + 0.04f, 0},
         TableSprite(g.maleSurvivorRightArmSprites, 0));
    Part(engine, survivors, n + "RightForearm", {x + 0.09f, y - 0.04f, 0},
         TableSprite(g.maleSurvivorRightForeArmSprites, 0));
    Part(engine, survivors, n + "HandGrab", {x + 0.1f, y - 0.08f, 0});
    Part(engine, survivors, n + "Weapon", {x + 0.12f, y, 0}, TableSprite(g.WeaponSprites, 0));
    Part(engine, survivors, n + "TrowableItem", {x + 0.12f, y + 0.05f, 0});
    Part(engine, survivors, n + "Projectile", {x, y, 0}).SetActive(false);
  }
  survivors.SetActive(false);
}

void BuildVillagers(Engine& engine, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& villagers = Holder(engine, root, "PopChar");
  const Vec3 places[5] = {{-0.3f, 0.08f, 0}, {0.0f, 0.12f, 0}, {0.3f, 0.08f, 0}, {-0.15f, -0.1f, 0}, {0.15f, -0.1f, 0}};
  for (int k = 0; k < 5; ++k) {
    const std::string n = "PopChar" + std::to_string(k + 1);
    SceneObject& body = Part(engine, villagers, n + "_body", places[k], TableSprite(g.maleSurvivorBodySprites, 0));
    SceneObject& left = Part(engine, body, n + "_leftArm", {-0.06f, 0.03f, 0}, TableSprite(g.maleSurvivorLeftArmSprites, 0));
    Part(engine, left, n + "_leftForearm", {-0.02f, -0.07f, 0}, TableSprite(g.maleSurvivorLeftForeArmSprites, 0));
    SceneObject& right =
        Part(engine, body, n + "_rightArm", {0.06f, 0.03f, 0}, TableSprite(g.maleSurvivorRightArmSprites, 0));
    Part(engine, right, n + "_rightForearm", {0.02f, -0.07f, 0}, TableSprite(g.maleSurvivorRightForeArmSprites, 0));
  }
  villagers.SetActive(false);
}

void BuildCatapult(Engine& engine, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& catapult = Holder(engine, root, "CatapultChar");
  Part(engine, catapult, "Catapult_body", {0, 0, 0}, TableSprite(g.catapultSprites, 0));
  Part(engine, catapult, "Catapult_Projectile", {0.1f, 0.2f, 0}, TableSprite(g.ProjectilesSprites, 0));
  catapult.SetActive(false);
}

// A limb of one, two or three pieces, each below the one before.
void Limb(Engine& engine, SceneObject& rig, const std::string& name, Vec3 position, int pieces) {
  SceneObject* piece = &Part(engine, rig, name, position);
  for (int i = 1; i < pieces; ++i) piece = &Part(engine, *piece, name + "_" + std::to_string(i), {0, -0.06f, 0});
}

enum class RigShape { BigHerbivore, SmallHerbivore, ArmedCarnivore, Carnivore };

void BuildRig(Engine& engine, SceneObject& root, const std::string& name, RigShape shape, const SpriteTable& bodies,
              const SpriteTable& heads) {
  SceneObject& rig = Holder(engine, root, name);
  Part(engine, rig, name + "_body", {0, 0, 0}, TableSprite(bodies, 0));
  if (shape == RigShape::BigHerbivore && name == "Herbivore1") {
    Part(engine, rig, name + "_neck", {0.3f, 0.2f, 0}, TableSprite(heads, 0));  // the neck carries the head
  } else {
    SceneObject& neck = Part(engine, rig, name + "_neck", {0.25f, 0.15f, 0});
    SceneObject& head = Part(engine, neck, name + "_head", {0.08f, 0.06f, 0}, TableSprite(heads, 0));
    if (shape == RigShape::ArmedCarnivore || shape == RigShape::Carnivore) Part(engine, head, name + "_jaw", {0.04f, -0.03f, 0});
  }
  Limb(engine, rig, name + "_tail", {-0.3f, 0.0f, 0}, 2);
  Limb(engine, rig, name + "_leg1", {0.1f, -0.15f, 0}, shape == RigShape::BigHerbivore ? 2 : 3);
  Limb(engine, rig, name + "_leg2", {-0.1f, -0.15f, 0}, 2);
  if (shape == RigShape::BigHerbivore) Part(engine, rig, name + "_backLeg", {-0.15f, -0.15f, 0});
  if (shape == RigShape::SmallHerbivore || shape == RigShape::ArmedCarnivore) {
    Part(engine, rig, name + "_arm1", {0.15f, 0.0f, 0});
    Part(engine, rig, name + "_arm2", {0.12f, -0.02f, 0});
  }
  rig.SetActive(false);
}

void BuildMarkers(Engine& engine, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& selection = Holder(engine, root, "characterSelection", {0, -0.2f, 0});
  Part(engine, selection, "characterSelectionRing", {0, 0, 0}, Sprite::Named(kSelectionRingSprite));
  selection.SetActive(false);

  SceneObject& health = Holder(engine, root, "DisplayHealth", {0, 0.5f, 0});
  SceneObject& label = engine.CreateObject("DisplayHealthText", &health);
  label.AddComponent<TextMesh>().fontSize = 0.18f;
  health.SetActive(false);

  Part(engine, root, "DeathSkullImage", {0, 0.3f, 0}, Sprite::Named(kDeathSkullSprite)).SetActive(false);
  Part(engine, root, "speechBalon", {0.3f, 0.45f, 0}, Sprite::Named(kSpeechBalloonSprite)).SetActive(false);
  Part(engine, root, "characterActionCollectVisible", {0.35f, 0.3f, 0}, TableSprite(g.CharacterActionSprites, 0))
      .SetActive(false);

  SceneObject& classAndHealth = Holder(engine, root, "charClassAndHealthDisplay", {0, 0.38f, 0});
  classAndHealth.SetLocalScale({kMarkerHolderScale, kMarkerHolderScale, 1});
  SceneObject& icon = Part(engine, classAndHealth, "charClassDisplay", {-0.35f / kMarkerHolderScale, 0, 0},
                           TableSprite(g.characterIconSprites, 0));
  icon.SetLocalScale({1 / kMarkerHolderScale, 1 / kMarkerHolderScale, 1});
  SceneObject& bar = Part(engine, classAndHealth, "charHealthDisplay", {0, 0, 0}, Sprite::Named(kHealthBarSprite));
  bar.GetComponent<SpriteRenderer>()->color = {0.3f, 0.85f, 0.3f, 1.0f};
  bar.SetLocalScale({100, 10, 0});
  classAndHealth.SetActive(false);

  Part(engine, root, "SleepingEffect", {0.25f, 0.35f, 0}, Sprite::Named(kSleepingSprite)).SetActive(false);
}

}  // namespace

SceneObject& BuildCharacterTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder) {
  const MapGeneratorSceneValues& g = values.generator;
  SceneObject& root = engine.CreateObject("CharacterGroup", &holder);
  root.AddComponent<CharacterObject>();
  BuildSurvivors(engine, g, root);
  BuildVillagers(engine, g, root);
  BuildCatapult(engine, g, root);
  BuildRig(engine, root, "Herbivore1", RigShape::BigHerbivore, g.herbovire1BodySprites, g.herbovire1HeadSprites);
  BuildRig(engine, root, "Herbivore2", RigShape::BigHerbivore, g.herbovire2BodySprites, g.herbovire2HeadSprites);
  BuildRig(engine, root, "Herbivore3", RigShape::SmallHerbivore, g.herbovire3BodySprites, g.herbovire3HeadSprites);
  BuildRig(engine, root, "Carnivore1", RigShape::ArmedCarnivore, g.carnivore1BodySprites, g.carnivore1HeadSprites);
  BuildRig(engine, root, "Carnivore2", RigShape::Carnivore, g.carnivore2BodySprites, g.carnivore2HeadSprites);
  BuildRig(engine, root, "Carnivore3", RigShape::Carnivore, g.carnivore3BodySprites, g.carnivore3HeadSprites);
  BuildMarkers(engine, g, root);
  return root;
}

}  // namespace fern
