#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/world/curves.h"
#include "engine/world/renderer.h"

namespace engine {

enum class LineTextureMode : uint8_t {
  Stretch,  // the picture once along the whole line
  Tile,     // the picture again every `tileLength` world units
};

/// A strip through a list of points: beams, trails, tethers. Width and colour change along its length.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;
  bool useWorldSpace = true;       // otherwise the points move with the node
  Curve widthCurve{1};             // over the length, 0-1
  float widthMultiplier = 1;       // world units
  Gradient colorGradient;          // over the length, 0-1
  const Sprite* sprite = nullptr;  // none draws plain colour
  LineTextureMode textureMode = LineTextureMode::Stretch;
  float tileLength = 1;
  Blend blend = Blend::Normal;

  void SetPosition(size_t index, Vec2 point);
  /// The length in world units, as last drawn.
  float length() const { return length_; }
  void Draw(const WorldView& view) override;

 private:
  /// A place along the line where the strip gets a pair of corners.
  struct Station {
    Vec2 at, normal;
    float distance;
  };
  void PlaceStations();
  void AddTileStations(size_t from, float start, float end);
  void EmitSpan(const WorldView& view, const Station& a, const Station& b, float uA, float uB);
  Vertex Corner(const WorldView& view, const Station& s, float side, float u, float v) const;

  std::vector<Vec2> world_;  // the points in world units, reused from frame to frame
  std::vector<Station> stations_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  float length_ = 0;
};

}  // namespace engine
