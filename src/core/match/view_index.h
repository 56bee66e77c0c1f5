#pragma once

namespace skyrend {

/// Screen numbers that the match set-up and the fight ask for; the screen switcher knows the rest.
enum class ViewIndex {
  EmptyView = 0,
  MenuView = 1,
  PrepareFightView = 4,
  PauseView = 8,
  SelectMapView = 18,
  TournamentView = 19,
  PvpView = 22,
};

/// The base of the records that set a screen up when it opens.
struct ViewParams {
  virtual ~ViewParams() = default;
};

/// The tournament screen, opened after a tournament fight: whether it was won.
struct TournamentViewParams : ViewParams {
  bool isWin = false;
};

}  // namespace skyrend
