/*
 * Places, fills and closes the two balloons that explain a point on the canvas. Each Show stores
 * the caller's hide action and writes the content, then hands its placement rule to Balloon::Open,
 * which positions the balloon, starts the timed close and brings it to the front. The close button
 * and the timer both end in OnClose.
 */
#include "ui/dialogs/tool_tip.h"

#include <algorithm>

#include "core/match/game_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

constexpr float kLowerPart = -250;  // below this the balloon goes above its point
constexpr float kItemReach = 555;   // an item balloon stays this far from the centre at most

}  // namespace

// A point at (100, 0) puts the balloon at (100, -80), below it. A point at (100, -300) puts it at
// (100, -200), above and flipped. Exactly -250 still counts as the upper part.
BalloonPlace PlaceTextBalloon(engine::Vec2 p) {
  if (p.y < kLowerPart) return {{p.x, p.y + 100}, true, {0, -20}};
  return {{p.x, p.y - 80}, false, {1, 1}};
}

// Only x is limited: a point at (700, -300) gives (555, -225), flipped, so the balloon is not
// carried out to the side with its point.
BalloonPlace PlaceItemBalloon(engine::Vec2 p) {
  const float x = std::clamp(p.x, -kItemReach, kItemReach);
  if (p.y < kLowerPart) return {{x, p.y + 75}, true, {0, -20}};
  return {{x, p.y - 60}, false, {0, 5}};
}

void Balloon::Bind() {
  if (!layout) return;
  rtfToolTip = layout->Bind<engine::RectTransform>("balloon");
  rtfBg = layout->Bind<engine::RectTransform>("bg");
  if (auto* close = layout->Bind<engine::Button>("btnClose")) close_ = close->onClick.Connect([this] { OnClose(); });
}

// The timer is cancelled so that a balloon closed by hand does not leave a pending close to cut
// short its next showing. The caller's action runs last, when the balloon is already hidden.
void Balloon::OnClose() {
  isShow = false;
  CancelInvoke("close");
  node().SetActive(false);
  if (onHide) onHide();
}

// Our canvas is y down from its top left; the balloons' rules read from the centre, y up.
void Balloon::Open(engine::Vec2 pos, BalloonPlace (*place)(engine::Vec2), float hideTime) {
  // On a 1920 by 1080 canvas, the point (960, 900) becomes (0, -360) from the centre. The text
  // rule answers (0, -260), which is written below as (0, 260) because y is negated again.
  const engine::Vec2 half = engine::CanvasOf(engine()).size() * 0.5f;
  const BalloonPlace at = place({pos.x - half.x, half.y - pos.y});
  if (rtfToolTip) {
    // Both anchors are moved to the middle so that the position counts from the centre, whatever
    // the layout set.
    rtfToolTip->anchorMin = rtfToolTip->anchorMax = {0.5f, 0.5f};
    rtfToolTip->anchoredPosition = {at.anchored.x, -at.anchored.y};
  }
  if (rtfBg) {
    // A vertical scale of -1 mirrors the background, turning its pointer towards a point
    // underneath.
    rtfBg->node().scale = {1, at.flipped ? -1.f : 1.f};
    rtfBg->anchoredPosition = {at.background.x, -at.background.y};
  }
  // With a time of zero or less no close is scheduled, and the balloon stays until OnClose is
  // called some other way.
  if (hideTime > 0) Invoke("close", hideTime, [this] { OnClose(); });
  node().SetActive(true);
  node().SetAsLastSibling();
}

void ToolTip::Bind() {
  Balloon::Bind();
  if (!layout) return;
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  txtInfo = layout->Bind<engine::Text>("txtInfo");
}

void ToolTip::Show(engine::Vec2 pos, const std::string& title, const std::string& info, std::function<void()> hide,
                   float hideTime) {
  onHide = std::move(hide);
  if (txtTitle) txtTitle->Set(title);
  if (txtInfo) txtInfo->Set(info);
  Open(pos, PlaceTextBalloon, hideTime);
}

void ToolTipItem::Bind() {
  Balloon::Bind();
  // Indexed by the numeric value of CurrencyType, so the order must follow that enum; several
  // currencies share the gem picture. It is filled before the layout test, so GetIcon does not
  // depend on a layout.
  spriteItems = {"ui/coin", "ui/hero_fragment", "ui/gem",        "ui/gem",     "ui/gem",         "ui/gift",
                 "ui/gem",  "ui/key_epic",      "ui/key_common", "ui/stone_1", "ui/ticket_spin", "ui/medal"};
  if (!layout) return;
  imgIcon = layout->Bind<engine::Image>("imgIcon");
  txtValue = layout->Bind<engine::Text>("txtValue");
}

// A stone of tier 3 takes entry 3 of the match's stone sprites, or "ui/stone_3" when data is not
// loaded or the list is too short. A stone with a negative tier falls through to the currency
// table. A currency outside the table gives an empty name.
std::string ToolTipItem::GetIcon(const GiftItems& item) const {
  if (item.itemType == CurrencyType::STONE && item.itemLevel >= 0) {
    const GameManager* match = LoadedData() ? &GameManager::I() : nullptr;
    if (match && item.itemLevel < static_cast<int>(match->spritesStone.size()))
      return match->spritesStone[item.itemLevel];
    return "ui/stone_" + std::to_string(item.itemLevel);
  }
  const auto index = static_cast<size_t>(item.itemType);
  return index < spriteItems.size() ? spriteItems[index] : "";
}

void ToolTipItem::Show(engine::Vec2 pos, const GiftItems& item, std::function<void()> hide, float hideTime) {
  onHide = std::move(hide);
  if (imgIcon) imgIcon->SetSprite(GetIcon(item));
  if (txtValue) txtValue->Set("x" + std::to_string(item.value));
  Open(pos, PlaceItemBalloon, hideTime);
  isShow = true;
}

namespace {

const engine::TemplateRegistrar toolTip("ui/Popup/ToolTip", [](engine::Engine& engine) {
  return BuildFromLayout<ToolTip>(engine, "ToolTip");
});
const engine::TemplateRegistrar toolTipItem("ui/Popup/ToolTipItem", [](engine::Engine& engine) {
  return BuildFromLayout<ToolTipItem>(engine, "ToolTipItem");
});

}  // namespace

}  // namespace skyrend
