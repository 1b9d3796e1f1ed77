// The folder of saved data, held by one running game at a time.
#pragma once

#include "host/sqlite/sqlite_store.h"

namespace mirvo {

class DataFolder {
  // Released by the system however the process ends.
  class Lock {
   public:
    explicit Lock(const std::filesystem::path& folder);
    Lock(const Lock&) = delete;
    ~Lock();

    std::string trouble;  // why it could not be taken

   private:
    int descriptor;
  };

  Lock lock;

 public:
  // Throws if another copy of the game is using it, or if a store cannot be read.
  explicit DataFolder(const std::filesystem::path& folder);

  SqliteStore prefs;
  SqliteStore services;
};

}  // namespace mirvo
