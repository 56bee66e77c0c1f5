#pragma once

namespace skyrend {

/// Dialog numbers. Screens and dialogs open each other by these, never by including each other.
enum class DialogIndex {
  None = -1,
  MessageDialog = 2,
  ExitGameDialog = 3,
  BuyZeniDialog = 5,
  MessageWithOptionDialog = 6,
  BuyDiamondDialog = 7,
  BuyStarterPackDialog = 8,
  YesNoDialog = 9,
  BoosterDialog = 10,
  AchievementDialog = 11,
  RatingDialog = 20,
  NoelPackDialog = 22,
  NoelGiftDialog = 23,
  PopupShowReward = 24,
  PopupIAP = 25,
  PopupBuyPacks = 26,
  PopupConvert = 27,
  PopupRemoveAds = 28,
  PopupPackMoney = 29,
  PopupCardHeroSale = 30,
  PopupPackChap1 = 31,
  PopupUnlock = 32,
  PopupInforRank = 33,
  PopupSuperSale = 34,
  PopupHeroSale = 35,
  PopupShowCardHero = 36,
  MessageShopViewDialog = 37,
  BuyBoosterDialog = 38,
  SettingView = 39,
  PackCombo = 40,
  PopupRankup = 41,
  PopupLife = 42,
  PopupTicketSpin = 43,
  popupTalent = 44,
  OnlineAndFreeDialog = 45,
  PopupPremiumPass = 46,
  DialogModuleShop = 47,
  DialogBigBank = 48,
  DialogWarning = 49,
  PopupUnlockByAds = 50,
  // Packs that are not on sale: no flow opens them, and they have numbers only so that the stack can hold them.
  BuyComboPack1Dialog = 51,
  BuyComboPack2Dialog = 52,
  BuyFighterPackDialog = 53,
  BuyPoorComboPack1Dialog = 54,
  BuyPoorComboPack2Dialog = 55,
};

/// The base of the records that set a dialog up when it opens; each dialog reads its own kind.
struct DialogParams {
  virtual ~DialogParams() = default;
};

}  // namespace skyrend
