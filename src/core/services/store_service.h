#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace skyrend {

/// The outside in-app purchase service of the phone's store.
class StoreService {
 public:
  struct Product {
    std::string id, storeSpecificId;
    bool availableToPurchase = true;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode = "USD";
  };
  virtual ~StoreService() = default;
  virtual void Initialize(const std::vector<std::string>& consumables) = 0;
  virtual const Product* Find(const std::string& id) const = 0;
  virtual void Purchase(const std::string& id) = 0;
  virtual void Poll(float unscaledDelta) = 0;

  engine::Signal<> OnInitialized;
  engine::Signal<std::string> OnInitializeFailed;
  engine::Signal<const Product&> OnPurchaseProcessed;
  engine::Signal<const Product&, std::string> OnPurchaseFailed;
};

/// Our own store: a confirmation sheet with the price, marked "Test purchase: no money is charged". While the sheet
/// is up the game has no focus. Whoever draws the sheet answers it; without one it answers by `behaviour`.
class LocalStoreService final : public StoreService {
 public:
  enum class Behaviour { Buy, Cancel, Unavailable };
  using Presenter = std::function<void(const Product& product, std::function<void(bool)> answer)>;
  static constexpr const char* kSheetNote = "Test purchase: no money is charged";

  /// Prices by product id, e.g. {"gems_1": 0.99}; an id without a price sells at 0.99.
  LocalStoreService(bool& focus, std::map<std::string, double> prices) : focus_(focus), prices_(std::move(prices)) {}
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  Behaviour behaviour = Behaviour::Buy;
  /// Nobody is there to tap (playtest): a drawn sheet is answered by `behaviour` on its own.
  bool scripted = false;

  void Initialize(const std::vector<std::string>& consumables) override;
  const Product* Find(const std::string& id) const override;
  void Purchase(const std::string& id) override;
  void Poll(float unscaledDelta) override;

 private:
  void Answer(bool bought);
  bool& focus_;
  std::map<std::string, double> prices_;
  std::map<std::string, Product> products_;
  Presenter presenter_;
  bool initPending_ = false;
  std::string buying_;
  float sheetTimer_ = -1;
};

}  // namespace skyrend
