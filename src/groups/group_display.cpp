// CharacterObject's display: which figure set is shown for each control type and kind, the
// sprites the figures wear, the marker (class icon, health bar, a dinosaur's health number, the
// sleeping effect and its snore), the weapon in hand, the selection ring, the sorting orders that
// stack a group over its cell, and the dinosaurs' idle animation.
//
// The sprite tables are the scene's (MapGenerator's and GameManager's scene values); every lookup
// goes through TableSprite, so a short table draws nothing rather than reading out of range.
#include <algorithm>
#include <optional>
#include <string>

#include "common/engine/animator.h"
#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

SpriteRenderer* RendererOf(SceneObject* object) {
  return object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
}

void SetSprite(SceneObject* object, Sprite sprite) {
  if (SpriteRenderer* r = RendererOf(object)) r->sprite = sprite;
}

void SetOrder(SceneObject* object, int order) {
  if (SpriteRenderer* r = RendererOf(object)) r->sortingOrder = order;
}

// One survivor figure or villager body: its five pieces from a face (0..6 male, 7..13 female).
struct FigurePieces {
  SceneObject* body;
  SceneObject* leftArm;
  SceneObject* leftForearm;
  SceneObject* rightArm;
  SceneObject* rightForearm;
};

// Faces are 0..13; any other number, from a saved record or anywhere else, is read as the
// nearest end of the table.
int ClampedFace(int face) { return std::clamp(face, 0, 13); }

void DressFigure(const MapGenerator& g, const FigurePieces& f, int rawFace) {
  const int face = ClampedFace(rawFace);
  const bool male = face < 7;
  SetSprite(f.body, TableSprite(male ? g.maleSurvivorBodySprites : g.femaleSurvivorBodySprites,
                                male ? face : face - 7));
  SetSprite(f.leftArm, TableSprite(male ? g.maleSurvivorLeftArmSprites : g.femaleSurvivorLeftArmSprites, 0));
  SetSprite(f.leftForearm,
            TableSprite(male ? g.maleSurvivorLeftForeArmSprites : g.femaleSurvivorLeftForeArmSprites, 0));
  SetSprite(f.rightArm, TableSprite(male ? g.maleSurvivorRightArmSprites : g.femaleSurvivorRightArmSprites, 0));
  SetSprite(f.rightForearm,
            TableSprite(male ? g.maleSurvivorRightForeArmSprites : g.femaleSurvivorRightForeArmSprites, 0));
}

FigurePieces VillagerPieces(SceneObject* body) {
  SceneObject* left = ChildAt(body, 0);
  SceneObject* right = ChildAt(body, 1);
  return {body, left, ChildAt(left, 0), right, ChildAt(right, 0)};
}

// The class icon entry of GameManager::WeaponsSmallIconSprites for a weapon; none for the knife
// (the icon stays as it was) and for a value outside the table.
std::optional<int> WeaponIconEntry(int toolWeaponKind) {
  switch (toolWeaponKind) {
    case 1: case 5: return 1;   // axes
    case 2: return 2;           // boomerang
    case 3: case 6: return 0;   // spears
    case 4: case 7: return 5;   // clubs
    case 8: return 4;           // bow
    case 9: case 10: return 3;  // pickaxes
    default: return std::nullopt;
  }
}

// numerator / denominator in floating point; an empty bar over a zero maximum.
float Ratio(int numerator, int denominator) {
  return denominator != 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 0.0f;
}

bool Shown(const SceneObject* object) { return object != nullptr && object->activeSelf(); }

// Starts a snore unless it is already playing.
void Snore(AudioSource* source) {
  if (source != nullptr && !source->isPlaying()) source->Play();
}

// The idle motion of a rig body: a slow breath up from the feet (the body's pivot), back and
// forth for as long as the object lives. The body's own scale is where it starts.
constexpr float kBreathSeconds = 1.1f;
constexpr Vec3 kBreathScale{0.985f, 1.035f, 1.0f};

}  // namespace

void CharacterObject::ShowCharacter() {
  for (SceneObject* root : {PopChar, SurvivorChar, CatapultChar, Herbivore1, Herbivore2, Herbivore3, Carnivore1,
                            Carnivore2, Carnivore3})
    SetActiveIfAny(root, false);

  // The rig of the species, wild (entry 0) or tamed (entry 1) look.
  auto showRig = [this](int entry) {
    if (generator == nullptr) return;
    const MapGenerator& g = *generator;
    SceneObject *root = nullptr, *body = nullptr, *head = nullptr;
    const SpriteTable *bodies = nullptr, *heads = nullptr;
    switch (typeOfDinosaurCharacter) {
      case 0: case 1:
        root = Herbivore1; body = Herbivore1_body; head = Herbivore1_neck;
        bodies = &g.herbovire1BodySprites; heads = &g.herbovire1HeadSprites; break;
      case 2: case 3:
        root = Herbivore2; body = Herbivore2_body; head = ChildAt(Herbivore2_neck, 0);
        bodies = &g.herbovire2BodySprites; heads = &g.herbovire2HeadSprites; break;
      case 4: case 5:
        root = Herbivore3; body = Herbivore3_body; head = ChildAt(Herbivore3_neck, 0);
        bodies = &g.herbovire3BodySprites; heads = &g.herbovire3HeadSprites; break;
      case 6:
        root = Carnivore1; body = Carnivore1_body; head = ChildAt(Carnivore1_neck, 0);
        bodies = &g.carnivore1BodySprites; heads = &g.carnivore1HeadSprites; break;
      case 7:
        root = Carnivore2; body = Carnivore2_body; head = ChildAt(Carnivore2_neck, 0);
        bodies = &g.carnivore2BodySprites; heads = &g.carnivore2HeadSprites; break;
      case 8:
        root = Carnivore3; body = Carnivore3_body; head = ChildAt(Carnivore3_neck, 0);
        bodies = &g.carnivore3BodySprites; heads = &g.carnivore3HeadSprites; break;
      default: return;  // no species, no rig
    }
    SetActiveIfAny(root, true);
    SetSprite(body, TableSprite(*bodies, entry));
    SetSprite(head, TableSprite(*heads, entry));
  };

  switch (typeOfCharacterControl) {
    case TypeOfCharacterObject::dinosaur: showRig(0); break;
    case TypeOfCharacterObject::npcSurvivor: SetActiveIfAny(SurvivorChar, true); break;
    case TypeOfCharacterObject::playerSurvivor:
      if (isPopChar) {
        SetActiveIfAny(PopChar, true);
      } else if (isCatapult) {
        SetActiveIfAny(CatapultChar, true);
        if (isDino) showRig(1);
      } else if (isDino) {
        showRig(1);
      } else {
        SetActiveIfAny(SurvivorChar, true);
      }
      break;
    default: return;  // neutral: nothing shown, no marker
  }
  RefreshActionPointsUI();
}

void CharacterObject::RefreshCharacterPieceDisplaying() {
  if (generator == nullptr) return;
  const MapGenerator& g = *generator;
  switch (GetGroupKind()) {
    case GroupKind::PopulationGroup: {
      SceneObject* bodies[5] = {PopChar1_body, PopChar2_body, PopChar3_body, PopChar4_body, PopChar5_body};
      for (int k = 0; k < 5; ++k) DressFigure(g, VillagerPieces(bodies[k]), GetCharFront(k + 1));
      break;
    }
    case GroupKind::SurvivorGroup:
      if (currentHealth > 0) {
        DressFigure(g, {character1Body, character1leftArm, character1leftForearm, character1RightArm,
                        character1RightForearm}, GetCharFront(1));
        DressFigure(g, {character2Body, character2leftArm, character2leftForearm, character2RightArm,
                        character2RightForearm}, GetCharFront(2));
        DressFigure(g, {character3Body, character3leftArm, character3leftForearm, character3RightArm,
                        character3RightForearm}, GetCharFront(3));
      }
      SetWeapon();
      break;
    case GroupKind::Catapult: SetSprite(Catapult_body, TableSprite(g.catapultSprites, 0)); break;
    default: break;  // dinosaurs wear their rig
  }
}

void CharacterObject::SetWeapon() {
  for (SceneObject* body : {character1Body, character2Body, character3Body})
    if (body != nullptr)
      if (auto* animator = body->GetComponent<Animator>()) animator->Play("caveman_stand");
  if (Id_WeaponUsing < 0 || Id_WeaponUsing > 10 || generator == nullptr) return;
  const Sprite weapon = TableSprite(generator->WeaponSprites, Id_WeaponUsing);
  for (SceneObject* w : {character1Weapon, character2Weapon, character3Weapon}) SetSprite(w, weapon);
}

void CharacterObject::SetNewWeapon(int indexNewWeapon) {
  Id_WeaponUsing = indexNewWeapon;
  SetWeapon();
}

void CharacterObject::SetSortingLayer(int layerOrder) {
  const int n = layerOrder;
  SetOrder(characterSelection, n + 9);
  SetOrder(ChildAt(characterSelection, 0), n + 9);
  SetOrder(character1Base, n + 10);

  struct Figure {
    SceneObject *rightArm, *rightForearm, *body, *weapon, *leftArm, *hand, *leftForearm;
  };
  const Figure figures[3] = {
      {character1RightArm, character1RightForearm, character1Body, character1Weapon, character1leftArm,
       character1HandGrab, character1leftForearm},
      {character2RightArm, character2RightForearm, character2Body, character2Weapon, character2leftArm,
       character2HandGrab, character2leftForearm},
      {character3RightArm, character3RightForearm, character3Body, character3Weapon, character3leftArm,
       character3HandGrab, character3leftForearm}};
  for (int i = 0; i < 3; ++i) {
    const int base = n + 10 * (i + 1);
    const Figure& f = figures[i];
    SetOrder(f.rightArm, base + 1);
    SetOrder(f.rightForearm, base + 2);
    SetOrder(f.body, base + 3);
    SetOrder(f.weapon, base + 5);
    SetOrder(f.leftArm, base + 6);
    SetOrder(f.hand, base + 6);
    SetOrder(f.leftForearm, base + 7);
  }

  SceneObject* bodies[5] = {PopChar1_body, PopChar2_body, PopChar3_body, PopChar4_body, PopChar5_body};
  for (int k = 1; k <= 5; ++k) {
    const FigurePieces p = VillagerPieces(bodies[k - 1]);
    const int b = n + 4 * k + 8;
    SetOrder(p.body, b);
    SetOrder(p.leftArm, b + 1);
    SetOrder(p.leftForearm, b + 2);
    SetOrder(p.rightArm, b - 1);
    SetOrder(p.rightForearm, b + 1);
  }

  SetOrder(Catapult_body, n + 13);
  SetOrder(Catapult_Projectile, n + 16);

  // Herbivores 1 and 2 share one layout; herbivore2 also has a head under its neck.
  struct BigHerbivore {
    SceneObject *body, *neck, *tail, *leg1, *leg2, *backLeg;
    bool headUnderNeck;
  };
  for (const BigHerbivore& h :
       {BigHerbivore{Herbivore1_body, Herbivore1_neck, Herbivore1_tail, Herbivore1_leg1, Herbivore1_leg2,
                     Herbivore1_backLeg, false},
        BigHerbivore{Herbivore2_body, Herbivore2_neck, Herbivore2_tail, Herbivore2_leg1, Herbivore2_leg2,
                     Herbivore2_backLeg, true}}) {
    SetOrder(h.body, n + 13);
    SetOrder(h.neck, n + 14);
    SetOrder(h.tail, n + 14);
    SetOrder(ChildAt(h.tail, 0), n + 13);
    SetOrder(h.leg1, n + 14);
    SetOrder(ChildAt(h.leg1, 0), n + 13);
    SetOrder(h.leg2, n + 14);
    SetOrder(ChildAt(h.leg2, 0), n + 13);
    SetOrder(h.backLeg, n + 12);
    if (h.headUnderNeck) SetOrder(ChildAt(h.neck, 0), n + 15);
  }

  SetOrder(Herbivore3_body, n + 13);
  SetOrder(Herbivore3_neck, n + 14);
  SetOrder(ChildAt(Herbivore3_neck, 0), n + 15);
  SetOrder(Herbivore3_tail, n + 14);
  SetOrder(ChildAt(Herbivore3_tail, 0), n + 13);
  SetOrder(Herbivore3_leg1, n + 14);
  SetOrder(ChildAt(Herbivore3_leg1, 0), n + 15);
  SetOrder(ChildAt(Herbivore3_leg1, {0, 0}), n + 16);
  SetOrder(Herbivore3_leg2, n + 12);
  SetOrder(ChildAt(Herbivore3_leg2, 0), n + 11);
  SetOrder(Herbivore3_arm1, n + 14);
  SetOrder(Herbivore3_arm2, n + 12);

  struct Carnivore {
    SceneObject *body, *neck, *tail, *leg1, *leg2;
  };
  for (const Carnivore& c : {Carnivore{Carnivore1_body, Carnivore1_neck, Carnivore1_tail, Carnivore1_leg1,
                                       Carnivore1_leg2},
                             Carnivore{Carnivore2_body, Carnivore2_neck, Carnivore2_tail, Carnivore2_leg1,
                                       Carnivore2_leg2},
                             Carnivore{Carnivore3_body, Carnivore3_neck, Carnivore3_tail, Carnivore3_leg1,
                                       Carnivore3_leg2}}) {
    SetOrder(c.body, n + 13);
    SetOrder(c.neck, n + 14);
    SetOrder(ChildAt(c.neck, 0), n + 16);
    SetOrder(ChildAt(c.neck, {0, 0}), n + 15);
    SetOrder(c.tail, n + 12);
    SetOrder(ChildAt(c.tail, 0), n + 11);
    SetOrder(c.leg1, n + 14);
    SetOrder(ChildAt(c.leg1, 0), n + 15);
    SetOrder(ChildAt(c.leg1, {0, 0}), n + 16);
    SetOrder(c.leg2, n + 12);
    SetOrder(ChildAt(c.leg2, 0), n + 11);
  }
  SetOrder(Carnivore1_arm1, n + 14);
  SetOrder(Carnivore1_arm2, n + 12);
}

void CharacterObject::RefreshActionPointsUI() {
  const auto setBar = [this](float ratio) {
    if (charHealthDisplay != nullptr) charHealthDisplay->SetLocalScale({ratio * 100.0f, 10.0f, 0.0f});
  };
  const auto setIcon = [this](Sprite sprite) { SetSprite(charClassDisplay, sprite); };
  const auto tintIcon = [this](Color c) {
    if (SpriteRenderer* r = RendererOf(charClassDisplay)) r->color = c;
  };
  const auto setWeaponIcon = [&] {
    if (manager == nullptr) return;
    if (const std::optional<int> entry = WeaponIconEntry(Id_WeaponUsing))
      setIcon(TableSprite(manager->WeaponsSmallIconSprites, *entry));
  };

  switch (typeOfCharacterControl) {
    case TypeOfCharacterObject::dinosaur: {
      if (currentHealth <= 0) currentHealth = 0;
      if (SceneObject* label = ChildAt(DisplayHealth, 0))
        if (auto* text = label->GetComponent<TextMesh>()) text->text = std::to_string(currentHealth);
      // Out of sight no rig is shown: nothing is shown, but the number and the bar still follow.
      const auto showMarker = [&](int iconEntry) {
        SetActiveIfAny(DisplayHealth, true);
        SetActiveIfAny(charClassAndHealthDisplay, true);
        if (generator != nullptr) setIcon(TableSprite(generator->characterIconSprites, iconEntry));
        SetActiveIfAny(SleepingEffect, isSleeping);
        if (!isSleeping || manager == nullptr) return;
        if (typeOfDinosaurCharacter >= 0 && typeOfDinosaurCharacter <= 3) Snore(manager->dinoSleeping);
        else if (typeOfDinosaurCharacter == 4 || typeOfDinosaurCharacter == 5) Snore(manager->dinoSleepingSmall);
        // carnivores sleep silently
      };
      if (Shown(Herbivore1) || Shown(Herbivore2) || Shown(Herbivore3)) showMarker(1);
      if (Shown(Carnivore1) || Shown(Carnivore2) || Shown(Carnivore3)) showMarker(2);
      setBar(Ratio(currentHealth, maxHealth));
      break;  // the icon keeps its colour; dinosaurs show no action points
    }
    case TypeOfCharacterObject::npcSurvivor:
      SetActiveIfAny(DisplayHealth, false);
      SetActiveIfAny(charClassAndHealthDisplay, true);
      setWeaponIcon();
      setBar(Ratio(currentHealth, GetMaxHealth()));
      tintIcon({0.55f, 0.0f, 0.0f, 1.0f});  // dark red whatever the action points
      break;
    case TypeOfCharacterObject::playerSurvivor: {
      SetActiveIfAny(DisplayHealth, false);
      SetActiveIfAny(charClassAndHealthDisplay, true);
      if (isPopChar) {
        if (generator != nullptr) setIcon(TableSprite(generator->characterIconSprites, 3));
      } else {
        if (generator != nullptr) setIcon(TableSprite(generator->characterIconSprites, 0));
        if (!isCatapult && Id_WeaponUsing != 0 && !isDino) setWeaponIcon();
        if (isDino && generator != nullptr) setIcon(TableSprite(generator->locationSprites, 7));  // the beast pit
      }
      tintIcon(Color::White());
      float ratio;
      if (isDino) {
        ratio = Ratio(currentHealth, maxHealth);
      } else {
        if (currentHealth <= 0) currentHealth = 0;
        ratio = isPopChar ? 1.0f : Ratio(currentHealth, GetMaxHealth());
      }
      setBar(ratio);
      tintIcon(actionPoints <= 0 ? Color{96.0f / 255.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1.0f} : Color::White());
      break;
    }
    default: break;  // neutral: no marker
  }
}

void CharacterObject::HideCharacter() {
  // The villagers, the catapult, the action icon, the speech balloon and the ring stay as they are.
  for (SceneObject* part : {SurvivorChar, Herbivore1, Herbivore2, Herbivore3, Carnivore1, Carnivore2, Carnivore3,
                            DisplayHealth, charClassAndHealthDisplay, SleepingEffect})
    SetActiveIfAny(part, false);
}

void CharacterObject::SelectCharacterGroup() {
  SetActiveIfAny(characterSelection, true);
  if (manager == nullptr) return;
  manager->ShowAndRefreshCharacterGroupInfo(&object());
  SceneObject* marker = manager->hexPointToGo;
  if (marker == nullptr) return;
  const WalkableCell* destination = generator != nullptr ? generator->CellAt(currentPositionToGo) : nullptr;
  if (hasPointToGo && destination != nullptr && destination->grid != nullptr) {
    marker->SetPosition(destination->grid->position());
    SetActiveIfAny(marker, true);
  } else {
    SetActiveIfAny(marker, false);
  }
}

void CharacterObject::DeselectCharacterGroup() { SetActiveIfAny(characterSelection, false); }

Routine CharacterObject::StartDinoAnimation() {
  co_await WaitSeconds(engine().random().Range(0.1f, 0.5f));
  struct Rig {
    SceneObject* root;
    SceneObject* body;
    const char* clip;
  };
  for (const Rig& rig : {Rig{Herbivore1, Herbivore1_body, "herbivore1_anim"},
                         Rig{Herbivore2, Herbivore2_body, "herbivore2_anim"},
                         Rig{Herbivore3, Herbivore3_body, "herbivore3_anim"},
                         Rig{Carnivore1, Carnivore1_body, "carnivore1_anim"},
                         Rig{Carnivore2, Carnivore2_body, "carnivore2_anim"},
                         Rig{Carnivore3, Carnivore3_body, "carnivore3_anim"}}) {
    if (!Shown(rig.root) || rig.body == nullptr) continue;
    if (auto* animator = rig.body->GetComponent<Animator>()) animator->Play(rig.clip);
    // The clip's motion: one breathing tween per body, restarted from the template's scale when a
    // pooled object becomes a dinosaur again.
    TweenManager& tweens = engine().tweens();
    tweens.Cancel(*rig.body);
    rig.body->SetLocalScale({1.0f, 1.0f, 1.0f});
    tweens.Scale(*rig.body, kBreathScale, kBreathSeconds).SetEase(Ease::InOutSine).SetLoopPingPong();
  }
}

}  // namespace fern
