#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/analytics_service.h"
#include "core/services/remote_config.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The push-messaging hook: no service is called, it only says that it started.
class PushMessaging {
 public:
  void OnInit();
};

/// Starts analytics at the end of start-up, owns the remote configuration, and reports the game's events. Until the
/// service is ready every event is dropped, and no failure of the service ever reaches the game. Currency earnings are
/// summed per place and item and sent one second after the last one.
class AnalyticsManager final : public engine::Component {
 public:
  /// The one manager in the loaded scenes; never creates one.
  static AnalyticsManager* instance();

  bool IsInit = false;
  std::unique_ptr<RemoteConfig> remote;
  std::unique_ptr<PushMessaging> message;
  /// The save record's played-day counter, for the "playDayTotal" property; the start-up wires it.
  std::function<int()> playedDay;

  /// Uses these services instead of the local ones (tests do).
  void UseServices(AnalyticsService* analytics, RemoteConfigService* remoteConfig);
  engine::Routine StartAnalytics();
  void InitializeAnalytics();

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  void OnSetProperty(const std::string& key, const std::string& value);
  void LogAttributionEvent(const std::string& name);
  /// A paid advert impression, sent straight to the services whether or not analytics has finished starting.
  void LogImpression(const std::vector<AnalyticsParameter>& parameters,
                     const std::map<std::string, std::string>& revenue);
  void Props_playDayTotal(int days) { OnSetProperty("playDayTotal", std::to_string(days)); }

  // The game's events.
  void show_inter() { LogEvent("show_inter"); }
  void videoAds(const std::string& placement, int totalLevel);
  void show_video() { LogEvent("show_video"); }
  void Play_Level(int level, int chapter) { LogEvent("Play_Level_" + std::to_string(level + 15 * chapter)); }
  void iapPurchased(const std::string& productId, int dayLogin, int heroId, int totalLevel);
  void spend_virtual_currency(const std::string& itemId, int value, const std::string& location);
  void earn_virtual_currency(const std::string& itemId, int value, const std::string& action,
                             const std::string& location);
  void winrate(int level, int chapter, bool won, int difficulty);
  void winrate_bossmode(int chapter, int difficulty);
  void winrate_tournament(int roundCurrent, bool won);
  void tutorial_begin() { LogEvent("tutorial_begin"); }
  void tutorial_complete() { LogEvent("tutorial_complete"); }
  void hero_profile(int, const std::string&) {}
  /// The application went to the background or came back: pending earnings go out now.
  void OnApplicationPause(bool paused);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct EarnCurrentcy {
    std::string itemId;
    int value = 0;
  };
  void OnEarnLogEvent();

  std::unique_ptr<AnalyticsService> ownAnalytics_;
  std::unique_ptr<RemoteConfigService> ownRemote_;
  AnalyticsService* analytics_ = nullptr;
  RemoteConfigService* remoteService_ = nullptr;
  std::vector<std::pair<std::string, std::vector<EarnCurrentcy>>> earnDic;
  bool isInitEarnDic = false;
};

}  // namespace skyrend
