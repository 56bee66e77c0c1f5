/*
 * Stores one profile on the device as XML text beside a check value computed from that text, and
 * loads it back. Writing serializes once, so the value under userCheckSumKey belongs to exactly
 * the text under userSaveKey. Reading recomputes the value before it parses; a mismatch, text
 * without a user element or an exception while deserializing goes through KeepAside and ends in a
 * fresh CurrentUser.
 */
#include <pugixml.hpp>
#include <sstream>

#include "core/profile/current_user.h"
#include "engine/core/log.h"

namespace skyrend::UserUtils {

namespace {

// The text as UTF-16 code units; a broken sequence counts as one unit per byte, which still changes the check.
std::vector<uint32_t> CodeUnits(const std::string& text) {
  std::vector<uint32_t> units;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    // A lead byte whose sequence would run past the end is taken alone, which keeps text[i + k]
    // below within bounds.
    if (length == 0 || i + length > text.size()) {
      units.push_back(lead);
      ++i;
      continue;
    }
    uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    // Points above 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D
    // and 0xDE00.
    if (point >= 0x10000) {
      units.push_back(0xd800 + ((point - 0x10000) >> 10));
      units.push_back(0xdc00 + ((point - 0x10000) & 0x3ff));
    } else {
      units.push_back(point);
    }
    i += length;
  }
  return units;
}

constexpr const char* kDamagedKey = "currentUser.damaged";

void KeepAside(engine::SettingsStore& store, const std::string& why) {
  engine::LogWarning("The stored profile is damaged ({}); it is kept under {} and a fresh one is made.", why,
                     kDamagedKey);
  // There is one such copy: a later damaged text takes its place. The text under userSaveKey is
  // left as it is.
  store.SetString(kDamagedKey, store.GetString(userSaveKey));
}

}  // namespace

std::string ProfileText(const CurrentUser& profile) {
  pugi::xml_document document;
  profile.Serialize(document);
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  std::string written = text.str();
  while (!written.empty() && written.back() == '\n') written.pop_back();
  return written;
}

// Each unit is weighed by its place, so that changing or swapping characters changes the sum. The running value
// stays below 2^53, so every step is exact in double precision and the result is a plain integer.
std::string CheckValue(const std::string& text) {
  constexpr double kModulus = 1099511627776.0;  // 2^40
  double check = 0;
  double place = 0;
  for (uint32_t unit : CodeUnits(text)) {
    ++place;
    // "AB" gives 65 * 2 = 130, then 130 * 131 + 66 * 3 = 17228, while "BA" gives 17487.
    check = std::fmod(check * 131.0 + unit * (std::fmod(place, 8191.0) + 1.0), kModulus);
  }
  return fmt::format("{:.0f}", check);
}

void WriteProfileOnDevice(const CurrentUser& profile, engine::SettingsStore& store) {
  const std::string text = ProfileText(profile);
  store.SetString(userSaveKey, text);
  store.SetString(userCheckSumKey, CheckValue(text));
  store.Save();
}

std::unique_ptr<CurrentUser> ReadProfileFromDevice(ProfileAssistant& assistant) {
  auto& store = assistant.store;
  if (!store.HasKey(userSaveKey)) return std::make_unique<CurrentUser>(assistant);
  const std::string text = store.GetString(userSaveKey);
  if (store.GetString(userCheckSumKey) != CheckValue(text)) {
    KeepAside(store, "its check value does not match");
    return std::make_unique<CurrentUser>(assistant);
  }
  pugi::xml_document document;
  // The check value has already matched here, so this stops text that was stored with its proper
  // value and still is no profile.
  if (!document.load_string(text.c_str()) || !document.child("user")) {
    KeepAside(store, "it is not a profile");
    return std::make_unique<CurrentUser>(assistant);
  }
  try {
    return CurrentUser::Deserialize(assistant, document.child("user"));
  } catch (const std::exception& error) {
    KeepAside(store, error.what());
    return std::make_unique<CurrentUser>(assistant);
  }
}

// With userSaveKey gone, ReadProfileFromDevice starts a fresh profile; a copy kept aside stays.
void RemoveProfileFromDevice(engine::SettingsStore& store) {
  store.DeleteKey(userSaveKey);
  store.DeleteKey(userCheckSumKey);
}

}  // namespace skyrend::UserUtils
