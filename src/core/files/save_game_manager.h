#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace skyrend {

/// A record that the save-file manager writes and reads by name.
class ISaveData {
 public:
  virtual ~ISaveData() = default;
  /// The record as JSON text.
  virtual std::string GetData() = 0;
  /// The record's JSON text as the file held it; empty when the file has none.
  virtual void SetData(const std::string& data) = 0;
  virtual void RegisterSaveData() = 0;
};

/// Two save files in the data folder, each a table of named JSON records scrambled with the device's identifier and
/// kept with a backup of the previous write. The game registers no records yet; it stands ready.
class SaveGameManager {
 public:
  static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
  using Bytes = std::vector<uint8_t>;

  SaveGameManager(std::filesystem::path dataFolder, std::string deviceId);

  void RegisterMandatoryData(const std::string& name, ISaveData& data);
  void RegisterOptionalData(const std::string& name, ISaveData& data);
  /// Writes each part that has records; a part with none writes no file.
  void Save(bool mandatory, bool optional);
  /// Hands every registered record its text from the file, or the empty text.
  void Load(bool mandatory, bool optional);

  /// Scrambles the bytes in place and writes them; the previous file becomes the backup when asked.
  bool SaveToFile(const std::string& fileName, Bytes& bytes, bool hasBackup);
  /// Reads the file, or its backup when the file is gone, and unscrambles it.
  bool LoadFromFile(const std::string& fileName, Bytes& bytes, bool hasBackup);
  bool LoadMandatoryFile(Bytes& bytes) { return LoadFromFile(MANDATORY_SAVE_NAME, bytes, false); }
  bool SaveToMandatoryFile(Bytes& bytes) { return SaveToFile(MANDATORY_SAVE_NAME, bytes, true); }
  bool DeleteSave(const std::string& fileName);
  void DeleteAll();

  /// XOR with the device identifier: the same call unscrambles. With no identifier the bytes stay as they are.
  void SimpleEncrypt(Bytes& bytes) const;
  std::string StringToEncryptBase64(const std::string& text) const;
  /// Empty, with the error logged, when the text is not Base64.
  std::string EncryptBase64ToString(const std::string& text) const;

 private:
  using Registry = std::vector<std::pair<std::string, ISaveData*>>;
  void SavePart(const Registry& records, const char* fileName);
  void LoadPart(const Registry& records, const char* fileName, bool logParseError);
  std::filesystem::path PathOf(const std::string& fileName) const { return folder_ / fileName; }
  std::filesystem::path BackupOf(const std::string& fileName) const { return folder_ / ("_" + fileName); }

  std::filesystem::path folder_;
  std::string deviceId_;
  Registry mMandatory;
  Registry mOptional;
};

}  // namespace skyrend
