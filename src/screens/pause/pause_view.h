#pragma once
#include <vector>

#include "core/types.h"
#include "engine/core/signal.h"
#include "ui/views/view.h"

namespace skyrend {

/// Where leaving a paused fight takes the player, by what the fight was.
enum class PauseExit {
  TutorialMenu,    // the first-run fight: the main menu
  TournamentLost,  // the tournament screen, the run played out as lost
  ChapterMap,      // a campaign level: the chapter map
  ModeScreen,      // boss mode and every other mode: the mode screen
};
PauseExit PauseExitOf(bool tutorial, GameMode mode);

/// The fight, frozen: resume, read how to play, or leave. Behind it the blank screen stands for the running fight.
/// Once it is up it asks for an advert between fights' worth of play.
class PauseView final : public View {
 public:
  void Bind() override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  float WalkIn() override { return kPopSeconds; }
  void OnBack() override { OnResume(); }

  void OnResume();
  void OnHelp();
  void OnExit();

  static constexpr float kPopSeconds = 0.25f;

 private:
  std::vector<engine::Connection> clicks_;
};

/// How to play, from the pause screen: the controls and what each does. Closing it goes back to the pause screen.
class HelpView final : public View {
 public:
  void Bind() override;
  bool PreWalkIn() override;
  /// Its close button; the Back key leaves the page alone.
  void OnClose();

 private:
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
