#pragma once
#include <array>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/dialogs/overlays.h"
#include "ui/views/localize_mono.h"

namespace skyrend {

/// The layout that the PvP and boss wins share: a row each for spin tickets, gems and coins, the video that pays the
/// coins, the no-thanks that gives them up and the way out that follows.
class WinRowsPopup : public ShownPopup {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::Node> objTicket, objGem, objCoin, objGetCoin, objNothank, objGroupButton;
  engine::Ref<engine::Text> txtTicket, txtGem, txtCoin, txtGetCoin, txtPVPPoin;
  int _coin = 0, _gem = 0, _ticket = 0;

  virtual void Bind();
  void OnGetCoin();
  void OnNothank();
  void ActiveNothank();
  void ClaimTicket();
  void ClaimGem();
  void ClaimCoin();
  void Off() { node().SetActive(false); }

 protected:
  /// Where the claims come from, for analytics and the store.
  virtual const char* Placement() const = 0;
  virtual void OnHome() = 0;
  /// Opens the screen: shown, its rows hidden, its texts in the current language.
  void Open();
  void ShowRow(engine::Node* row, engine::Text* text, int value, const char* claim);
  void OfferCoins(int coins);

 private:
  engine::Vec2 From(engine::Node* row) const;
  std::vector<engine::Connection> clicks_;
};

/// A won PvP fight: the ladder points, the tickets and gems that arrive by themselves, the coins for a video.
class PopupWinPVP final : public WinRowsPopup {
 public:
  void Show() override;
  void OnHome() override;

 protected:
  const char* Placement() const override { return "PopupWinPVP"; }
};

/// A won boss fight: a spin ticket for the first win over a boss at a difficulty, later sometimes gems; coins for a
/// video. Home leaves the battle for the mode screen.
class PopupWinBossMode final : public WinRowsPopup {
 public:
  void Show() override;
  void OnHome() override;

 protected:
  const char* Placement() const override { return "PopupWin3vs3"; }
};

/// A won tournament match: gems by the round won, twice as many for a video, then back to the bracket.
class PopupWinTournament final : public ShownPopup {
 public:
  std::array<int, 4> rewards{20, 30, 40, 50};
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::Text> txtCoinReward;
  engine::Ref<engine::Node> imgCoin, objX2, objNOThank, objNext;
  int coinReward = 0;

  void Bind();
  void Show() override;
  void OnX2();
  void OnNext();
  void ShowReward();
  /// The round a just-won match belonged to, from the bracket's round after it advanced.
  static int RoundIndex(int roundCurrent);

 private:
  engine::Vec2 From() const;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
