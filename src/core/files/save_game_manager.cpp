/*
 * Stores registered records as JSON tables in two scrambled files and hands the texts back on
 * load. Save goes through SavePart, which gathers the records' texts into one table, to
 * SaveToFile; Load goes through LoadPart, which gets the bytes from LoadFromFile and passes each
 * record its own text. Records are held as plain pointers, so they must be registered before a
 * load and outlive their registration. File errors are logged and turned into a false result.
 */
#include "core/files/save_game_manager.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"

namespace skyrend {

namespace fs = std::filesystem;

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const SaveGameManager::Bytes& bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (i + 1 < bytes.size()) group |= uint32_t{bytes[i + 1]} << 8;
    if (i + 2 < bytes.size()) group |= bytes[i + 2];
    // One to three bytes become four characters, with '=' where no byte contributed. The single
    // byte 0x4D gives the digits 19 and 16 and then two pads: "TQ==".
    for (size_t k = 0; k < 4; ++k) text += i + k <= bytes.size() ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

SaveGameManager::Bytes FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("The input is not a valid Base-64 string.");
  SaveGameManager::Bytes bytes;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // The search covers 64 characters and so leaves out the array's closing null; a null
      // character in the text is refused like any other stranger.
      const char* at = c == '=' ? nullptr : std::char_traits<char>::find(kBase64, 64, c);
      // Padding is accepted only in the last two places of the last group, and once it starts no
      // digit may follow, so "AB=C" is refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++padding;
      } else if (!at || padding > 0) {
        throw std::invalid_argument("The input is not a valid Base-64 string.");
      }
      group = group << 6 | (at ? static_cast<uint32_t>(at - kBase64) : 0);
    }
    // Each pad takes one byte off the group: "TQ==" has two and yields the single byte 0x4D.
    for (int k = 0; k < 3 - padding; ++k) bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * k)));
  }
  return bytes;
}

SaveGameManager::Bytes ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A known name gets its pointer replaced in place, so names stay unique and the table keeps the
// order of first registration.
void Register(std::vector<std::pair<std::string, ISaveData*>>& records, const std::string& name, ISaveData& data) {
  for (auto& [known, record] : records) {
    if (known != name) continue;
    record = &data;
    return;
  }
  records.emplace_back(name, &data);
}

}  // namespace

SaveGameManager::SaveGameManager(fs::path dataFolder, std::string deviceId)
    : folder_(std::move(dataFolder)), deviceId_(std::move(deviceId)) {}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData& data) {
  Register(mMandatory, name, data);
}
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData& data) {
  Register(mOptional, name, data);
}

void SaveGameManager::Save(bool mandatory, bool optional) {
  if (mandatory) SavePart(mMandatory, MANDATORY_SAVE_NAME);
  if (optional) SavePart(mOptional, OPTIONAL_SAVE_NAME);
}

void SaveGameManager::SavePart(const Registry& records, const char* fileName) {
  if (records.empty()) return;
  // Name i in _keys belongs to text i in _values. Each value is the record's JSON kept as a
  // string, not as a nested object, and must be valid UTF-8 or dump throws.
  nlohmann::ordered_json table = {{"_keys", nlohmann::json::array()}, {"_values", nlohmann::json::array()}};
  for (auto& [name, record] : records) {
    table["_keys"].push_back(name);
    table["_values"].push_back(record->GetData());
  }
  const std::string text = table.dump();
  Bytes bytes(text.begin(), text.end());
  SaveToFile(fileName, bytes, true);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
  if (mandatory) LoadPart(mMandatory, MANDATORY_SAVE_NAME, false);
  if (optional) LoadPart(mOptional, OPTIONAL_SAVE_NAME, true);
}

// A file from another device unscrambles to nonsense: every record then gets the empty text.
void SaveGameManager::LoadPart(const Registry& records, const char* fileName, bool logParseError) {
  Bytes bytes;
  // LoadFromFile turns to the backup by itself only when the main file is missing. The second call
  // names the backup directly, which covers a main file that exists but cannot be read.
  if (!LoadFromFile(fileName, bytes, false)) LoadFromFile(std::string("_") + fileName, bytes, false);
  const std::string text = bytes.empty() ? "{}" : std::string(bytes.begin(), bytes.end());
  // With exceptions switched off, broken text comes back as a discarded value, which the next line
  // tests.
  nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  const bool usable = !table.is_discarded() && table.is_object();
  if (!usable && logParseError) engine::LogError("The save file {} cannot be read.", fileName);
  for (auto& [name, record] : records) {
    std::string data;
    if (usable && table.contains("_keys") && table.contains("_values") && table["_keys"].is_array() &&
        table["_values"].is_array()) {
      auto& keys = table["_keys"];
      auto& values = table["_values"];
      // Lists of unequal length are read up to the shorter one. The scan does not stop at a match,
      // so the last of several equal names wins.
      for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == name && values[i].is_string()) data = values[i].get<std::string>();
    }
    record->SetData(data);
  }
}

bool SaveGameManager::SaveToFile(const std::string& fileName, Bytes& bytes, bool hasBackup) {
  try {
    fs::create_directories(folder_);
    // The old file is moved aside before the new one is opened, since opening with trunc would
    // wipe it.
    if (hasBackup) {
      fs::remove(BackupOf(fileName));
      if (fs::exists(PathOf(fileName))) fs::rename(PathOf(fileName), BackupOf(fileName));
    }
    // The caller's own vector is scrambled, so after a successful write it no longer holds
    // readable text.
    SimpleEncrypt(bytes);
    std::ofstream file(PathOf(fileName), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + PathOf(fileName).string());
    return true;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

// The last argument has no effect: a missing main file leads to the backup whatever is passed. The
// bytes are replaced only after a full read, so a false result leaves them as they were.
bool SaveGameManager::LoadFromFile(const std::string& fileName, Bytes& bytes, bool) {
  try {
    if (fs::exists(PathOf(fileName)))
      bytes = ReadAll(PathOf(fileName));
    else if (fs::exists(BackupOf(fileName)))
      bytes = ReadAll(BackupOf(fileName));
    else
      return false;
    SimpleEncrypt(bytes);
    return true;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
  try {
    // Removing a file that does not exist is no error, so deleting an absent save also returns
    // true.
    fs::remove(PathOf(fileName));
    fs::remove(BackupOf(fileName));
    return true;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  // The registrations go too; records must be registered again before a save or load reaches them.
  mMandatory.clear();
  mOptional.clear();
}

void SaveGameManager::SimpleEncrypt(Bytes& bytes) const {
  // Also keeps the modulo below from dividing by zero. The identifier repeats along the data: with
  // three characters, byte 4 uses character 4 % 3 = 1.
  if (deviceId_.empty()) return;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<uint8_t>(deviceId_[i % deviceId_.size()]);
}

std::string SaveGameManager::StringToEncryptBase64(const std::string& text) const {
  Bytes bytes(text.begin(), text.end());
  SimpleEncrypt(bytes);
  return ToBase64(bytes);
}

// Valid text that encodes nothing also gives an empty result, so emptiness alone does not prove an
// error.
std::string SaveGameManager::EncryptBase64ToString(const std::string& text) const {
  try {
    Bytes bytes = FromBase64(text);
    SimpleEncrypt(bytes);
    return {bytes.begin(), bytes.end()};
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return "";
  }
}

}  // namespace skyrend
