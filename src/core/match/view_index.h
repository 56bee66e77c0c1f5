#pragma once

namespace skyrend {

/// Screen numbers. The menus open screens by these; the screen switcher maps each to its template.
enum class ViewIndex {
  None = -1,
  EmptyView = 0,
  MenuView = 1,
  ArcadeView = 2,
  VersusView = 3,
  PrepareFightView = 4,
  UnlockFighterView = 5,
  SettingView = 6,
  CreditView = 7,
  PauseView = 8,
  HelpView = 9,
  SelectModeView = 10,
  ShopView = 11,
  RewardView = 12,
  IAPShopView = 13,
  TutorialView = 14,
  CasinoView = 15,
  SelectLevelView = 16,
  StoryModeView = 17,
  SelectMapView = 18,
  TournamentView = 19,
  ArenaView = 20,
  BattlePassView = 21,
  PvpView = 22,
  /// The screen behind a fight of the old flow; it shows nothing of its own.
  BattleView = 23,
};

/// The base of the records that set a screen up when it opens.
struct ViewParams {
  virtual ~ViewParams() = default;
};

/// The tournament screen, opened after a tournament fight: whether it was won.
struct TournamentViewParams : ViewParams {
  bool isWin = false;
};

/// The hero roster, opened on a hero and a team slot: a negative hero lets the roster choose.
struct ShopViewParams : ViewParams {
  explicit ShopViewParams(int hero = -1, int slot = 0) : heroId(hero), slotId(slot) {}
  int heroId = -1;
  int slotId = 0;
};

}  // namespace skyrend
