#pragma once
#include <string>

#include "core/match/dialog_index.h"
#include "core/match/view_index.h"

namespace skyrend {

/// The hero reveal: which hero, whether it evolved (true) or was gained (false, and the reveal then unlocks it), and,
/// for the battle's hero offer, whether the offer asks for a video first.
struct PopupUnlockParams : DialogParams {
  int ID = 0;
  bool isRankup = false;
  bool isUnlockbyAds = false;
};

/// The evolve dialog of one hero.
struct PopupRankupParams : DialogParams {
  explicit PopupRankupParams(int hero = 0) : idHero(hero) {}
  int idHero = 0;
};

/// The gallery of one hero's forms.
struct InforRankParams : DialogParams {
  explicit InforRankParams(int hero = 0) : ID(hero) {}
  int ID = 0;
};

/// Says that a hero lacks fragments: how many are held and needed, and the message its caller wrote.
struct MessageShopViewDialogParams : DialogParams {
  MessageShopViewDialogParams(int value, int target, std::string desc)
      : value_fragment_target(target), value_fragment_current(value), desc_warning(std::move(desc)) {}
  int value_fragment_target = 0;
  int value_fragment_current = 0;
  std::string desc_warning;
  int typePopupShop = 3;  // the shop's chest panel; the dialog's own chest button goes there
};

}  // namespace skyrend
