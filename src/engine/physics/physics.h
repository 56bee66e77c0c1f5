#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Engine;

/// Which node layers a query sees: bit n stands for layer n.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

/// One collider a query found.
struct ShapeHit {
  Collider* collider = nullptr;
  Vec2 point;          // where they touch, in the world
  Vec2 normal;         // the collider's surface there, facing the query
  float distance = 0;  // along a ray; 0 for overlaps
};

/// Shape queries against the colliders of the loaded scenes: overlaps of a box or circle and rays, each answering
/// every collider found on the layers of the mask. Overlaps answer in the order the colliders became active; rays
/// nearest first. Colliders sign themselves in, so a query never walks the scene.
class Physics {
 public:
  /// The engine's. It is kept beside the engine rather than among its systems, so that a collider may wake inside a
  /// system's step without the list of systems changing under it.
  static Physics& Of(const Engine& engine);

  /// A box of `size` at `center`, turned `angle` degrees.
  void OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<ShapeHit>& hits) const;
  void OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<ShapeHit>& hits) const;
  /// A ray from `origin` along `direction` for `distance`. A collider that holds the origin is hit right there.
  void Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<ShapeHit>& hits) const;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  const std::vector<Collider*>& colliders() const { return colliders_; }

 private:
  std::vector<Collider*> colliders_;
};

}  // namespace engine
