#pragma once
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "screens/modes/boss_picker.h"
#include "ui/views/view.h"

namespace skyrend {

/// Opens the arena on its boss tab.
struct ArenaParams : ViewParams {
  bool isBossMode = false;
};

/// The arena: a tournament tab leading to the bracket and a boss tab with the boss picker, each with the day's
/// tickets of its mode.
class ArenaView final : public View {
 public:
  std::vector<engine::Ref<engine::Toggle>> toggles;
  engine::Ref<engine::Node> panelTournament, panelBossMode, objTitle, rtfBg;
  engine::Ref<engine::Text> txtTournamentTiket, txt3vs3Ticket;
  engine::Ref<engine::Image> imgTournamentNext, img3vs3Next;
  int _tournamentTicket = 0;
  int _3vs3Ticket = 0;
  BossPicker boss;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void OnBack() override;

  void OnToggle(int tab);
  void OnShowTournament();
  void OnShowBossMode();
  void OnNextTournament();
  void OnNextBoss() { boss.StartBossFight(); }

 private:
  void ShowTickets();
  std::vector<engine::Connection> clicks_, toggled_;
};

}  // namespace skyrend
