/*
 * Sells real-money offers through one dialog class whose differences lie in the kMembers table. At
 * start-up each row is registered as a template. Setup resets the shared widgets, then lets the
 * row's setup function fill them and return its offers, and OnBuy sends the chosen product to the
 * store. On success the offer's paid callback hands over the goods and closes the dialog, for
 * packs through GrantPack, which owes them and opens the grant dialog. Update runs whatever
 * onUpdate the row installed, which drives the timers.
 */
#include "rewards/store/offer_dialogs.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <optional>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/profile/current_user.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/store/buy_pack_dialog.h"
#include "rewards/store/limited_offer.h"
#include "rewards/store/store_catalogue.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"

namespace skyrend {
namespace {

using Offer = OfferDialog::Offer;
using store_catalogue::Product;
constexpr int kOffers = 2, kLines = 4;

Offer Sell(const Product& product, std::function<void()> paid) { return {product.sku, product.usd, std::move(paid)}; }

}  // namespace

void GrantPack(BuyPackDialogParams pack) {
  // Owed before any dialog changes, so the goods are on record before the grant dialog gets to pay
  // them. The token travels with the moved pack and keeps BuyPackDialog::Setup from owing it
  // again.
  pack.Owe();
  DialogManager::Hide();
  DialogManager::Show(DialogIndex::PopupBuyPacks, std::make_shared<BuyPackDialogParams>(std::move(pack)));
}

void OfferDialog::Bind() {
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  txtBody = layout->Bind<engine::Text>("txtBody");
  txtTimer = layout->Bind<engine::Text>("txtTimer");
  txtOrigin = layout->Bind<engine::Text>("txtOrigin");
  imgArt = layout->Bind<engine::Image>("imgArt");
  // The button's index is the offer's place in offers_. The vectors only grow, so Bind has to run
  // once per dialog.
  for (int i = 0; i < kOffers; ++i) {
    btnBuy.push_back(layout->BindNode("btnBuy" + std::to_string(i)));
    txtCost.push_back(layout->Bind<engine::Text>("txtCost" + std::to_string(i)));
    OnClick("btnBuy" + std::to_string(i), [this, i] { OnBuy(i); });
  }
  for (int i = 0; i < kLines; ++i) {
    lines.push_back(layout->BindNode("line" + std::to_string(i)));
    lineIcons.push_back(layout->Bind<engine::Image>("lineIcon" + std::to_string(i)));
    lineValues.push_back(layout->Bind<engine::Text>("lineValue" + std::to_string(i)));
  }
  OnClick("btnBack", [this] { OnBack(); });
}

void OfferDialog::Setup(const DialogParams* params) {
  // What a row may have changed goes back to blank before its setup runs; otherwise a dialog shown
  // again would keep the last timer or reference price.
  answer_.Reset();
  onUpdate = nullptr;
  txtBody->Set("");
  txtTimer->Set("");
  txtTimer->node().SetActive(true);
  txtOrigin->node().parent()->SetActive(false);
  for (auto& line : lines) line->SetActive(false);
  txtTitle->Set(store_kit::Upper(engine(), member_.titleKey));
  imgArt->SetSprite(member_.art);
  offers_ = member_.setup(*this, params);
  for (int i = 0; i < kOffers; ++i) {
    // RemoveAds fills both buttons, most rows one, and SuperOffer none.
    const bool sold = i < static_cast<int>(offers_.size());
    btnBuy[i]->SetActive(sold);
    if (!sold) continue;
    const Offer& offer = offers_[i];
    txtCost[i]->Set(offer.sku.empty() ? store_kit::Text(engine(), "Dialog.Ok")
                                      : store_kit::Price(offer.sku, offer.usd));
  }
}

void OfferDialog::WalkIn() {
  BaseDialog::WalkIn();
  imgArt->node().scale = {0.6f, 0.6f};
  engine::Tweens::In(engine()).Scale(imgArt->node(), {1, 1}, 0.5f).SetEase(engine::Ease::OutBack);
  // Last, because a countdown that has run out hides the dialog from here.
  if (member_.walkIn) member_.walkIn(*this);
}

// Lines past the fourth are left out; rows that don't call this show none, as Setup hid them.
void OfferDialog::ShowLines(const BuyPackDialogParams& pack) {
  for (int i = 0; i < kLines; ++i) {
    const bool shown = i < static_cast<int>(pack.listData.size());
    lines[i]->SetActive(shown);
    if (!shown) continue;
    lineIcons[i]->SetSprite(BuyPackDialog::IconOf(pack.listData[i]));
    lineValues[i]->Set("x" + std::to_string(pack.listData[i].value));
  }
}

void OfferDialog::OnBuy(int offer) {
  if (offer >= static_cast<int>(offers_.size()) || answer_.waiting()) return;
  // No product means nothing to buy: this is the OK button of NotOnSale.
  if (offers_[offer].sku.empty()) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    return DialogManager::Hide();
  }
  store_kit::Sound(member_.buySound);
  // Copied so the answer runs the callback of the offer that was tapped, even if a new set-up has
  // replaced offers_ by then.
  auto paid = offers_[offer].paid;
  answer_.Purchase(offers_[offer].sku, [paid](bool ok) {
    if (ok && paid) paid();
  });
}

void OfferDialog::OnBack() {
  store_kit::Sound(member_.backSound);
  DialogManager::Hide();
}

void OfferDialog::Update() {
  if (onUpdate) onUpdate();
}

namespace {

engine::SettingsStore& Settings(OfferDialog& dialog) { return dialog.engine().store(); }

std::vector<Offer> RemoveAds(OfferDialog& d, const DialogParams*) {
  d.txtBody->Set(store_kit::Text(d.engine(), "Pack.RemoveAdsNote"));
  auto paid = [&d](bool gems) {
    Settings(d).SetInt("OnBuyPackRemoveAds", 1);
    BuyPackDialogParams pack;
    pack.OnGetPackRemoveAds("PopupRemoveAds", gems);
    GrantPack(std::move(pack));
  };
  BuyPackDialogParams shown;
  // The list shows the fuller pack; the first button pays the same without the 1400 gems.
  shown.OnGetPackRemoveAds("PopupRemoveAds", true);
  d.ShowLines(shown);
  return {Sell(store_catalogue::kRemoveAds, [paid] { paid(false); }),
          Sell(store_catalogue::kRemoveAdsGems, [paid] { paid(true); })};
}

std::vector<Offer> PackMoney(OfferDialog& d, const DialogParams*) {
  // Counts supply packs bought. At 0 the title reads Supply Pack 1 and the pack holds 1350 gems
  // and 40000 coins; the purchase stores 1. From 3 up, title, price and contents stay at the
  // fourth pack while the count goes on rising.
  const int step = Settings(d).GetInt("OnBuyPackGem", 0);
  BuyPackDialogParams pack;
  pack.OnGetPackGem("PopupPackMoney", step);
  d.txtTitle->Set(fmt::format("Supply Pack {}", std::clamp(step + 1, 1, 4)));
  d.ShowLines(pack);
  return {Sell(store_catalogue::kSupplyPacks[std::clamp(step, 0, 3)], [&d, step, pack] {
    Settings(d).SetInt("OnBuyPackGem", step + 1);
    GrantPack(pack);
  })};
}

// A set-up without its record keeps the chapter of the last one.
std::vector<Offer> PackChapter(OfferDialog& d, const DialogParams* params) {
  static int chapter = 0;
  if (auto* record = dynamic_cast<const PopupPackChapterParams*>(params)) chapter = std::clamp(record->chapter, 0, 9);
  d.txtTitle->Set(store_kit::Fill(store_kit::Upper(d.engine(), "Pack.Chapter"), std::to_string(chapter + 1)));
  // The clamp above keeps this index within ten chapters. Chapter 7 is titled 8, is sold as entry
  // 7 of the price tables and holds the goods of row 5, the last that OnGetPackKey knows.
  const Product& origin = store_catalogue::kChapterPacksOrigin[chapter];
  d.txtOrigin->node().parent()->SetActive(true);
  d.txtOrigin->Set(store_kit::Price(origin.sku, origin.usd));
  BuyPackDialogParams pack;
  pack.OnGetPackKey("PopupPackChap1", chapter);
  d.ShowLines(pack);
  // A lambda reads a static as it stands when it runs, so a copy keeps the purchase on the chapter
  // that was shown.
  const int c = chapter;
  return {Sell(store_catalogue::kChapterPacks[c], [&d, c, pack] {
    // Numbered from 0: the pack titled chapter 1 sets buy_pack_chap0.
    Settings(d).SetInt("buy_pack_chap" + std::to_string(c), 1);
    GrantPack(pack);
  })};
}

// Five tickets, paid on the spot with their fly-in: the dialog closes first so the pieces land on the bar.
std::vector<Offer> TicketSpin(OfferDialog& d, const DialogParams*) {
  BuyPackDialogParams shown;
  shown.listData.push_back({BuyPackDialogParams::TICKET_SPIN, 5, 0});
  d.ShowLines(shown);
  d.txtBody->Set(store_kit::Text(d.engine(), "Offer.TicketBody"));
  return {Sell(store_catalogue::kTicketSpin, [&d] {
    const engine::Vec2 from = store_kit::CentreOf(&d.imgArt->node());
    DialogManager::Hide();
    store_kit::ClaimReward({GrantKind::TicketSpin, 5}, "PopupTicketSpin", false, from);
  })};
}

std::vector<Offer> PremiumPass(OfferDialog& d, const DialogParams*) {
  d.txtBody->Set(store_kit::Text(d.engine(), "Offer.PassBody"));
  return {Sell(store_catalogue::kPremiumPass, [] {
    if (DataManager* data = store_kit::Data()) data->OnBuyBattlePass();
    DialogManager::Hide();
  })};
}

// A bought hero is the player's in the step the purchase succeeded; the unlock reveal shows it.
void GrantHero(int hero) {
  DialogManager::Hide();
  store_kit::RevealHeroes({hero});
}

// An id outside the catalogue, or no catalogue at all, gives an empty name instead of an
// out-of-range read.
std::string HeroName(int hero) {
  ConfigHeroData* heroes = store_kit::Heroes();
  return heroes && hero >= 0 && hero < heroes->Count() ? heroes->characterInfos[hero].heroDataRecord.name : "";
}

std::vector<Offer> HeroSale(OfferDialog& d, const DialogParams*) {
  d.txtOrigin->node().parent()->SetActive(true);
  d.txtOrigin->Set(store_kit::Price(store_catalogue::kHeroSaleOrigin.sku, store_catalogue::kHeroSaleOrigin.usd));
  // Hero 3 stands here and in the callback below; the two have to name the same hero.
  d.txtBody->Set(store_kit::Fill(store_kit::Text(d.engine(), "Offer.HeroBody"), HeroName(3)));
  d.onUpdate = [&d] {
    if (CurrentUser* profile = store_kit::Profile())
      d.txtTimer->Set(profile->_SaleHeroSchedule.GetTimerMinutesAndHourAndSecond());
  };
  return {Sell(store_catalogue::kHeroSale, [] { GrantHero(3); })};
}

std::vector<Offer> CardHeroSale(OfferDialog& d, const DialogParams* params) {
  // Kept between set-ups, so one without a record offers the last hero, or hero 0 if none came
  // before.
  static int hero = 0;
  if (auto* record = dynamic_cast<const PopupCardHeroSaleParams*>(params)) hero = record->ID;
  d.txtBody->Set(store_kit::Fill(store_kit::Text(d.engine(), "Offer.HeroBody"), HeroName(hero)));
  const int id = hero;
  // Built by hand, since the product id depends on the hero while the price text is shared.
  return {{store_catalogue::HeroCardSku(id), store_catalogue::kHeroCardUsd, [id] { GrantHero(id); }}};
}

std::vector<Offer> SuperOffer(OfferDialog& d, const DialogParams*) {
  d.txtBody->Set(store_kit::Text(d.engine(), "Offer.SuperBody"));
  d.onUpdate = [&d] {
    if (CurrentUser* profile = store_kit::Profile()) d.txtTimer->Set(profile->_X2SuperSaleSchedule.GetTimer());
  };
  return {};
}

// The packs that are not on sale: their picture and what they are, that nothing is sold, and OK.
std::vector<Offer> NotOnSale(OfferDialog& d, const DialogParams*) {
  d.txtBody->Set(store_kit::Text(d.engine(), "Pack.NotOnSale"));
  // One blank offer, not an empty list: it keeps a button up, and its missing product makes that
  // button read OK and close.
  return {Offer{}};
}

// The first packs run out a set time after the save was made: the label counts the time down once a second and
// goes once it is over; a dialog opened after that closes at once.
void CountDown(OfferDialog& d, const char* prefixKey, double limit) {
  DataManager* data = store_kit::Data();
  // With no save to count from, the timer stays blank and the dialog stays open.
  if (!data) return;
  const engine::Ticks began = data->saveData.starterPackTime;
  auto left = [&d, began, limit] { return limited_offer::SecondsLeft(began, d.engine().clock().LocalNow(), limit); };
  if (!limited_offer::StillOn(left())) {
    d.txtTimer->node().SetActive(false);
    return DialogManager::Hide(d);
  }
  const std::string prefix = store_kit::Text(d.engine(), prefixKey);
  // The last whole second drawn; -1 can't match at opening, as some time is still left. It sits
  // behind a pointer because the lambda's own captures are const when it runs.
  auto shown = std::make_shared<long long>(-1);
  d.onUpdate = [&d, left, prefix, shown] {
    const double seconds = left();
    const auto whole = static_cast<long long>(std::floor(seconds));
    if (whole == *shown) return;
    *shown = whole;
    // With less than a second left the label reads 00:00:00. Just below zero the floor gives -1,
    // which differs from the stored 0, so this runs once more and hides the label.
    const std::optional<std::string> label = limited_offer::Label(prefix, seconds);
    d.txtTimer->node().SetActive(label.has_value());
    if (label) d.txtTimer->Set(*label);
  };
  // Draws the label at once instead of at the next Update.
  d.onUpdate();
}

void StarterCountDown(OfferDialog& d) { CountDown(d, "Pack.LimitTimes", limited_offer::kStarterPackSeconds); }
void PoorComboCountDown(OfferDialog& d) { CountDown(d, "Pack.LimitTime", limited_offer::kPoorComboSeconds); }

constexpr MenuSoundIndex kClick = MenuSoundIndex::CLICK;

// Each dialog keeps a reference to its row, so the table has to outlive them all. The name ends
// the template path, so changing it changes where the dialog is found; a row without a last
// function has no walk-in step.
const OfferDialog::Member kMembers[] = {
    {"PopupRemoveAds", MenuSoundIndex::CHOOSE, MenuSoundIndex::CLICK, "Pack.RemoveAds", "store/no_ads", RemoveAds},
    {"PopupPackMoney", MenuSoundIndex::CHOOSE, MenuSoundIndex::CLICK, "Offer.Supply", "store/gem_pile_4", PackMoney},
    {"PopupPackChap1", MenuSoundIndex::CHOOSE, MenuSoundIndex::BACK, "Pack.Chapter", "store/chest_epic_body",
     PackChapter},
    {"PopupTicketSpin", MenuSoundIndex::CLICK, MenuSoundIndex::BACK, "Offer.Tickets", "ui/ticket_spin", TicketSpin},
    {"PopupPremiumPass", MenuSoundIndex::CHOOSE, MenuSoundIndex::CLICK, "Offer.Pass", "ui/medal", PremiumPass},
    {"PopupHeroSale", MenuSoundIndex::CHOOSE, MenuSoundIndex::CLICK, "Offer.Hero", "ui/hero_fragment", HeroSale},
    {"PopupCardHeroSale", MenuSoundIndex::CHOOSE, MenuSoundIndex::CLICK, "Offer.Hero", "ui/hero_fragment",
     CardHeroSale},
    {"PopupSUPEROFFER", MenuSoundIndex::CLICK, MenuSoundIndex::CLICK, "Offer.Super", "store/gem_pile_3", SuperOffer},
    {"BuyComboPack1Dialog", kClick, kClick, "Pack.Combo1", "store/pack_combo_1", NotOnSale},
    {"BuyComboPack2Dialog", kClick, kClick, "Pack.Combo2", "store/pack_combo_2", NotOnSale},
    {"BuyFighterPackDialog", kClick, kClick, "Pack.Fighter", "store/pack_fighter", NotOnSale},
    {"BuyPoorComboPack1Dialog", kClick, kClick, "Pack.Saver1", "store/pack_saver_1", NotOnSale, PoorComboCountDown},
    {"BuyPoorComboPack2Dialog", kClick, kClick, "Pack.Saver2", "store/pack_saver_2", NotOnSale},
    {"BuyStarterPackDialog", kClick, kClick, "Pack.Starter", "store/pack_starter", NotOnSale, StarterCountDown},
    {"NoelPackDialog", kClick, kClick, "Pack.Winter", "store/pack_winter", NotOnSale},
};

// Has to be defined after kMembers: objects in one source file are initialised in order, and this
// constructor reads the table.
struct Registrations {
  Registrations() {
    for (const OfferDialog::Member& member : kMembers)
      engine::Templates::Register(std::string(DialogManager::kTemplateRoot) + "/" + member.name,
                                  [&member](engine::Engine& engine) {
                                    auto root = std::make_unique<engine::Node>(member.name);
                                    root->Add<engine::RectTransform>().Stretch();
                                    OfferDialog& dialog = root->Add<OfferDialog>(member);
                                    // The rows share one layout, and Bind looks its nodes up
                                    // there, so the layout has to be loaded first.
                                    dialog.layout = engine::Layout::Load(engine, "OfferDialog", *root);
                                    dialog.Bind();
                                    return root;
                                  });
  }
} const registrations;

}  // namespace

}  // namespace skyrend
