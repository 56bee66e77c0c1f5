#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/services/ad_service.h"
#include "core/services/store_service.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Layout;
class Node;
class Text;
}  // namespace engine

namespace skyrend {

/// Our own adverts and store, drawn over everything: a five-second card showing one of our heroes with a countdown
/// (closing it early earns nothing), and a confirmation sheet with the price that says no money is charged.
class HouseSheets final : public engine::Component {
 public:
  HouseSheets();
  ~HouseSheets() override;
  /// Draws the local services' cards and sheets from now on.
  void Serve(LocalAdService& ads, LocalStoreService& store);

 protected:
  void Awake() override;
  /// The Back key belongs to a card or sheet while it is up, as it would to the platform's own: it closes the card
  /// early or cancels the purchase, and never reaches the screen underneath.
  void Update() override;

 private:
  void ShowCard(AdService::Kind kind, std::function<void(bool)> finish);
  void ShowSheet(const StoreService::Product& product, std::function<void(bool)> answer);
  engine::Routine RunCard();
  engine::Routine RunScriptedSheet();
  void CloseCard(bool watched);
  void AnswerSheet(bool bought);

  LocalAdService* ads_ = nullptr;
  LocalStoreService* store_ = nullptr;
  std::unique_ptr<engine::Layout> card_, sheet_;
  engine::Node *cardRoot_ = nullptr, *sheetRoot_ = nullptr;
  engine::Text *txtCountdown_ = nullptr, *txtPrice_ = nullptr, *txtProduct_ = nullptr;
  engine::Image* imgHero_ = nullptr;
  std::function<void(bool)> cardFinish_, sheetAnswer_;
  engine::RoutineId cardRoutine_, sheetRoutine_;
  int nextHero_ = 0;
  engine::Connection closeClick_, buyClick_, cancelClick_;
};

}  // namespace skyrend
