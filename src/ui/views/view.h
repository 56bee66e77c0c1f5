#pragma once
#include <memory>
#include <vector>

#include "core/match/view_index.h"
#include "engine/canvas/layout.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "ui/views/localize_mono.h"

namespace skyrend {

/// The base of every full-screen screen. The screen switcher calls the hooks in a fixed order: `Setup` while the
/// screen is parked off-screen, `PreWalkIn`, the `WalkIn` wait, `WalkedIn`; and on leaving `PreWalkOut`, the
/// `WalkOut` wait, `WalkedOut`, `SwitchingView`. One instance per template is reused, so `Setup` resets what the
/// last showing left.
class View : public engine::Component {
 public:
  ViewIndex viewID = ViewIndex::None;
  std::vector<engine::Ref<engine::Node>> objX2;  // markers of the double-value sale
  std::vector<LocalizeMono> localizeMonos;
  /// The screen's built layout, when it has one; the screen binds its nodes from it.
  std::unique_ptr<engine::Layout> layout;

  /// The device's Back key, when no dialog or tooltip is open and no purchase waits. The screen switcher reads the
  /// key once a step for every screen, so a screen never reads it itself; it only says here what Back means.
  virtual void OnBack() {}
  virtual void Setup(const ViewParams* params);
  virtual void Refresh() {}
  virtual bool PreWalkIn() { return true; }
  virtual bool PreWalkOut() { return true; }
  virtual void WalkedIn();
  virtual void WalkedOut() { languageChanged_.Disconnect(); }
  /// Seconds before the screen counts as walked in / out.
  virtual float WalkIn() { return 0; }
  virtual float WalkOut() { return 0; }
  virtual void OnShowChest();

  /// Takes what the screen needs from its layout; called once when its template is built.
  virtual void Bind() {}
  void SwitchingView() {}
  void Localize();
  void OnShowPacks() { ShowShop(0); }
  void OnShowGemPacks() { ShowShop(1); }
  void OnShowCoinPacks() { ShowShop(2); }
  void OnShowTicket();

 protected:
  static void ShowShop(int panel);

 private:
  engine::Connection languageChanged_;
};

/// The blank screen behind a running fight.
class EmptyView final : public View {};

}  // namespace skyrend
