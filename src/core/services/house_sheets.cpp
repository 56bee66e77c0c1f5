/*
 * Shows the local advert card and store sheet and hands their outcome back to the services. Awake
 * builds both hidden, and Serve registers the presenters through which a service opens one with a
 * callback. That stored callback also marks the card or sheet as up: buttons, the Back key and the
 * routines end in CloseCard or AnswerSheet, which do nothing once it is gone. So one showing gives
 * one answer, whichever way it ends first.
 */
#include "core/services/house_sheets.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

// The heroes whose portraits the house adverts show, in turn.
constexpr const char* kAdHeroes[] = {"portraits/rivan", "portraits/sayelle", "portraits/gorrum", "portraits/kiln9",
                                     "portraits/zephine"};

// Starts inactive, so that a layout loaded under it stays hidden until ShowCard or ShowSheet turns
// it on.
engine::Node& Holder(engine::Node& canvas, const char* name) {
  engine::Node& holder = canvas.CreateChild(name);
  holder.Add<engine::RectTransform>().Stretch();
  holder.SetActive(false);
  return holder;
}

}  // namespace

HouseSheets::HouseSheets() = default;
HouseSheets::~HouseSheets() = default;

void HouseSheets::Awake() {
  engine().DontDestroyOnLoad(node());
  engine::Node& canvas = engine::Canvas::CreateRoot(*node().scene(), "HouseSheets.canvas", 2000);
  cardRoot_ = &Holder(canvas, "HouseAdCard");
  card_ = engine::Layout::Load(engine(), "house_ad_card", *cardRoot_);
  sheetRoot_ = &Holder(canvas, "HouseStoreSheet");
  sheet_ = engine::Layout::Load(engine(), "house_store_sheet", *sheetRoot_);
  txtCountdown_ = card_->Bind<engine::Text>("txtCountdown");
  imgHero_ = card_->Bind<engine::Image>("imgHero");
  if (auto* close = card_->Bind<engine::Button>("btnCloseAd"))
    closeClick_ = close->onClick.Connect([this] { CloseCard(false); });
  txtPrice_ = sheet_->Bind<engine::Text>("txtPrice");
  txtProduct_ = sheet_->Bind<engine::Text>("txtProduct");
  if (auto* buy = sheet_->Bind<engine::Button>("btnBuy"))
    buyClick_ = buy->onClick.Connect([this] { AnswerSheet(true); });
  if (auto* cancel = sheet_->Bind<engine::Button>("btnCancel"))
    cancelClick_ = cancel->onClick.Connect([this] { AnswerSheet(false); });
}

void HouseSheets::Update() {
  engine::Input& input = engine().input();
  // With nothing up, the key press is left unconsumed for other readers.
  if (!input.WasBackPressed() || (!cardFinish_ && !sheetAnswer_)) return;
  input.ConsumeBack();
  // If both are up, Back cancels the sheet first and leaves the card for the next press.
  if (sheetAnswer_)
    AnswerSheet(false);
  else
    CloseCard(false);
}

// Keeps plain pointers and gives the services lambdas that hold this component, so both services
// and the component must live as long as these are in use.
void HouseSheets::Serve(LocalAdService& ads, LocalStoreService& store) {
  ads_ = &ads;
  store_ = &store;
  ads.SetPresenter([this](AdService::Kind kind, const std::string&, std::function<void(bool)> finish) {
    ShowCard(kind, std::move(finish));
  });
  store.SetPresenter([this](const StoreService::Product& product, std::function<void(bool)> answer) {
    ShowSheet(product, std::move(answer));
  });
}

void HouseSheets::ShowCard(AdService::Kind, std::function<void(bool)> finish) {
  cardFinish_ = std::move(finish);
  // The counter runs on between cards: 0 to 4 show the five portraits in order, and the sixth card
  // starts again with the first.
  if (imgHero_) imgHero_->SetSprite(kAdHeroes[nextHero_++ % std::size(kAdHeroes)]);
  cardRoot_->SetActive(true);
  cardRoutine_ = StartRoutine(RunCard());
}

engine::Routine HouseSheets::RunCard() {
  // Real seconds: the card plays on while the game behind it is paused.
  const bool skips = ads_->scripted && ads_->behaviour == LocalAdService::Behaviour::CloseEarly;
  for (int left = static_cast<int>(LocalAdService::kCardSeconds); left > 0; --left) {
    if (txtCountdown_) txtCountdown_->Set(std::to_string(left));
    co_await engine::RealSeconds(1);
    // A scripted early close comes after one real second, so the countdown has shown only its
    // first number.
    if (skips) {
      CloseCard(false);
      co_return;
    }
  }
  CloseCard(true);
}

void HouseSheets::CloseCard(bool watched) {
  if (!cardFinish_) return;
  StopRoutine(cardRoutine_);
  cardRoot_->SetActive(false);
  // The callback is emptied before it is called, so it may open another card at once without that
  // one being wiped afterwards.
  std::exchange(cardFinish_, nullptr)(watched);
}

void HouseSheets::ShowSheet(const StoreService::Product& product, std::function<void(bool)> answer) {
  sheetAnswer_ = std::move(answer);
  if (txtPrice_) txtPrice_->Set(product.localizedPriceString);
  if (txtProduct_) txtProduct_->Set(product.id);
  sheetRoot_->SetActive(true);
  // Only a scripted store answers by itself, one real second later; otherwise the sheet waits for
  // a button or Back.
  if (store_->scripted) sheetRoutine_ = StartRoutine(RunScriptedSheet());
}

engine::Routine HouseSheets::RunScriptedSheet() {
  co_await engine::RealSeconds(1);
  AnswerSheet(store_->behaviour == LocalStoreService::Behaviour::Buy);
}

void HouseSheets::AnswerSheet(bool bought) {
  if (!sheetAnswer_) return;
  StopRoutine(sheetRoutine_);
  sheetRoot_->SetActive(false);
  std::exchange(sheetAnswer_, nullptr)(bought);
}

}  // namespace skyrend
