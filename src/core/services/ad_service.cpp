/*
 * Plays the part of an advert network inside the game: Load starts a timer, Poll turns it into a
 * loaded or failed event, Show uses up the loaded advert and Finish closes it.
 */
#include "core/services/ad_service.h"

namespace skyrend {

void LocalAdService::Load(Kind kind, const std::string&) {
  loadTimer_[static_cast<int>(kind)] = 0.5f;  // a load answers after a moment, as a real network would
}

void LocalAdService::Show(Kind kind, const std::string& unit, const std::string& placement) {
  if (showing_ || !ready_[static_cast<int>(kind)]) {
    OnDisplayFailed.Emit(kind, "AD_NOT_READY");
    return;
  }
  ready_[static_cast<int>(kind)] = false;
  showing_ = true;
  showingKind_ = kind;
  showingUnit_ = unit;
  showingPlacement_ = placement;
  showTimer_ = 0;
  focus_ = false;
  OnDisplayed.Emit(kind);
  OnRevenuePaid.Emit(kind, {0.0, "Skyrend house ads", unit, kind == Kind::Rewarded ? "REWARDED" : "INTER", placement});
  if (presenter_) presenter_(kind, placement, [this](bool watched) { Finish(watched); });
}

void LocalAdService::Finish(bool watched) {
  // A second answer for the same card does nothing, so its closing events are raised once.
  if (!showing_) return;
  showing_ = false;
  focus_ = true;
  // The reward goes out before the hidden event, so listeners already know the result when the
  // card closes.
  if (watched && showingKind_ == Kind::Rewarded) OnRewardReceived.Emit();
  OnHidden.Emit(showingKind_);
}

void LocalAdService::Poll(float unscaledDelta) {
  if (startPending_) {
    startPending_ = false;
    OnStarted.Emit();
  }
  for (int k = 0; k < 2; ++k) {
    // A negative timer means no load is pending. A timer of 0.5 polled with steps of 0.2 goes to
    // 0.3, 0.1 and -0.1, and answers on the third poll.
    if (loadTimer_[k] < 0 || (loadTimer_[k] -= unscaledDelta) > 0) continue;
    loadTimer_[k] = -1;
    if (behaviour == Behaviour::NoFill) {
      OnLoadFailed.Emit(static_cast<Kind>(k), "NO_FILL");
    } else {
      ready_[k] = true;
      OnLoaded.Emit(static_cast<Kind>(k));
    }
  }
  if (showing_ && !presenter_) {
    showTimer_ += unscaledDelta;
    if (behaviour == Behaviour::CloseEarly && showTimer_ >= 1) Finish(false);
    if (showTimer_ >= kCardSeconds) Finish(true);
  }
}

}  // namespace skyrend
