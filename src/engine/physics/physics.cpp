#include "engine/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <map>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Box2D asks for boxes of some size: a flat beam or a point-sized probe becomes this thin instead.
constexpr float kMinHalfSize = 1e-3f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

/// A shape in Box2D's terms, placed directly in world coordinates.
struct Solid {
  bool isCircle = false;
  b2PolygonShape polygon;
  b2CircleShape circle;
  float area = 0;
  const b2Shape& shape() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
};

Solid SolidOf(const WorldShape& s) {
  Solid solid;
  solid.isCircle = s.circle;
  if (s.circle) {
    solid.circle.m_p = ToB2(s.center);
    solid.circle.m_radius = std::max(s.radius, kMinHalfSize);
    solid.area = 3.14159265f * solid.circle.m_radius * solid.circle.m_radius;
  } else {
    float hx = std::max(s.halfSize.x, kMinHalfSize), hy = std::max(s.halfSize.y, kMinHalfSize);
    solid.polygon.SetAsBox(hx, hy, ToB2(s.center), s.angle);
    solid.area = 4 * hx * hy;
  }
  return solid;
}

b2Transform Identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

bool Contains(const Solid& outer, b2Vec2 point) { return outer.shape().TestPoint(Identity(), point); }

// Whether `inner` lies wholly within `outer`.
bool Holds(const Solid& outer, const Solid& inner) {
  if (outer.isCircle) {
    b2Vec2 c = outer.circle.m_p;
    float r = outer.circle.m_radius;
    if (inner.isCircle) return b2Distance(inner.circle.m_p, c) + inner.circle.m_radius <= r;
    for (int i = 0; i < inner.polygon.m_count; ++i)
      if (b2Distance(inner.polygon.m_vertices[i], c) > r) return false;
    return true;
  }
  if (!inner.isCircle) {
    for (int i = 0; i < inner.polygon.m_count; ++i)
      if (!Contains(outer, inner.polygon.m_vertices[i])) return false;
    return true;
  }
  const b2PolygonShape& box = outer.polygon;
  for (int i = 0; i < box.m_count; ++i)
    if (b2Dot(box.m_normals[i], inner.circle.m_p - box.m_vertices[i]) > -inner.circle.m_radius) return false;
  return true;
}

// The point of a shape nearest to `point`: the point itself when the shape holds it.
b2Vec2 ClampInto(const Solid& solid, b2Vec2 point) {
  if (Contains(solid, point)) return point;
  if (solid.isCircle) {
    b2Vec2 away = point - solid.circle.m_p;
    away.Normalize();
    return solid.circle.m_p + solid.circle.m_radius * away;
  }
  b2DistanceInput input;
  input.proxyA.Set(&point, 1, 0);
  input.proxyB.Set(&solid.polygon, 0);
  input.transformA = input.transformB = Identity();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.pointB;
}

// The contact of two overlapping shapes: the middle of Box2D's contact points, and the normal from b towards a.
void Touch(const Solid& a, const Solid& b, b2Vec2& point, b2Vec2& normal) {
  b2Manifold manifold;
  b2Transform xf = Identity();
  bool swapped = a.isCircle && !b.isCircle;  // Box2D takes the polygon first
  const Solid& first = swapped ? b : a;
  const Solid& second = swapped ? a : b;
  if (!first.isCircle && !second.isCircle) b2CollidePolygons(&manifold, &first.polygon, xf, &second.polygon, xf);
  if (!first.isCircle && second.isCircle) b2CollidePolygonAndCircle(&manifold, &first.polygon, xf, &second.circle, xf);
  if (first.isCircle) b2CollideCircles(&manifold, &first.circle, xf, &second.circle, xf);
  b2WorldManifold world;
  world.Initialize(&manifold, xf, first.shape().m_radius, xf, second.shape().m_radius);
  normal = swapped ? world.normal : -world.normal;
  if (manifold.pointCount == 0) {
    const Solid& smaller = a.area <= b.area ? a : b;  // touching without a manifold: only deep inside happens
    point = smaller.isCircle ? smaller.circle.m_p : smaller.polygon.m_centroid;
    return;
  }
  point = b2Vec2_zero;
  for (int i = 0; i < manifold.pointCount; ++i) point += world.points[i];
  point *= 1.f / static_cast<float>(manifold.pointCount);
}

bool Seen(const Collider& collider, LayerMask mask) { return (LayerBit(collider.node().layer) & mask) != 0; }

void Overlap(const std::vector<Collider*>& colliders, const Solid& probe, LayerMask mask, std::vector<ShapeHit>& hits) {
  hits.clear();
  b2Transform xf = Identity();
  for (Collider* collider : colliders) {
    if (!Seen(*collider, mask)) continue;
    Solid solid = SolidOf(collider->Shape());
    if (!b2TestOverlap(&probe.shape(), 0, &solid.shape(), 0, xf, xf)) continue;
    b2Vec2 point, normal;
    Touch(probe, solid, point, normal);
    // When one shape holds the other, Box2D's points lie on the larger one's edge, away from where they meet.
    if (Holds(probe, solid))
      point = ClampInto(solid, point);
    else if (Holds(solid, probe))
      point = ClampInto(probe, point);
    hits.push_back({collider, FromB2(point), FromB2(normal), 0});
  }
}

}  // namespace

Physics& Physics::Of(const Engine& engine) {
  static std::map<const Engine*, Physics> byEngine;
  return byEngine[&engine];
}

void Physics::Add(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) { std::erase(colliders_, &collider); }

void Physics::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<ShapeHit>& hits) const {
  WorldShape box{
      .center = center, .halfSize = {std::abs(size.x) / 2, std::abs(size.y) / 2}, .angle = angle * 3.14159265f / 180.f};
  Overlap(colliders_, SolidOf(box), mask, hits);
}

void Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<ShapeHit>& hits) const {
  Overlap(colliders_, SolidOf({.circle = true, .center = center, .radius = std::abs(radius)}), mask, hits);
}

void Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<ShapeHit>& hits) const {
  hits.clear();
  Vec2 heading = direction.Normalized();
  if (heading == Vec2{} || !(distance >= 0)) return;
  distance = std::min(distance, 1e6f);  // an endless ray would cost Box2D its precision
  b2RayCastInput input{ToB2(origin), ToB2(origin + heading * distance), 1};
  b2Transform xf = Identity();
  for (Collider* collider : colliders_) {
    if (!Seen(*collider, mask)) continue;
    Solid solid = SolidOf(collider->Shape());
    b2RayCastOutput output;
    if (Contains(solid, input.p1)) {  // Box2D's rays pass out of a shape they start in without seeing it
      hits.push_back({collider, origin, -heading, 0});
    } else if (distance > 0 && solid.shape().RayCast(&output, input, xf, 0)) {
      hits.push_back({collider, origin + heading * (output.fraction * distance), FromB2(output.normal),
                      output.fraction * distance});
    }
  }
  // Nearest first, and among equals in the colliders' order: an insertion sort keeps both and needs no buffer.
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
}

}  // namespace engine
