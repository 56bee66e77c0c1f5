#pragma once
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/world/curves.h"
#include "engine/world/renderer.h"

namespace engine {

enum class SimulationSpace : uint8_t {
  Local,  // particles move with the node, as an aura around a fighter should
  World,  // once emitted they stay where they were thrown, as dust and sparks should
};

/// A number of particles thrown at one moment of the system's cycle.
struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 0;
};

/// Sparks, dust, glows and auras: particles emitted at a rate and in bursts over a cycle of `duration` seconds, each
/// living out its lifetime under gravity while its colour and size follow curves over that life. The particles live in
/// a block of `maxParticles` made when the system first plays, so a running effect never allocates.
class ParticleSystem : public Renderer {
 public:
  // The cycle.
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;  // plays each time the node becomes active, as a pooled effect does when spawned
  int maxParticles = 100;

  // Emission.
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  float shapeRadius = 0;  // particles start anywhere within this circle around the node
  float direction = 90;   // degrees, counter-clockwise from the node's right
  float spread = 0;       // degrees: the full width of the cone around the direction

  // Each particle at its start.
  FloatRange startLifetime{1};
  FloatRange startSpeed{1};
  FloatRange startSize{1};
  FloatRange startRotation{0};    // degrees
  FloatRange angularVelocity{0};  // degrees per second
  ColorRange startColor;

  // Over each particle's life, 0-1.
  Vec2 gravity;  // world units per second squared
  Gradient colorOverLifetime;
  Curve sizeOverLifetime{1};

  SimulationSpace simulationSpace = SimulationSpace::Local;
  const Sprite* sprite = nullptr;  // none draws plain squares
  Blend blend = Blend::Additive;

  /// Starts the cycle over, on this system and the systems below it.
  void Play();
  /// Ends emission here and below; the living particles live out their lives.
  void Stop();
  /// Removes every living particle.
  void Clear();
  /// Throws `count` particles now, as far as there is room.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  /// Playing, or still showing particles.
  bool IsAlive() const { return playing_ || count_ > 0; }
  int particleCount() const { return count_; }
  float time() const { return cycleTime_; }

  void Draw(const WorldView& view) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin;
    Color color;
  };
  template <class F>
  void ForEachBelow(F action);
  void Reserve();
  void Restart();
  void Simulate(float delta);
  void Advance(float delta);
  void FireBursts(float from, float to);
  void EmitOne();
  void DrawParticle(const WorldView& view, const Affine& matrix, TextureId texture, Rect uv, const Particle& p) const;

  std::vector<Particle> particles_;  // the first count_ are alive
  int count_ = 0;
  bool playing_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;  // the part of a particle the rate has owed since the last emission
  Random random_;
};

}  // namespace engine
