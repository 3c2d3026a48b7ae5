/*
 * Rewrites statements and texts on their way to PostgreSQL and turns stored texts back on the way
 * out, each in one pass over the bytes.
 */
#include "storage/postgres/PostgresDialect.h"

namespace service {

// `a = ? AND b = '?'` becomes `a = $1 AND b = '?'`. The lock clause is appended at the very end,
// so a locking read must not finish with a semicolon.
std::string ToPostgresSql(std::string_view sql, RowLock lock) {
  std::string out;
  out.reserve(sql.size() + 16);
  int next = 1;
  char quote = '\0';
  for (const char c : sql) {
    if (quote != '\0') {
      // A doubled quote inside a literal closes and reopens it, which this handles as well.
      if (c == quote) quote = '\0';
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '?') {
      out += '$' + std::to_string(next++);
    } else {
      out += c;
    }
  }
  if (lock == RowLock::ForUpdate) out += " FOR UPDATE";
  return out;
}

namespace {

constexpr char kEscape = '\x01';

}  // namespace

std::string ToStoredText(std::string_view text) {
  std::string stored;
  stored.reserve(text.size());
  for (const char c : text) {
    if (c == '\0' || c == kEscape) {
      stored += kEscape;
      stored += static_cast<char>(c + 1);
    } else {
      stored += c;
    }
  }
  return stored;
}

std::string FromStoredText(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // An escape as the last byte has no partner and is kept as it stands.
    if (stored[i] == kEscape && i + 1 < stored.size()) {
      text += static_cast<char>(stored[++i] - 1);
    } else {
      text += stored[i];
    }
  }
  return text;
}

}  // namespace service
