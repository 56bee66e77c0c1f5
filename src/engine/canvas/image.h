#pragma once
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// A picture in its node's rectangle: stretched, nine-sliced by the sprite's border, or filled part way for bars and
/// cooldowns. Without a sprite it is a plain fill of its colour.
class Image final : public Graphic {
 public:
  enum class Type : uint8_t { Simple, Sliced, Filled };
  enum class Fill : uint8_t { Horizontal, Vertical, Radial };

  Type type = Type::Simple;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  /// Horizontal fills grow from the left, vertical ones from the bottom, radial ones from the top; reversed, from
  /// the other side (radial: counter-clockwise).
  bool fillReversed = false;
  bool preserveAspect = false;
  Blend blend = Blend::Normal;

  /// Takes a sprite by "group/name"; a missing one is remembered for the layout check and draws nothing.
  void SetSprite(const std::string& fullName);
  void SetSprite(const Sprite* sprite);
  const Sprite* sprite() const { return sprite_; }
  const std::string& spriteName() const { return spriteName_; }
  bool missingSprite() const { return !spriteName_.empty() && !sprite_; }
  /// The desaturated look for locked things.
  void SetGrey(bool grey);
  bool grey() const { return grey_; }
  /// Sets the size to the sprite's own.
  void SetNativeSize();

  void Draw(CanvasDraw& draw) override;

 private:
  const Sprite* Shown(CanvasDraw& draw);
  void DrawSimple(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c);
  void DrawSliced(CanvasDraw& draw, const Sprite& sprite, Rect box, Color c);
  void DrawLinearFill(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c);
  void DrawRadialFill(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c);

  std::string spriteName_;
  const Sprite* sprite_ = nullptr;
  const Sprite* greySprite_ = nullptr;
  bool grey_ = false;
};

}  // namespace engine
