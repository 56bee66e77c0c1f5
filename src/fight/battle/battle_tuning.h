#pragma once
#include "core/tables/resources.h"
#include "engine/core/math.h"

namespace skyrend {

class CameraFxHandle;
class CameraShake;

/// The feel of a battle that designers tune: how the camera frames and shakes, and the arena's bounds and spawn
/// points. Read from tables/BattleTuning.json; a missing file or value keeps the value written here.
struct BattleTuning {
  struct Camera {
    float orthographicSizeStart = 130, orthographicSizeMin = 110, orthographicSizeMax = 170;
    float smoothChangeSize = 0.4f, smoothShowP1 = 0.5f, smoothMove = 0.25f, smoothMoveP1 = 0.4f;
    float minCamWidth = 180, maxCamWidth = 400;
    float maxShakeAmount = 0.7f;
  } camera;
  struct Arena {
    float left = -300, right = 300, sky = 300, ground = 0;
    engine::Vec2 humanSpawn{-90, 0}, computerSpawn{90, 0};
  } arena;

  static BattleTuning Load(const TextResources& resources);
  void ApplyTo(CameraFxHandle& handle, CameraShake* shake) const;
};

}  // namespace skyrend
