/*
 * Checks that saved preferences survive restarts, damage, kills, full disks and missing
 * permissions. The tests write through a SqliteStore or a DataFolder, spoil the file or its
 * surroundings, and then compare three views: what a store returns, what a separate connection
 * finds on disk, and what was logged. Changes wait in the store until Commit or its destruction,
 * so the moment at which a test looks at the disk matters.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "host/sqlite/data_folder.h"
#include "platform/files.h"
#include "support/fakes.h"

namespace mirvo {
namespace {

namespace fs = std::filesystem;

// While this lives, permissions bind even a test that is run by root.
class OrdinaryUser {
 public:
  // Root passes permission checks by its effective capabilities, so these are cleared. The
  // permitted set is left alone, because it is what lets the destructor raise them again.
  OrdinaryUser() {
    EXPECT_EQ(syscall(SYS_capget, &thread, powers), 0);
    Use(0);
  }
  ~OrdinaryUser() { Use(powers[0].permitted); }

 private:
  void Use(std::uint32_t effective) {
    powers[0].effective = effective;
    EXPECT_EQ(syscall(SYS_capset, &thread, powers), 0);
  }

  // Process id 0 means the calling thread. Version 3 of the interface describes the capabilities
  // in two structures, which is why powers has two elements.
  __user_cap_header_struct thread{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct powers[2]{};
};

struct SqliteStoreTest : testing::Test {
  // A second connection to the same file sees committed data only, which makes it a witness
  // independent of the store. It may also create the file, for the test that starts with a foreign
  // table.
  SQLite::Database Outsider() {
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
  }
  int RowsOnDisk() { return Outsider().execAndGet("SELECT count(*) FROM prefs").getInt(); }
  // Leaves rows key0 to key399. Nothing commits here, so the rows get to disk when the store is
  // destroyed.
  void Fill() {
    SqliteStore store(file, "prefs");
    for (int i = 0; i < 400; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  // A file size limit of 0 makes writes to ordinary files fail while reads go on working. Only the
  // soft limit is lowered; keeping the hard one is what allows the old value to be set again
  // afterwards.
  static void OnAFullDisk(const std::function<void()>& work) {
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    work();
    setrlimit(RLIMIT_FSIZE, &roomy);
  }
  // Stands for a hundred frames of play. The tests ask that one of these commits gets through, not
  // that the very next one after a failure does.
  static void KeepCommitting(Store& store) {
    for (int frame = 0; frame < 100; ++frame) store.Commit();
  }

  // Declared first and so destroyed last: root's powers are still withheld while dir is being
  // destroyed.
  OrdinaryUser user;
  LogCapture log;
  TempDir dir;
  fs::path file = dir / "prefs.db";
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypesAcrossARestartAndArriveACommitAtATime) {
  {
    SqliteStore store(file, "prefs");
    store.SetInt("gone", 1);
    store.Commit();
    store.SetInt("number", -5);
    // The quote and the dashes would break a statement into which the key was pasted. The value
    // looks like a number but has to come back as text.
    store.SetString("digits'; --", "123");
    store.DeleteKey("gone");
    // Still 1, the row of the first commit. The next commit takes that row away and adds two,
    // which makes 2.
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
  // A fraction, a blob, a null, an integer beyond 32 bits and a text, none of which GetInt may
  // accept. With the integer key1 read as a string, that makes six warnings.
  Outsider().exec(
      "INSERT INTO prefs VALUES('a', 1.5), ('b', x'00'), ('c', NULL), ('d', 1 << 40), ('e', '7')");
  const SqliteStore store(file, "prefs");
  for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_EQ(store.GetInt(key, 42), 42) << key;
  EXPECT_EQ(store.GetString("key1", "none"), "none");
  EXPECT_EQ(log.Count("using its default"), 6);
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  Fill();
  // The only connection has closed by now, so SQLite has moved its log into the main file and
  // these bytes are the whole database.
  const std::string sound = ReadFile(file);
  // Three kinds of damage: no SQLite header, a file cut in half, and a good first page of 4096
  // bytes followed by rubbish, which opening the file alone need not reveal.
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
    // Each damaged file gets the next free number, so a later one does not replace an earlier one.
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

TEST_F(SqliteStoreTest, AnEmptiedFileIsSetAsideWithTheLogThatHoldsItsData) {
  // This store stays open to the end, because closing it would empty the log that is compared
  // below.
  SqliteStore running(file, "prefs");
  running.SetInt("in the log", 1);
  running.Commit();
  // To SQLite a file of 0 bytes is a valid new database, so it reports no error of its own; one
  // byte is the smallest file that is not empty.
  for (const int bytes : {0, 1}) {
    const TempDir killed;
    fs::copy(dir.path, killed.path);
    fs::resize_file(killed / "prefs.db", bytes);
    EXPECT_TRUE(SqliteStore(killed / "prefs.db", "prefs").All().empty());
    ASSERT_TRUE(log.Has((killed / "prefs.db.damaged-1").string())) << bytes;
    EXPECT_EQ(ReadFile(killed / "prefs.db.damaged-1-wal"), ReadFile(dir / "prefs.db-wal"));
  }
}

TEST_F(SqliteStoreTest, AFolderOutOfReachIsRefusedButAReadOnlyOneIsRead) {
  Fill();
  fs::permissions(dir.path, fs::perms::none);
  EXPECT_THROW(DataFolder{dir.path}, std::runtime_error);
  EXPECT_THAT(log.lines, testing::IsEmpty()) << "the refusal is all that the player is told";

  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(DataFolder(dir.path).prefs.All().size(), 400u);
  EXPECT_TRUE(log.Has("Playing without the lock"));
  // The rights must return before the fixture ends, as dir is destroyed without root's powers.
  fs::permissions(dir.path, fs::perms::owner_all);
}

TEST_F(SqliteStoreTest, AFileThatWasReadOnlyIsSavedToOnceItIsWritable) {
  Fill();
  fs::permissions(file, fs::perms::owner_read);
  SqliteStore store(file, "prefs");
  store.SetInt("new", 1);
  store.Commit();
  EXPECT_TRUE(log.Has("Cannot save"));

  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  // The store that was opened on the read-only file is used on, so it must recover without a
  // restart and still hold the new value: 400 + 1 rows.
  KeepCommitting(store);
  EXPECT_EQ(RowsOnDisk(), 401);
}

TEST_F(SqliteStoreTest, WritesThatFailOnAFullDiskAreTriedAgain) {
  Fill();
  SqliteStore store(file, "prefs");
  store.SetInt("new", 1);
  OnAFullDisk([&] { KeepCommitting(store); });

  // A hundred failed commits give one warning, and the unsaved value stays readable in memory.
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
    // Copied while the store is open, this is the folder as a killed game leaves it, with the last
    // commit still in the log.
    fs::copy(dir.path, killed.path);
  }
  for (const auto& path : {file, killed / "prefs.db"}) {
    std::size_t count = 0;
    // The count is carried out of the lambda so that the expectation runs with the limit lifted.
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
