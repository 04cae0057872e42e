#include "platform/services/settings_store.h"

#include <sqlite3.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): mkdtemp is POSIX, declared here only

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/log.h"

namespace engine {

std::uint64_t SettingsStore::next_revision() {
  // Unique across every store of the process, so a revision also tells which store it came from.
  static std::uint64_t last = 0;
  return ++last;
}
namespace fs = std::filesystem;

namespace {

// Values of the `kind` column; stored files rely on them.
enum class Kind : sqlite3_int64 { int_value = 0, float_value = 1, string_value = 2 };

// Another process holding a lock (a second game instance, above all two starting at once and both
// creating the store) is waited for this long before the store gives up on the file.
constexpr std::chrono::milliseconds lock_wait{5000};

constexpr const char* create_sql =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
// ON CONFLICT(key) also fails to prepare when `key` is not the table's primary key, so a malformed
// table is caught at open rather than at the first write.
constexpr const char* upsert_sql =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* delete_key_sql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* delete_all_sql = "DELETE FROM settings";
constexpr const char* select_sql = "SELECT key, kind, value FROM settings";

constexpr std::string_view side_suffixes[] = {"-wal", "-shm", "-journal"};

// Finalizes a statement that is used only during open.
struct StatementGuard {
  sqlite3_stmt* statement = nullptr;
  ~StatementGuard() { sqlite3_finalize(statement); }
};

// Runs `step` (a function returning an SQLite result code) until it gets past another process's
// lock or `lock_wait` has passed. The busy timeout covers most waits, but SQLite answers SQLITE_BUSY
// at once, without waiting, where waiting could deadlock: two connections changing the journal mode
// of a new file together, or upgrading a read lock to a write lock. Retrying the whole statement
// from scratch holds no lock while it waits, so that cannot deadlock.
template <typename Step>
int waiting_for_locks(Step step) {
  const auto deadline = std::chrono::steady_clock::now() + lock_wait;
  int rc = step();
  while ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rc = step();
  }
  return rc;
}

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a statement returning at most one row and gives the first column of that row as text.
int query_text(sqlite3* db, const char* sql, std::string& out) {
  StatementGuard guard;
  int rc = sqlite3_prepare_v2(db, sql, -1, &guard.statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(guard.statement);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(guard.statement, 0));
    out = text != nullptr ? text : "";
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// sqlite3_bind_text treats a null pointer as SQL NULL, and an empty string_view may carry one.
int bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Binds parameters 2 (kind) and 3 (value) of the upsert.
int bind_kind_and_value(sqlite3_stmt* statement, int value) {
  const int rc = sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(Kind::int_value));
  return rc == SQLITE_OK ? sqlite3_bind_int(statement, 3, value) : rc;
}

int bind_kind_and_value(sqlite3_stmt* statement, float value) {
  const int rc = sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(Kind::float_value));
  if (rc != SQLITE_OK) return rc;
  // SQLite would store a NaN double as NULL anyway; binding NULL says so plainly.
  return std::isnan(value) ? sqlite3_bind_null(statement, 3) : sqlite3_bind_double(statement, 3, value);
}

int bind_kind_and_value(sqlite3_stmt* statement, const std::string& value) {
  const int rc = sqlite3_bind_int64(statement, 2, static_cast<sqlite3_int64>(Kind::string_value));
  return rc == SQLITE_OK ? bind_text(statement, 3, value) : rc;
}

std::string create_parent(const fs::path& file) {
  const fs::path parent = file.parent_path();
  if (parent.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(parent, ec)) return {};
  fs::create_directories(parent, ec);
  if (ec) return fmt::format("cannot create directory {}: {}", parent.string(), ec.message());
  return {};
}

fs::path with_suffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

bool any_exists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (auto suffix : side_suffixes) {
    if (fs::exists(with_suffix(base, suffix), ec)) return true;
  }
  return false;
}

// "<file>.corrupt-<UTC time>", with a counter when an earlier fault in the same second took it.
fs::path aside_name(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const fs::path base = with_suffix(file, std::string(".corrupt-") + stamp);
  fs::path candidate = base;
  for (int n = 2; any_exists(candidate); ++n)
    candidate = with_suffix(base, "-" + std::to_string(n));
  return candidate;
}

// Renames the file and its side files to `moved_to` (+ the same suffixes). Side files go
// first: a stale -wal left beside a fresh database would be replayed into it. Nothing is deleted.
std::string move_aside(const fs::path& file, const fs::path& moved_to) {
  std::error_code ec;
  for (auto suffix : side_suffixes) {
    const fs::path from = with_suffix(file, suffix);
    if (!fs::exists(from, ec)) {
      if (ec) return fmt::format("cannot inspect {}: {}", from.string(), ec.message());
      continue;
    }
    fs::rename(from, with_suffix(moved_to, suffix), ec);
    if (ec) return fmt::format("cannot move {} aside: {}", from.string(), ec.message());
  }
  fs::rename(file, moved_to, ec);
  if (ec) return fmt::format("cannot move it aside: {}", ec.message());
  return {};
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::in_memory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore());
}

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
  std::unique_ptr<SettingsStore> store(new SettingsStore());
  store->file_ = file;
  if (std::string problem = create_parent(file); !problem.empty()) {
    log::warn("settings store: cannot use {}: {}; settings are kept in memory for this session",
              file.string(), problem);
    return store;
  }
  Attempt attempt = store->try_open();
  if (attempt.outcome == Outcome::corrupt) {
    store->close_db();
    store->values_.clear();
    const fs::path moved_to = aside_name(file);
    if (std::string problem = move_aside(file, moved_to); !problem.empty()) {
      log::warn("settings store: {} is corrupt ({}) and {}; settings are kept in memory for this session",
                file.string(), attempt.problem, problem);
      return store;
    }
    log::warn("settings store: {} is corrupt ({}); moved it to {} and started a fresh store with defaults",
              file.string(), attempt.problem, moved_to.string());
    attempt = store->try_open();
  }
  if (attempt.outcome != Outcome::ok) {
    store->close_db();
    store->read_without_writing(attempt.problem);
  }
  return store;
}

void SettingsStore::read_without_writing(const std::string& write_problem) {
  values_.clear();
  std::error_code ec;
  if (!fs::is_regular_file(file_, ec)) {
    log::warn("settings store: cannot write {} ({}); settings are kept in memory for this session",
              file_.string(), write_problem);
    return;
  }
  Attempt attempt = read_rows_of(file_);
  // SQLite reads a WAL-mode file only with a -shm file beside it that it may use, and creates one
  // when the folder lets it; a read-only folder may have none. A private copy has no such limit.
  if (attempt.outcome == Outcome::unavailable) attempt = read_private_copy();
  if (attempt.outcome != Outcome::ok) {
    // A file this process may not write is never moved or changed, even when corrupt.
    values_.clear();
    log::warn(
        "settings store: cannot write {} ({}) nor read it ({}); settings start from defaults and are "
        "kept in memory for this session",
        file_.string(), write_problem, attempt.problem);
    return;
  }
  log::warn(
      "settings store: cannot write {} ({}); play goes on with the settings stored in it, but progress "
      "will not be saved: changes are kept in memory for this session",
      file_.string(), write_problem);
}

SettingsStore::Attempt SettingsStore::read_rows_of(const fs::path& file) {
  values_.clear();
  constexpr int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  Attempt attempt = rc == SQLITE_OK ? Attempt{} : failure(rc, "opening read-only");
  if (attempt.outcome == Outcome::ok) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(lock_wait.count()));
  }
  bool has_table = false;
  if (attempt.outcome == Outcome::ok) attempt = check_integrity(has_table);
  if (attempt.outcome == Outcome::ok && has_table) attempt = load_rows();
  // A read-only connection never checkpoints or deletes side files when it closes.
  close_db();
  return attempt;
}

SettingsStore::Attempt SettingsStore::read_private_copy() {
  std::string pattern = (fs::temp_directory_path() / "fivezones-settings.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    return {Outcome::unavailable, "cannot make a private copy: no temporary folder"};
  const fs::path dir = pattern;
  const fs::path copy = dir / file_.filename();
  std::error_code ec;
  fs::copy_file(file_, copy, ec);
  // The -shm file only indexes the -wal file and is rebuilt from it; the -wal holds commits.
  const fs::path wal = with_suffix(file_, "-wal");
  if (!ec && fs::exists(wal)) fs::copy_file(wal, with_suffix(copy, "-wal"), ec);
  Attempt attempt =
      ec ? Attempt{Outcome::unavailable, "cannot make a private copy: " + ec.message()} : read_rows_of(copy);
  fs::remove_all(dir, ec);
  return attempt;
}

SettingsStore::~SettingsStore() {
  close_db();
}

SettingsStore::Attempt SettingsStore::try_open() {
  bool has_table = false;
  Attempt attempt = open_connection();
  // SQLite opens a file it may not write read-only; it is read, never checked for repair.
  if (attempt.outcome == Outcome::ok && sqlite3_db_readonly(db_, "main") == 1)
    return {Outcome::unavailable, "the file is read-only"};
  if (attempt.outcome == Outcome::ok) attempt = check_integrity(has_table);
  if (attempt.outcome == Outcome::ok && has_table) attempt = prepare_statements();
  if (attempt.outcome == Outcome::ok && has_table) attempt = load_rows();
  if (attempt.outcome == Outcome::ok) attempt = start_writing(has_table);
  return attempt;
}

SettingsStore::Attempt SettingsStore::open_connection() {
  constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return failure(rc, "opening");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, static_cast<int>(lock_wait.count()));
  keep_files_on_close(true);
  return {};
}

void SettingsStore::keep_files_on_close(bool keep) {
  // Closing the last connection normally checkpoints the -wal file into the database and deletes
  // it. Until a file has passed the checks, or once it was replaced under us, closing must leave
  // the file and its -wal exactly as they are.
  int persist_wal = keep ? 1 : 0;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist_wal);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// Only reads: a file found corrupt is moved aside with the bytes it had.
SettingsStore::Attempt SettingsStore::check_integrity(bool& has_table) {
  std::string verdict;
  int rc = waiting_for_locks([&] { return query_text(db_, "PRAGMA quick_check", verdict); });
  if (rc != SQLITE_OK) return failure(rc, "checking integrity");
  if (verdict != "ok") return {Outcome::corrupt, "integrity check failed: " + verdict};
  std::string found;
  rc = waiting_for_locks(
      [&] { return query_text(db_, "SELECT type FROM sqlite_master WHERE name = 'settings'", found); });
  if (rc != SQLITE_OK) return failure(rc, "reading the schema");
  has_table = !found.empty();
  return {};
}

SettingsStore::Attempt SettingsStore::start_writing(bool has_table) {
  keep_files_on_close(false);
  std::string mode;
  int rc = waiting_for_locks([&] { return query_text(db_, "PRAGMA journal_mode=WAL", mode); });
  if (rc != SQLITE_OK) return failure(rc, "switching to WAL");
  if (mode != "wal") {
    log::warn("settings store: {} cannot use WAL (journal mode is {}); writes are slower", file_.string(),
              mode);
  }
  // In WAL mode, synchronous=NORMAL fsyncs only at checkpoints, not at each commit. A commit is in
  // the -wal file (the OS cache) when set_* returns, so a killed process loses nothing; only a power
  // cut or OS crash may drop the last commits, and it cannot corrupt the file.
  rc = exec(db_, "PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return failure(rc, "setting synchronous=NORMAL");
  // Taking the write lock shows now, not at the first set, when commits cannot reach the file (a
  // -wal or -shm file this process may not write), and a second instance creating the table at the
  // same moment waits for this one.
  rc = waiting_for_locks([&] { return exec(db_, "BEGIN IMMEDIATE"); });
  if (rc != SQLITE_OK) return failure(rc, "taking the write lock");
  if (!has_table) rc = exec(db_, create_sql);
  if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    Attempt attempt = failure(rc, has_table ? "taking the write lock" : "creating the settings table");
    exec(db_, "ROLLBACK");
    return attempt;
  }
  if (has_table) return {};
  // Another instance may have created the table first and written to it already.
  Attempt attempt = prepare_statements();
  return attempt.outcome == Outcome::ok ? load_rows() : attempt;
}

SettingsStore::Attempt SettingsStore::prepare_statements() {
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {upsert_sql, &upsert_}, {delete_key_sql, &delete_key_}, {delete_all_sql, &delete_all_}};
  for (const auto& [sql, statement] : statements) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return schema_failure(rc, "preparing writes to the settings table");
  }
  return {};
}

SettingsStore::Attempt SettingsStore::load_rows() {
  StatementGuard rows;
  int rc = sqlite3_prepare_v2(db_, select_sql, -1, &rows.statement, nullptr);
  if (rc != SQLITE_OK) return schema_failure(rc, "reading the settings table");
  while ((rc = sqlite3_step(rows.statement)) == SQLITE_ROW)
    load_row(rows.statement);
  if (rc != SQLITE_DONE) return failure(rc, "reading the settings table");
  return {};
}

void SettingsStore::load_row(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
    log::warn("settings store: {}: skipped a row whose key is not text", file_.string());
    return;
  }
  const auto* key_data = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  std::string key(key_data, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  Value value;
  if (!decode(row, value)) {
    log::warn("settings store: {}: skipped key \"{}\": kind {} with a value of SQLite type {} is unknown",
              file_.string(), key, sqlite3_column_int64(row, 1), sqlite3_column_type(row, 2));
    return;
  }
  values_.insert_or_assign(std::move(key), std::move(value));
}

bool SettingsStore::decode(sqlite3_stmt* row, Value& out) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return false;
  const auto kind = static_cast<Kind>(sqlite3_column_int64(row, 1));
  const int type = sqlite3_column_type(row, 2);
  switch (kind) {
    case Kind::int_value: {
      if (type != SQLITE_INTEGER) return false;
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v < INT_MIN || v > INT_MAX) return false;
      out = static_cast<int>(v);
      return true;
    }
    case Kind::float_value: {
      if (type == SQLITE_NULL) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
      }
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
      const double v = sqlite3_column_double(row, 2);
      if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
      out = static_cast<float>(v);
      return true;
    }
    case Kind::string_value: {
      if (type != SQLITE_TEXT) return false;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      out = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
      return true;
    }
  }
  return false;
}

SettingsStore::Attempt SettingsStore::failure(int rc, std::string_view step) const {
  const int primary = rc & 0xff;
  const Outcome outcome =
      primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::corrupt : Outcome::unavailable;
  const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  return {outcome, fmt::format("{} failed: {}", step, message)};
}

SettingsStore::Attempt SettingsStore::schema_failure(int rc, std::string_view step) const {
  // SQLITE_ERROR on a statement over an existing `settings` means it is not our table (missing or
  // wrong columns, no primary key on `key`, a view by that name): a malformed file.
  Attempt attempt = failure(rc, step);
  if ((rc & 0xff) == SQLITE_ERROR) attempt.outcome = Outcome::corrupt;
  return attempt;
}

void SettingsStore::close_db() {
  for (sqlite3_stmt** statement : {&upsert_, &delete_key_, &delete_all_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  // The last connection to close checkpoints the -wal file into the database and removes it.
  sqlite3_close(db_);
  db_ = nullptr;
}

template <typename T>
T SettingsStore::get(std::string_view key, const T& default_value) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : default_value;
}

int SettingsStore::get_int(std::string_view key, int default_value) const {
  return get(key, default_value);
}

float SettingsStore::get_float(std::string_view key, float default_value) const {
  return get(key, default_value);
}

std::string SettingsStore::get_string(std::string_view key, std::string_view default_value) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(default_value);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(default_value);
}

bool SettingsStore::has_key(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::set_int(std::string_view key, int value) {
  put(key, value);
}

void SettingsStore::set_float(std::string_view key, float value) {
  put(key, value);
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
  put(key, std::string(value));
}

void SettingsStore::put(std::string_view key, Value value) {
  revision_ = next_revision();
  if (file_still_there()) write_row(key, value);
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void SettingsStore::write_row(std::string_view key, const Value& value) {
  int rc = bind_text(upsert_, 1, key);
  if (rc == SQLITE_OK)
    rc = std::visit([this](const auto& v) { return bind_kind_and_value(upsert_, v); }, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
  finish_write(upsert_, rc, "setting", key);
}

void SettingsStore::delete_key(std::string_view key) {
  revision_ = next_revision();
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  if (!file_still_there()) return;
  int rc = bind_text(delete_key_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(delete_key_);
  finish_write(delete_key_, rc, "deleting", key);
}

void SettingsStore::delete_all() {
  revision_ = next_revision();
  values_.clear();
  if (!file_still_there()) return;
  finish_write(delete_all_, sqlite3_step(delete_all_), "deleting", std::nullopt);
}

bool SettingsStore::file_still_there() {
  if (db_ == nullptr) return false;
  // In WAL mode SQLite keeps committing into a database file deleted or replaced under it, and
  // those commits vanish with the process. Costs an fstat and a stat per write. A file system that
  // cannot tell is taken at its word.
  int moved = 0;
  const int rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (rc != SQLITE_OK || moved == 0) return true;
  log::warn(
      "settings store: {} was removed or replaced while in use; settings are kept in memory for this session",
      file_.string());
  // A file now at the path is not ours: closing must not checkpoint into it or delete its -wal.
  std::error_code ec;
  keep_files_on_close(fs::exists(file_, ec));
  close_db();
  return false;
}

void SettingsStore::finish_write(sqlite3_stmt* statement, int rc, std::string_view action,
                                 std::optional<std::string_view> key) {
  if (rc == SQLITE_DONE) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return;
  }
  // Read the message before reset, which starts a fresh error state.
  const std::string message = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  const std::string target = key ? fmt::format("key \"{}\"", *key) : std::string("every key");
  // Warns once: from here on the store runs in memory, so later writes never get here.
  log::warn("settings store: {} {} in {} failed: {}; settings are kept in memory for this session", action,
            target, file_.string(), message);
  close_db();
}

}  // namespace engine
