#pragma once
// TextOnCharacterScript: the behaviour of a pooled floating text (MapGenerator::hitValuesList):
// hit numbers and short messages over groups and buildings. The caller puts the text in the
// object's text first; SetTextAnimation sizes, colours, places and shows it, then it shrinks from
// scale 2 to 1 in 0.3 s while rising 60 units in 3 s, fades out from 2 s on over 0.75 s and
// deactivates itself at 3 s, free for the next request.
#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/routine.h"

namespace fern {

class SceneObject;

class TextOnCharacterScript : public ComponentOf<TextOnCharacterScript> {
 public:
  void SetTextAnimation(SceneObject& thisCharacterObject, Color colorToShow, int fontSize);
  void SetTextAnimation(Vec3 newPos, Color colorToShow, int fontSize);
  Routine SetCharTextAnimation();
  Routine SetTextMeshAlpha(SceneObject& textToFade, float alphaTarget, float fadeTime);
};

}  // namespace fern
