/*
 * Runs a sequence of steps, each of which moves one host element onto the overlay's layer and
 * later puts it back under its recorded parent. OnShow starts the first step if the stored number
 * is armed; each OnNextTutorial signal then starts StepRoutine again, which brings the earlier
 * elements home, waits and lifts the next. RecordPlaces has to run before the first lift, since
 * ReturnStep depends on the parents and sibling indices it notes. Completion and disabling both
 * end in SetCompleted.
 */
#include "ui/tutorial/tutorial_view1.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

int TutorialView1::Stored() const { return engine().store().GetInt(viewname, 0); }
void TutorialView1::Store(int value) { engine().store().SetInt(viewname, value); }

void TutorialView1::RecordPlaces() {
  tfShowTutParrents.clear();
  indexTransform.clear();
  for (auto& element : tfShowTuts) {
    tfShowTutParrents.push_back(element && element->parent() ? element->parent() : nullptr);
    indexTransform.push_back(element ? element->SiblingIndex() : 0);
  }
}

void TutorialView1::OnEnable() {
  if (!imgRoot) imgRoot = node().Get<engine::Image>();
  next_ = OnNextTutorial.Connect([this] { NextTutorial(); });
}

// Put away for whatever reason (done, not armed, or its host leaving): everything goes back and the key reads done.
void TutorialView1::OnDisable() {
  next_.Disconnect();
  StopRoutine(step_);
  isTutorialRunning = false;
  SetLayouts(true);
  SetCompleted();
}

void TutorialView1::OnShow() {
  if (Stored() != kArmed) {
    node().SetActive(false);
    return;
  }
  StopAllRoutines();
  node().SetActive(true);
  idTutorial = 0;
  step_ = StartRoutine(StepRoutine());
  isTutorialRunning = true;
  // The layout groups stay off while steps run, so that lifting an element out does not make its
  // group rearrange the rest; OnDisable turns them on again.
  SetLayouts(false);
}

void TutorialView1::NextTutorial() {
  if (isActiveAndEnabled()) step_ = StartRoutine(StepRoutine());
}

void TutorialView1::OnTutorialComplete() {
  SetCompleted();
  // Deactivating brings on OnDisable and so a second SetCompleted, which finds the elements
  // already home and moves nothing.
  node().SetActive(false);
}

void TutorialView1::SetCompleted() {
  Store(kDone);
  for (size_t i = 0; i < tfShowTuts.size(); ++i) ReturnStep(i);
  if (isHandChild)
    for (auto& hand : tfhands)
      if (hand) hand->SetActive(false);
}

void TutorialView1::HideCurrent() {
  // After a lift idTutorial already names the next step: with step 0 on show it is 1, so step 0 is
  // among those returned.
  ReturnAllBut(idTutorial);
  if (imgRoot) imgRoot->SetEnabled(false);
}

void TutorialView1::OnShowTutIndex0(engine::Node& tf0) {
  if (tf0.children().empty()) return;
  if (tfShowTuts.empty()) tfShowTuts.resize(1);
  tfShowTuts[0] = tf0.children().front().get();
  if (tfShowTutParrents.empty()) tfShowTutParrents.resize(1);
  if (indexTransform.empty()) indexTransform.resize(1);
  // The parent and index are written here along with the element, so step 0 can go home without
  // another RecordPlaces.
  tfShowTutParrents[0] = &tf0;
  indexTransform[0] = 0;
}

float TutorialView1::GetTimeDelay() const {
  const auto step = static_cast<size_t>(idTutorial);
  // With delays of 0 and 0.5, step 0 waits 0.1 seconds, step 1 waits 0.5, and step 2, having no
  // entry, waits 0.1.
  return step < timeDelay.size() ? std::max(timeDelay[step], 0.1f) : 0.1f;
}

void TutorialView1::SetLayouts(bool on) {
  for (auto& layout : layouts)
    if (layout) layout->SetEnabled(on);
}

void TutorialView1::ReturnStep(size_t step) {
  engine::Node* message = step < objMessages.size() ? objMessages[step].get() : nullptr;
  engine::Node* hand = step < tfhands.size() ? tfhands[step].get() : nullptr;
  if (isHandChild && hand && message && hand->parent() != message) hand->SetParent(*message);
  if (message) message->SetActive(false);
  engine::Node* element = step < tfShowTuts.size() ? tfShowTuts[step].get() : nullptr;
  engine::Node* home = step < tfShowTutParrents.size() ? tfShowTutParrents[step].get() : nullptr;
  if (element && home && element->parent() != home) {
    element->SetParent(*home);
    // Set after the parent, because the index counts among the children of that parent.
    element->SetSiblingIndex(step < indexTransform.size() ? indexTransform[step] : 0);
  }
}

void TutorialView1::ReturnAllBut(int keep) {
  for (size_t i = 0; i < std::max(tfShowTuts.size(), objMessages.size()); ++i)
    if (static_cast<int>(i) != keep) ReturnStep(i);
}

// False when the step's element is gone or hidden: the player could not do what the step asks.
bool TutorialView1::LiftStep(size_t step) {
  engine::Node* element = step < tfShowTuts.size() ? tfShowTuts[step].get() : nullptr;
  if (!element || !element->activeSelf() || !tfParent) return false;
  element->SetParent(*tfParent);
  if (step < objMessages.size() && objMessages[step]) objMessages[step]->SetActive(true);
  engine::Node* hand = step < tfhands.size() ? tfhands[step].get() : nullptr;
  if (isHandChild && hand) {
    hand->SetParent(*element);
    if (auto* rect = hand->Get<engine::RectTransform>()) rect->anchoredPosition = {0, 50};  // below the element
    hand->SetActive(true);
  }
  return true;
}

engine::Routine TutorialView1::StepRoutine() {
  ReturnAllBut(idTutorial);
  if (imgRoot) imgRoot->SetEnabled(false);
  co_await engine::Seconds(GetTimeDelay());
  if (imgRoot) imgRoot->SetEnabled(true);
  Store(kDone);
  ReturnAllBut(idTutorial);
  const auto step = static_cast<size_t>(idTutorial);
  const bool exists = step < tfShowTuts.size();
  const bool shown = !exists || LiftStep(step);
  if (shown) ++idTutorial;
  // With two elements, steps 0 and 1 raise idTutorial to 1 and 2. The next advance finds no step
  // 2, counts it as shown, reaches 3 and so completes.
  if (!shown || idTutorial > static_cast<int>(tfShowTuts.size())) {
    step_ = {};  // this routine ends here; the overlay's put-away must not stop it from inside
    OnTutorialComplete();
  }
}

}  // namespace skyrend
