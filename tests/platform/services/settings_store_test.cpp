/*
 * Exercises a settings store backed by an SQLite file, using real files in a temporary folder.
 * Most tests write through one store, close, kill or damage it, then open the same path again and
 * compare values, file bytes and captured log lines. Where a test needs lower privileges, a sudden
 * death or several competing processes, it forks; a failed expectation in a child would not reach
 * the parent, so children report through a pipe or their exit status. A store that cannot save is
 * expected to keep working in memory and to say so in the log.
 */
#include "platform/services/settings_store.h"

#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// Reads in binary mode so that contents can be compared byte for byte. A file that cannot be
// opened yields an empty string.
std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that no SQLite header starts with, long enough to span several pages.
std::string garbage(std::size_t size, unsigned seed) {
  // The bytes depend on the seed alone, so a failure can be repeated. Unsigned arithmetic wraps by
  // definition; seed 1 gives the state 1103527590, whose bits 16 to 23 make the byte 0xC6.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(seed >> 16);
  }
  // An SQLite file is recognised by its first 16 bytes. Overwriting exactly those rules out a
  // chance match and keeps the length, provided that `size` is at least 16.
  bytes.replace(0, 16, "not a database!!");
  return bytes;
}

// Runs SQL on the file directly, as another program (or an older or newer game) would have.
void exec_sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // ASSERT returns from this helper only; the calling test runs on with the failure recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
  // The message is allocated by SQLite and must go back through its own free function, which
  // accepts null.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Returns the first column of the first row, or -1 if opening, preparing or stepping fails.
// Callers therefore compare with values that cannot be -1.
int query_int(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  int value = -1;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int(statement, 0);
  }
  // The statement goes before the connection, since sqlite3_close refuses to close while a
  // statement is still open. Finalizing null does nothing, which covers a failed open or prepare.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Reads with a default that differs from the expected value, so a missing key cannot pass by
// accident: an expected 0 is read with default 1, an expected 7 with default 0. The float default
// is 0.5, so 0.5 itself must not be used as an expected value.
void expect_value(const SettingsStore& store, const std::string& key, const Value& expected) {
  if (const auto* i = std::get_if<int>(&expected)) {
    EXPECT_EQ(store.get_int(key, *i == 0 ? 1 : 0), *i) << "key " << key;
  } else if (const auto* f = std::get_if<float>(&expected)) {
    const float got = store.get_float(key, 0.5f);
    // NaN compares unequal even to itself, so it needs its own check.
    if (std::isnan(*f)) {
      EXPECT_TRUE(std::isnan(got)) << "key " << key;
    } else {
      EXPECT_EQ(got, *f) << "key " << key;  // exact: a float must come back bit for bit
      // -0.0f == 0.0f holds, so a lost sign would slip through the comparison above.
      EXPECT_EQ(std::signbit(got), std::signbit(*f)) << "key " << key;
    }
  } else {
    const auto& s = std::get<std::string>(expected);
    EXPECT_EQ(store.get_string(key, s.empty() ? "default" : ""), s) << "key " << key;
  }
}

// Picks the setter from the type held by the variant, the counterpart of expect_value.
void set_value(SettingsStore& store, const std::string& key, const Value& value) {
  if (const auto* i = std::get_if<int>(&value)) {
    store.set_int(key, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    store.set_float(key, *f);
  } else {
    store.set_string(key, std::get<std::string>(value));
  }
}

// Runs `body` in a child process and returns the text it produced. Root ignores permission bits,
// so a child started as root first becomes the unprivileged "nobody" user: tests of files and
// folders the game may not write then run the same for every user.
std::string run_as_ordinary_user(const std::function<std::string()>& body) {
  int out[2];
  // Failures are returned as ordinary text; it does not match what the caller expects, so the
  // reason shows up in the test output.
  if (pipe(out) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == -1) return "fork failed";
  if (child == 0) {
    close(out[0]);
    constexpr uid_t nobody = 65534;
    std::string text;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups. If one step fails, the body is not run, as it would run with the wrong rights.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
      text = "cannot drop root";
    } else {
      text = body();
    }
    // A write to a pipe may take only part of the data, so the loop continues from the first byte
    // not yet sent.
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(out[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    // _exit skips destructors and exit handlers, so the child neither runs the fixture's TearDown,
    // which would delete the parent's folder, nor flushes output buffers copied by the fork.
    _exit(0);
  }
  // The read loop ends when no process holds the write end, so the parent has to close its own
  // copy first.
  close(out[1]);
  std::string text;
  char buffer[4096];
  // The pipe is drained before waiting. A child with more text than the pipe can hold would block
  // in write and never exit if the parent waited first.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

// Leaves the store's last commits in its -wal file, as a process killed while playing does: the
// child exits without closing the store, so nothing is checkpointed into the database file.
void write_and_die(const fs::path& file, std::string_view key, int value) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Releasing the pointer leaves no owner that could close the store.
    auto store = SettingsStore::open(file).release();
    store->set_int(key, value);
    // The exit status tells the parent whether the value went to the file or only to memory.
    _exit(store->is_persistent() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class SettingsStoreFile : public ::testing::Test {
 protected:
  // Gives each test a folder of its own. mkdtemp replaces the X characters in place, so `pattern`
  // must be writable and is read only after the call.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings_store_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ / "settings.db";
  }
  // The error code overload does not throw, so a folder that cannot be removed does not fail the
  // test. Tests that take write permission from the folder give it back first, or an ordinary user
  // could not empty it.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Files in `dir` moved aside as corrupt, excluding their side files.
  static std::vector<fs::path> moved_aside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // A corrupt database may be moved together with its side files; leaving those out makes the
      // result one entry per database.
      const bool side = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("settings.db.corrupt-") && !side) found.push_back(entry.path());
    }
    return found;
  }

  // `dir_` is the test's temporary folder and `path_` the database inside it, which does not exist
  // until a test creates it.
  fs::path dir_;
  fs::path path_;
};

TEST_F(SettingsStoreFile, EveryTypeRoundTripsAcrossReopen) {
  const std::string long_text(200000, 'x');
  // The explicit length counts 6 letters, the NUL and 5 letters. Without it the string would end
  // at the NUL, and the case would test nothing special.
  const std::string with_nul("before\0after", 12);
  // Covers the limits of each type, then keys that would break SQL built by pasting text together,
  // and the empty key.
  const std::pair<std::string, Value> cases[] = {
      {"volume", 7},
      {"negative", -42},
      {"int_min", INT_MIN},
      {"int_max", INT_MAX},
      {"zero", 0},
      {"sensitivity", 0.1f},
      {"third", 1.0f / 3.0f},
      {"float_max", FLT_MAX},
      {"smallest_subnormal", std::numeric_limits<float>::denorm_min()},
      {"negative_zero", -0.0f},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"empty", std::string()},
      {"long", long_text},
      {"embedded_nul", with_nul},
      {"unicode_value", std::string("Spieler \xe5\x90\x8d\xe5\x89\x8d \xf0\x9f\x8e\xaf")},
      {"it's", 1},
      {"say \"hi\"", 2},
      {"x'); DROP TABLE settings; --", 3},
      {"a;b;c", std::string("semi;colons;'quotes'")},
      {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", 4.5f},
      {"", 5},
      {"key\nwith\tcontrol", 6},
  };
  // Neither parent folder exists yet, so opening has to create both.
  const fs::path nested = dir_ / "profile" / "nested" / "settings.db";
  LogCapture cap;
  {
    // The inner scope closes this store, so the values checked later come from the file and not
    // from its memory.
    auto store = SettingsStore::open(nested);
    ASSERT_TRUE(store->is_persistent());
    EXPECT_EQ(store->file(), nested);
    for (const auto& [key, value] : cases)
      set_value(*store, key, value);
  }
  EXPECT_TRUE(fs::is_regular_file(nested));
  auto reopened = SettingsStore::open(nested);
  EXPECT_TRUE(reopened->is_persistent());
  for (const auto& [key, value] : cases)
    expect_value(*reopened, key, value);
  // The capture spans both sessions: a normal write and reopen must log nothing.
  EXPECT_TRUE(cap.lines().empty()) << cap.text();
}

TEST_F(SettingsStoreFile, AbsentKeysAndOtherTypesReadAsTheDefault) {
  {
    auto store = SettingsStore::open(path_);
    store->set_int("an_int", 3);
    store->set_float("a_float", 2.5f);
    // Text that looks like a number must still not be readable as one.
    store->set_string("a_string", "7");
  }
  auto store = SettingsStore::open(path_);
  EXPECT_EQ(store->get_int("absent", -1), -1);
  EXPECT_EQ(store->get_float("absent", 0.25f), 0.25f);
  EXPECT_EQ(store->get_string("absent", "fallback"), "fallback");
  EXPECT_FALSE(store->has_key("absent"));

  // A value is readable only as the type it was stored with, not even int as float. has_key
  // ignores the type, so it can be true while a getter returns its default.
  EXPECT_EQ(store->get_float("an_int", 9.0f), 9.0f);
  EXPECT_EQ(store->get_string("an_int", "d"), "d");
  EXPECT_EQ(store->get_int("a_float", 9), 9);
  EXPECT_EQ(store->get_string("a_float", "d"), "d");
  EXPECT_EQ(store->get_int("a_string", 9), 9);
  EXPECT_EQ(store->get_float("a_string", 9.0f), 9.0f);
  for (const char* key : {"an_int", "a_float", "a_string"})
    EXPECT_TRUE(store->has_key(key)) << key;
}

TEST_F(SettingsStoreFile, OverwritesAndDeletesPersist) {
  {
    auto store = SettingsStore::open(path_);
    store->set_int("changes_type", 1);
    // Writing under another type replaces the old value: the int getter must then return its
    // default.
    store->set_string("changes_type", "now text");
    store->set_float("changes_value", 1.0f);
    store->set_float("changes_value", 2.0f);
    store->set_int("deleted", 1);
    store->delete_key("deleted");
    store->delete_key("never_set");
  }
  {
    auto store = SettingsStore::open(path_);
    EXPECT_EQ(store->get_int("changes_type", -1), -1);
    EXPECT_EQ(store->get_string("changes_type", ""), "now text");
    EXPECT_EQ(store->get_float("changes_value", 0.0f), 2.0f);
    EXPECT_FALSE(store->has_key("deleted"));
    // Checked on the live store here and again after reopening, so the deletion must reach both
    // memory and the file.
    store->delete_all();
    EXPECT_FALSE(store->has_key("changes_value"));
  }
  auto store = SettingsStore::open(path_);
  EXPECT_FALSE(store->has_key("changes_type"));
  EXPECT_FALSE(store->has_key("changes_value"));
  EXPECT_TRUE(store->is_persistent());
}

// Each fault must be caught at open, before the game relies on the store.
TEST_F(SettingsStoreFile, CorruptFileIsMovedAsideAndReplacedByAFreshStore) {
  // `damage` creates the faulty database at the given path; the loop then runs the same checks on
  // each one.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"garbage bytes with a garbage -wal",
       [](const fs::path& file) {
         write_bytes(file, garbage(8192, 1));
         fs::path wal = file;
         wal += "-wal";
         write_bytes(wal, garbage(4096, 2));
       }},
      {"table without the expected columns",
       [](const fs::path& file) { exec_sql(file, "CREATE TABLE settings(name TEXT, data BLOB)"); }},
      {"table whose key is not unique",
       [](const fs::path& file) { exec_sql(file, "CREATE TABLE settings(key TEXT, kind INTEGER, value)"); }},
      // Reading the table never touches its key index, so only the integrity check finds this
      // before the first write would.
      {"damaged key index inside a real store",
       [](const fs::path& file) {
         {
           // The store is closed at the end of this scope, which brings the -wal contents into the
           // database file, where the page is overwritten below.
           auto store = SettingsStore::open(file);
           for (int i = 0; i < 100; ++i)
             store->set_int("key" + std::to_string(i), i);
         }
         const int page_size = query_int(file, "PRAGMA page_size");
         const int index_page = query_int(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
         // Rules out the -1 of a failed query as well as page 1, which holds the file header and
         // would be a different kind of damage.
         ASSERT_GT(index_page, 1);
         std::string bytes = read_bytes(file);
         // SQLite numbers pages from 1, so page 3 with 4096-byte pages starts at byte 8192.
         // Replacing exactly one page leaves the file length and the other pages intact.
         const auto offset = static_cast<std::size_t>(index_page - 1) * static_cast<std::size_t>(page_size);
         ASSERT_GE(bytes.size(), offset + static_cast<std::size_t>(page_size));
         bytes.replace(offset, static_cast<std::size_t>(page_size),
                       garbage(static_cast<std::size_t>(page_size), 3));
         write_bytes(file, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps files moved aside by one case out of the count of the next.
    const fs::path dir = dir_ / c.name;
    const fs::path file = dir / "settings.db";
    fs::create_directory(dir);
    c.damage(file);
    // Both snapshots are taken before opening, as opening is what moves the files.
    const std::string original = read_bytes(file);
    fs::path wal = file;
    wal += "-wal";
    const std::string original_wal = fs::exists(wal) ? read_bytes(wal) : "";

    LogCapture cap;
    {
      auto store = SettingsStore::open(file);
      EXPECT_TRUE(store->is_persistent());
      // The damaged index case did store key1, so its absence shows that the replacement starts
      // empty.
      EXPECT_FALSE(store->has_key("key1"));
      EXPECT_EQ(store->get_int("volume", 5), 5);
      store->set_int("volume", 8);
    }
    EXPECT_TRUE(cap.contains(file.string() + " is corrupt")) << cap.text();

    const std::vector<fs::path> aside = moved_aside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(cap.contains(aside[0].string())) << cap.text();
    // Comparing inside EXPECT_TRUE makes a failure print the short message instead of thousands of
    // raw bytes.
    EXPECT_TRUE(read_bytes(aside[0]) == original) << "moved-aside bytes differ";
    if (!original_wal.empty()) {
      // SQLite finds a -wal file by the database's name plus the suffix, so the moved pair must
      // keep matching names to stay usable together.
      fs::path aside_wal = aside[0];
      aside_wal += "-wal";
      EXPECT_TRUE(read_bytes(aside_wal) == original_wal) << "moved-aside -wal bytes differ";
    }

    // Drops the corruption warning, so the second opening is judged by its own log, which must be
    // empty.
    cap.clear();
    auto reopened = SettingsStore::open(file);
    EXPECT_EQ(reopened->get_int("volume", 5), 8);
    EXPECT_TRUE(cap.lines().empty()) << cap.text();
  }
}

TEST_F(SettingsStoreFile, RowsOfAnUnknownKindAreSkippedAndKept) {
  {
    auto store = SettingsStore::open(path_);
    store->set_int("volume", 4);
  }
  // Three rows the store cannot load: an unknown kind 9, kind 0 holding text, and kind 0 holding
  // 5000000000, which is above the largest int, 2147483647.
  exec_sql(path_,
           "INSERT INTO settings VALUES('from_newer_game', 9, x'00ff');"
           "INSERT INTO settings VALUES('int_as_text', 0, 'seven');"
           "INSERT INTO settings VALUES('too_big', 0, 5000000000);");
  LogCapture cap;
  {
    auto store = SettingsStore::open(path_);
    EXPECT_TRUE(store->is_persistent());
    EXPECT_EQ(store->get_int("volume", 0), 4);
    for (const char* key : {"from_newer_game", "int_as_text", "too_big"}) {
      EXPECT_FALSE(store->has_key(key)) << key;
      EXPECT_EQ(cap.count(std::string("skipped key \"") + key + "\""), 1) << cap.text();
    }
    // A skipped key can still be written; the new value takes the place of the unreadable row.
    store->set_int("int_as_text", 7);
  }
  EXPECT_TRUE(moved_aside(dir_).empty());
  // The store reports this key as absent, so only a direct query can show that its row is still
  // there.
  EXPECT_EQ(query_int(path_, "SELECT count(*) FROM settings WHERE key = 'from_newer_game'"), 1);
  auto store = SettingsStore::open(path_);
  EXPECT_EQ(store->get_int("int_as_text", 0), 7);
}

TEST_F(SettingsStoreFile, WriteSurvivesTheProcessBeingKilled) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(ready[0]);
    auto store = SettingsStore::open(path_);
    store->set_int("coins", 10);
    store->set_int("coins", 1234);
    store->set_string("last_zone", "harbor");
    const char persistent = store->is_persistent() ? 'y' : 'n';
    // Sent after the last write has returned, so the parent cannot kill the child before the
    // values are stored.
    if (write(ready[1], &persistent, 1) != 1) _exit(1);
    for (;;)
      pause();  // Still holding the store open when killed.
  }
  close(ready[1]);
  char persistent = 0;
  // Blocks until the child is ready. If the child dies early, its end of the pipe closes and read
  // returns 0 instead of hanging.
  const ssize_t got = read(ready[0], &persistent, 1);
  close(ready[0]);
  // The child is killed and reaped before the results are asserted, since a failed ASSERT would
  // otherwise leave it paused forever.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got, 1);
  ASSERT_EQ(persistent, 'y');
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  LogCapture cap;
  auto store = SettingsStore::open(path_);
  EXPECT_EQ(store->get_int("coins", 0), 1234);
  EXPECT_EQ(store->get_string("last_zone", ""), "harbor");
  EXPECT_TRUE(cap.lines().empty()) << cap.text();
}

// A regular file where a directory should be can never be written through, even by root; nor
// can a database be opened where a directory stands.
TEST_F(SettingsStoreFile, UnwritableLocationKeepsPlayGoingInMemory) {
  const fs::path blocker = dir_ / "blocker";
  write_bytes(blocker, "a file, not a directory");
  const fs::path directory = dir_ / "a_directory";
  fs::create_directory(directory);
  // Three ways to fail: the parent is a file, a folder further up is a file, and the path itself
  // is a folder.
  for (const fs::path& file : {blocker / "settings.db", blocker / "sub" / "settings.db", directory}) {
    SCOPED_TRACE(file.string());
    LogCapture cap;
    auto store = SettingsStore::open(file);
    EXPECT_FALSE(store->is_persistent());
    // The store still names the requested file even though nothing is saved there.
    EXPECT_EQ(store->file(), file);
    EXPECT_TRUE(cap.contains(file.string())) << cap.text();
    EXPECT_TRUE(cap.contains("kept in memory")) << cap.text();

    EXPECT_EQ(store->get_int("volume", 5), 5);
    store->set_int("volume", 9);
    store->set_string("name", "ada");
    EXPECT_EQ(store->get_int("volume", 5), 9);
    EXPECT_EQ(store->get_string("name", ""), "ada");
  }
  EXPECT_EQ(read_bytes(blocker), "a file, not a directory");
}

// Lowers the process's file size limit so that appending to the -wal file fails as on a full disk.
class DiskFull {
 public:
  // The -wal file must already exist, as its current size becomes the limit. Bytes below that size
  // can still be rewritten, but the file cannot grow.
  explicit DiskFull(const fs::path& wal) {
    getrlimit(RLIMIT_FSIZE, &saved_limit_);
    saved_handler_ = signal(SIGXFSZ, SIG_IGN);  // A write past the limit then fails with EFBIG.
    rlimit limit = saved_limit_;
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    limit.rlim_cur = static_cast<rlim_t>(fs::file_size(wal));
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit applies to every file the process writes, so the object should live no longer than
  // the writes it is meant to break.
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &saved_limit_);
    signal(SIGXFSZ, saved_handler_);
  }
  // A copy would restore the limit and the handler a second time, possibly while another instance
  // still needs them lowered.
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit saved_limit_{};
  sighandler_t saved_handler_ = SIG_DFL;
};

TEST_F(SettingsStoreFile, FailedWriteWarnsOnceAndKeepsTheValueInMemory) {
  const fs::path wal = fs::path(path_.string() + "-wal");
  struct Case {
    const char* name;
    // Causes the fault and returns a guard that ends it, or null when there is nothing to undo.
    std::function<std::unique_ptr<DiskFull>()> fault;
    const char* logged;
  };
  const Case cases[] = {
      {"file removed",
       [&] {
         for (const char* suffix : {"", "-wal", "-shm"})
           fs::remove(path_.string() + suffix);
         return std::unique_ptr<DiskFull>();
       },
       "was removed or replaced"},
      {"disk full", [&] { return std::make_unique<DiskFull>(wal); }, "setting key \"after\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = SettingsStore::open(path_);
    store->set_int("before", 1);
    ASSERT_TRUE(store->is_persistent());
    // The first write must have created the -wal file, because the disk-full fault reads its size.
    ASSERT_TRUE(fs::exists(wal));

    LogCapture cap;
    {
      // Held to the end of this scope, so the limit is lifted before the expectations run and may
      // print.
      const auto fault = c.fault();
      // At 100000 bytes the value cannot be stored without the -wal file growing.
      store->set_string("after", std::string(100000, 'a'));
      // These calls come after the failure. They must take effect in memory, and the log must
      // still hold a single line at the end.
      store->set_string("later", "x");
      store->delete_key("before");
      store->delete_all();
      store->set_int("last", 3);
    }
    EXPECT_FALSE(store->is_persistent());
    EXPECT_EQ(cap.lines().size(), 1u) << cap.text();
    EXPECT_TRUE(cap.contains(path_.string())) << cap.text();
    EXPECT_TRUE(cap.contains(c.logged)) << cap.text();
    EXPECT_TRUE(cap.contains("kept in memory")) << cap.text();
    EXPECT_EQ(store->get_int("last", 0), 3);
    EXPECT_FALSE(store->has_key("before"));
    // Closes the store before its files are removed, so the next case starts with no database.
    store.reset();
    for (const char* suffix : {"", "-wal", "-shm"})
      fs::remove(path_.string() + suffix);
  }
}

TEST_F(SettingsStoreFile, ReadOnlyFileIsReadButNeverChanged) {
  {
    auto store = SettingsStore::open(path_);
    store->set_int("volume", 6);
  }
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  // mkdtemp gives access to the owner alone. Opening up the folder lets the unprivileged child in
  // and leaves the file's own mode as the only obstacle.
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const std::string original = read_bytes(path_);

  const std::string seen = run_as_ordinary_user([&] {
    LogCapture cap;
    auto store = SettingsStore::open(path_);
    std::string text =
        fmt::format("persistent {} volume {}", store->is_persistent(), store->get_int("volume", 0));
    store->set_int("volume", 7);
    return fmt::format("{} then {}\n{}", text, store->get_int("volume", 0), cap.text());
  });
  // The stored 6 is read from the file, and the 7 written afterwards is visible in memory only.
  EXPECT_TRUE(seen.starts_with("persistent false volume 6 then 7\n")) << seen;
  EXPECT_NE(seen.find(path_.string()), std::string::npos) << seen;
  EXPECT_TRUE(read_bytes(path_) == original) << "a read-only file was changed";
  // A file that cannot be written is not corrupt, so it must not be moved away.
  EXPECT_TRUE(moved_aside(dir_).empty());
}

// A data folder the game may not write still holds the player's progress: it is read whole (the
// -wal file included, whatever side files are there) and play goes on with it, writes kept in
// memory, the files left as they were.
TEST_F(SettingsStoreFile, ReadOnlyFolderIsReadWholeAndNeverChanged) {
  const fs::path wal = path_.string() + "-wal";
  const fs::path shm = path_.string() + "-shm";
  struct Case {
    const char* name;
    mode_t file_mode;  // Of the database; 0666 lets the child write it, 0644 does not.
    mode_t side_mode;  // Of the -wal and -shm files.
    bool killed;       // The last session was killed, so its commits are only in the -wal file.
    bool remove_shm;   // The -wal file has no -shm beside it.
  };
  const Case cases[] = {
      {"writable file, closed cleanly", 0666, 0, false, false},
      {"read-only file, closed cleanly", 0644, 0, false, false},
      {"read-only files, killed, -wal and -shm left", 0644, 0644, true, false},
      {"read-only files, killed, -wal alone", 0644, 0644, true, true},
      {"writable file, read-only -wal and -shm", 0666, 0644, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the folder read-only, and files cannot be removed from it in that
    // state.
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    for (const fs::path& f : {path_, wal, shm})
      fs::remove(f);
    {
      auto store = SettingsStore::open(path_);
      store->set_int("volume", 6);
      store->set_int("coins", 5);
    }
    // The clean session stored coins as 5 in the database file; this adds 1234 in the -wal file
    // alone.
    if (c.killed) write_and_die(path_, "coins", 1234);
    if (c.remove_shm) fs::remove(shm);
    // Confirms the setup: a clean close removes the -wal file, a killed session leaves it.
    ASSERT_EQ(fs::exists(wal), c.killed);
    ASSERT_EQ(chmod(path_.c_str(), c.file_mode), 0);
    for (const fs::path& f : {wal, shm}) {
      // After a clean close there are no side files, so the side mode 0 in those cases is not
      // applied to anything.
      if (fs::exists(f)) {
        ASSERT_EQ(chmod(f.c_str(), c.side_mode), 0);
      }
    }
    // Done last, because creating or removing files above needs write permission on the folder.
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    const std::string original = read_bytes(path_);
    const std::string original_wal = c.killed ? read_bytes(wal) : "";

    const std::string seen = run_as_ordinary_user([&] {
      LogCapture cap;
      auto store = SettingsStore::open(path_);
      std::string text = fmt::format("persistent {} volume {} coins {}", store->is_persistent(),
                                     store->get_int("volume", 0), store->get_int("coins", 0));
      store->set_int("volume", 7);
      return fmt::format("{} then {}\n{}", text, store->get_int("volume", 0), cap.text());
    });
    // Reading 5 in a killed case would mean that the -wal file had been ignored.
    const std::string coins = c.killed ? "1234" : "5";
    EXPECT_TRUE(seen.starts_with("persistent false volume 6 coins " + coins + " then 7\n")) << seen;
    // One line break comes from the format string and one ends the warning, so a second warning
    // from the later set_int would make it 3.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 2) << "one warning, at open: " << seen;
    EXPECT_NE(seen.find(path_.string()), std::string::npos) << seen;
    EXPECT_NE(seen.find("progress will not be saved"), std::string::npos) << seen;
    EXPECT_TRUE(read_bytes(path_) == original) << "the database file was changed";
    EXPECT_TRUE(!c.killed || read_bytes(wal) == original_wal) << "the -wal file was changed";
    EXPECT_TRUE(moved_aside(dir_).empty());
  }
  // Lets TearDown delete the files again.
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
}

TEST_F(SettingsStoreFile, CorruptFileInAReadOnlyFolderIsLeftAsItIs) {
  const std::string bytes = garbage(8192, 7);
  write_bytes(path_, bytes);
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  const std::string seen = run_as_ordinary_user([&] {
    LogCapture cap;
    auto store = SettingsStore::open(path_);
    // With no readable file, the value lives in memory and must still read back as 7.
    store->set_int("volume", 7);
    return fmt::format("persistent {} volume {}\n{}", store->is_persistent(), store->get_int("volume", 0),
                       cap.text());
  });
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  EXPECT_TRUE(seen.starts_with("persistent false volume 7\n")) << seen;
  EXPECT_NE(seen.find(path_.string() + " (the file is read-only) nor read it"), std::string::npos) << seen;
  EXPECT_NE(seen.find("settings start from defaults"), std::string::npos) << seen;
  // Moving the file aside would need write permission on the folder, so the corrupt bytes stay
  // under their own name.
  EXPECT_TRUE(read_bytes(path_) == bytes);
  EXPECT_TRUE(moved_aside(dir_).empty());
}

// Game instances started together (a launcher opening two) race to create the store: each waits
// for the other's lock instead of giving up on the file.
TEST_F(SettingsStoreFile, ProcessesOpeningANewStoreAtOnceAllKeepIt) {
  constexpr int rounds = 10;
  constexpr int processes = 8;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    // Each round starts without a database, since the race is about creating it.
    for (const char* suffix : {"", "-wal", "-shm"})
      fs::remove(path_.string() + suffix);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<std::pair<pid_t, int>> children;
    for (int i = 0; i < processes; ++i) {
      int out[2];
      ASSERT_EQ(pipe(out), 0);
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        // A child that kept its copy of the write end would wait for itself, as read reports the
        // end only when every copy is closed.
        close(start[1]);
        close(out[0]);
        char go = 0;
        // Every child blocks here until the parent closes the pipe, then all open at one moment.
        if (read(start[0], &go, 1) < 0) _exit(1);
        LogCapture cap;
        auto store = SettingsStore::open(path_);
        store->set_int("instance_" + std::to_string(i), i);
        // A good run sends just "y". A fallback sends "n" and the log, so the failure message
        // carries the reason.
        const std::string text = (store->is_persistent() ? "y" : "n") + cap.text();
        if (write(out[1], text.data(), text.size()) < 0) _exit(1);
        _exit(0);
      }
      // Closed before the next fork, so later children do not inherit it and the parent sees the
      // end of this child's text.
      close(out[1]);
      children.emplace_back(child, out[0]);
    }
    close(start[0]);
    close(start[1]);
    for (const auto& [child, out] : children) {
      std::string text;
      char buffer[4096];
      for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
      close(out);
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_EQ(text, "y") << "an instance fell back to memory: " << text;
    }
    // Each process wrote a key of its own, so fewer than 8 rows would mean that a write was lost.
    EXPECT_EQ(query_int(path_, "SELECT count(*) FROM settings"), processes);
  }
}

TEST(SettingsStore, InMemoryStoreWorksWithoutAFile) {
  LogCapture cap;
  auto store = SettingsStore::in_memory();
  EXPECT_FALSE(store->is_persistent());
  EXPECT_TRUE(store->file().empty());
  store->set_int("volume", 3);
  // Replaces the int under the same key, following the same type rules as a store with a file.
  store->set_float("volume", 0.5f);
  store->set_string("name", "ada");
  EXPECT_EQ(store->get_int("volume", -1), -1);
  EXPECT_EQ(store->get_float("volume", 0.0f), 0.5f);
  EXPECT_EQ(store->get_string("name", ""), "ada");
  store->delete_key("name");
  EXPECT_FALSE(store->has_key("name"));
  store->delete_all();
  EXPECT_FALSE(store->has_key("volume"));
  EXPECT_TRUE(cap.lines().empty()) << cap.text();
}

}  // namespace
}  // namespace engine
