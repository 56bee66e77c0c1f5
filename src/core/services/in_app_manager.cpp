/*
 * Connects the game to a store service, either one given through UseService or a local one that
 * Awake builds from the product table. Start connects the signals and registers the products, and
 * Update polls the service. PurchaseProduct stores the caller's callback, a store signal reaches
 * Finish, and IEWaitGameFocus delivers the result. OnComplete_ marks a purchase as running from
 * its start until that delivery.
 */
#include "core/services/in_app_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

InAppManager* InAppManager::Instance() {
  static engine::Ref<InAppManager> cached;
  if (!cached && engine::Engine::HasCurrent()) cached = engine::Engine::Current().FindObjectOfType<InAppManager>();
  return cached.get();
}

void InAppManager::Awake() {
  // A service set earlier is kept; the product table is then not read, and ListSkuCurrent holds
  // only what others put there.
  if (service_) return;
  // The local store's prices come from the product table; ids it does not name sell at its default price.
  std::map<std::string, double> prices;
  if (auto table = engine().resources().LoadText("tables/StoreProducts.json")) {
    // Parsing without exceptions gives a discarded value for bad text, which is not an array and
    // so adds no products.
    auto json = nlohmann::json::parse(*table, nullptr, false);
    if (json.is_array())
      for (auto& p : json)
        if (p.is_object() && p.contains("id") && p["id"].is_string()) {
          prices[p["id"].get<std::string>()] = p.value("price", 0.99);
          ListSkuCurrent.push_back(p["id"].get<std::string>());
        }
  }
  local_ = std::make_unique<LocalStoreService>(engine().hasFocus, std::move(prices));
  service_ = local_.get();
}

// Does not take ownership. Call it before Start, which connects the signals to the service set at
// that moment.
void InAppManager::UseService(StoreService* service) { service_ = service; }

void InAppManager::Start() {
  if (initialized_) return;
  // The signals are connected before Initialize, so an answer given during that call is not
  // missed.
  initialized_c_ = service_->OnInitialized.Connect([this] {
    engine::LogDebug("OnInitialized: PASS");
    initialized_ = true;
  });
  failed_c_ = service_->OnInitializeFailed.Connect(
      [](const std::string& reason) { engine::LogDebug("OnInitializeFailed InitializationFailureReason:{}", reason); });
  processed_c_ = service_->OnPurchaseProcessed.Connect([this](const StoreService::Product&) { Finish(true); });
  purchaseFailed_c_ =
      service_->OnPurchaseFailed.Connect([this](const StoreService::Product& p, const std::string& why) {
        Finish(false);
        engine::LogDebug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", p.storeSpecificId, why);
      });
  for (auto& id : ListSkuCurrent) engine::LogDebug("init sku {}", id);
  service_->Initialize(ListSkuCurrent);
}

// Unscaled time keeps the store running while the game's time is stopped.
void InAppManager::Update() { service_->Poll(engine().time().unscaledDeltaTime); }

void InAppManager::PurchaseProduct(const std::string& productId, std::function<void(bool)> OnComplete) {
  if (OnComplete_) {  // one purchase at a time: its answer belongs to the one who started it
    if (OnComplete) OnComplete(false);
    return;
  }
  const StoreService::Product* product = initialized_ ? service_->Find(productId) : nullptr;
  if (!initialized_) engine::LogDebug("BuyProductID FAIL. Not initialized.");
  if (initialized_ && (!product || !product->availableToPurchase))
    engine::LogDebug(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  if (!product || !product->availableToPurchase) {
    if (OnComplete) OnComplete(false);
    return;
  }
  sku_current = productId;
  // An empty callback becomes one that does nothing, because a non-empty OnComplete_ is what marks
  // the purchase as running. It is set before Purchase, so an immediate answer finds it.
  OnComplete_ = OnComplete ? std::move(OnComplete) : [](bool) {};
  answered_ = false;
  engine::LogDebug("Purchasing product asychronously: '{}'", productId);
  service_->Purchase(productId);
}

void InAppManager::Finish(bool success) {
  if (!OnComplete_ || answered_) return;
  // OnComplete_ stays set while the routine waits for focus, so this flag is what stops a second
  // signal from starting a second delivery.
  answered_ = true;
  StartRoutine(IEWaitGameFocus(success));
}

engine::Routine InAppManager::IEWaitGameFocus(bool success) {
  while (!engine().hasFocus) co_await engine::RealSeconds(0.1);
  if (success) {
    engine::LogDebug("Purchase Success");
    if (onPurchased) onPurchased(sku_current);
  }
  // Emptied before the call, so the callback may start the next purchase itself.
  if (auto call = std::exchange(OnComplete_, nullptr)) call(success);
}

std::string InAppManager::GetPrice(const std::string& productId, const std::string& usd_default) const {
  if (!initialized_) return usd_default;
  const StoreService::Product* product = service_->Find(productId);
  return product ? product->localizedPriceString : usd_default;
}

}  // namespace skyrend
