#pragma once
// CloudScript: the fog cloud over a map cell (the cell's fogHex object). A cell is under fog while
// its cloud object is active; line of sight lifts it for good with RemoveMe, the reveal-all
// command by deactivating the object directly.
//
// Each time the cloud object is enabled it takes one of the world object's four fogSprites at
// random and starts "StartFlashing": after a random 0..4 s of real time, one cloud in three starts
// a slow endless swell (scale 1.1, back and forth); the others stay still. Disabling the object
// stops "StartFlashing". RemoveMe on an active cloud starts "RemoveCloud": the alpha goes to 0 in
// 0.5 s and, 0.6 s of real time after the start, the object is deactivated. RemoveMe on an
// inactive cloud does nothing; a second one during a fade starts a second fade, which ends the
// same way.
//
// Random draws, in this order: the sprite (an integer 0..3) on enable, then the wait at once, then,
// after the wait, the chance (an integer 0..2) and for a swelling cloud its duration (2..4 s).
#include "common/engine/component.h"
#include "common/engine/routine.h"

namespace fern {

class MapGenerator;

class CloudScript : public ComponentOf<CloudScript> {
 public:
  MapGenerator* generator = nullptr;  // found by the tag "generator" at creation

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Awake() override { Created(); }
  void OnEnable() override { Enabled(); }
  void OnDisable() override { Disabled(); }
  void Created();
  void Enabled();
  void Disabled();

  void RemoveMe();  // fades the cloud out when it is up
  Routine StartFlashing();
  Routine RemoveCloud();

  // The cloud's timings (seconds).
  static constexpr float kMaxFirstWait = 4.0f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kRemoveAfterSeconds = 0.6f;
  static constexpr float kMinSwellSeconds = 2.0f;
  static constexpr float kMaxSwellSeconds = 4.0f;
};

}  // namespace fern
