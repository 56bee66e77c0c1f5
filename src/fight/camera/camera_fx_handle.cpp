#include "fight/camera/camera_fx_handle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "fight/fighter/fight_context.h"

namespace skyrend {

namespace {

// How far the view may show past the arena's sides, how far below the centre the ground line may sit at the
// lowest (half the half-height: three quarters down the view, leaving the fighters room to fly), and how far inside the
// view's edge the human stands when the two are too far apart to frame.
constexpr float kArenaMargin = 20;
constexpr float kGroundDepth = 0.5f;
// How far a fighter's figure reaches above and below its position.
constexpr float kHeadroom = 30;
constexpr float kFeet = 20;
constexpr float kEdgeInsetX = 5;
constexpr float kEdgeInsetY = 20;
constexpr float kSlowMotion = 0.75f;

engine::Random& ShakeRandom() {
  static engine::Random random{0x5eed};
  return random;
}

}  // namespace

void CameraShake::Shake() {
  shakeDuration = currentDration = 0.8f;
  shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
  shakeDuration = currentDration = 0.25f;
  shakeAmount = maxShakeAmount / 3;
}

void CameraShake::OnEnable() { originalPos = node().position; }

void CameraShake::Update() {
  const engine::Time& time = engine().time();
  if (time.timeScale == 0) return;
  if (shakeDuration <= 0) {
    shakeDuration = 0;
    node().position = originalPos;
    node().rotation = 0;
    return;
  }
  engine::Random& random = ShakeRandom();
  engine::Vec2 u;
  do {
    u = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  } while (u.x * u.x + u.y * u.y > 1);
  node().position = originalPos + u * shakeAmount;
  shakeDuration -= time.deltaTime;
  shakeAmount *= std::clamp(2 * shakeDuration / currentDration, 0.f, 1.f);
}

void CameraFxHandle::Awake() {
  (void)I();
  mainCamera_ = node().GetInChildren<engine::Camera>(true);
  shake_ = node().GetInChildren<CameraShake>(true);
  _zoomSize = orthographicSizeStart;
  if (mainCamera_) mainCamera_->orthographicSize = orthographicSizeStart;
}

void CameraFxHandle::SetP(engine::Node& p1, engine::Node& p2) {
  mapInfo_ = MapInfo::Find(engine());
  targetPosition_ = node().position;
  targetOrthographicSize_ = orthographicSizeMin;
  ResetShow();
  playerP1_ = &p1;
  npcP2_ = &p2;
  isInitDone_ = true;
  // The tutorial's wider close size: the working copy is already taken, so it holds from the next reset.
  if (fight && fight->IsTutorial()) orthographicSizeMin *= 1.2f;
}

void CameraFxHandle::ResetShow() {
  engine().time().timeScale = 1;
  _orthographicSizeMin = orthographicSizeMin;
  _orthographicSizeMax = orthographicSizeMax;
  showOnlyP1_ = showOnlyP2_ = false;
  _zoomSize = orthographicSizeStart;
}

void CameraFxHandle::ShowP1(float orthographicSize, bool slow) {
  if (slow) engine().time().timeScale = kSlowMotion;
  if (orthographicSize > 0) _zoomSize = orthographicSize;
  showOnlyP1_ = true;
  showOnlyP2_ = false;
}

void CameraFxHandle::ShowP2(float orthographicSize, bool slow) {
  ShowP1(orthographicSize, slow);
  showOnlyP1_ = false;
  showOnlyP2_ = true;
}

void CameraFxHandle::Flash() {
  if (!playerP1_ || !npcP2_) return;
  auto [a, b] = FramingPair();
  node().position = TargetPosition(a, b);
  UpdateFightSpace();
}

void CameraFxHandle::ShakeNormal() {
  if (shake_) shake_->Shake();
}

void CameraFxHandle::ShakeShort() {
  if (shake_) shake_->ShakeShort();
}

void CameraFxHandle::ChangeOrthographicMaxSize(float orthographicSize) {
  if (orthographicSize <= 0) return;
  _orthographicSizeMin = _orthographicSizeMax = orthographicSize;
}

std::pair<engine::Vec2, engine::Vec2> CameraFxHandle::FramingPair() const {
  engine::Vec2 a = playerP1_->WorldPosition(), b = npcP2_->WorldPosition();
  if (showOnlyP1_)
    b = a;
  else if (showOnlyP2_)
    a = b;
  return {a, b};
}

float CameraFxHandle::Aspect() const { return mainCamera_ ? mainCamera_->aspect() : 16.f / 9.f; }

float CameraFxHandle::Size() const { return mainCamera_ ? mainCamera_->orthographicSize : _zoomSize; }

engine::Vec2 CameraFxHandle::TargetPosition(engine::Vec2 a, engine::Vec2 b) const {
  float hh = Size(), hw = hh * Aspect();
  engine::Vec2 centre = node().position, at;
  if (std::abs(b.x - centre.x) > hw)
    at.x = a.x > b.x ? a.x - hw + kEdgeInsetX : a.x + hw - kEdgeInsetX;
  else
    at.x = (a.x + b.x) / 2;
  if (std::abs(b.y - centre.y) > hh)
    at.y = a.y > b.y ? a.y - hh + kEdgeInsetY : a.y + hh - kEdgeInsetY;
  else
    at.y = (a.y + b.y) / 2;
  // Lift the view until the higher fighter's head shows, as long as the lower one's feet stay in it.
  float lift = std::max(a.y, b.y) + kHeadroom - (at.y + hh);
  float slack = std::min(a.y, b.y) - kFeet - (at.y - hh);
  if (lift > 0 && slack > 0) at.y += std::min(lift, slack);
  return ClampToArena(at, hh);
}

engine::Vec2 CameraFxHandle::ClampToArena(engine::Vec2 at, float hh) const {
  if (!mapInfo_) return at;
  const float hw = hh * Aspect();
  // Left before right and ground before sky: a view wider than the arena lines up with its right bound.
  if (at.x - hw < mapInfo_->left - kArenaMargin) at.x = mapInfo_->left - kArenaMargin + hw;
  if (at.x + hw > mapInfo_->right + kArenaMargin) at.x = mapInfo_->right + kArenaMargin - hw;
  if (at.y < mapInfo_->ground + hh * kGroundDepth) at.y = mapInfo_->ground + hh * kGroundDepth;
  if (at.y + hh > mapInfo_->sky + kArenaMargin) at.y = mapInfo_->sky + kArenaMargin - hh;
  return at;
}

void CameraFxHandle::LateUpdate() {
  if (!isInitDone_ || !playerP1_ || !npcP2_) return;
  if (!(hideLoading && *hideLoading)) {
    // The opening view holds still until the loading screen lifts, but never past the arena's edge.
    node().position = ClampToArena(node().position, Size());
    return;
  }
  auto [a, b] = FramingPair();
  float t = 0;
  if (maxCamWidth != minCamWidth)
    t = std::clamp((std::abs(a.x - b.x) - minCamWidth) / (maxCamWidth - minCamWidth), 0.f, 1.f);
  bool fighting = fight && fight->isFighting;
  float base = !fighting || focusing() ? _zoomSize : _orthographicSizeMin;
  targetOrthographicSize_ = base + t * (_orthographicSizeMax - base);
  targetPosition_ = TargetPosition(a, b);
  float dt = engine().time().deltaTime;
  if (mainCamera_)
    mainCamera_->orthographicSize =
        engine::SmoothDamp(mainCamera_->orthographicSize, targetOrthographicSize_, smoothOrthographic_,
                           focusing() ? smoothShowP1 : smoothChangeSize, dt);
  node().position =
      engine::SmoothDamp(node().position, targetPosition_, _smoothVelo, focusing() ? smoothMoveP1 : smoothMove, dt);
  // The target was kept in the arena for the size the view is heading to; the view on its way there keeps in too.
  node().position = ClampToArena(node().position, Size());
  UpdateFightSpace();
}

void CameraFxHandle::UpdateFightSpace() {
  float s = Size(), r = Aspect();
  engine::Vec2 at = node().position;
  space_.top = at.y + s;
  bottom_ = at.y - s;
  space_.right = at.x + s * r;
  space_.left = at.x - s * r;
}

void FollowCamera::LateUpdate() {
  if (!CameraFxHandle::Exists()) return;
  node().position.x = CameraFxHandle::I().node().position.x * ratio;
}

}  // namespace skyrend
