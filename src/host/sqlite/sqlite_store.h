// A store in one table of an SQLite file, read once and written a commit at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/store.h"

namespace SQLite {
class Database;
}

namespace mirvo {

class SqliteStore final : public Store {
 public:
  // A damaged file is set aside under another name. Throws if a sound one cannot be read, or if
  // there is no telling whether there is one, since starting fresh would later overwrite it.
  SqliteStore(std::filesystem::path path, std::string table);
  ~SqliteStore() override;

  // A failure is logged, and the writes are tried again by a later commit.
  void Commit() override;

 private:
  void Changed(const std::string& key) override { unsaved.insert(key); }
  void Load();
  void LoadWithoutWriting();
  void Open();
  void ReadFrom(SQLite::Database& source);
  void Write();
  void SetAside(const std::string& reason);

  const std::filesystem::path path;
  const std::string table;
  std::unique_ptr<SQLite::Database> database;
  std::set<std::string> unsaved;
  bool isFailing = false;
  int commitsUntilRetry = 0;
};

}  // namespace mirvo
