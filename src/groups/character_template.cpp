// The group template: one object with the CharacterObject component and every display sub-object
// its references name, each a simple sprite part. CharacterObject binds its references to a
// copy's own sub-objects by these names, so every name below is unique in the tree.
//
// Layout, in cell widths around the group's anchor (its feet), figures standing on it:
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
// Every figure set and marker starts hidden: the creators show what the group is. The survivor
// bodies and the rig bodies carry an Animator, on which the display plays its clips by name.
#include <string>

#include "common/engine/animator.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

// Positions below are in cell widths; the map's unit is the cell sprite's width (the art's
// catalog size, or the scene's fallback when the catalog lacks it).
float CellWidth(Engine& engine, const GameplaySceneValues& values) {
  const SpriteInfo* info = engine.sprites().Find(values.cell.groundSprite);
  return info != nullptr ? info->size.x : values.generator.cellSpriteSizeFallback.x;
}

// Builds parts with their positions in cell widths.
struct PartMaker {
  Engine& engine;
  float unit;

  SceneObject& Part(SceneObject& parent, const std::string& name, Vec3 cells, Sprite sprite = Sprite{}) const {
    SceneObject& part = Holder(parent, name, cells);
    part.AddComponent<SpriteRenderer>().sprite = sprite;
    return part;
  }
  SceneObject& Holder(SceneObject& parent, const std::string& name, Vec3 cells = {}) const {
    SceneObject& holder = engine.CreateObject(name, &parent);
    holder.SetLocalPosition({cells.x * unit, cells.y * unit, cells.z * unit});
    return holder;
  }
};

void BuildSurvivors(const PartMaker& m, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& survivors = m.Holder(root, "SurvivorChar");
  const float xs[3] = {-0.28f, 0.0f, 0.28f};
  const float ys[3] = {0.0f, 0.1f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    const std::string n = "character" + std::to_string(i + 1);
    const float x = xs[i], y = ys[i];
    m.Part(survivors, n + "Base", {x, y - 0.02f, 0});
    m.Part(survivors, n + "Body", {x, y, 0}, TableSprite(g.maleSurvivorBodySprites, 0)).AddComponent<Animator>();
    m.Part(survivors, n + "leftArm", {x - 0.07f, y + 0.32f, 0}, TableSprite(g.maleSurvivorLeftArmSprites, 0));
    m.Part(survivors, n + "leftForearm", {x - 0.09f, y + 0.24f, 0},
         TableSprite(g.maleSurvivorLeftForeArmSprites, 0));
    m.Part(survivors, n + "RightArm", {x + 0.07f, y + 0.32f, 0},
         TableSprite(g.maleSurvivorRightArmSprites, 0));
    m.Part(survivors, n + "RightForearm", {x + 0.09f, y + 0.24f, 0},
         TableSprite(g.maleSurvivorRightForeArmSprites, 0));
    m.Part(survivors, n + "HandGrab", {x + 0.1f, y + 0.2f, 0});
    m.Part(survivors, n + "Weapon", {x + 0.13f, y + 0.22f, 0}, TableSprite(g.WeaponSprites, 0));
    m.Part(survivors, n + "TrowableItem", {x + 0.13f, y + 0.28f, 0});
    m.Part(survivors, n + "Projectile", {x, y + 0.3f, 0}).SetActive(false);
  }
  survivors.SetActive(false);
}

void BuildVillagers(const PartMaker& m, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& villagers = m.Holder(root, "PopChar");
  const Vec3 places[5] = {{-0.3f, 0.08f, 0}, {0.0f, 0.12f, 0}, {0.3f, 0.08f, 0}, {-0.15f, -0.1f, 0}, {0.15f, -0.1f, 0}};
  for (int k = 0; k < 5; ++k) {
    const std::string n = "PopChar" + std::to_string(k + 1);
    SceneObject& body = m.Part(villagers, n + "_body", places[k], TableSprite(g.maleSurvivorBodySprites, 0));
    SceneObject& left = m.Part(body, n + "_leftArm", {-0.06f, 0.3f, 0}, TableSprite(g.maleSurvivorLeftArmSprites, 0));
    m.Part(left, n + "_leftForearm", {-0.02f, -0.07f, 0}, TableSprite(g.maleSurvivorLeftForeArmSprites, 0));
    SceneObject& right =
        m.Part(body, n + "_rightArm", {0.06f, 0.3f, 0}, TableSprite(g.maleSurvivorRightArmSprites, 0));
    m.Part(right, n + "_rightForearm", {0.02f, -0.07f, 0}, TableSprite(g.maleSurvivorRightForeArmSprites, 0));
  }
  villagers.SetActive(false);
}

void BuildCatapult(const PartMaker& m, const MapGeneratorSceneValues& g, SceneObject& root) {
  SceneObject& catapult = m.Holder(root, "CatapultChar");
  m.Part(catapult, "Catapult_body", {0, 0.25f, 0}, TableSprite(g.catapultSprites, 0));
  m.Part(catapult, "Catapult_Projectile", {0.12f, 0.5f, 0}, TableSprite(g.ProjectilesSprites, 2));  // the stone
  catapult.SetActive(false);
}

// A limb of one, two or three pieces, each below the one before.
void Limb(const PartMaker& m, SceneObject& rig, const std::string& name, Vec3 position, int pieces) {
  SceneObject* piece = &m.Part(rig, name, position);
  for (int i = 1; i < pieces; ++i) piece = &m.Part(*piece, name + "_" + std::to_string(i), {0, -0.06f, 0});
}

enum class RigShape { BigHerbivore, SmallHerbivore, ArmedCarnivore, Carnivore };

void BuildRig(const PartMaker& m, SceneObject& root, const std::string& name, RigShape shape, const SpriteTable& bodies,
              const SpriteTable& heads) {
  SceneObject& rig = m.Holder(root, name);
  m.Part(rig, name + "_body", {0, 0, 0}, TableSprite(bodies, 0)).AddComponent<Animator>();
  if (shape == RigShape::BigHerbivore && name == "Herbivore1") {
    m.Part(rig, name + "_neck", {0.3f, 0.2f, 0}, TableSprite(heads, 0));  // the neck carries the head
  } else {
    SceneObject& neck = m.Part(rig, name + "_neck", {0.25f, 0.15f, 0});
    SceneObject& head = m.Part(neck, name + "_head", {0.08f, 0.06f, 0}, TableSprite(heads, 0));
    if (shape == RigShape::ArmedCarnivore || shape == RigShape::Carnivore) m.Part(head, name + "_jaw", {0.04f, -0.03f, 0});
  }
  Limb(m, rig, name + "_tail", {-0.3f, 0.0f, 0}, 2);
  Limb(m, rig, name + "_leg1", {0.1f, -0.15f, 0}, shape == RigShape::BigHerbivore ? 2 : 3);
  Limb(m, rig, name + "_leg2", {-0.1f, -0.15f, 0}, 2);
  if (shape == RigShape::BigHerbivore) m.Part(rig, name + "_backLeg", {-0.15f, -0.15f, 0});
  if (shape == RigShape::SmallHerbivore || shape == RigShape::ArmedCarnivore) {
    m.Part(rig, name + "_arm1", {0.15f, 0.0f, 0});
    m.Part(rig, name + "_arm2", {0.12f, -0.02f, 0});
  }
  rig.SetActive(false);
}

void BuildMarkers(const PartMaker& m, const MapGeneratorSceneValues& g, const GroupTemplateValues& looks,
                  SceneObject& root) {
  SceneObject& selection = m.Holder(root, "characterSelection", {0, -0.02f, 0});
  m.Part(selection, "characterSelectionRing", {0, 0, 0}, looks.selectionRingSprite);
  selection.SetActive(false);

  SceneObject& health = m.Holder(root, "DisplayHealth", {0, 0.95f, 0});
  SceneObject& label = m.engine.CreateObject("DisplayHealthText", &health);
  label.AddComponent<TextMesh>().fontSize = 0.18f * m.unit;
  health.SetActive(false);

  m.Part(root, "DeathSkullImage", {0, 0.35f, 0}, looks.deathSkullSprite).SetActive(false);
  m.Part(root, "speechBalon", {0.3f, 0.7f, 0}, looks.speechBalloonSprite).SetActive(false);
  m.Part(root, "characterActionCollectVisible", {0.38f, 0.45f, 0}, TableSprite(g.CharacterActionSprites, 0))
      .SetActive(false);

  // The health bar's local scale is (health ratio x 100, 10, 0): on a sprite one unit square its
  // holder makes that a bar half a cell wide; the class icon undoes the holder's scale.
  const float holderScale = 0.005f * m.unit;
  SceneObject& classAndHealth = m.Holder(root, "charClassAndHealthDisplay", {0, 0.82f, 0});
  classAndHealth.SetLocalScale({holderScale, holderScale, 1});
  SceneObject& icon = m.Part(classAndHealth, "charClassDisplay", {-0.32f / holderScale, 0, 0},
                             TableSprite(g.characterIconSprites, 0));
  icon.SetLocalScale({1 / holderScale, 1 / holderScale, 1});
  SceneObject& bar = m.Part(classAndHealth, "charHealthDisplay", {0, 0, 0}, looks.healthBarSprite);
  bar.GetComponent<SpriteRenderer>()->color = looks.healthBarColor;
  bar.SetLocalScale({100, 10, 0});
  classAndHealth.SetActive(false);

  m.Part(root, "SleepingEffect", {0.3f, 0.78f, 0}, looks.sleepingSprite).SetActive(false);
}

}  // namespace

SceneObject& BuildCharacterTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder) {
  const MapGeneratorSceneValues& g = values.generator;
  const PartMaker m{engine, CellWidth(engine, values)};
  SceneObject& root = engine.CreateObject("CharacterGroup", &holder);
  root.AddComponent<CharacterObject>();
  BuildSurvivors(m, g, root);
  BuildVillagers(m, g, root);
  BuildCatapult(m, g, root);
  BuildRig(m, root, "Herbivore1", RigShape::BigHerbivore, g.herbovire1BodySprites, g.herbovire1HeadSprites);
  BuildRig(m, root, "Herbivore2", RigShape::BigHerbivore, g.herbovire2BodySprites, g.herbovire2HeadSprites);
  BuildRig(m, root, "Herbivore3", RigShape::SmallHerbivore, g.herbovire3BodySprites, g.herbovire3HeadSprites);
  BuildRig(m, root, "Carnivore1", RigShape::ArmedCarnivore, g.carnivore1BodySprites, g.carnivore1HeadSprites);
  BuildRig(m, root, "Carnivore2", RigShape::Carnivore, g.carnivore2BodySprites, g.carnivore2HeadSprites);
  BuildRig(m, root, "Carnivore3", RigShape::Carnivore, g.carnivore3BodySprites, g.carnivore3HeadSprites);
  BuildMarkers(m, g, values.group, root);
  return root;
}

}  // namespace fern
