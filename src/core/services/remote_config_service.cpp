/*
 * Fetches a JSON object over the web port and keeps its members as text. Fetch only starts the
 * request; the caller must keep calling Poll, which reads the answer, fills info_ and reports the
 * end once.
 */
#include "core/services/remote_config_service.h"

#include <nlohmann/json.hpp>

#include "engine/ports/ports.h"

namespace skyrend {

HttpRemoteConfig::HttpRemoteConfig(engine::WebPort& web, std::string url, std::function<engine::Ticks()> now)
    : web_(web), url_(std::move(url)), now_(std::move(now)) {}

void HttpRemoteConfig::Fetch(std::function<void(TaskEnd)> done) {
  done_ = std::move(done);
  info_.lastFetchStatus = FetchStatus::Pending;
  request_ = url_.empty() ? 0 : web_.Get(url_, 10, 64 * 1024);
}

void HttpRemoteConfig::Poll() {
  if (!done_) return;
  if (url_.empty()) {  // no address: the fetch fails at once, and nothing is asked of the network
    info_ = {FetchStatus::Failure, FailureReason::Error, now_(), 0};
    std::exchange(done_, nullptr)(TaskEnd::Failed);
    return;
  }
  auto answer = web_.Poll(request_);
  if (!answer) return;
  TaskEnd end = TaskEnd::Failed;
  // Failure is assumed first; only status 200 with a JSON object turns it into success.
  info_ = {FetchStatus::Failure, FailureReason::Error, now_(), 0};
  if (answer->error.empty() && answer->status == 200) {
    auto json = nlohmann::json::parse(answer->body, nullptr, false);
    if (json.is_object()) {
      fetched_.clear();
      // Other values are kept as their JSON text, so 60 becomes "60" and true becomes "true",
      // which the typed getters can read.
      for (auto& [key, value] : json.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
      info_.lastFetchStatus = FetchStatus::Success;
      info_.reason = FailureReason::None;
      end = TaskEnd::Completed;
    }
  } else if (answer->status == 429) {
    info_.reason = FailureReason::Throttled;
    info_.throttledEndTime = now_() + 60 * engine::kTicksPerSecond;
  }
  // info_ is complete by now, and done_ is emptied first, so the callback may start a new fetch.
  std::exchange(done_, nullptr)(end);
}

std::optional<std::string> HttpRemoteConfig::Get(const std::string& key) const {
  // Looks in active_, not in fetched_, which Poll fills.
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return it->second;
}

}  // namespace skyrend
