#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace skyrend {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t> value;
};

/// The outside analytics and install-attribution services, as the game needs them.
class AnalyticsService {
 public:
  enum class Dependency { Pending, Available, Unavailable, Failed };
  virtual ~AnalyticsService() = default;
  /// Polled once a frame until it is no longer pending.
  virtual Dependency CheckDependencies() = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionTimeout(int seconds) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void TrackAttribution(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  /// The service's own names for its standard login event and sign-up property.
  static constexpr const char* kLoginEvent = "login";
  static constexpr const char* kSignUpMethod = "sign_up_method";
};

/// Our own analytics: one JSON line per event in a file of the data folder, which never grows past `maxBytes` (the
/// older half moves to a ".old" file). No network is touched.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::string path, size_t maxBytes = 1 << 20);
  Dependency CheckDependencies() override { return Dependency::Available; }
  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetSessionTimeout(int) override {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void TrackAttribution(const std::string& name, const std::map<std::string, std::string>& values) override;

 private:
  void Write(const std::string& line);
  std::string path_;
  size_t maxBytes_;
  bool enabled_ = false;
};

}  // namespace skyrend
