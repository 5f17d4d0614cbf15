/*
 * Advances a sprite clip by elapsed time and writes the current frame into the SpriteRenderer on
 * the same object. Play copies the clip into current_ and shows its first frame; Update then turns
 * time_ into a frame number and calls ShowFrame when that number changes. Clips added here are
 * found before the engine's clips of the same name.
 */
#include "common/engine/animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/engine/engine.h"
#include "common/engine/log.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"

namespace fern {

void Animator::AddClip(std::string name, SpriteClipInfo clip) {
  for (auto& c : clips_)
    if (c.name == name) {
      // A clip already playing goes on from its copy in current_ until the next Play.
      c.clip = std::move(clip);
      return;
    }
  clips_.push_back({std::move(name), std::move(clip)});
}

const SpriteClipInfo* Animator::FindClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c.clip;
  return engine().sprites().FindClip(name);
}

void Animator::Play(std::string_view name) {
  const SpriteClipInfo* clip = FindClip(name);
  if (!clip || clip->frames.empty()) {
    static std::unordered_set<std::string> reported;
    if (reported.emplace(name).second)
      Log("animator: no clip named \"" + std::string(name) + "\" (on \"" + object().name() +
          "\"); the current clip goes on");
    return;
  }
  current_ = *clip;  // `clip` may be current_'s own source; copy before changing the name
  currentName_ = std::string(name);
  time_ = 0;
  frame_ = 0;
  playing_ = true;
  ShowFrame();
}

void Animator::OnEnable() {
  if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::Update() {
  if (!playing_) return;
  time_ += static_cast<double>(engine().time().deltaTime) * speed;
  const auto count = static_cast<long long>(current_.frames.size());
  const double fps = current_.framesPerSecond > 0 ? current_.framesPerSecond : 1;
  long long frame = static_cast<long long>(std::floor(std::max(0.0, time_) * fps));
  if (current_.loop) {
    // `count` is not 0, as Play refuses clips without frames. At 8 frames per second with 4
    // frames, 0.7 s gives frame 5, shown as 1.
    frame %= count;
  } else if (frame >= count) {
    if (!current_.next.empty() && FindClip(current_.next)) {
      // Play overwrites current_, so the name is copied out first.
      const std::string next = current_.next;
      Play(next);
      return;
    }
    frame = count - 1;
    playing_ = false;
  }
  if (static_cast<int>(frame) != frame_) {
    frame_ = static_cast<int>(frame);
    ShowFrame();
  }
}

void Animator::ShowFrame() {
  if (!renderer_ || rendererOwner_ != &object()) {
    renderer_ = object().GetComponent<SpriteRenderer>();
    rendererOwner_ = renderer_ ? &object() : nullptr;
  }
  if (renderer_) renderer_->sprite = current_.frames[static_cast<std::size_t>(frame_)];
}

}  // namespace fern
