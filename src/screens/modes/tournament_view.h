#pragma once
#include <string>
#include <vector>

#include "core/records/save_records.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/views/view.h"

namespace skyrend {

/// The tournament prize is paid once for each tournament won: the stored mark is set with the payment and cleared
/// only when a fresh bracket starts, so walking in again, or a restart of the game, never pays twice.
class TournamentPrize {
 public:
  static constexpr const char* kPaidKey = "tournament.prize.paid";
  static constexpr int gemValue = 500;
  static bool Owed(const TournamentData& bracket);
  static void MarkPaid();
  static void Clear();
};

/// One slot of the bracket on screen.
struct TounamentNode {
  ETounamentRound eround = ETounamentRound::Round_1_16;
  engine::Ref<engine::Image> imgBg, imgIcon, imgLine;
  void OnShowLocked();
  void OnShowUnlocked(const TournamentNodeData& data, const std::string& userPicture);
};

/// The tournament bracket: four rounds of a knock-out of sixteen, the player's next match (a ticket, or a video
/// when none is left), the end of a tournament lost or won with its prize, and a fresh start.
class TounamentView final : public View {
 public:
  std::vector<std::vector<TounamentNode>> tounaments;  // by round, in the order of the bracket's nodes
  engine::Ref<engine::Image> iconWiner;
  engine::Ref<engine::Node> btnPlay, btnRestart, objBlock, objWin, objPopupHelp, objVideoAds;
  engine::Ref<engine::Text> txtRound, txtValueGem, txtTournamentTicket;
  engine::Ref<engine::Node> imgGemReward;
  ETounamentRound eRound = ETounamentRound::Round_1_16;
  int _tournamentTicket = 0;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void LoadTournamentSprite();
  void TournamentChecking();
  void OnPlay();
  void OnPlayGame();
  void OnNoThank();
  void OnX2Reward();
  void OnRestart();

 private:
  void BuildBracket();
  void ShowWin();
  void ShowHelp(bool shown);
  void ShowRoundTitle();
  std::string UserPicture() const;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
