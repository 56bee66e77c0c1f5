#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/data/owed_rewards.h"
#include "core/types.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// The rules of the three gift tabs, apart from their pictures.
namespace gifts {

/// A day's gift of the four-week calendar.
struct DailyItem {
  enum TypeItem { COIN = 0, GEM = 1, COMMON_KEY = 2, EPIC_KEY = 3, HERO_0 = 4, RANDOM_HERO = 5, STONE = 6 };
  TypeItem typeItem;
  int value;
  int itemLevel = 0;
};
/// Index week x 7 + day; the fourth week repeats from then on.
const std::array<DailyItem, 28>& Calendar();
/// A cell of the week: 0 a later day, 1 today and claimable, 2 collected or past, 3 tomorrow by video.
int CellState(int cell, int today, bool collected, bool tomorrowTaken);

/// The online gifts: their states as the tab shows them.
enum class ItemState { COLLECTED = 0, TIMER_COUNTDOWN = 1, WAIT_COLLECT = 2, WAIT_COUNTDOWN = 3 };
inline constexpr int kOnlineSeconds = 240, kOnlineGifts = 5;
struct OnlineGift {
  CurrencyType currencyType;
  int baseValue;
};
const std::array<OnlineGift, kOnlineGifts>& PlainRow();
const std::array<OnlineGift, kOnlineGifts>& VideoRow();
/// Coins grow by 500 a chapter reached, gems by 20; other kinds stay as they are.
int Amount(const OnlineGift& gift, int chapter);
/// `p` is the last plain gift collected today (-1 none), `played` the seconds of play since.
std::array<ItemState, kOnlineGifts> PlainStates(int p, int played);
/// `v` counts the video gifts collected today minus one; `taken` says which were taken.
std::array<ItemState, kOnlineGifts> VideoStates(const std::array<ItemState, kOnlineGifts>& plain, int p, int v,
                                                const std::array<bool, kOnlineGifts>& taken);

/// A free-gift card: it pays after `cost` videos, and at most `maxDaily` videos a day count.
struct FreeCard {
  CurrencyType currencyItem;
  int value, cost, maxDaily;
  bool isSaveValue;  // pays once a day; otherwise every video from the cost-th on
};
const std::array<FreeCard, 4>& FreeCards();
bool CardSpent(const FreeCard& card, int watched, int watchedToday);
/// Whether the video that brings the count from `watched` pays.
inline bool CardPays(const FreeCard& card, int watched) { return watched >= card.cost - 1; }

/// The grant of a gift kind, or none for a kind the gifts do not pay.
std::optional<Grant> GrantOf(CurrencyType kind, int value, int stoneTier);
}  // namespace gifts

/// One cell of the week of daily gifts.
struct DailyItemUI {
  engine::Ref<engine::Node> root, objTarget, objDone, objAds;
  engine::Ref<engine::Image> imgIcon, imgHero;
  engine::Ref<engine::Text> txtValue, txtTimer;
  engine::Ref<engine::Button> btnGet;
  engine::Connection click;
  int dayNumber = 0;
  void Bind(engine::Layout& layout, int cell);
  void Show(engine::Engine& engine, int state, const gifts::DailyItem& gift, std::function<void()> claim,
            store_kit::OneAnswer& video);
  void Claimed();
};

/// The daily-gift tab: today's gift is collected by itself a second after the tab opens, and tomorrow's can be taken
/// a day early for a video. Closing the tab after a gift was paid offers one sale.
class PopupDailyGift final : public engine::Component {
 public:
  std::array<DailyItemUI, 7> dailyItemUIs;
  int giftId = 0, giftUIId = 0;
  bool isCollected = false, isShowing = false;
  std::function<void()> claimCallback;
  std::function<void(bool)> onClose;

  void Bind(engine::Layout& layout);
  void Show(std::function<void()> claim, std::function<void(bool)> closed);
  void Back();
  void OnClaim();

 protected:
  void OnDisable() override;

 private:
  void Draw();
  void Pay(const gifts::DailyItem& gift);
  void EnableCells(bool on);
  store_kit::OneAnswer video_;
};

/// The online-time tab: a row of plain gifts, each ready after four minutes of play since the one before, and a row
/// of video gifts, each taken for a video once its plain twin is ready and the video gift before it was taken.
class NoelGiftDialog final : public engine::Component {
 public:
  struct Gift {
    engine::Ref<engine::Image> imageBG, icon;
    engine::Ref<engine::Node> objCollect, objTimer, objDone;
    engine::Ref<engine::Text> txtTimer, txtValue;
    gifts::ItemState itemState = gifts::ItemState::WAIT_COUNTDOWN;
  };
  std::array<Gift, gifts::kOnlineGifts> itemOnlineRewards, itemOnlineRewardsVideo;
  engine::Ref<engine::Text> txtTimer;
  bool isInit = false;

  void Bind(engine::Layout& layout);
  void ItemRefresh();
  void OnCollect(int id);
  void OnCollectVideo(int id);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowGift(Gift& gift, const gifts::OnlineGift& kind, gifts::ItemState state);
  engine::Connection itemChanged_;
  std::vector<engine::Connection> clicks_;
  store_kit::OneAnswer video_;
};

/// The free video gifts: four cards, each paying after a number of videos, with a daily cap.
class FreeGiftsPanel final : public engine::Component {
 public:
  struct Card {
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Node> objAnim;
    engine::Ref<engine::Text> costProgress, txtRemaining;
  };
  std::array<Card, 4> freeGifts;
  engine::Ref<engine::Text> txtTimer;

  void Bind(engine::Layout& layout, const std::string& prefix);
  void ShowRemaining(int card);
  void OnShowReward(int card);
  static std::string Key(int card) { return "freegift_" + std::to_string(card); }
  static std::string KeyDaily(int card) { return "daily_freegift_" + std::to_string(card); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void OnCollectReward(int card);
  std::vector<engine::Connection> clicks_;
  store_kit::OneAnswer video_;
};

/// The gifts dialog: the daily gift, the online-time gifts and the free video gifts on three tabs, each with a red
/// dot. Opened without a tab it shows the first tab whose dot is lit.
class OnlineAndFreeDialog final : public BaseDialog {
 public:
  std::array<engine::Ref<engine::Toggle>, 3> toggles;
  std::array<engine::Ref<engine::Node>, 3> pages, notes;
  PopupDailyGift* popupDaily = nullptr;
  int tab = 0;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void CheckNoti();
  void ShowTab(int tab);
  void OnBack() override;
  /// The three dots: daily, online, free.
  static std::array<bool, 3> Dots(engine::Engine& engine);

 private:
  std::vector<engine::Connection> toggled_;
};

/// The free video gifts on their own, opened from the main menu.
class AchievementDialog final : public BaseDialog {
 public:
  void Bind() override;
};

}  // namespace skyrend
