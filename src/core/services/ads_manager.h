#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/services/ad_service.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The game's one gateway to adverts. Interstitials are paced by a cooldown; rewarded videos answer their caller
/// once, with whether the reward was earned, after the game has its focus back. Failed loads retry with a growing
/// delay.
class AdsManager final : public engine::Component {
 public:
  static AdsManager* Instance();

  // What the wrapper needs of the rest of the game; the start-up wires these.
  std::function<int()> totalLevel;        // the player's campaign progress
  std::function<void()> onVideoRewarded;  // advance the daily video task and count the video
  std::function<void()> stopMusic, resumeMusic;

  bool isCheatVideo = false;
  bool TestAPK = false;
  std::string InterstitialAdUnitId = "house-inter";
  std::string RewardedAdUnitId = "house-rewarded";
  static constexpr int maxRetryAttempts = 6;

  bool isInitSdk() const { return isInitSdk_; }
  bool IsVideoReady() const;
  bool HasInter() const;
  void ShowRewardBasedVideo(const std::string& location, std::function<void(bool)> OnVideoClosed);
  void ShowIS(const std::string& placement);
  void RequestInterstitial() {}
  float timeShowInter() const { return timeShowInter_; }

  /// Uses this service instead of the local one (tests and playtest do).
  void UseService(AdService* service);
  AdService& service() { return *service_; }
  LocalAdService* localService() { return local_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnSdkStarted();
  void Subscribe();
  void OnLoadFailed(AdService::Kind kind, const std::string& error);
  void OnRewardedHidden();
  void OnRevenue(AdService::Kind kind, const AdService::AdInfo& info);
  engine::Routine WaitFocusThenAnswer();
  engine::Routine RetryRewarded(double delay);
  int TimeShowInterSetting() const;

  std::unique_ptr<LocalAdService> local_;
  AdService* service_ = nullptr;
  std::function<void(bool)> OnVideoClosed;
  bool isRewarded = false;
  float timeShowInter_ = 0;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isInitSdk_ = false;
  bool isRewardedAdsInitialized = false;
  engine::RoutineId rewardedRetry_;
  engine::Connection started_, loaded_, loadFailed_, displayFailed_, hidden_, reward_, revenue_;
};

}  // namespace skyrend
