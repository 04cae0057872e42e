#pragma once

// The settings store's file as SQLite holds it, read without the store (which would repair what it
// finds broken): its integrity verdict and its rows.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fivezones::testing {

struct StoreRow {
  std::string key;
  int kind = 0;
  // The value as SQL quotes it: 1, 1.5 (or 1.5e+00 forms), 'text', NULL.
  std::string value;
};

struct StoreFile {
  bool opened = false;
  // "ok" when PRAGMA integrity_check finds nothing wrong.
  std::string integrity;
  std::vector<StoreRow> rows;

  // Every row in key order, one a line: key|kind|value.
  std::string dump() const {
    std::string text;
    for (const auto& row : rows)
      text += row.key + "|" + std::to_string(row.kind) + "|" + row.value + "\n";
    return text;
  }
};

inline std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
}

// Opens read-write as the next run would, so a journal left by a killed process is rolled back or
// on exactly as it would be then.
inline StoreFile ReadStoreFile(const std::filesystem::path& file) {
  StoreFile store;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return store;
  }
  store.opened = true;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW)
      store.integrity += ColumnText(statement, 0);
  }
  sqlite3_finalize(statement);
  statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &statement,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW)
      store.rows.push_back(
          {ColumnText(statement, 0), sqlite3_column_int(statement, 1), ColumnText(statement, 2)});
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return store;
}

}  // namespace fivezones::testing
