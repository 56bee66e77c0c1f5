/*
 * Keeps its particles in one array whose first count_ entries are the living ones. Each update
 * ages and moves the living first, then, while playing, advances the cycle, which turns the rate
 * and the bursts into new particles. Emission appends at count_, death moves the last one into the
 * gap, and clearing only resets the count, so entries past count_ hold stale data.
 */
#include "engine/world/particle_system.h"

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265f / 180.f;

float Pick(Random& random, FloatRange range) { return random.Range(range.min, range.max); }
// One random value serves the whole colour, so a pick lies on the blend between the two ends and
// channels do not vary apart.
Color Pick(Random& random, const ColorRange& range) { return Lerp(range.min, range.max, random.Value()); }

// Counter-clockwise with y up: {1, 0} turned by 90 degrees gives {0, 1}.
Vec2 Rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

void ParticleSystem::Awake() {
  random_.Seed(engine().random().NextU32());  // seeded from the game's generator, so that a run repeats
  Reserve();
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  Clear();
}

void ParticleSystem::Reserve() {
  if (static_cast<int>(particles_.size()) != maxParticles) {
    particles_.resize(static_cast<size_t>(std::max(0, maxParticles)));
    // A smaller block cuts off the living particles at its end, so the count comes down with it:
    // 80 alive and a new maximum of 50 leaves 50.
    count_ = std::min(count_, maxParticles);
  }
}

void ParticleSystem::Restart() {
  Reserve();
  Clear();
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

template <class F>
void ParticleSystem::ForEachBelow(F action) {
  // Effects are a few nodes deep; walking them beats collecting them into a list.
  auto walk = [&action](auto& self, Node& node) -> void {
    for (auto& component : node.components())
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
    for (auto& child : node.children()) self(self, *child);
  };
  // The walk begins at this node, so this system is reached the same way as those below it.
  walk(walk, node());
}

void ParticleSystem::Play() {
  ForEachBelow([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForEachBelow([](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Update() {
  float delta = engine().time().deltaTime;
  // Runs even when stopped, so that living particles finish. Going before Advance, it leaves new
  // particles at age 0 for their first draw.
  Simulate(delta);
  if (playing_) Advance(delta);
}

void ParticleSystem::Simulate(float delta) {
  // The index stays put after a removal, because the particle moved into the gap has not been
  // stepped yet.
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += delta;
    if (p.age >= p.lifetime) {
      p = particles_[static_cast<size_t>(--count_)];  // the last takes its place: order does not show
      continue;
    }
    p.velocity += gravity * delta;
    p.position += p.velocity * delta;
    p.rotation += p.spin * delta;
    ++i;
  }
}

void ParticleSystem::Advance(float delta) {
  float from = cycleTime_, to = cycleTime_ + delta;
  // Fractions carry over between steps: at 10 per second and 60 steps per second each step owes
  // about 0.17, so a particle appears roughly every sixth step.
  rateCarry_ += rateOverTime * delta;
  int owed = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(owed);
  Emit(owed);
  // The floor keeps the loop below finite, since a zero duration would never bring `to` down.
  float length = std::max(duration, 1e-3f);
  // With a length of 1, going from 0.9 by 0.3 fires the bursts in 0.9 to 1, wraps, then fires
  // those in 0 to 0.2.
  while (to >= length) {  // the cycle ends within this step
    FireBursts(from, length);
    if (!loop) {
      playing_ = false;
      cycleTime_ = length;
      return;
    }
    from = 0;
    to -= length;
  }
  FireBursts(from, to);
  cycleTime_ = to;
}

// The range includes `from` but not `to`, so adjoining steps never fire a burst twice. A burst at
// 0 fires as the cycle starts; one at or past the cycle's length does not fire.
void ParticleSystem::FireBursts(float from, float to) {
  for (auto& burst : bursts)
    if (burst.time >= from && burst.time < to) Emit(burst.count);
}

// Particles beyond the room left are dropped, not owed for later.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Particle& p = particles_[static_cast<size_t>(count_++)];
  float angle = direction + (random_.Value() - 0.5f) * spread;
  // The square root spreads starts evenly over the circle's area; without it they would crowd the
  // centre.
  float reach = shapeRadius * std::sqrt(random_.Value());
  Vec2 offset = Rotate({reach, 0}, random_.Value() * 360.f);
  Vec2 velocity = Rotate({Pick(random_, startSpeed), 0}, angle);
  // Braces evaluate left to right, so the order of these random draws is fixed; changing it
  // changes what a seed produces. The lifetime floor keeps the age-to-lifetime division in
  // DrawParticle defined.
  p = {offset,
       velocity,
       0,
       std::max(Pick(random_, startLifetime), 1e-3f),
       Pick(random_, startSize),
       Pick(random_, startRotation),
       Pick(random_, angularVelocity),
       Pick(random_, startColor)};
  if (simulationSpace == SimulationSpace::World) {
    // Thrown from where the node is now, turned and scaled as it is now; later moves of the node leave it be.
    Affine matrix = node().WorldMatrix();
    Vec2 scale = node().WorldScale();
    p.position = matrix.Apply(p.position);
    p.velocity = matrix.ApplyVector(p.velocity);
    // Size is a single number, so uneven scale is averaged: a scale of 2 by 1 gives 1.5. Absolute
    // values keep a mirrored node from shrinking it.
    p.size *= (std::abs(scale.x) + std::abs(scale.y)) / 2;
  }
}

void ParticleSystem::Draw(const WorldView& view) {
  if (count_ == 0) return;
  // World particles already had the node's matrix applied when emitted, so applying it here would
  // move them twice.
  Affine matrix = simulationSpace == SimulationSpace::Local ? node().WorldMatrix() : Affine{};
  TextureId texture = sprite ? sprite->texture : 0;
  Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  for (int i = 0; i < count_; ++i) DrawParticle(view, matrix, texture, uv, particles_[static_cast<size_t>(i)]);
}

void ParticleSystem::DrawParticle(const WorldView& view, const Affine& matrix, TextureId texture, Rect uv,
                                  const Particle& p) const {
  float life = p.age / p.lifetime;
  float half = p.size * sizeOverLifetime.Evaluate(life) / 2;
  Vec2 across = Rotate({half, 0}, p.rotation), up = Rotate({0, half}, p.rotation);
  const Vec2 corners[4] = {matrix.Apply(p.position - across + up), matrix.Apply(p.position + across + up),
                           matrix.Apply(p.position + across - up), matrix.Apply(p.position - across - up)};
  view.Quad(texture, blend, corners, uv, p.color * colorOverLifetime.Evaluate(life));
}

}  // namespace engine
