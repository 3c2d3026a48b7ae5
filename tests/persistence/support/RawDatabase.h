#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace glint::test {

// A second, plain connection to a store's file: what another program, or the next start, sees.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;
  ~RawDatabase() { sqlite3_close_v2(db_); }

  // True when the statements ran.
  bool Execute(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  // The first column of the first row as text, if there is a row; `parameter` binds ?1.
  std::optional<std::string> QueryText(const std::string& sql,
                                       const std::optional<std::string>& parameter = {}) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      if (parameter)
        sqlite3_bind_text(statement, 1, parameter->data(), static_cast<int>(parameter->size()),
                          SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = std::string(text == nullptr ? "" : text,
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
      }
    }
    sqlite3_finalize(statement);
    return result;
  }

  // The stored value under a key, as the store's own table holds it.
  std::optional<std::string> Value(const std::string& key) {
    return QueryText("SELECT value FROM preferences WHERE key = ?1", key);
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace glint::test
