#include "common/engine/gestures.h"

#include <algorithm>

#include "common/engine/engine.h"
#include "common/engine/input.h"
#include "common/engine/ui/ui_system.h"

namespace fern {

int GestureSystem::Subscribe(GestureType type, Handler handler) {
  const int token = nextToken_++;
  subscriptions_.push_back({token, type, std::move(handler)});
  return token;
}

void GestureSystem::Unsubscribe(int token) {
  std::erase_if(subscriptions_, [token](const Subscription& s) { return s.token == token; });
}

void GestureSystem::Emit(Gesture g) {
  events_.push_back(g);
  // Handlers may subscribe or unsubscribe while we call them: walk a list of tokens and look each
  // one up again, so a removed handler is not called and a new one waits for the next event.
  std::vector<int> tokens;
  for (const auto& s : subscriptions_)
    if (s.type == g.type) tokens.push_back(s.token);
  for (int token : tokens) {
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                           [token](const Subscription& s) { return s.token == token; });
    if (it == subscriptions_.end()) continue;
    Handler h = it->handler;  // a copy: the list may move under the call
    h(g);
  }
}

bool GestureSystem::OverUi(Engine& engine, Vec2 position) const {
  if (!ignoreOverUi) return false;
  const auto* ui = engine.FindSystem<UiSystem>();
  return ui && ui->IsPointOverUi(position);
}

void GestureSystem::EndDrag(Vec2 position, bool mayBeSwipe) {
  const bool wasDragging = dragging_;
  const int touchCount = pressTouchId_ >= 0 ? 1 : 0;
  pressed_ = false;
  dragging_ = false;
  pressTouchId_ = -2;
  if (!wasDragging) return;
  Gesture end;
  end.type = GestureType::DragEnd;
  end.position = position;
  end.startPosition = pressStart_;
  end.touchCount = touchCount;
  // The flick speed over the last moments of the drag.
  Vec2 flick;
  float speed = 0;
  if (!recent_.empty()) {
    const Sample& first = recent_.front();
    const double dt = clock_ - first.t;
    if (dt > 0) {
      flick = position - first.p;
      speed = static_cast<float>(flick.Length() / dt);
    }
  }
  Emit(end);
  if (mayBeSwipe && speed >= swipeMinSpeed && flick.Length() > 0) {
    Gesture swipe = end;
    swipe.type = GestureType::Swipe;
    swipe.delta = position - lastEventPos_;
    swipe.swipeDirection = flick / flick.Length();
    swipe.swipeSpeed = speed;
    Emit(swipe);
    swipe.type = GestureType::SwipeEnd;
    swipe.delta = {};
    Emit(swipe);
  }
  recent_.clear();
}

void GestureSystem::Track(Engine& engine) {
  const Input& in = engine.input();
  const auto& touches = in.touches();
  auto live = [](const Touch& t) {
    return t.phase != Touch::Phase::Ended && t.phase != Touch::Phase::Canceled;
  };

  // Two fingers: a pinch; a drag in progress ends.
  if (touches.size() >= 2) {
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    const Vec2 mid = (a.position + b.position) * 0.5f;
    if (pressed_) EndDrag(lastPos_, false);
    const float dist = (a.position - b.position).Length();
    if (!pinching_) {
      if (live(a) && live(b) && !OverUi(engine, mid)) {
        pinching_ = true;
        lastPinchDistance_ = dist;
      }
    } else if (dist != lastPinchDistance_) {
      Gesture g;
      g.type = GestureType::Pinch;
      g.position = mid;
      g.deltaPinch = dist - lastPinchDistance_;
      g.touchCount = 2;
      lastPinchDistance_ = dist;
      Emit(g);
    }
    if (pinching_ && (!live(a) || !live(b))) {
      pinching_ = false;
      Gesture g;
      g.type = GestureType::PinchEnd;
      g.position = mid;
      g.touchCount = 2;
      Emit(g);
    }
    return;
  }
  if (pinching_) {
    // One finger left: the pinch is over, and the remaining finger starts no drag until it is
    // pressed again.
    pinching_ = false;
    Gesture g;
    g.type = GestureType::PinchEnd;
    g.position = touches.empty() ? lastPos_ : touches[0].position;
    g.touchCount = 2;
    Emit(g);
    return;
  }

  // One pointer: the single touch, or the left mouse button.
  Vec2 pos;
  bool began, ended, held;
  int id;
  if (touches.size() == 1) {
    const Touch& t = touches[0];
    pos = t.position;
    id = t.id;
    began = t.phase == Touch::Phase::Began;
    ended = !live(t);
    held = !ended;
  } else {
    pos = in.mousePosition();
    id = -1;
    began = in.GetMouseButtonDown(0);
    ended = in.GetMouseButtonUp(0);
    held = in.GetMouseButton(0);
  }
  if (pressed_ && id != pressTouchId_) EndDrag(lastPos_, false);  // another finger than the one we follow
  if (began && !pressed_ && !OverUi(engine, pos)) {
    pressed_ = true;
    pressTouchId_ = id;
    pressStart_ = lastEventPos_ = lastPos_ = pos;
    recent_.clear();
  }
  if (!pressed_) return;
  lastPos_ = pos;
  recent_.push_back({clock_, pos});
  // Keep the samples of the speed window and the one just before it.
  while (recent_.size() > 1 && recent_[1].t <= clock_ - swipeWindowSeconds) recent_.pop_front();

  const int touchCount = id >= 0 ? 1 : 0;
  if (!dragging_ && (pos - pressStart_).Length() > dragThreshold) {
    dragging_ = true;
    Gesture g;
    g.type = GestureType::DragStart;
    g.position = pos;
    g.startPosition = pressStart_;
    g.delta = pos - pressStart_;
    g.touchCount = touchCount;
    Emit(g);
    // The movement that crossed the threshold is the first drag movement too.
    g.type = GestureType::Drag;
    Emit(g);
    lastEventPos_ = pos;
  } else if (dragging_ && pos != lastEventPos_) {
    Gesture g;
    g.type = GestureType::Drag;
    g.position = pos;
    g.startPosition = pressStart_;
    g.delta = pos - lastEventPos_;
    g.touchCount = touchCount;
    Emit(g);
    lastEventPos_ = pos;
  }
  if (ended || !held) EndDrag(pos);
}

void GestureSystem::AfterInput(Engine& engine) {
  events_.clear();
  clock_ += engine.time().unscaledDeltaTime;
  Track(engine);

  const Input& in = engine.input();
  if (in.mouseWheel() != 0 && !OverUi(engine, in.mousePosition())) {
    wheelLeft_ += in.mouseWheel() * wheelPinchPixels;
    wheelFramesLeft_ = std::max(1, wheelPinchFrames);
  }
  if (wheelFramesLeft_ > 0) {
    Gesture g;
    g.type = GestureType::Pinch;
    g.position = in.mousePosition();
    g.deltaPinch = wheelFramesLeft_ == 1 ? wheelLeft_ : wheelLeft_ / static_cast<float>(wheelFramesLeft_);
    wheelLeft_ -= g.deltaPinch;
    --wheelFramesLeft_;
    Emit(g);
  }
}

void GestureSystem::OnSceneUnload(Engine&) {
  pressed_ = dragging_ = pinching_ = false;
  pressTouchId_ = -2;
  recent_.clear();
  wheelLeft_ = 0;
  wheelFramesLeft_ = 0;
}

}  // namespace fern
