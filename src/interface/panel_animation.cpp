// Panels that grow open and shrink closed: 0.2 s each way on the panel's scale. A closing panel
// stays shown while it shrinks and is hidden once nothing tweens it any more.
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/tween.h"
#include "interface/game_manager.h"

namespace fern {

namespace {
constexpr float kPanelAnimationSeconds = 0.2f;
}  // namespace

void GameManager::OpenPanelWithAnimationScale(SceneObject* panelToOpen) {
  if (panelToOpen == nullptr) return;
  panelToOpen->SetLocalScale({0.0f, 0.0f, 0.0f});
  panelToOpen->SetActive(true);
  engine().tweens().Scale(*panelToOpen, {1.0f, 1.0f, 1.0f}, kPanelAnimationSeconds);
}

void GameManager::ClosePanelWithAnimationScale(SceneObject* panelToClose) {
  if (panelToClose == nullptr) return;
  StartCoroutine(animationsToClose(panelToClose));
}

Routine GameManager::animationsToClose(SceneObject* panelToClose) {
  if (panelToClose == nullptr) co_return;
  TweenManager& tweens = engine().tweens();
  tweens.Scale(*panelToClose, {0.0f, 0.0f, 0.0f}, kPanelAnimationSeconds);
  co_await WaitUntil([&tweens, panelToClose] { return !tweens.IsTweening(*panelToClose); });
  panelToClose->SetActive(false);
}

}  // namespace fern
