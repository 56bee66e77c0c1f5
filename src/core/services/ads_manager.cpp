/*
 * Stands between the game and an advert service, polling it on each update and turning its events
 * into new loads and answers to callers. Start connects to the started signal, and that event
 * subscribes the other handlers and requests the first adverts. A rewarded request parks its
 * callback in OnVideoClosed until the video is hidden or fails to display.
 */
#include "core/services/ads_manager.h"

#include <cmath>

#include "core/services/analytics_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

AdsManager* AdsManager::Instance() {
  static engine::Ref<AdsManager> cached;
  // The scene is searched only while nothing is cached, so a call made too early returns null and
  // a later one can still find the component.
  if (!cached && engine::Engine::HasCurrent()) cached = engine::Engine::Current().FindObjectOfType<AdsManager>();
  return cached.get();
}

void AdsManager::Awake() {
  // A service given through UseService before this point is kept; no local one is made then, and
  // localService() returns null.
  if (service_) return;
  local_ = std::make_unique<LocalAdService>(engine().hasFocus);
  service_ = local_.get();
}

void AdsManager::UseService(AdService* service) { service_ = service; }

void AdsManager::Start() {
  // Connected before Initialize, so that a service which raises the event at once is still heard.
  started_ = service_->OnStarted.Connect([this] { OnSdkStarted(); });
  service_->Initialize();
  engine::LogDebug("AdsManager init");
}

void AdsManager::Update() {
  service_->Poll(engine().time().unscaledDeltaTime);
  // Counts real time, so the cooldown also runs down while the game clock is stopped.
  if (timeShowInter_ > 0) timeShowInter_ -= engine().time().unscaledDeltaTime;
}

void AdsManager::OnSdkStarted() {
  Subscribe();
  service_->Load(AdService::Kind::Interstitial, InterstitialAdUnitId);
  // The flag keeps a repeated started event from requesting the first rewarded video again.
  if (!isRewardedAdsInitialized) {
    service_->Load(AdService::Kind::Rewarded, RewardedAdUnitId);
    isRewardedAdsInitialized = true;
  }
  isInitSdk_ = true;
}

void AdsManager::Subscribe() {
  using Kind = AdService::Kind;
  // A successful load clears the count of its kind, so the next failure waits 2 seconds again.
  loaded_ = service_->OnLoaded.Connect(
      [this](Kind kind) { (kind == Kind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt) = 0; });
  loadFailed_ = service_->OnLoadFailed.Connect([this](Kind kind, const std::string& e) { OnLoadFailed(kind, e); });
  displayFailed_ = service_->OnDisplayFailed.Connect([this](Kind kind, const std::string& error) {
    if (kind == Kind::Interstitial) {
      engine::LogDebug("Interstitial failed to display with error code: {}", error);
      service_->Load(Kind::Interstitial, InterstitialAdUnitId);
      return;
    }
    engine::LogDebug("Rewarded ad failed to display with error code: {}", error);
    service_->Load(Kind::Rewarded, RewardedAdUnitId);
    // The callback is taken out of the member before it runs, so it answers once, and a new video
    // requested from inside it can store its own callback without losing it.
    if (auto call = std::exchange(OnVideoClosed, nullptr)) call(false);
    if (resumeMusic) resumeMusic();
  });
  hidden_ = service_->OnHidden.Connect([this](Kind kind) {
    if (kind == Kind::Rewarded) return OnRewardedHidden();
    engine::LogDebug("Interstitial dismissed");
    Invoke("LoadInterstitial", 2, [this] { service_->Load(AdService::Kind::Interstitial, InterstitialAdUnitId); });
  });
  reward_ = service_->OnRewardReceived.Connect([this] { isRewarded = true; });
  revenue_ =
      service_->OnRevenuePaid.Connect([this](Kind kind, const AdService::AdInfo& info) { OnRevenue(kind, info); });
}

void AdsManager::OnLoadFailed(AdService::Kind kind, const std::string& error) {
  if (kind == AdService::Kind::Interstitial) {
    // Failures one to six retry after 2, 4, 8, 16, 32 and 64 seconds; the seventh ends the chain.
    if (++interstitialRetryAttempt > maxRetryAttempts) {
      engine::LogDebug("Max retry attempts reached. Not retrying.");
      return;
    }
    double delay = std::pow(2.0, std::min(maxRetryAttempts, interstitialRetryAttempt));
    engine::LogDebug("Load failed: {}\nRetrying in {}s...", error, delay);
    Invoke("LoadInterstitial", delay, [this] { service_->Load(AdService::Kind::Interstitial, InterstitialAdUnitId); });
    return;
  }
  ++rewardedRetryAttempt;
  // Rewarded videos have no such limit: the exponent stops at 6, so from the sixth failure on the
  // wait stays at 64 seconds.
  double delay = std::pow(2.0, std::min(6, rewardedRetryAttempt));
  engine::LogDebug("RewardedAd Load failed: {}\nRetrying in {}s...", error, delay);
  engine::LogDebug("Rewarded ad failed to load with error code: {}", error);
  // Stopping the earlier routine leaves one retry waiting, so failures close together do not pile
  // up loads.
  StopRoutine(rewardedRetry_);
  rewardedRetry_ = StartRoutine(RetryRewarded(delay));
}

engine::Routine AdsManager::RetryRewarded(double delay) {
  co_await engine::Seconds(delay);
  service_->Load(AdService::Kind::Rewarded, RewardedAdUnitId);
}

bool AdsManager::IsVideoReady() const { return service_->IsReady(AdService::Kind::Rewarded, RewardedAdUnitId); }
bool AdsManager::HasInter() const { return service_->IsReady(AdService::Kind::Interstitial, InterstitialAdUnitId); }

int AdsManager::TimeShowInterSetting() const {
  auto* analytics = AnalyticsManager::instance();
  // Falls back to 60 seconds while there is no analytics object or its remote settings are not yet
  // created.
  return analytics && analytics->remote ? analytics->remote->TimeShowInter() : 60;
}

void AdsManager::ShowIS(const std::string& placement) {
  if (engine().store().GetInt("OnBuyPackRemoveAds") == 1 || TestAPK) return;
  auto* analytics = AnalyticsManager::instance();
  bool paced = analytics && analytics->remote;  // without them the level and the cooldown cannot be told
  // The level must reach the threshold: with a threshold of 5, level 4 returns here and level 5
  // goes on. Without the totalLevel hook the level counts as 0.
  if (paced && (totalLevel ? totalLevel() : 0) < analytics->remote->LevelShowInter()) return;
  if (paced && timeShowInter_ > 0) return;
  if (!HasInter()) {
    engine::LogDebug("Ad not ready...");
    return;
  }
  service_->Show(AdService::Kind::Interstitial, InterstitialAdUnitId, placement);
  // The cooldown runs from the call to show, not from the closing of the advert.
  timeShowInter_ = static_cast<float>(TimeShowInterSetting());
  if (analytics) analytics->show_inter();
}

void AdsManager::ShowRewardBasedVideo(const std::string& location, std::function<void(bool)> closed) {
  // Answers true at once without a video; onVideoRewarded is not run on this path.
  if (isCheatVideo || TestAPK) {
    if (closed) closed(true);
    return;
  }
  // Cleared for each request, so a reward earned by an earlier video cannot count for this one.
  isRewarded = false;
  OnVideoClosed = std::move(closed);
  if (!IsVideoReady()) {
    engine::LogDebug("RewardedAd not ready");
    if (auto call = std::exchange(OnVideoClosed, nullptr)) call(false);
    return;
  }
  // From here on the music is off, and both ways out, hidden and display failed, turn it on again.
  if (stopMusic) stopMusic();
  if (auto* analytics = AnalyticsManager::instance()) {
    analytics->videoAds(location, totalLevel ? totalLevel() : 0);
    analytics->show_video();
  }
  service_->Show(AdService::Kind::Rewarded, RewardedAdUnitId, location);
}

void AdsManager::OnRewardedHidden() {
  engine::LogDebug("Rewarded ad dismissed");
  service_->Load(AdService::Kind::Rewarded, RewardedAdUnitId);
  if (resumeMusic) resumeMusic();
  StartRoutine(WaitFocusThenAnswer());
}

engine::Routine AdsManager::WaitFocusThenAnswer() {
  // The result is read only after this wait, so a reward event that arrives after the hidden event
  // still counts if it comes before the focus does.
  co_await engine::Until([this] { return engine().hasFocus; });
  if (isRewarded) {
    if (onVideoRewarded) onVideoRewarded();
    // An earned video restarts the interstitial cooldown too, so that no paced interstitial
    // follows directly on it.
    timeShowInter_ = static_cast<float>(TimeShowInterSetting());
  }
  if (auto call = std::exchange(OnVideoClosed, nullptr)) call(isRewarded);
}

// Reports one payment in two forms: the list becomes the ad_impression event and the map goes with
// the ad_revenue attribution call.
void AdsManager::OnRevenue(AdService::Kind, const AdService::AdInfo& info) {
  auto* analytics = AnalyticsManager::instance();
  if (!analytics) return;
  // Straight to the service, whether or not analytics has finished starting.
  analytics->LogImpression({{"ad_platform", std::string("house")},
                            {"ad_source", info.networkName},
                            {"ad_unit_name", info.adUnitId},
                            {"ad_format", info.adFormat},
                            {"value", fmt::format("{}", info.revenue)},
                            {"currency", std::string("USD")}},
                           {{"network", info.networkName},
                            {"revenue", fmt::format("{}", info.revenue)},
                            {"currency", "USD"},
                            {"country", service_->CountryCode()},
                            {"ad_unit", info.adUnitId},
                            {"ad_type", info.adFormat},
                            {"placement", info.placement}});
}

}  // namespace skyrend
