/*
 * Moves a value or a point smoothly towards a target, carrying the velocity from call to call.
 */
#include "engine/core/math.h"

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime, x = omega * deltaTime;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for any x from 0 up.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  float change = std::clamp(current - target, -maxChange, maxChange);
  float goal = target;
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Falling from 10 to 0, a result of 0.5 is kept, while -0.2 makes both sides false and snaps to
  // 0.
  if ((goal - current > 0) == (result > goal)) {  // never past the goal
    result = goal;
    velocity = deltaTime > 0 ? (result - goal) / deltaTime : 0;
  }
  return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

}  // namespace engine
