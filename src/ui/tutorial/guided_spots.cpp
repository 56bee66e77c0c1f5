/*
 * Takes down each guided element's world rectangle before it is lifted, then on each Follow
 * rewrites the anchoring of whichever elements sit on the overlay's layer. A spot saves the
 * element's own anchoring when the lift is first seen and puts it back once the parent is another
 * node.
 */
#include "ui/tutorial/guided_spots.h"

#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

void GuidedSpots::Take(const TutorialView1& view) {
  engine::CanvasOf(view.engine()).Refresh();
  spots_.clear();
  for (const auto& element : view.tfShowTuts) {
    Spot spot;
    spot.rect = element ? element->Get<engine::RectTransform>() : nullptr;
    if (spot.rect) spot.where = spot.rect->worldRect();
    spots_.push_back(spot);
  }
}

void GuidedSpots::Follow(const TutorialView1& view) {
  auto* layer = view.tfParent ? view.tfParent->Get<engine::RectTransform>() : nullptr;
  if (!layer) return;
  for (Spot& spot : spots_) {
    engine::RectTransform* rect = spot.rect.get();
    if (!rect) continue;
    const bool lifted = rect->node().parent() == &layer->node();
    if (lifted && !spot.pinned) {
      // Saved only on the change to lifted, because the lines below overwrite these same fields on
      // each call.
      spot = {spot.rect, spot.where, rect->anchorMin, rect->anchorMax, rect->anchoredPosition, rect->sizeDelta, true};
    } else if (!lifted && spot.pinned) {
      rect->anchorMin = spot.anchorMin;
      rect->anchorMax = spot.anchorMax;
      rect->anchoredPosition = spot.position;
      rect->sizeDelta = spot.size;
      spot.pinned = false;
    }
    if (!lifted) continue;
    const engine::Rect home = layer->worldRect();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->sizeDelta = {spot.where.w, spot.where.h};
    // With the layer's left edge at 10, a spot at x 110 of width 40 and a pivot of 0.5 give 110 -
    // 10 + 20 = 120.
    rect->anchoredPosition = {spot.where.x - home.x + spot.where.w * rect->pivot.x,
                              spot.where.y - home.y + spot.where.h * rect->pivot.y};
  }
}

}  // namespace skyrend
