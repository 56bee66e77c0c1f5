#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/time/clock.h"

namespace engine {
class WebPort;
}

namespace skyrend {

/// The outside remote-configuration service: fetch, activate, and look values up by key.
class RemoteConfigService {
 public:
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { None, Throttled, Error };
  enum class TaskEnd { Completed, Failed, Cancelled };
  struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FailureReason reason = FailureReason::None;
    engine::Ticks fetchTime = 0;
    engine::Ticks throttledEndTime = 0;
  };
  virtual ~RemoteConfigService() = default;
  /// Starts a fetch that skips every cache; `done` is called once, from a later Poll.
  virtual void Fetch(std::function<void(TaskEnd)> done) = 0;
  virtual void Poll() = 0;
  virtual void Activate() = 0;
  virtual FetchInfo Info() const = 0;
  /// The active value's text, as the server sent it; none for a key the server does not define.
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
};

/// Our own provider: an HTTP GET of a flat JSON object from an address, or nothing at all when the address is empty.
class HttpRemoteConfig final : public RemoteConfigService {
 public:
  HttpRemoteConfig(engine::WebPort& web, std::string url, std::function<engine::Ticks()> now);
  void Fetch(std::function<void(TaskEnd)> done) override;
  void Poll() override;
  void Activate() override { active_ = fetched_; }
  FetchInfo Info() const override { return info_; }
  std::optional<std::string> Get(const std::string& key) const override;

 private:
  engine::WebPort& web_;
  std::string url_;
  std::function<engine::Ticks()> now_;
  int request_ = 0;
  std::function<void(TaskEnd)> done_;
  FetchInfo info_;
  std::map<std::string, std::string> fetched_, active_;
};

}  // namespace skyrend
