/*
 * Turns the player profile into XML or JSON and back, and hands its countdowns and lives timer to
 * the game clock. A ProfileAssistant starts by reading the stored profile and passing it to main,
 * which makes it current and schedules its tasks. The tasks point back at their profile, so a
 * replaced one is held until the next swap. Reading XML schedules the tasks at once, while reading
 * JSON leaves that to Initialize.
 */
#include "core/profile/current_user.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace skyrend {

// The tasks receive this while the profile is still being built. assistant_ is declared ahead of
// them, so it is already bound by then. hardwareID starts as this device's identifier, and a
// stored profile may overwrite it.
CurrentUser::CurrentUser(ProfileAssistant& assistant)
    : assistant_(assistant),
      onlineRewardSchedule(this, assistant.clock),
      _freeCoinSchedule(this, assistant.clock),
      _freeCoinVideoSchedule(this, assistant.clock),
      _freeGemSchedule(this, assistant.clock),
      _freeGemVideoSchedule(this, assistant.clock),
      _CommonChestSchedule(this, assistant.clock),
      _EpicChestSchedule(this, assistant.clock),
      _OnedaySchedule(this, assistant.clock),
      _FreeSpinVideoSchedule(this, assistant.clock),
      _X2SuperSaleSchedule(this, assistant.clock, assistant.store),
      _SaleHeroSchedule(this, assistant.clock),
      lifeSystem(this, assistant.clock, assistant.store),
      hardwareID(assistant.deviceId) {}

std::vector<CountdownSchedule*> CurrentUser::Countdowns() {
  return {&onlineRewardSchedule,   &_freeCoinSchedule,    &_freeCoinVideoSchedule, &_freeGemSchedule,
          &_freeGemVideoSchedule,  &_CommonChestSchedule, &_EpicChestSchedule,     &_OnedaySchedule,
          &_FreeSpinVideoSchedule, &_X2SuperSaleSchedule, &_SaleHeroSchedule};
}

void CurrentUser::Initialize() {
  for (CountdownSchedule* countdown : Countdowns()) assistant_.clock.Schedule(*countdown);
  assistant_.clock.Schedule(lifeSystem);
}

void CurrentUser::Save() { UserUtils::WriteProfileOnDevice(*this, assistant_.store); }

// LifeSystemTask::Update asks this on each wake-up and unschedules itself once its profile has
// been replaced.
bool CurrentUser::IsMain() const { return assistant_.IsCurrent(this); }

// Both identifiers must match; name, score and rank play no part.
bool CurrentUser::CompareTo(const CurrentUser& other) const {
  return userID == other.userID && hardwareID == other.hardwareID;
}

pugi::xml_node CurrentUser::Serialize(pugi::xml_document& document) const {
  auto root = document.append_child("user");
  WriteTicksAttribute(root, "lastSave", lastSave);
  root.append_attribute("id").set_value(userID.c_str());
  root.append_attribute("device").set_value(hardwareID.c_str());
  root.append_attribute("name").set_value(name.c_str());
  root.append_attribute("cc").set_value(cc.c_str());
  root.append_attribute("score").set_value(std::to_string(score).c_str());
  root.append_attribute("currentMaxRank").set_value(std::to_string(currentMaxRank).c_str());
  lifeSystem.Serialize(root.append_child("life"));
  // Each element is named by its countdown's Kind, and Deserialize finds it by that name, so a
  // renamed Kind no longer matches profiles already stored.
  for (const CountdownSchedule* countdown : StoredCountdowns(*this))
    countdown->Serialize(root.append_child(countdown->Kind().element));
  return root;
}

namespace {

// The whole text must be one number that fits an int: "12" gives 12, while "", "12x", " 12" and
// "+12" throw, as does a value out of range.
int ParseInt32(const char* text) {
  int value = 0;
  const char* end = text + std::char_traits<char>::length(text);
  auto [at, error] = std::from_chars(text, end, value);
  if (error != std::errc() || at != end || at == text) throw std::runtime_error(std::string("bad number: ") + text);
  return value;
}

// A missing attribute leaves the default in place, here and in ReadNumber; a number attribute that
// is present but empty throws.
void ReadText(pugi::xml_node root, const char* name, std::string& into) {
  if (auto attribute = root.attribute(name)) into = attribute.value();
}

void ReadNumber(pugi::xml_node root, const char* name, int& into) {
  if (auto attribute = root.attribute(name)) into = ParseInt32(attribute.value());
}

}  // namespace

std::unique_ptr<CurrentUser> CurrentUser::Deserialize(ProfileAssistant& assistant, pugi::xml_node root) {
  auto profile = std::make_unique<CurrentUser>(assistant);
  profile->lastSave = ReadTicksAttribute(root, "lastSave");
  ReadText(root, "name", profile->name);
  ReadText(root, "cc", profile->cc);
  ReadText(root, "id", profile->userID);
  ReadText(root, "device", profile->hardwareID);
  ReadNumber(root, "score", profile->score);
  ReadNumber(root, "currentMaxRank", profile->currentMaxRank);
  // The stored times are read before the task is scheduled, because OnStart starts a new cooldown
  // when it finds no due time.
  profile->lifeSystem.Deserialize(root.child("life"));
  assistant.clock.Schedule(profile->lifeSystem);
  for (CountdownSchedule* countdown : profile->Countdowns()) {
    countdown->Deserialize(root.child(countdown->Kind().element));
    assistant.clock.Schedule(*countdown);
  }
  return profile;
}

// userID and lastSave are not written, so a profile read back from JSON has neither.
std::string CurrentUser::SerializeJSON() const {
  nlohmann::ordered_json json{
      {"name", name}, {"cc", cc}, {"score", score}, {"currentMaxRank", currentMaxRank}, {"device", hardwareID}};
  auto fieldsJson = [](const TaskFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // An unset time becomes null, which DeserializeJSON skips as not a number, so it comes back
    // unset.
    for (auto& [key, value] : fields) object[key] = value ? nlohmann::ordered_json(*value) : nullptr;
    return object;
  };
  for (const CountdownSchedule* countdown : StoredCountdowns(*this))
    json[countdown->Kind().element] = fieldsJson(countdown->Serialize());
  json["life"] = fieldsJson(lifeSystem.Serialize());
  return json.dump();
}

std::unique_ptr<CurrentUser> CurrentUser::DeserializeJSON(ProfileAssistant& assistant, const std::string& text) {
  auto profile = std::make_unique<CurrentUser>(assistant);
  // With exceptions turned off, text that does not parse yields a discarded value. That is not an
  // object, so the caller gets a fresh profile.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return profile;
  auto fieldsOf = [&](const char* key) {
    TaskFields fields;
    if (json.contains(key) && json[key].is_object())
      for (auto& [name, value] : json[key].items())
        if (value.is_number()) fields[name] = static_cast<int64_t>(value.get<double>());
    return fields;
  };
  profile->name = json.value("name", profile->name);
  profile->cc = json.value("cc", profile->cc);
  profile->score = json.value("score", profile->score);
  profile->currentMaxRank = json.value("currentMaxRank", profile->currentMaxRank);
  profile->hardwareID = json.value("device", profile->hardwareID);
  for (CountdownSchedule* countdown : profile->Countdowns())
    countdown->Deserialize(fieldsOf(countdown->Kind().element));
  profile->lifeSystem.Deserialize(fieldsOf("life"));
  return profile;
}

ProfileAssistant::ProfileAssistant(TrueTime& clockRef, engine::SettingsStore& storeRef, std::string id)
    : clock(clockRef), store(storeRef), deviceId(std::move(id)) {
  // The clock, store and device identifier are set by now, as building a profile needs them, but
  // main_ is still null while the stored profile is read.
  main(UserUtils::ReadProfileFromDevice(*this));
}

// Only one replaced profile is kept, so a second swap destroys the one before it. main_ is set
// before Initialize so that IsMain already holds for the new profile when its tasks are scheduled.
void ProfileAssistant::main(std::unique_ptr<CurrentUser> profile) {
  previous_ = std::move(main_);
  main_ = std::move(profile);
  main_->Initialize();
}

void ProfileAssistant::ClearData() {
  // Removal comes first; the other way round, it would erase whatever the new profile's tasks had
  // saved by then.
  UserUtils::RemoveProfileFromDevice(store);
  main(std::make_unique<CurrentUser>(*this));
}

}  // namespace skyrend
