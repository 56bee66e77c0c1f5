/*
 * Puts a TutorialView1 on a layout's overlay node and steers it for a result screen. Bind hands it
 * the button, message, pointer and stored flag; Show notes where the button stands and starts it;
 * Follow then pins the lifted button to that spot each step. With no overlay or button, view_
 * stays null and the other calls do nothing.
 */
#include "rewards/results/guided_hint.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

namespace {
constexpr float kMessageGap = 16;  // the message stands this far above the lifted button
constexpr float kStepDelay = 0.6f;
}  // namespace

void GuidedHint::Bind(engine::Layout& layout, const std::string& name, const std::string& storedFlag,
                      engine::Node* button) {
  engine::Node* overlay = layout.FindNode(name);
  if (!overlay || !button) return;
  button_ = button;
  message_ = layout.FindNode(name + "Message");
  view_ = &overlay->Add<TutorialView1>();
  view_->viewname = storedFlag;
  view_->tfParent = overlay;
  view_->tfShowTuts = {button};
  view_->objMessages = {message_};
  view_->tfhands = {layout.FindNode(name + "Hand")};
  view_->isHandChild = true;
  view_->timeDelay = {kStepDelay};
  view_->RecordPlaces();
}

void GuidedHint::Show(engine::Engine& engine) {
  if (!view_ || !button_ || !button_->activeSelf()) return;
  // The layout is brought up to date first, because buttons shown or hidden just before would
  // leave the rectangle stale. It is read before OnShow, while the button is still in its row.
  engine::CanvasOf(engine).Refresh();
  spot_ = button_->Get<engine::RectTransform>()->worldRect();
  view_->OnShow();
}

bool GuidedHint::Running() const { return view_ && view_->isTutorialRunning; }

void GuidedHint::Next() {
  if (Running()) view_->OnNextTutorial.Emit();
}

void GuidedHint::Complete() {
  if (Running()) view_->OnTutorialComplete();
}

// Lifted out of its row onto the full-screen overlay, whose corner is the canvas's.
void GuidedHint::Follow() {
  // The button is placed only while it is a child of the overlay; back in its row, its own layout
  // counts again.
  if (!view_ || !button_ || button_->parent() != &view_->node()) return;
  auto* rect = button_->Get<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  // The anchored position is that of the pivot: a button at x 100, 200 wide, with pivot 0.5, goes
  // to x 200.
  rect->anchoredPosition = {spot_.x + spot_.w * rect->pivot.x, spot_.y + spot_.h * rect->pivot.y};
  if (auto* box = message_ ? message_->Get<engine::RectTransform>() : nullptr) {
    box->anchorMin = box->anchorMax = {0, 0};
    // Pivot y 1 is the message's lower edge, as y grows downwards: over a button at y 300 the
    // message ends at 284.
    box->pivot = {0.5f, 1};
    box->anchoredPosition = {spot_.x + spot_.w / 2, spot_.y - kMessageGap};
  }
}

}  // namespace skyrend
