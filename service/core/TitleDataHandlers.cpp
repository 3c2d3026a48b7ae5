/*
 * Serves key-value data that belongs to a title or to its publisher rather than to a player. Both
 * handlers go through ReadKeyValues and differ only in the table, the owner column and the owner's
 * id.
 */
#include "core/Handlers.h"
#include "core/TitleDirectory.h"
#include "core/Validation.h"

namespace service {
namespace {

// Reads one owner's key-value data, all of it or the listed keys that exist.
Outcome<KeyValueResult> ReadKeyValues(RequestContext& ctx, std::string_view table,
                                      std::string_view ownerColumn, const std::string& owner,
                                      const std::optional<std::vector<std::string>>& keys) {
  const FieldLimits& limits = ctx.settings.limits;
  // Only the table and column names fixed by the two handlers are joined into the SQL; the owner
  // and the keys are bound as parameters.
  const std::string select = "SELECT data_key, value FROM " + std::string(table) + " WHERE " +
                             std::string(ownerColumn) + " = ?";
  std::vector<SqlRow> rows;
  // An absent list and an empty one differ: without a list all the owner's data is read, while an
  // empty list runs no query and gives an empty result.
  if (keys) {
    if (auto refusal = RequireTexts("keys", *keys, limits.keyBytes, limits)) return *refusal;
    for (const std::string& key : *keys) {
      for (SqlRow& row : ctx.tx.Query(select + " AND data_key = ?", {owner, key})) {
        rows.push_back(std::move(row));
      }
    }
  } else {
    rows = ctx.tx.Query(select, {owner});
  }
  KeyValueResult result;
  for (const SqlRow& row : rows) result.data.emplace(row.Text(0), row.Text(1));
  return result;
}

}  // namespace

Outcome<KeyValueResult> Handle(RequestContext& ctx, const GetTitleDataRequest& request) {
  return ReadKeyValues(ctx, "title_data", "title_id", ctx.titleId, request.keys);
}

Outcome<KeyValueResult> Handle(RequestContext& ctx, const GetPublisherDataRequest& request) {
  return ReadKeyValues(ctx, "publisher_data", "publisher_id", PublisherOf(ctx.tx, ctx.titleId),
                       request.keys);
}

}  // namespace service
