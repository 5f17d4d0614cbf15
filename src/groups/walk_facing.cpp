// The facing rule and the hop arc that walks, creature steps, leaps and projectile flights share.
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "world/map_generator.h"

namespace fern {

bool CharacterObject::IsMoveLeftOrRight(HexPoint from, HexPoint to) const {
  if (generator == nullptr) return true;
  const float fromX = generator->grid.Contains(from) ? generator->CellWorldPosition(from).x : 0.0f;
  const float toX = generator->grid.Contains(to) ? generator->CellWorldPosition(to).x : 0.0f;
  return fromX >= toX;
}

void CharacterObject::SetFigureTurned(SceneObject* figure, bool turned) {
  if (figure == nullptr) return;
  Vec3 euler = figure->localEulerAngles();
  euler.y = turned ? 180.0f : 0.0f;
  figure->SetLocalEulerAngles(euler);
}

SceneObject* CharacterObject::GetDinosaurFigure() const {
  switch (typeOfDinosaurCharacter) {
    case Code(DinosaurKind::Herbivore1Explorer):
    case Code(DinosaurKind::Herbivore1Patrol): return Herbivore1;
    case Code(DinosaurKind::Herbivore2Explorer):
    case Code(DinosaurKind::Herbivore2Patrol): return Herbivore2;
    case Code(DinosaurKind::Herbivore3Explorer):
    case Code(DinosaurKind::Herbivore3Patrol): return Herbivore3;
    case Code(DinosaurKind::Carnivore1): return Carnivore1;
    case Code(DinosaurKind::Carnivore2): return Carnivore2;
    case Code(DinosaurKind::Carnivore3): return Carnivore3;
    default: return nullptr;
  }
}

SceneObject* CharacterObject::GetMovingFigure() const {
  if (isPopChar) return PopChar;
  if (isCatapult) return CatapultChar;
  // A wild dinosaur is no tamed one (isDino) but walks on its rig all the same.
  if (!isDino && typeOfCharacterControl != TypeOfCharacterObject::dinosaur) return SurvivorChar;
  return GetDinosaurFigure();
}

void CharacterObject::FaceMove(HexPoint from, HexPoint to) {
  SetFigureTurned(GetMovingFigure(), IsMoveLeftOrRight(from, to));
}

Vec3 CharacterObject::GetFirstBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor) {
  const float rise = Vec3::Distance(vector1, vector2) / divisionFactor;
  return {vector2.x, vector2.y + rise, vector2.z};
}

Vec3 CharacterObject::GetSecondBezierPoint(Vec3 vector1, Vec3 vector2, float divisionFactor) {
  const float rise = Vec3::Distance(vector1, vector2) / divisionFactor;
  return {vector1.x, vector1.y + rise, vector1.z};
}

BezierPath CharacterObject::HopArc(Vec3 start, Vec3 target, float divisionFactor) {
  // The control next to the start rises above the start, the one next to the target above it.
  return {.start = start,
          .startControl = GetSecondBezierPoint(start, target, divisionFactor),
          .endControl = GetFirstBezierPoint(start, target, divisionFactor),
          .end = target};
}

}  // namespace fern
