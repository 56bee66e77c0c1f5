#pragma once
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "screens/pvp/pvp_popups.h"
#include "screens/pvp/pvp_widgets.h"
#include "ui/views/view.h"

namespace skyrend {

/// The PvP lobby: the simulated ladder of fifty, the player's own panel, and the fight button that pays a ticket (or
/// a video), draws an opponent, a level and a chapter, and runs the search and the hero choice into the fight.
class PvpView final : public View {
 public:
  engine::Ref<engine::RecycledList> enhancedScroller;
  PVPPlayerInfo pvpPlayerInfo;
  engine::Ref<PopupPvpFind> popupPvpFind;
  engine::Ref<PopupPvpChoseHero> popupPvpChoseHero;
  engine::Ref<PopupPvpEditProfile> popupPvpEditProfile;
  engine::Ref<engine::Node> objBack, objTop, tfMain, tfFind, tfChose, objVideoAds;
  engine::Ref<engine::Text> txtTournamentTicket;
  float tabletScale = 0.85f;
  int _tournamentTicket = 0;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void OnBack() override;

  void OnFight();
  void OnPlayGame();
  void OnChoseHero();
  void OnEditProfile();
  void OnEditDone();

 private:
  bool MatchUnderWay() const;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
