#pragma once

#include <span>
#include <string_view>

namespace service {

// One step of the schema. Texts keep to SQL that SQLite and PostgreSQL read alike: TEXT and
// BIGINT columns, composite keys, no engine-specific defaults.
struct Migration {
  int version = 0;
  std::string_view sql;
};

// In version order; a step, once released, is never edited: a change is a new step.
std::span<const Migration> SchemaMigrations();

// The table that records which steps a database has had.
inline constexpr std::string_view kMigrationTableSql =
    "CREATE TABLE IF NOT EXISTS schema_migrations ("
    "version BIGINT PRIMARY KEY, applied_at BIGINT NOT NULL)";

}  // namespace service
