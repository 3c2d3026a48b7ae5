#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

// One prepared statement, reused: bind the parameters, step, and reset for the next use.
// Values always travel as bound parameters, never inside the statement's text.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  ~SqliteStatement();

  // Empty, with SQLite's message in `error`, when the text does not compile.
  static std::optional<SqliteStatement> Prepare(sqlite3* db, std::string_view sql,
                                                std::string& error);

  // Parameters are numbered from 1.
  void BindText(int index, std::string_view value);
  void BindInt(int index, long long value);
  void BindReal(int index, double value);

  // Runs one step: true when it produced a row. A failure leaves its message in error().
  bool Step();
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Ready for the next binding and run.
  void Reset();

  // The value of the row's column, by SQLite's own storage class.
  bool IsInteger(int column) const;
  bool IsReal(int column) const;
  bool IsText(int column) const;
  long long IntAt(int column) const;
  double RealAt(int column) const;
  std::string TextAt(int column) const;

 private:
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

  sqlite3_stmt* statement_ = nullptr;
  std::string error_;
};

}  // namespace sqlite
