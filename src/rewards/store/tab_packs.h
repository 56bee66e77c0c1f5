#pragma once
#include <array>
#include <vector>

#include "rewards/store/buy_pack_params.h"
#include "rewards/store/tab_coins.h"

namespace skyrend {

/// The chapters whose key pack is still on offer: not bought, and reached unless every chapter is on test.
std::vector<int> AvailableChapterPacks(const std::vector<bool>& bought, int mapCurrent, bool testIap);

/// The packs panel: one key pack per chapter (each bought once), the supply-pack ladder bought step by step, and
/// the remove-ads offer, which its own dialog sells.
class TabPacks final : public engine::Component {
 public:
  static constexpr int kChapters = 10;
  static std::string ChapterKey(int chapter) { return "buy_pack_chap" + std::to_string(chapter); }

  std::array<engine::Ref<engine::Node>, kChapters> btnPackKey;
  std::array<engine::Ref<engine::Text>, kChapters> txtCostPackKey, txtTileChappter;
  engine::Ref<engine::Node> btnLeft, btnRight, imgBlockPackGem, imgBlockPackRemoveAds, keyPackArea;
  engine::Ref<engine::Text> txtCostPackGem, txtTitlePackGem, txtGemValuePackGem, txtCoinValuePackGem,
      txtCostPackRemoveAds;
  std::vector<int> ListIDPackChapterAvailable;
  int chapter_current = -1, _idPackGem = 0;
  BuyPackDialogParams _paramsPackGem;

  void Bind(engine::Layout& layout);
  void OnBuyPackKey(int chapter);
  void OnBuyPackGem();
  void OnBuyPackRemoveAds();
  void OnNextPackChapter();
  void OnPrevPackChapter();

 protected:
  void OnEnable() override;

 private:
  void OnInitChapterPack();
  void OnShowPackGem();
  void OnSetBlock();
  void OnGotoChapter(int chapter);
  void NoPacksLeft();
  engine::Ref<engine::Node> soldOut_;
  std::vector<engine::Ref<engine::Text>> contents_;
  store_kit::OneAnswer answer_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
