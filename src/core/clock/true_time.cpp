#include "core/clock/true_time.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace skyrend {

using engine::Ticks;

namespace {

constexpr const char* kOnlineRewardKey = "time_get_online_reward";

Ticks WholeMillisecondsHalfEven(float seconds) {
  const float milliseconds = seconds * 1000.0f;
  return static_cast<Ticks>(std::nearbyint(milliseconds)) * engine::kTicksPerMillisecond;
}

}  // namespace

ScheduledTask::NextCall ScheduledTask::NextCall::At(std::function<void()> action, Ticks time) {
  return {time, std::move(action)};
}

ScheduledTask::NextCall ScheduledTask::NextCall::After(const TrueTime& clock, std::function<void()> action,
                                                       Ticks span) {
  return {clock.Now() + span, std::move(action)};
}

ScheduledTask::NextCall ScheduledTask::NextCall::AfterSeconds(const TrueTime& clock, std::function<void()> action,
                                                              float seconds) {
  return {clock.Now() + WholeMillisecondsHalfEven(seconds), std::move(action)};
}

ScheduledTask::NextCall ScheduledTask::NextCall::Immediately(std::function<void()> action) {
  if (action) action();
  return {0, std::move(action)};
}

void ScheduledTask::Update(Ticks now) {
  if (!nextCall) {
    clock_.Unschedule(*this);
    return;
  }
  if (nextCall->time > now) return;
  try {
    auto action = nextCall->action;  // the action may replace nextCall while it runs
    if (action) action();
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

void ScheduledTask::SetNextCall(std::function<void()> action, Ticks at) {
  nextCall = NextCall::At(std::move(action), at);
}

void ScheduledTask::SetNextCallAfter(std::function<void()> action, Ticks span) {
  nextCall = NextCall::After(clock_, std::move(action), span);
}

void ScheduledTask::SetNextCallAfterSeconds(std::function<void()> action, float seconds) {
  nextCall = NextCall::AfterSeconds(clock_, std::move(action), seconds);
}

TrueTime::TrueTime(engine::ClockPort& device, engine::SettingsStore& store) : device_(device), store_(store) {}

void TrueTime::Start(float unscaledDelta) {
  time_get_online_reward = store_.GetInt(kOnlineRewardKey, 0);
  secondsWaited_ = 0;
  timeZone_ = device_.ZoneOffset();
  now_ = GetTime();
  const Ticks known = *now_;
  auto waiting = onGetTime_;  // the deferred requests stay attached, as a second clock would run them again
  for (auto& request : waiting) request(known);
  Advance(unscaledDelta);
}

void TrueTime::Step(float unscaledDelta, float scaledDelta) {
  if (!IsKnown()) return;
  Advance(unscaledDelta);
  CountPlaySeconds(scaledDelta);
}

void TrueTime::Quit() { store_.SetInt(kOnlineRewardKey, time_get_online_reward); }

Ticks TrueTime::Now() const {
  if (!now_) throw ClockUnknown();
  return *now_;
}

// Frame times come in whole milliseconds, but the part that rounding drops is carried to the next frame: at 60 steps
// a second, dropping it would make the clock gain over a second a minute.
void TrueTime::Advance(float unscaledDelta) {
  const double exact = carriedMilliseconds_ + static_cast<double>(unscaledDelta) * 1000.0;
  const double whole = std::round(exact);
  carriedMilliseconds_ = exact - whole;
  *now_ += static_cast<Ticks>(whole) * engine::kTicksPerMillisecond;
  DropUnscheduled();
  const Ticks now = *now_;
  // A task's update may schedule or drop tasks: the step walks the ones alive when it began.
  stepTasks_.clear();
  for (auto& task : tasks_)
    if (task) stepTasks_.push_back(task.get());
  for (ScheduledTask* task : stepTasks_) task->Update(now);
}

void TrueTime::DropUnscheduled() {
  for (auto& gone : unscheduledTasks_) {
    auto it = std::find(tasks_.begin(), tasks_.end(), gone);
    if (it != tasks_.end()) tasks_.erase(it);
  }
  unscheduledTasks_.clear();
  std::erase_if(tasks_, [](const engine::Ref<ScheduledTask>& task) { return !task; });
}

// One second of scaled time, then one more second of play; what a long frame overshoots is not carried. Each second
// is stored as it is counted: a phone ends a game in the background without a quit, and the seconds played toward
// the next gift must not go with it.
void TrueTime::CountPlaySeconds(float scaledDelta) {
  secondsWaited_ += scaledDelta;
  if (secondsWaited_ < 1.0f) return;
  secondsWaited_ = 0;
  ++time_get_online_reward;
  store_.SetInt(kOnlineRewardKey, time_get_online_reward);
}

void TrueTime::Schedule(ScheduledTask& task) {
  if (IsKnown()) {
    ScheduleNow(task);
    return;
  }
  engine::Ref<ScheduledTask> waiting(&task);
  onGetTime_.push_back([this, waiting](Ticks) {
    if (waiting) ScheduleNow(*waiting);
  });
}

void TrueTime::ScheduleNow(ScheduledTask& task) {
  std::erase_if(tasks_,
                [&](const engine::Ref<ScheduledTask>& other) { return !other || other->uniqueID == task.uniqueID; });
  tasks_.emplace_back(&task);
  task.nextCall = task.OnStart(Now());
}

void TrueTime::Unschedule(ScheduledTask& task) { unscheduledTasks_.emplace_back(&task); }

bool TrueTime::IsScheduled(const ScheduledTask& task) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](auto& ref) { return ref.get() == &task; });
}

std::vector<ScheduledTask*> TrueTime::Tasks() const {
  std::vector<ScheduledTask*> live;
  for (auto& task : tasks_)
    if (task) live.push_back(task.get());
  return live;
}

void TrueTime::OnResetTimeGetRewardOnline() {
  store_.SetInt(kOnlineRewardKey, 0);
  time_get_online_reward = 0;
}

uint32_t TrueTime::SwapEndianness(uint64_t value) {
  const auto low = static_cast<uint32_t>(value);
  return ((low & 0xffu) << 24) | ((low & 0xff00u) << 8) | ((low >> 8) & 0xff00u) | (low >> 24);
}

namespace {

// Sends one SNTP client request and reads the answer into the same 48 bytes.
bool AskTimeServer(const std::string& server, std::array<uint8_t, 48>& message) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(server.c_str(), "123", &hints, &found) != 0 || !found) throw std::runtime_error("no such host");
  const int socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  timeval timeout{3, 0};
  bool ok = socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
            connect(socket, found->ai_addr, found->ai_addrlen) == 0 &&
            send(socket, message.data(), message.size(), 0) == static_cast<ssize_t>(message.size()) &&
            recv(socket, message.data(), message.size(), 0) > 0;
  if (socket >= 0) close(socket);
  freeaddrinfo(found);
  return ok;
}

uint64_t BigEndian32(const std::array<uint8_t, 48>& bytes, size_t at) {
  return (uint64_t{bytes[at]} << 24) | (uint64_t{bytes[at + 1]} << 16) | (uint64_t{bytes[at + 2]} << 8) |
         uint64_t{bytes[at + 3]};
}

}  // namespace

std::optional<Ticks> TrueTime::GetNetworkTime(const std::string& server) {
  try {
    std::array<uint8_t, 48> message{};
    message[0] = 27;  // leap indicator 0, version 3, client mode
    if (!AskTimeServer(server, message)) throw std::runtime_error("the time server did not answer");
    const uint64_t seconds = BigEndian32(message, 40), fraction = BigEndian32(message, 44);
    const uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    const Ticks epoch1900 = engine::DateTime{.year = 1900}.ToTicks();
    return epoch1900 + static_cast<Ticks>(milliseconds) * engine::kTicksPerMillisecond;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace skyrend
