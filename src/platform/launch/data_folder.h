#pragma once
#include <string>

namespace engine {

/// The folder that holds this install's save, settings and device id, held by one running copy at a time. The lock
/// is an flock on a file inside, so it ends with the process however the process ends.
class DataFolder {
 public:
  /// The XDG data folder: $XDG_DATA_HOME/skyrend, else ~/.local/share/skyrend.
  static std::string DefaultPath();

  /// Creates the folder if need be and takes its lock. On failure, `error` is one line for the player and the lock
  /// is not held.
  bool Open(const std::string& path, std::string& error);
  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  DataFolder() = default;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

 private:
  std::string path_;
  int lockFd_ = -1;
};

}  // namespace engine
