#pragma once
#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace skyrend {

/// The outside advert mediation service: interstitials and rewarded videos, loaded and shown by unit, with its events.
class AdService {
 public:
  enum class Kind { Interstitial, Rewarded };
  struct AdInfo {
    double revenue = 0;
    std::string networkName, adUnitId, adFormat, placement;
  };
  virtual ~AdService() = default;
  virtual void Initialize() = 0;
  virtual void Load(Kind kind, const std::string& unit) = 0;
  virtual bool IsReady(Kind kind, const std::string& unit) const = 0;
  virtual void Show(Kind kind, const std::string& unit, const std::string& placement) = 0;
  virtual std::string CountryCode() const = 0;
  /// Driven once a step with real time; the service's events are raised from here, on the main thread.
  virtual void Poll(float unscaledDelta) = 0;

  engine::Signal<> OnStarted;
  engine::Signal<Kind> OnLoaded;
  engine::Signal<Kind, std::string> OnLoadFailed;
  engine::Signal<Kind, std::string> OnDisplayFailed;
  engine::Signal<Kind> OnDisplayed;
  engine::Signal<Kind> OnHidden;
  engine::Signal<> OnClicked;
  engine::Signal<> OnRewardReceived;
  engine::Signal<Kind, AdInfo> OnRevenuePaid;
};

/// Our own adverts: a five-second card showing one of our heroes with a countdown. While a card is up the game has no
/// focus. How a card ends is decided by whoever watches it: the screen that draws it, or a test script.
class LocalAdService final : public AdService {
 public:
  enum class Behaviour { WatchToEnd, CloseEarly, NoFill };
  /// Draws a card and answers, through `finish`, whether it was watched to the end. Without one, the card plays out
  /// by `behaviour` on its own.
  using Presenter = std::function<void(Kind kind, const std::string& placement, std::function<void(bool)> finish)>;

  explicit LocalAdService(bool& focus) : focus_(focus) {}
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  Behaviour behaviour = Behaviour::WatchToEnd;
  /// Nobody is there to tap (playtest): a drawn card ends by `behaviour` on its own.
  bool scripted = false;
  static constexpr float kCardSeconds = 5;

  void Initialize() override { startPending_ = true; }
  void Load(Kind kind, const std::string& unit) override;
  bool IsReady(Kind kind, const std::string&) const override { return ready_[static_cast<int>(kind)]; }
  void Show(Kind kind, const std::string& unit, const std::string& placement) override;
  std::string CountryCode() const override { return "us"; }
  void Poll(float unscaledDelta) override;

 private:
  void Finish(bool watched);
  bool& focus_;
  Presenter presenter_;
  bool startPending_ = false;
  bool ready_[2] = {false, false};
  float loadTimer_[2] = {-1, -1};
  bool showing_ = false;
  Kind showingKind_ = Kind::Interstitial;
  std::string showingUnit_, showingPlacement_;
  float showTimer_ = 0;
};

}  // namespace skyrend
