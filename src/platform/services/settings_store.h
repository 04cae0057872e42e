#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's persistent key-value store: int, float and string values by key, each read naming the
// default returned when the key is absent or holds another type.
//
// Reads are served from an in-memory mirror and never touch the disk. Every write is committed to
// the SQLite file at once (autocommit, WAL mode), so a process killed right after a set loses
// nothing. Faults never reach the caller: a corrupt file is moved aside and replaced by a fresh one;
// a file that cannot be written (a read-only file or folder) is still read, and the store runs in
// memory, as it does after a failed write; each is reported in the debug log naming the file.
// Another process holding the file's lock is waited for, a few seconds at most.
//
// File format (files in players' hands rely on it; change it only with a migration):
//   CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)
//   kind 0: int,    value INTEGER in [INT_MIN, INT_MAX]
//   kind 1: float,  value REAL (a float widened to double, exact); NULL stands for NaN because
//                   SQLite stores a NaN double as NULL
//   kind 2: string, value TEXT (the bytes as given, not checked for UTF-8)
// Rows of another kind, or whose value does not fit their kind, are skipped with a warning and left
// in the file untouched.
//
// Not thread-safe: use one store from one thread.
class SettingsStore {
 public:
  // Opens (creating if needed, parent directories included) the store at `file`. Never fails: on
  // any problem it warns in the debug log and keeps going, in memory if it must.
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
  // A store with no file, for tests and as the fallback.
  static std::unique_ptr<SettingsStore> in_memory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  int get_int(std::string_view key, int default_value) const;
  float get_float(std::string_view key, float default_value) const;
  std::string get_string(std::string_view key, std::string_view default_value) const;

  // Each set replaces whatever the key held, of any type, and is committed before it returns.
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  // True when the key holds a value of any type.
  bool has_key(std::string_view key) const;
  // Removes the key, and any row for it the store skipped on open. Absent keys are ignored.
  void delete_key(std::string_view key);
  // Removes every key, skipped rows included.
  void delete_all();

  // Changes with every set and delete, and differs between stores, so readers can keep what they
  // derived from the values for as long as it stays the same.
  std::uint64_t revision() const { return revision_; }

  // True while writes reach the file; false for in-memory stores and after a fallback.
  bool is_persistent() const { return db_ != nullptr; }
  // The file given to `open`; empty for `in_memory` stores.
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  static std::uint64_t next_revision();
  std::uint64_t revision_ = next_revision();

  // Lets the mirror be searched by string_view without building a std::string per read.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Mirror = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  enum class Outcome { ok, corrupt, unavailable };
  struct Attempt {
    Outcome outcome = Outcome::ok;
    std::string problem;  // What went wrong, for the log; empty when ok.
  };

  SettingsStore() = default;

  Attempt try_open();
  // The fallback when the file cannot be written: loads what it holds, changing no file, and says
  // so in the log.
  void read_without_writing(const std::string& write_problem);
  // Loads the rows of `file` through a read-only connection, closed again before returning.
  Attempt read_rows_of(const std::filesystem::path& file);
  Attempt read_private_copy();
  Attempt open_connection();
  void keep_files_on_close(bool keep);
  Attempt check_integrity(bool& has_table);
  Attempt start_writing(bool has_table);
  Attempt prepare_statements();
  Attempt load_rows();
  void load_row(sqlite3_stmt* row);
  // Reads the kind and value columns of `row`; false when they are not a pair this store knows.
  static bool decode(sqlite3_stmt* row, Value& out);
  Attempt failure(int rc, std::string_view step) const;
  Attempt schema_failure(int rc, std::string_view step) const;
  void close_db();

  template <typename T>
  T get(std::string_view key, const T& default_value) const;
  void put(std::string_view key, Value value);
  // False when the store runs in memory, or has just dropped to memory because its file is gone.
  bool file_still_there();
  void write_row(std::string_view key, const Value& value);
  // Resets `statement` after a write; on failure warns and drops to memory. `key` is absent for
  // writes that touch every key.
  void finish_write(sqlite3_stmt* statement, int rc, std::string_view action,
                    std::optional<std::string_view> key);

  std::filesystem::path file_;
  Mirror values_;
  sqlite3* db_ = nullptr;  // Null when the store runs in memory.
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_key_ = nullptr;
  sqlite3_stmt* delete_all_ = nullptr;
};

}  // namespace engine
