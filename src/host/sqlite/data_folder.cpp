#include "host/sqlite/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace mirvo {

DataFolder::DataFolder(const std::filesystem::path& folder)
    : lock(folder),
      prefs(folder / "prefs.db", "prefs"),
      services(folder / "services.db", "services") {
  // Only now, since a store may yet have refused the start.
  if (!lock.trouble.empty()) Log::Error("{0} Playing without the lock.", lock.trouble);
}

DataFolder::Lock::Lock(const std::filesystem::path& folder) {
  std::error_code failure;  // shows below, as a lock file that cannot be opened
  std::filesystem::create_directories(folder, failure);

  const auto path = folder / "mirvo.lock";
  descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    const char* reason = std::strerror(errno);
    trouble = fmt::format("Cannot open {0}: {1}.", path.string(), reason);
  } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error("another copy of the game is already using " + folder.string());
  }
}

DataFolder::Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace mirvo
