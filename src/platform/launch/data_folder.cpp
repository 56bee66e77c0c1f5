/*
 * Finds the folder for the game's data and claims it for one process. Open creates the folder,
 * checks that it can be written to, then takes a non-blocking exclusive flock on a file inside.
 * The descriptor stays in the object, so the claim lasts until the destructor closes it. A failed
 * Open leaves path_ and lockFd_ as they were.
 */
#include "platform/launch/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

const char* kLockName = "skyrend.lock";

}  // namespace

std::string DataFolder::DefaultPath() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/skyrend";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/.local/share/skyrend";
}

bool DataFolder::Open(const std::string& path, std::string& error) {
  std::error_code failed;
  std::filesystem::create_directories(path, failed);
  if (failed || !std::filesystem::is_directory(path)) {
    error = "skyrend: cannot use data folder " + path + ": " + (failed ? failed.message() : "not a folder");
    return false;
  }
  // The lock file may be there already from a run when the folder was still open to us.
  if (::access(path.c_str(), W_OK) != 0) {
    error = "skyrend: cannot write to data folder " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string lock = path + "/" + kLockName;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, which would hold the
  // lock after this process is gone.
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "skyrend: cannot write to data folder " + path + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so it is saved first.
    int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "skyrend: another copy of Skyrend is already using " + path
                               : "skyrend: cannot lock data folder " + path + ": " + std::strerror(why);
    return false;
  }
  path_ = path;
  lockFd_ = fd;
  return true;
}

DataFolder::~DataFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the flock
}

}  // namespace engine
