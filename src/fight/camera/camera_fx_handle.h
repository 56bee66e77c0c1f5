#pragma once
#include "core/util/singleton.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/arena/map_info.h"

namespace engine {
class Camera;
class Node;
class Random;
}  // namespace engine

namespace skyrend {

struct FightContext;

/// Shakes the node it sits on around its rest position: full strength for the first half of a shake, then fading
/// out. It holds still while the game is paused.
class CameraShake : public engine::Component {
 public:
  float shakeDuration = 0;
  float shakeAmount = 0;
  float maxShakeAmount = 0.7f;
  engine::Vec2 originalPos;
  float currentDration = 0;

  void Shake();
  void ShakeShort();

 protected:
  void OnEnable() override;
  void Update() override;
};

/// The fight camera: frames both fighters, zooming out as they part and keeping the human in view when they are
/// too far apart, stays inside the arena, focuses one fighter on request and shakes. The rectangle it shows is the
/// fight space, the walls of the fight.
class CameraFxHandle : public SingletonMono<CameraFxHandle> {
 public:
  // Scene content, set by the battle scene from its tuning.
  float orthographicSizeStart = 130;
  float orthographicSizeMin = 110;
  float orthographicSizeMax = 170;
  float smoothChangeSize = 0.4f;
  float smoothShowP1 = 0.5f;
  float smoothMove = 0.25f;
  float smoothMoveP1 = 0.4f;
  float minCamWidth = 180;
  float maxCamWidth = 400;

  /// Whether the fight is on and whether the loading screen has gone; the battle binds them.
  const FightContext* fight = nullptr;
  const bool* hideLoading = nullptr;

  /// The walls the fighters' movers keep to.
  FightSpace& fightSpace() { return space_; }
  float top() const { return space_.top; }
  float bottom() const { return bottom_; }
  float left() const { return space_.left; }
  float right() const { return space_.right; }
  bool showOnlyP1() const { return showOnlyP1_; }
  bool showOnlyP2() const { return showOnlyP2_; }
  float targetOrthographicSize() const { return targetOrthographicSize_; }
  float zoomSize() const { return _zoomSize; }
  engine::Camera* mainCamera() const { return mainCamera_; }

  void SetP(engine::Node& p1, engine::Node& p2);
  void ResetShow();
  void ShowP1(float orthographicSize, bool slow);
  void ShowP2(float orthographicSize, bool slow);
  void Flash();
  void ShakeNormal();
  void ShakeShort();
  void ChangeOrthographicMaxSize(float orthographicSize);

  /// Where the rig heads to frame `a` and `b` from where it is now with the present size.
  engine::Vec2 TargetPosition(engine::Vec2 a, engine::Vec2 b) const;
  /// Keeps a view of half-height `hh` centred at `at` inside the arena's art.
  engine::Vec2 ClampToArena(engine::Vec2 at, float hh) const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::pair<engine::Vec2, engine::Vec2> FramingPair() const;
  bool focusing() const { return showOnlyP1_ || showOnlyP2_; }
  float Aspect() const;
  float Size() const;
  void UpdateFightSpace();

  engine::Camera* mainCamera_ = nullptr;
  CameraShake* shake_ = nullptr;
  engine::Ref<engine::Node> playerP1_, npcP2_;
  MapInfo* mapInfo_ = nullptr;
  bool isInitDone_ = false;
  engine::Vec2 targetPosition_;
  float targetOrthographicSize_ = 0;
  bool showOnlyP1_ = false, showOnlyP2_ = false;
  float smoothOrthographic_ = 0;
  float _orthographicSizeMin = 0, _orthographicSizeMax = 0;
  float _zoomSize = 0;
  engine::Vec2 _smoothVelo;
  FightSpace space_;
  float bottom_ = -1e9f;
};

/// Moves a backdrop layer sideways with the fight camera, slower or faster by `ratio`, for depth.
class FollowCamera : public engine::Component {
 public:
  float ratio = 0.5f;

 protected:
  void LateUpdate() override;
};

}  // namespace skyrend
