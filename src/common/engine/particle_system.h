#pragma once
// ParticleSystem: a simple emitter of sprite particles (rain, fire, dust, sparks), simulated in its
// Update and drawn by the WorldDrawSystem with the sprites.
//
// A cycle lasts `duration` seconds of game time: `burst` particles leave at its start and
// `ratePerSecond` particles a second during it. With `loop` set the cycles repeat; otherwise
// emission ends with the cycle. Each particle starts at the emitter (anywhere in `emitBox`, world
// units, centred on it), flies off at `speed` units a second in a direction within
// `spreadDegrees` of `directionDegrees` (0 right, 90 up), is pulled by `gravity`, and fades from
// `startColor` to transparent over `lifetime` seconds. Particles live in world space: moving the
// emitter does not drag the particles already out.
//
// Play() starts emitting from the start of a cycle (particles already out go on). Clearing `loop`
// while playing is "stop looping": the current cycle finishes and the particles out play out.
// StopEmitting() ends emission at once and lets the particles out finish; Stop() also removes them.
// isPlaying() is true while emitting or while any particle lives. With `playOnEnable` the system
// plays whenever it becomes active and enabled; with `deactivateWhenDone` it deactivates its object
// once it has played and nothing is left (so a pool can hand the effect out again).
//
// The particles draw their own random numbers (seeded per system), never the game's shared
// generator, whose order of draws the game's rules depend on.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/math.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite.h"

namespace fern {

class ParticleSystem : public ComponentOf<ParticleSystem>, public SortingLayered {
 public:
  struct Particle {
    Vec2 position;   // world
    Vec2 velocity;   // world units a second
    float age = 0;   // seconds
  };

  // Look and emission (set on the scene object or by code).
  Sprite sprite;                 // no sprite: a plain square of the particle's colour
  Color startColor = Color::White();
  float startSize = 0.1f;        // world units at emitter scale 1
  float lifetime = 1;
  float speed = 1;
  float directionDegrees = 90;
  float spreadDegrees = 30;
  Vec2 gravity{0, 0};
  Vec2 emitBox{0, 0};
  float duration = 1;
  float ratePerSecond = 10;
  int burst = 0;
  int maxParticles = 1000;
  bool loop = true;
  bool playOnEnable = true;
  bool deactivateWhenDone = false;
  int sortingOrder = 0;


  void Play();
  void StopEmitting();
  void Stop();
  bool isPlaying() const { return run_.emitting || !run_.particles.empty(); }
  bool isEmitting() const { return run_.emitting; }
  const std::vector<Particle>& particles() const { return run_.particles; }
  // The colour of a particle now: startColor with its alpha faded by age.
  Color ColorOf(const Particle& p) const;

  void OnEnable() override;
  void Update() override;

  // Advances the simulation by `seconds` (Update does it with the frame's game time).
  void Simulate(float seconds);

 private:
  void Emit(int count);
  float NextUnit();  // uniform in [0, 1)

  // What a run has made. Copying a system (Instantiate) copies its settings, never this: the copy
  // starts idle with no particles and its own random numbers.
  struct RunState {
    std::vector<Particle> particles;
    bool emitting = false;
    bool played = false;
    float cycleTime = 0;
    float emitCarry = 0;  // fraction of a particle owed to the next frame
    std::uint64_t rng = 0;
    RunState() = default;
    RunState(const RunState&) {}
    RunState& operator=(const RunState&) { return *this = RunState(); }
    RunState(RunState&&) = default;
    RunState& operator=(RunState&&) = default;
  };
  RunState run_;
};

}  // namespace fern
