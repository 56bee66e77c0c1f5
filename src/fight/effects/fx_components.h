#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/templates/effect_pool.h"
#include "engine/world/renderer.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace skyrend {

/// Sends a pooled effect back to its pool `lifeTime` seconds after each spawn.
class AutoDestroyFX : public engine::Component, public engine::PoolListener {
 public:
  float lifeTime = 1;
  void OnSpawned(engine::EffectPool& pool) override;
};

/// Drifts its node along a direction: sparks thrown off, a shot that flies on its own.
class AutoMoveFX : public engine::Component {
 public:
  engine::Vec2 moveDirection;
  float speed = 0;
  engine::Node* m_trans = nullptr;

 protected:
  void Start() override;
  void Update() override;
};

/// A pooled sound effect: it plays when spawned, unless the battle is muted, and stays out of the pool until both
/// its life and its clip are over.
class AutoPlayAudio : public engine::Component, public engine::PoolListener {
 public:
  engine::AudioSource* source = nullptr;
  float lifeTime = 1;
  /// The battle's mute switch, read at each spawn.
  static inline std::function<bool()> isBattleMuted;
  void OnSpawned(engine::EffectPool& pool) override;
};

/// How one picture of an effect moves over its life, from each time the effect appears: a flipbook of frames, a
/// growth and a fade (each eased out), a spin and a drift. Made for pooled effects: it starts over on every enable
/// and never allocates while it plays.
class FxSprite : public engine::Component {
 public:
  engine::SpriteRenderer* renderer = nullptr;
  std::vector<const engine::Sprite*> frames;  // cycled at `fps`; none leaves the renderer's sprite alone
  float fps = 24;
  float delay = 0;  // hidden until then
  float duration = 0.3f;
  engine::Vec2 scaleFrom{1, 1}, scaleTo{1, 1};
  float alphaFrom = 1, alphaTo = 0;
  float fadeIn = 0;    // seconds of appearing before the fade takes over
  float hold = 0;      // the part of the life, 0-1, that stays at full strength before fading
  float spin = 0;      // degrees per second
  engine::Vec2 drift;  // local units per second
  bool hideAtEnd = true;
  /// Plays over and over (an aura's flicker); with `yoyo` every other pass runs back.
  bool loop = false, yoyo = false;
  /// Each showing starts turned by up to this many degrees either way, so no two sparks look the same.
  float randomTurn = 0;
  /// The base colour; the fade sets its alpha.
  engine::Color tint;

  float age() const { return age_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show(float t);
  float Progress(float local) const;
  engine::Vec2 restPosition_;
  float restRotation_ = 0, turn_ = 0;
  float age_ = 0;
  bool placed_ = false;
  engine::Random random_;
};

/// A full-screen veil over the world, in the camera's view: the darkening behind a strong skill, the white of a
/// knock-out or a fight call.
class ScreenVeil : public engine::Renderer {
 public:
  engine::Color color{0, 0, 0, 0};
  const engine::Sprite* sprite = nullptr;  // a plain white picture
  void Draw(const engine::WorldView& view) override;
};

/// Fades a veil from its colour to nothing each time it is shown: the white of a knock-out or a fight call.
class VeilFlash : public engine::Component {
 public:
  ScreenVeil* veil = nullptr;
  engine::Color color{1, 1, 1, 0.85f};
  float seconds = 0.35f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float age_ = 0;
};

/// A hero's rank aura: a looping animation chosen by rank on its figure.
class FxHero : public engine::Component {
 public:
  engine::SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> anim_rank;  // by rank
  void OnShow(ERank rank);
};

/// The highlight of a strong skill: the world dims behind the fighters while the caster holds the stage, with a
/// flash at its start. The battle calls OnShow; the skill's banner is shown by `onShowFx`.
class FxSkill : public engine::Component {
 public:
  static constexpr float kDimIn = 0.12f, kHold = 0.9f, kDimOut = 0.35f;
  ScreenVeil* veil = nullptr;
  float dimAlpha = 0.62f;
  std::function<void(bool isPlayer)> onShowFx;
  void OnShow(bool isPlayer);
  bool showing() const { return age_ < kDimIn + kHold + kDimOut; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float age_ = 1e9f;
};

}  // namespace skyrend
