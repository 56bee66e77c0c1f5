/*
 * Runs a countdown from one optional expiry tick: set means a timer was started, empty means none
 * is pending. Starting or restarting sets it to the clock's time plus the kind's duration, the
 * expiry action clears it, and the text getters format what remains. The same value is stored
 * either as an XML attribute or as a task field, and an empty expiry survives both round trips.
 */
#include "core/clock/countdown_schedule.h"

#include <charconv>

#include "core/clock/span_text.h"
#include "core/profile/current_user.h"

namespace skyrend {

using engine::Ticks;

namespace {

Ticks ParseTicks(const char* text) {
  Ticks value = 0;
  const char* end = text + std::char_traits<char>::length(text);
  auto [at, error] = std::from_chars(text, end, value);
  // The whole text must be a number: "12x" stops at the x and throws, as does an empty string.
  if (error != std::errc() || at != end || at == text) throw std::runtime_error(std::string("bad time: ") + text);
  return value;
}

}  // namespace

std::optional<Ticks> ReadTicksAttribute(pugi::xml_node element, const char* name) {
  auto attribute = element.attribute(name);
  // A missing attribute means no expiry, while one that is present but empty reaches the parser
  // and throws.
  if (!attribute) return std::nullopt;
  return ParseTicks(attribute.value());
}

void WriteTicksAttribute(pugi::xml_node element, const char* name, std::optional<Ticks> ticks) {
  if (ticks) element.append_attribute(name).set_value(std::to_string(*ticks).c_str());
}

std::optional<Ticks> ReadTicksField(const TaskFields& fields, const std::string& name) {
  auto it = fields.find(name);
  // The field may be missing or present without a value; both read as no expiry.
  if (it == fields.end() || !it->second) return std::nullopt;
  return *it->second;
}

// The kind is kept by reference, so it must outlive the schedule, as the constants in countdowns
// do.
CountdownSchedule::CountdownSchedule(CurrentUser* owner, TrueTime& clock, const CountdownKind& kind)
    : ScheduledTask(kind.id, clock), user(owner), delay(kind.duration), kind_(kind) {}

std::optional<ScheduledTask::NextCall> CountdownSchedule::OnStart(Ticks) {
  // A restored expiry is kept as it is, neither extended nor saved again.
  if (ExpiredTime) return NextCall::At([this] { Update(); }, *ExpiredTime);
  if (kind_.start == FirstStart::StartAndSave) ExpiredTime = clock_.Now() + delay;
  if (kind_.start != FirstStart::Nothing) SaveOwner();
  return std::nullopt;
}

void CountdownSchedule::Update() {
  // The time is tested again, so an expiry that lies in the future is kept; the task leaves the
  // scheduler either way.
  if (ExpiredTime && *ExpiredTime <= clock_.Now()) ExpiredTime.reset();
  clock_.Unschedule(*this);
}

bool CountdownSchedule::IsCounDown() const { return clock_.IsKnown() && ExpiredTime && *ExpiredTime >= clock_.Now(); }

void CountdownSchedule::OnResetTimer() {
  // Returning early while counting also skips BeforeRestart, so X2SuperSaleSchedule restocks its
  // counter only for a new window.
  if (IsCounDown()) return;
  BeforeRestart();
  ExpiredTime = clock_.Now() + delay;
  SaveOwner();
}

void CountdownSchedule::SaveOwner() {
  if (user) user->Save();
}

// What is left; an expired timer that is still set shows nothing left rather than a negative count.
std::optional<Ticks> CountdownSchedule::Remaining() const {
  // No value means nothing can be shown, and the text getters turn it into "...".
  if (!clock_.IsKnown() || !ExpiredTime) return std::nullopt;
  return std::max<Ticks>(*ExpiredTime - clock_.Now(), 0);
}

std::string CountdownSchedule::GetTimer() const {
  auto remaining = Remaining();
  if (!remaining) return "...";
  const auto parts = SpanParts::Of(*remaining);
  switch (kind_.text) {
    case TextForm::HoursMinutesSecondsLabelled:
      return PadNumber(parts.hours) + "H " + PadNumber(parts.minutes) + "M " + PadNumber(parts.seconds) + "S";
    case TextForm::HoursMinutesSeconds:
      return GetTimerMinutesAndHourAndSecond();
    case TextForm::Days:
      // Reached only while an expiry is set, so "Timeup" marks one that has passed but is not yet
      // cleared; once cleared, the text is "...".
      if (!IsCounDown()) return "Timeup";
      return PadNumber(parts.days, 1) + "D " + PadNumber(parts.hours) + "H " + PadNumber(parts.minutes) + "M";
    case TextForm::WholeHours:
      if (!IsCounDown()) return "Timeup";
      return WholeHoursText(*remaining);
  }
  return "...";
}

std::string CountdownSchedule::GetTimerMinutesAndHour() const {
  auto remaining = Remaining();
  if (!remaining) return "...";
  const auto parts = SpanParts::Of(*remaining);
  // Seconds are dropped, so the last 59 seconds read "00:00".
  return PadNumber(parts.hours) + ":" + PadNumber(parts.minutes);
}

std::string CountdownSchedule::GetTimerMinutesAndHourAndSecond() const {
  auto remaining = Remaining();
  if (!remaining) return "...";
  const auto parts = SpanParts::Of(*remaining);
  return PadNumber(parts.hours) + ":" + PadNumber(parts.minutes) + ":" + PadNumber(parts.seconds);
}

void CountdownSchedule::Serialize(pugi::xml_node element) const { WriteTicksAttribute(element, "time", ExpiredTime); }

void CountdownSchedule::Deserialize(pugi::xml_node element) {
  // The element itself is required, but it may lack a time, which is how a stopped timer is
  // stored.
  if (!element) throw std::runtime_error(std::string("the profile has no ") + kind_.element);
  ExpiredTime = ReadTicksAttribute(element, "time");
}

TaskFields CountdownSchedule::Serialize() const {
  TaskFields fields;
  // The key is written even when the expiry is empty.
  fields["time"] = ExpiredTime;
  return fields;
}

void CountdownSchedule::Deserialize(const TaskFields& fields) { ExpiredTime = ReadTicksField(fields, "time"); }

}  // namespace skyrend
