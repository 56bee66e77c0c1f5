#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/services/remote_config_service.h"

namespace skyrend {

/// Tuning values and switches that can change without a release. Every key has a built-in default, which the getters
/// answer until analytics is ready, when the server does not define the key, or when its value does not convert.
class RemoteConfig {
 public:
  using Value = std::variant<int, float, std::string>;
  RemoteConfig(RemoteConfigService* service, std::function<bool()> analyticsReady);

  bool IsInit = false;
  /// The 32 keys with their defaults, in the order the service would be given them.
  const std::vector<std::pair<std::string, Value>>& defaults() const { return defaults_; }

  int64_t GetLongValue(const std::string& key, int64_t fallback) const;
  double GetDoubleValue(const std::string& key, double fallback) const;
  std::string GetStringValue(const std::string& key, const std::string& fallback) const;
  bool GetBooleanValue(const std::string& key, bool fallback) const;

  void FetchDataAsync();
  void Init();

  int TimeShowInter() const;
  bool isStopShowInter() const;
  bool isLockLuckyCard() const;
  int Rate_Show_Popup() const;
  bool isTutorial_SkipAd() const;
  bool isTest_IAP() const;
  bool isRandom_Fragments() const;
  int xCoin_Win() const;
  int base_CoinWin() const;
  int base_CoinMapWin() const;
  std::string app_id_ios() const;
  std::string app_id_android() const;
  /// The store page of the game, or "" when the configured identifier is not a well-formed package name.
  std::string StorePageLink() const;
  bool isLockFeature() const { return false; }
  int ShowPackInGame() const;
  bool isShowATT() const;
  int LevelShowATT() const;
  int GetIDPackX2() const;
  int LevelShowInter() const;
  float HP_NPC_RATE() const;
  float HP_BOSS_RATE() const;
  float HIT_NPC_RATE() const;
  float HIT_BOSS_RATE() const;
  bool isShowAdOpenApp() const;
  int StarRequireWinGame() const;
  int GEM_FIRSTWIN_BOSS() const;
  int CARD_HERO_FIRSTWIN() const;
  int CONVERT_EARN_CARD() const;
  int CONVERT_BASE_COIN() const;
  int CONVERT_ADD_COIN() const;
  double VersionCurrent() const;
  double LockUpdate() const;

  /// A package name of at least two dot-separated parts, each a letter followed by letters, digits or underscores.
  static bool IsPackageName(const std::string& id);

 private:
  void FetchComplete(RemoteConfigService::TaskEnd end);
  int Int(const char* key, int fallback) const { return static_cast<int>(GetLongValue(key, fallback)); }
  bool One(const char* key, int fallback) const { return GetLongValue(key, fallback) == 1; }
  float Rate(const char* key, float fallback) const { return static_cast<float>(GetDoubleValue(key, fallback)); }

  RemoteConfigService* service_;
  std::function<bool()> analyticsReady_;
  std::vector<std::pair<std::string, Value>> defaults_;
};

}  // namespace skyrend
