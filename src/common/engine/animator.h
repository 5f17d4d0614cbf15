#pragma once
// Animator: plays frame animations (clips) on the SpriteRenderer of its own object by setting the
// renderer's sprite as game time passes.
//
// Clips are found by name: first among the clips given to this animator by code (AddClip), then
// among the clips of the art catalog (sprite_catalog.h, "clips"). Play(name) starts a clip from its
// first frame, even when it is the clip already playing, and shows that frame at once. A clip that
// loops starts over after its last frame; one that does not goes on to its `next` clip, or else
// holds its last frame and the animator stops playing.
//
// `defaultClip` is played whenever the component becomes active and enabled (the object is
// activated or the component enabled), so a reused pooled figure starts from its idle clip again.
//
// An unknown clip name leaves the current clip running and is logged once per name for the whole
// run (pooled copies would otherwise repeat the same line).
#include <string>
#include <string_view>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/sprite_catalog.h"

namespace fern {

class SceneObject;
class SpriteRenderer;

class Animator : public ComponentOf<Animator> {
 public:
  std::string defaultClip;  // "" plays nothing when enabled
  float speed = 1;          // multiplies game time

  // A clip for this animator only; replaces one of the same name.
  void AddClip(std::string name, SpriteClipInfo clip);
  void Play(std::string_view name);

  const std::string& currentClipName() const { return currentName_; }  // "" before any clip
  float currentTime() const { return static_cast<float>(time_); }  // seconds since it started
  int currentFrame() const { return frame_; }
  bool isPlaying() const { return playing_; }

  void OnEnable() override;
  void Update() override;

 private:
  const SpriteClipInfo* FindClip(std::string_view name) const;
  void ShowFrame();

  struct NamedClip {
    std::string name;
    SpriteClipInfo clip;
  };
  std::vector<NamedClip> clips_;
  std::string currentName_;
  SpriteClipInfo current_;  // a copy: the catalog or AddClip may change while it plays
  double time_ = 0;          // double: a clip may loop for the whole run
  // Found on first use. A copy made by Instantiate holds the template's pointer, so it is trusted
  // only while rendererOwner_ is this component's own object.
  SpriteRenderer* renderer_ = nullptr;
  const SceneObject* rendererOwner_ = nullptr;
  int frame_ = 0;
  bool playing_ = false;
};

}  // namespace fern
