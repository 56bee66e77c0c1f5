#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "rewards/store/buy_pack_params.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/base_dialog.h"

namespace skyrend {

/// Opens the chapter pack offer on one chapter.
struct PopupPackChapterParams : DialogParams {
  explicit PopupPackChapterParams(int c = 0) : chapter(c) {}
  int chapter = 0;
};

/// A hero whose card is on sale.
struct PopupCardHeroSaleParams : DialogParams {
  explicit PopupCardHeroSaleParams(int id = 0) : ID(id) {}
  int ID = 0;
};

/// The small dialogs that each sell one real-money offer: they show its price, buy it, and on success close and hand
/// the goods to a grant dialog. A member says only what it sells and what it pays; a failed or cancelled purchase
/// leaves it open and unchanged, and a second tap while the store answers is ignored. A pack that is not on sale
/// has one button that says OK and closes, like the close button: neither sells nor grants anything.
class OfferDialog final : public BaseDialog {
 public:
  /// One way to buy: its product, its price text and what a success does. With no product, the button only closes.
  struct Offer {
    std::string sku, usd;
    std::function<void()> paid;
  };
  struct Member {
    const char* name;
    MenuSoundIndex buySound, backSound;
    const char* titleKey;
    const char* art;
    /// Builds the offers (and fills the texts) at each set-up.
    std::function<std::vector<Offer>(OfferDialog&, const DialogParams*)> setup;
    /// Runs at each walk-in, after the dialog has come up.
    std::function<void(OfferDialog&)> walkIn = nullptr;
  };

  explicit OfferDialog(const Member& member) : member_(member) {}

  engine::Ref<engine::Text> txtTitle, txtBody, txtTimer, txtOrigin;
  engine::Ref<engine::Image> imgArt;
  std::vector<engine::Ref<engine::Text>> txtCost;
  std::vector<engine::Ref<engine::Node>> btnBuy, lines;
  std::vector<engine::Ref<engine::Text>> lineValues;
  std::vector<engine::Ref<engine::Image>> lineIcons;
  std::function<void()> onUpdate;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void OnBuy(int offer);
  void OnBack() override;
  /// Shows the pack's lines beside the art.
  void ShowLines(const BuyPackDialogParams& pack);

 protected:
  void Update() override;

 private:
  const Member& member_;
  std::vector<Offer> offers_;
  store_kit::OneAnswer answer_;
};

/// Closes the offer and opens the pack grant dialog with what it sold, owed from this step.
void GrantPack(BuyPackDialogParams pack);

}  // namespace skyrend
