/*
 * Drives the moving parts of fight effects: timers that hand pooled nodes back, picture animation
 * and full-screen veils. The pictures and veils work out their values from an age that restarts
 * when they are shown, so a reused node starts over. Pictures follow scaled game time, while the
 * veil fades follow unscaled time and so keep their pace through slow motion.
 */
#include "fight/effects/fx_components.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace skyrend {
namespace {

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void AutoDestroyFX::OnSpawned(engine::EffectPool& pool) { pool.Despawn(node(), lifeTime); }

void AutoMoveFX::Start() { m_trans = &node(); }

void AutoMoveFX::Update() {
  if (m_trans) m_trans->position += moveDirection * (speed * engine().time().deltaTime);
}

void AutoPlayAudio::OnSpawned(engine::EffectPool& pool) {
  float clipSeconds = 0;
  if (source && !(isBattleMuted && isBattleMuted())) {
    source->Play();
    engine::ClipId clip = engine().audioClips().Get(source->clip);
    // A negative id leaves the length at 0, as a muted spawn does, and lifeTime alone then decides
    // the despawn.
    if (clip >= 0) clipSeconds = engine().audio().ClipSeconds(clip);
  }
  pool.Despawn(node(), std::max(lifeTime, clipSeconds));
}

void FxSprite::OnEnable() {
  engine::Node& target = renderer ? renderer->node() : node();
  // Taken once, since drift and spin overwrite the pose; reading it again on reuse would start
  // from where the last showing ended.
  if (!placed_) {
    restPosition_ = target.position;
    restRotation_ = target.rotation;
    placed_ = true;
  }
  age_ = 0;
  turn_ = randomTurn > 0 ? random_.Range(-randomTurn, randomTurn) : 0;
  Show(0);
}

float FxSprite::Progress(float local) const {
  if (duration <= 0) return 1;
  if (!loop) return EaseOut(std::min(local / duration, 1.f));
  float passes = local / duration, k = passes - std::floor(passes);
  // Odd passes run backwards: with duration 0.2 and local 0.25, passes is 1.25, so k goes from
  // 0.25 to 0.75 and the smoothing gives about 0.84.
  if (yoyo && static_cast<int>(passes) % 2 == 1) k = 1 - k;
  return yoyo ? k * k * (3 - 2 * k) : EaseOut(k);
}

void FxSprite::Update() {
  age_ += engine().time().deltaTime;
  Show(age_);
}

void FxSprite::Show(float t) {
  if (!renderer) return;
  float local = t - delay;
  if (local < 0 || (!loop && hideAtEnd && local > duration)) {
    renderer->color = tint.WithAlpha(0);
    return;
  }
  float e = Progress(local);
  if (!frames.empty()) {
    auto frame = static_cast<size_t>(local * fps);
    frame = loop ? frame % frames.size() : std::min(frame, frames.size() - 1);
    renderer->sprite = frames[frame];
  }
  float faded = e;
  // The fade is squeezed into what the hold leaves: with duration 0.2 and hold 0.45 it starts at
  // 0.09 and still ends at 0.2, as 0.11 / 0.55 = 0.2.
  if (hold > 0 && !loop) faded = local < hold * duration ? 0 : Progress((local - hold * duration) / (1 - hold));
  float alpha = alphaFrom + (alphaTo - alphaFrom) * faded;
  if (fadeIn > 0 && local < fadeIn) alpha *= local / fadeIn;
  renderer->color = tint.WithAlpha(tint.a * alpha);
  renderer->node().scale = scaleFrom + (scaleTo - scaleFrom) * e;
  renderer->node().rotation = restRotation_ + turn_ + spin * local;
  if (drift != engine::Vec2{}) renderer->node().position = restPosition_ + drift * local;
}

void ScreenVeil::Draw(const engine::WorldView& view) {
  if (color.a <= 0) return;
  engine::Rect r = view.camera.ViewRect();
  const engine::Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
  view.Quad(sprite ? sprite->texture : 0, engine::Blend::Normal, corners,
            sprite ? sprite->uv : engine::Rect{0, 0, 1, 1}, color);
}

void VeilFlash::OnEnable() {
  age_ = 0;
  if (veil) veil->color = color;
}

void VeilFlash::Update() {
  // The step that passes the end still runs and clamps to 0, which leaves the veil fully clear.
  if (!veil || age_ > seconds) return;
  age_ += engine().time().unscaledDeltaTime;
  float k = seconds > 0 ? std::clamp(1 - age_ / seconds, 0.f, 1.f) : 0;
  veil->color = color.WithAlpha(color.a * k * k);
}

void FxHero::OnShow(ERank rank) {
  auto index = static_cast<size_t>(rank);
  if (!skeleton || index >= anim_rank.size() || anim_rank[index].empty()) return;
  skeleton->SetAnimation(0, anim_rank[index], true);
}

void FxSkill::Start() {
  if (veil) veil->color = veil->color.WithAlpha(0);
}

void FxSkill::OnShow(bool isPlayer) {
  node().SetActive(true);
  age_ = 0;
  if (onShowFx) onShowFx(isPlayer);
}

void FxSkill::Update() {
  if (!veil || !showing()) return;
  age_ += engine().time().unscaledDeltaTime;  // the fight slows while the caster holds the stage
  // At age 1.195 k is 0.5, an alpha of 0.31 by default; the step past the end clamps to 0.
  float k = age_ < kDimIn ? age_ / kDimIn : age_ < kDimIn + kHold ? 1 : 1 - (age_ - kDimIn - kHold) / kDimOut;
  veil->color = veil->color.WithAlpha(dimAlpha * std::clamp(k, 0.f, 1.f));
}

}  // namespace skyrend
