// CharacterObject: what a group says over its own head. Hit numbers and messages are pooled
// floating texts (TextOnCharacterScript does their rise and fade); resource and health icons with
// their value are pooled icons whose rise and fade run here; the speech balloon is the group's own.
//
// Every effect is a timed routine on the group's object and takes its own pooled object, so several
// overlap over one group and nothing waits for them. None checks whether the group is still
// alive: each runs to its end and hands its object back to its pool on time, so a group object
// the pool gives out again carries no old text, icon or balloon.
#include <cstdio>
#include <string>
#include <utility>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/tween.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/text_on_character_script.h"
#include "world/map_generator.h"

namespace fern {

namespace {

constexpr Color kHitNumberColor{0.74f, 0.0f, 0.08f, 1.0f};
constexpr int kHitNumberFontSize = 25;
constexpr int kMessageFontSize = 20;

// The icon with its value starts below-left of the group's feet and rises past them.
constexpr Vec3 kIconStartOffset{-13.0f, -13.0f, 0.0f};
constexpr Vec3 kIconEndOffset{-13.0f, 25.0f, 0.0f};
constexpr float kIconRiseSeconds = 2.0f;
constexpr float kIconFadeDelay = 1.0f;
constexpr float kIconFadeSeconds = 1.0f;

constexpr float kSpeechBalloonSeconds = 3.0f;
constexpr int kSpeechBalloonChildren = 3;

Sprite EntryOf(const std::vector<Sprite>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return Sprite{};
  return table[static_cast<std::size_t>(index)];
}

// "+N" for a gain or nothing ("+0"), "-N" for a loss: the minus sign is the number's own.
std::string SignedValue(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%+d", value);
  return text;
}

// "+N" whatever the sign: the health icon's text.
std::string PlusValue(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "+%d", value);
  return text;
}

// Puts `text` into a pooled floating text and starts its rise over `group`.
void FloatText(MapGenerator* generator, SceneObject& group, HexPoint cell, const std::string& text, Color color,
               int fontSize) {
  if (!generator) return;
  SceneObject* floating = generator->ReturnHitValueEffect(cell);
  if (!floating) return;
  if (auto* mesh = floating->GetComponent<TextMesh>()) mesh->text = text;
  if (auto* script = floating->GetComponent<TextOnCharacterScript>()) script->SetTextAnimation(group, color, fontSize);
}

}  // namespace

// ---- hit numbers and messages

void CharacterObject::SetHitNumber(int hitValue) {
  FloatText(generator, object(), myPoint, std::to_string(hitValue), kHitNumberColor, kHitNumberFontSize);
}

void CharacterObject::SetText(const std::string& text, Color textColor, float waitTime) {
  StartCoroutine("SetCharTextAnimationWaiter", SetCharTextAnimationWaiter(waitTime, text, textColor, kMessageFontSize));
}

Routine CharacterObject::SetCharTextAnimationWaiter(float waitTime, std::string textToPut, Color textColor,
                                                    int fontSize) {
  if (waitTime > 0.0f) co_await WaitSeconds(waitTime);
  FloatText(generator, object(), myPoint, textToPut, textColor, fontSize);
}

// ---- icons with a value

void CharacterObject::SetResourceAnimation(int resourceType, int value) {
  StartCoroutine("SetResourceAnimation", SetResourceAnimation(0.0f, SignedValue(value), Color::White(), resourceType));
}

void CharacterObject::SetAnimationIconAndValueOnChar(int typeOfIcon, int value) {
  StartCoroutine("SetIconAndValueAnimation",
                 SetIconAndValueAnimation(0.0f, PlusValue(value), Color::White(), typeOfIcon));
}

Routine CharacterObject::SetResourceAnimation(float waitTime, std::string textToPut, Color textColor,
                                              int resourceType) {
  const Sprite icon = manager ? EntryOf(manager->resourceInGameShowSprites, resourceType) : Sprite{};
  co_await RiseIconWithValue(waitTime, std::move(textToPut), textColor, icon);
}

Routine CharacterObject::SetIconAndValueAnimation(float waitTime, std::string textToPut, Color textColor,
                                                  int typeOfIcon) {
  const Sprite icon = manager ? EntryOf(manager->typeOfIconAndValue, typeOfIcon) : Sprite{};
  co_await RiseIconWithValue(waitTime, std::move(textToPut), textColor, icon);
}

Routine CharacterObject::RiseIconWithValue(float waitTime, std::string textToPut, Color textColor, Sprite icon) {
  if (waitTime > 0.0f) co_await WaitSeconds(waitTime);
  if (!generator) co_return;
  SceneObject* taken = generator->ReturnResourceIconValueEffect(myPoint);
  if (!taken) co_return;
  SceneObject& iconObject = *taken;
  TweenManager& tweens = engine().tweens();
  // A free icon's last life has ended; whatever of it might still move or fade is let go.
  tweens.Cancel(iconObject);
  iconObject.SetActive(true);
  if (auto* renderer = iconObject.GetComponent<SpriteRenderer>()) {
    renderer->color = Color::White();  // undoes the last fade
    renderer->sprite = icon;
  }
  SceneObject* value = iconObject.childCount() > 0 ? &iconObject.child(0) : nullptr;
  if (value) {
    if (auto* mesh = value->GetComponent<TextMesh>()) {
      mesh->color = textColor;
      mesh->text = std::move(textToPut);
    }
  }

  const Vec3 at = object().position();
  iconObject.SetPosition(at + kIconStartOffset);
  // Even speeds: the icon climbs steadily and fades in step with its text.
  tweens.Move(iconObject, at + kIconEndOffset, kIconRiseSeconds).SetEase(Ease::Linear);
  co_await WaitSeconds(kIconFadeDelay);

  tweens.Alpha(iconObject, 0.0f, kIconFadeSeconds).SetEase(Ease::Linear);
  RoutineHandle textFade;
  if (value) textFade = StartCoroutine("SetTextMeshAlpha", SetTextMeshAlpha(*value, 0.0f, kIconFadeSeconds));
  co_await WaitSeconds(kIconFadeSeconds);

  // The text's fade ends with this life: a late last step must not dim the icon's next use.
  StopCoroutine(textFade);
  iconObject.SetActive(false);
}

Routine CharacterObject::SetTextMeshAlpha(SceneObject& textToFade, float alphaTarget, float fadeTime) {
  TextMesh* mesh = textToFade.GetComponent<TextMesh>();
  if (!mesh) co_return;
  const Color start = mesh->color;
  float t = 0.0f;
  // Ends on the first frame t has reached 1; the alpha for t >= 1 is never written.
  while (t < 1.0f) {
    const float progress = t < 0.0f ? 0.0f : t;
    mesh->color = {start.r, start.g, start.b, start.a + progress * (alphaTarget - start.a)};
    co_await NextFrame();
    t = fadeTime > 0.0f ? t + engine().time().deltaTime / fadeTime : 1.0f;
  }
}

// ---- the speech balloon

void CharacterObject::SetSpeechBalon(int iconValue) {
  StopCoroutine("TakeSpeechOut");  // a new balloon restarts its time
  if (!speechBalon) return;
  speechBalon->SetActive(true);
  const int icons = static_cast<int>(speechBalon->childCount());
  for (int i = 0; i < kSpeechBalloonChildren && i < icons; ++i) speechBalon->child(static_cast<std::size_t>(i)).SetActive(false);
  // Fish has its own icon; the fruit bush's also stands for the two values nothing sends.
  int shown = -1;
  if (iconValue == 1) shown = 1;
  else if (iconValue == 0 || iconValue == 2 || iconValue == 3) shown = 0;
  if (shown >= 0 && shown < icons) speechBalon->child(static_cast<std::size_t>(shown)).SetActive(true);
  StartCoroutine("TakeSpeechOut", TakeSpeechOut());
}

Routine CharacterObject::TakeSpeechOut() {
  co_await WaitSeconds(kSpeechBalloonSeconds);
  if (speechBalon) speechBalon->SetActive(false);
}

// ---- without effect

Routine CharacterObject::GetHitCharacterCard(int /*indexOfCharacterInTheList*/) {
  co_await WaitRealSeconds(0.1f);
  co_await WaitRealSeconds(0.1f);
}

}  // namespace fern
