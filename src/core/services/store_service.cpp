/*
 * Simulates a store: Initialize builds the products, Purchase opens a sale and takes the focus
 * away, and Answer closes it and emits the outcome. The answer comes from the presenter or,
 * without one, from the timer that Poll runs down.
 */
#include "core/services/store_service.h"

namespace skyrend {

void LocalStoreService::Initialize(const std::vector<std::string>& consumables) {
  for (auto& id : consumables) {
    double price = prices_.contains(id) ? prices_[id] : 0.99;
    products_[id] = {id, id, true, fmt::format("${:.2f}", price), price, "USD"};
  }
  // Announced from the next Poll, so listeners connected just after this call still hear it.
  initPending_ = true;
}

const StoreService::Product* LocalStoreService::Find(const std::string& id) const {
  auto it = products_.find(id);
  return it == products_.end() ? nullptr : &it->second;
}

void LocalStoreService::Purchase(const std::string& id) {
  const Product* product = Find(id);
  if (!product) return;
  if (behaviour == Behaviour::Unavailable) {
    OnPurchaseFailed.Emit(*product, "PurchasingUnavailable");
    return;
  }
  buying_ = id;
  focus_ = false;
  if (presenter_)
    presenter_(*product, [this](bool bought) { Answer(bought); });
  else
    sheetTimer_ = 1;
}

void LocalStoreService::Answer(bool bought) {
  if (buying_.empty()) return;
  // Emptying buying_ first makes a second answer to the same sheet a no-op.
  const Product& product = products_[std::exchange(buying_, "")];
  focus_ = true;
  if (bought)
    OnPurchaseProcessed.Emit(product);
  else
    OnPurchaseFailed.Emit(product, "UserCancelled");
}

void LocalStoreService::Poll(float unscaledDelta) {
  if (initPending_) {
    initPending_ = false;
    OnInitialized.Emit();
  }
  if (sheetTimer_ >= 0 && (sheetTimer_ -= unscaledDelta) < 0) {
    // Reset before answering, since a listener may start another purchase and set the timer again.
    sheetTimer_ = -1;
    Answer(behaviour == Behaviour::Buy);
  }
}

}  // namespace skyrend
