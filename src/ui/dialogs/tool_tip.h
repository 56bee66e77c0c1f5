#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/mission_tables.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"

namespace skyrend {

/// Where a balloon goes for a point it explains: below it, or above it with the pointer flipped when the point is in
/// the lower part of the screen. Positions are from the canvas centre with y up, as the balloons are laid out.
struct BalloonPlace {
  engine::Vec2 anchored;
  bool flipped = false;
  engine::Vec2 background;
};
BalloonPlace PlaceTextBalloon(engine::Vec2 fromCentre);
BalloonPlace PlaceItemBalloon(engine::Vec2 fromCentre);

/// The shared part of the two balloons: placing, a timed close, and the caller's hide action.
class Balloon : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::RectTransform> rtfToolTip, rtfBg;
  std::function<void()> onHide;
  bool isShow = false;

  virtual void Bind();
  void OnClose();

 protected:
  /// Puts the balloon at a canvas point, placed by `place`, and schedules the close.
  void Open(engine::Vec2 pos, BalloonPlace (*place)(engine::Vec2), float hideTime);

 private:
  engine::Connection close_;
};

/// A title and a text explaining what the player tapped.
class ToolTip final : public Balloon {
 public:
  engine::Ref<engine::Text> txtTitle, txtInfo;
  void Bind() override;
  void Show(engine::Vec2 pos, const std::string& title, const std::string& info, std::function<void()> hide,
            float hideTime);
};

/// The picture and amount of a reward.
class ToolTipItem final : public Balloon {
 public:
  engine::Ref<engine::Image> imgIcon;
  std::vector<std::string> spriteItems;  // by currency number
  engine::Ref<engine::Text> txtValue;
  void Bind() override;
  void Show(engine::Vec2 pos, const GiftItems& item, std::function<void()> hide, float hideTime);
  /// The picture of an item: a stone of a tier has its own; anything else takes its currency's picture.
  std::string GetIcon(const GiftItems& item) const;
};

}  // namespace skyrend
