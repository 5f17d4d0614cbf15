/*
 * Simulate ages, moves and removes the particles already out, then emits new ones, so a newborn
 * stays at its birth position until the next step. Play and the cycle loop both create particles
 * through Emit, which keeps to maxParticles and takes its random numbers from NextUnit. Progress
 * is kept in run_, apart from the settings.
 */
#include "common/engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"

namespace fern {
namespace {

std::uint64_t NextSeed() {
  static std::uint64_t counter = 0x2545F4914F6CDD1DULL;
  counter += 0x9E3779B97F4A7C15ULL;
  // The low bit is set so a seed is never 0, which NextUnit reads as not seeded yet.
  return counter | 1;
}

}  // namespace

float ParticleSystem::NextUnit() {
  if (run_.rng == 0) run_.rng = NextSeed();
  // splitmix64: small, fast and good enough for where a spark flies.
  std::uint64_t z = (run_.rng += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, just under 1.
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  run_.emitting = true;
  run_.played = true;
  run_.cycleTime = 0;
  run_.emitCarry = 0;
  Emit(burst);
}

void ParticleSystem::StopEmitting() { run_.emitting = false; }

void ParticleSystem::Stop() {
  run_.emitting = false;
  run_.particles.clear();
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color c = startColor;
  const float left = lifetime > 0 ? 1 - p.age / lifetime : 0;
  c.a *= std::clamp(left, 0.f, 1.f);
  return c;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime); }

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0) seconds = 0;
  auto& ps = run_.particles;
  for (Particle& p : ps) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  ps.erase(std::remove_if(ps.begin(), ps.end(), [&](const Particle& p) { return p.age >= lifetime; }),
           ps.end());

  // Emission, cycle by cycle, so a long frame that crosses the end of a cycle still ends (or
  // restarts) it at the right moment.
  const float cycle = std::max(duration, 0.01f);
  float left = seconds;
  while (run_.emitting && left > 0) {
    // A step stops at the cycle's end. Without the 0.01 floor, a looping system with zero duration
    // would take steps of 0 forever.
    const float step = std::min(left, cycle - run_.cycleTime);
    run_.emitCarry += ratePerSecond * step;
    // At 10 a second, a step of 0.25 owes 2.5 particles: 2 leave now and 0.5 is carried, so the
    // next such step emits 3.
    const int count = static_cast<int>(run_.emitCarry);
    run_.emitCarry -= static_cast<float>(count);
    Emit(count);
    run_.cycleTime += step;
    left -= step;
    if (run_.cycleTime >= cycle) {
      run_.cycleTime = 0;
      if (loop)
        Emit(burst);
      else
        run_.emitting = false;
    }
  }

  if (deactivateWhenDone && run_.played && !isPlaying()) {
    run_.played = false;
    object().SetActive(false);
  }
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // Negative when maxParticles was lowered below the number already out; the second check then
  // emits nothing.
  const int room = maxParticles - static_cast<int>(run_.particles.size());
  count = std::min(count, room);
  if (count <= 0) return;
  const Vec3 origin = object().position();
  const float baseDegrees = directionDegrees + object().worldRotationZ();
  constexpr float kRadians = std::numbers::pi_v<float> / 180.f;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = {origin.x + (NextUnit() - 0.5f) * emitBox.x, origin.y + (NextUnit() - 0.5f) * emitBox.y};
    // The spread goes to either side: 90 degrees with a spread of 30 gives 60 to 120.
    const float angle = (baseDegrees + (NextUnit() * 2 - 1) * spreadDegrees) * kRadians;
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    run_.particles.push_back(p);
  }
}

}  // namespace fern
