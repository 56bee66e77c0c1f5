#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/store_service.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The game's one gateway to the store: registers the products, gives the dialogs their price texts, and runs one
/// purchase at a time, whose outcome reaches the caller once the game has its focus back. A purchase that cannot
/// start answers false at once, and so does a second one while the first awaits its answer, so that a paid result
/// always reaches the buyer who paid.
class InAppManager final : public engine::Component {
 public:
  static InAppManager* Instance();

  std::vector<std::string> ListSkuCurrent;
  /// Counts and reports a successful purchase (the save record's counter, the analytics event); wired at start-up.
  std::function<void(const std::string& productId)> onPurchased;

  void PurchaseProduct(const std::string& productId, std::function<void(bool)> OnComplete);
  std::string GetPrice(const std::string& productId, const std::string& usd_default) const;
  void RestorePurchases() {}
  bool IsInitialized() const { return initialized_; }
  bool isPurchasing() const { return static_cast<bool>(OnComplete_); }

  void UseService(StoreService* service);
  StoreService& service() { return *service_; }
  LocalStoreService* localService() { return local_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine IEWaitGameFocus(bool success);
  void Finish(bool success);

  std::unique_ptr<LocalStoreService> local_;
  StoreService* service_ = nullptr;
  bool initialized_ = false;
  std::string sku_current;
  std::function<void(bool)> OnComplete_;
  bool answered_ = false;
  engine::Connection initialized_c_, failed_c_, processed_c_, purchaseFailed_c_;
};

}  // namespace skyrend
