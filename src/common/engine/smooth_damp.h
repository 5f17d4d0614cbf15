#pragma once
// SmoothDamp: critically damped smoothing of one value toward a goal that may move, for views and
// anything else that should catch up without jumping or wobbling.
//
//   float velocity = 0;                                       // kept by the caller, frame to frame
//   x = SmoothDamp(x, goal, velocity, /*smoothTime=*/0.3f, dt);
//
// The value behaves as a mass on a critically damped spring tied to the goal, with angular
// frequency 2 / smoothTime (so it is about smoothTime behind a goal moving at a steady pace and
// covers most of a jump in about that time). Each call solves the spring exactly over `deltaTime`
// from the current value and velocity, so the result does not depend on how the time is cut into
// frames. Rules on top of the spring:
// - `maxSpeed` limits how far the goal may pull: the distance taken into account is clamped to
//   maxSpeed x smoothTime (infinity: no limit).
// - The value never passes the goal: a step that would cross it lands on it with velocity 0.
// - A `deltaTime` of 0 or less changes nothing; a `smoothTime` below 0.0001 counts as 0.0001.
#include <algorithm>
#include <cmath>
#include <limits>

namespace fern {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const double omega = 2.0 / smoothTime;
  const double dt = deltaTime;
  // Distance from the goal, clamped by the speed limit.
  double change = static_cast<double>(current) - target;
  if (std::isfinite(maxSpeed)) {
    const double maxChange = static_cast<double>(maxSpeed) * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
  }
  const double goal = static_cast<double>(current) - change;
  // x(t) = (c + (v + omega c) t) e^(-omega t), the critically damped solution for offset c and
  // velocity v; its derivative gives the new velocity.
  const double decay = std::exp(-omega * dt);
  const double k = (velocity + omega * change) * dt;
  double output = goal + (change + k) * decay;
  double newVelocity = (velocity - omega * k) * decay;
  // Never past the goal the caller gave.
  const double before = static_cast<double>(target) - current;
  const double after = output - target;
  if ((before > 0 && after > 0) || (before < 0 && after < 0)) {
    output = target;
    newVelocity = 0;
  }
  velocity = static_cast<float>(newVelocity);
  return static_cast<float>(output);
}

}  // namespace fern
