#include "host/sqlite/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace mirvo {

DataFolder::Lock::Lock(const std::filesystem::path& folder) {
  std::error_code failure;  // shows below, as a lock file that cannot be opened
  std::filesystem::create_directories(folder, failure);

  const auto path = folder / "mirvo.lock";
  descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    Log::Error("Cannot open {0}: {1}. Playing without the lock.", path.string(),
               std::strerror(errno));
  } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error("another copy of the game is already using " + folder.string());
  }
}

DataFolder::Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace mirvo
