// TextOnCharacterScript: the rise, fade and retirement of a pooled floating text.
#include "interface/text_on_character_script.h"

#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"

namespace fern {

void TextOnCharacterScript::SetTextAnimation(SceneObject& thisCharacterObject, Color colorToShow, int fontSize) {
  SetTextAnimation(thisCharacterObject.position(), colorToShow, fontSize);
}

void TextOnCharacterScript::SetTextAnimation(Vec3 newPos, Color colorToShow, int fontSize) {
  SceneObject& self = object();
  // The pool hands a text out only once it is inactive, when its last life has ended; a text
  // hidden early by someone else must not be retired by that life's routine.
  StopCoroutine("SetCharTextAnimation");
  StopCoroutine("SetTextMeshAlpha");
  engine().tweens().Cancel(self);
  if (TextMesh* mesh = self.GetComponent<TextMesh>()) {
    mesh->fontSize = static_cast<float>(fontSize);
    mesh->color = colorToShow;
  }
  self.SetLocalScale({2.0f, 2.0f, 1.0f});
  self.SetPosition(newPos);
  self.SetActive(true);
  StartCoroutine("SetCharTextAnimation", SetCharTextAnimation());
}

Routine TextOnCharacterScript::SetCharTextAnimation() {
  SceneObject& self = object();
  TweenManager& tweens = engine().tweens();
  tweens.Scale(self, {1.0f, 1.0f, 1.0f}, 0.3f);
  tweens.MoveLocal(self, self.localPosition() + Vec3{0.0f, 60.0f, 0.0f}, 3.0f);
  co_await WaitSeconds(2.0f);
  StartCoroutine("SetTextMeshAlpha", SetTextMeshAlpha(self, 0.0f, 0.75f));
  co_await WaitSeconds(1.0f);
  self.SetActive(false);
}

Routine TextOnCharacterScript::SetTextMeshAlpha(SceneObject& textToFade, float alphaTarget, float fadeTime) {
  TextMesh* mesh = textToFade.GetComponent<TextMesh>();
  if (!mesh) co_return;
  const Color start = mesh->color;
  float t = 0.0f;
  // Ends on the first frame t has reached 1: the last alpha written is the frame before's.
  while (t < 1.0f) {
    const float progress = std::clamp(t, 0.0f, 1.0f);
    mesh->color = {start.r, start.g, start.b, start.a + progress * (alphaTarget - start.a)};
    co_await NextFrame();
    t = fadeTime > 0.0f ? t + engine().time().deltaTime / fadeTime : 1.0f;
  }
}

}  // namespace fern
