#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "host/sqlite/data_folder.h"
#include "platform/files.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

struct SqliteStoreTest : testing::Test {
  SQLite::Database Outsider() {
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
  }
  int RowsOnDisk() { return Outsider().execAndGet("SELECT count(*) FROM prefs").getInt(); }
  void Fill() {
    SqliteStore store(file, "prefs");
    for (int i = 0; i < 400; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  static void OnAFullDisk(const std::function<void()>& work) {
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    work();
    setrlimit(RLIMIT_FSIZE, &roomy);
  }
  static void KeepCommitting(Store& store) {
    for (int frame = 0; frame < 100; ++frame) store.Commit();
  }

  LogCapture log;
  TempDir dir;
  std::filesystem::path file = dir / "prefs.db";
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypesAcrossARestartAndArriveACommitAtATime) {
  {
    SqliteStore store(file, "prefs");
    store.SetInt("gone", 1);
    store.Commit();
    store.SetInt("number", -5);
    store.SetString("digits'; --", "123");
    store.DeleteKey("gone");
    EXPECT_EQ(RowsOnDisk(), 1);
    store.Commit();
    EXPECT_EQ(RowsOnDisk(), 2);
    EXPECT_EQ(Outsider().execAndGet("PRAGMA journal_mode").getString(), "wal");
  }
  const Store::Values expected{{"number", -5}, {"digits'; --", "123"}};
  EXPECT_EQ(SqliteStore(file, "prefs").All(), expected);
}

TEST_F(SqliteStoreTest, AValueOfTheWrongTypeReadsAsTheDefaultWithAWarning) {
  Fill();
  Outsider().exec(
      "INSERT INTO prefs VALUES('a', 1.5), ('b', x'00'), ('c', NULL), ('d', 1 << 40), ('e', '7')");
  const SqliteStore store(file, "prefs");
  for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_EQ(store.GetInt(key, 42), 42) << key;
  EXPECT_EQ(store.GetString("key1", "none"), "none");
  EXPECT_EQ(log.Count("using its default"), 6);
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  Fill();
  const std::string sound = ReadFile(file);
  const std::string damaged[]{"not a database at all", sound.substr(0, sound.size() / 2),
                              sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55')};
  for (int i = 0; i < 3; ++i) {
    WriteFile(file, damaged[i]);
    SqliteStore store(file, "prefs");
    EXPECT_TRUE(store.All().empty());
    store.SetInt("fresh", 1);
    store.Commit();
    EXPECT_EQ(RowsOnDisk(), 1);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string aside = file.string() + ".damaged-" + std::to_string(i + 1);
    EXPECT_EQ(ReadFile(aside), damaged[i]);
    EXPECT_TRUE(log.Has(aside));
  }
}

TEST_F(SqliteStoreTest, ADatabaseOfAnotherShapeCountsAsDamaged) {
  Outsider().exec("CREATE TABLE prefs(other)");
  EXPECT_TRUE(SqliteStore(file, "prefs").All().empty());
  EXPECT_TRUE(log.Has("is damaged"));
}

TEST_F(SqliteStoreTest, WritesThatFailOnAFullDiskAreTriedAgain) {
  Fill();
  SqliteStore store(file, "prefs");
  store.SetInt("new", 1);
  OnAFullDisk([&] { KeepCommitting(store); });

  EXPECT_EQ(log.Count("Cannot save"), 1);
  EXPECT_EQ(store.GetInt("new", 0), 1);
  EXPECT_EQ(RowsOnDisk(), 400);
  KeepCommitting(store);
  EXPECT_EQ(RowsOnDisk(), 401);
}

TEST_F(SqliteStoreTest, EverythingIsReadOnAFullDiskEvenAfterAKill) {
  Fill();
  const TempDir killed;
  {
    SqliteStore store(file, "prefs");
    store.SetInt("in the log", 1);
    store.Commit();
    std::filesystem::copy(dir.path, killed.path);
  }
  for (const auto& path : {file, killed / "prefs.db"}) {
    std::size_t count = 0;
    OnAFullDisk([&] { count = SqliteStore(path, "prefs").All().size(); });
    EXPECT_EQ(count, 401u) << path;
  }
}

TEST_F(SqliteStoreTest, AFolderServesOneGameAtATime) {
  std::optional<DataFolder> first(dir / "new/folder");
  EXPECT_THROW(DataFolder{dir / "new/folder"}, std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(DataFolder{dir / "new/folder"});
}

}  // namespace
}  // namespace mirvo
