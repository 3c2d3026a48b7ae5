/*
 * Reads and writes a player's key-value data at two levels, title and publisher, through templates
 * that differ only in the level name they put in the SQL. The entries of one title, player and
 * level share a version row: an update steps it before touching an entry, and a read returns it
 * with the entries. A read may name another player and then shows only public entries, while an
 * update goes to the caller's own data alone. Everything runs in the request's transaction, so a
 * refusal after the first write relies on the rollback to undo it.
 */
#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/Validation.h"

namespace service {
namespace {

// These names are stored in the level column of both tables, so changing one would leave the
// existing rows out of reach.
constexpr std::string_view LevelName(DataLevel level) {
  return level == DataLevel::Title ? "title" : "publisher";
}

// Stored in the permission column; EntryFrom reads it back and takes any text but "public" as
// private.
std::string_view PermissionName(Permission permission) {
  return permission == Permission::Public ? "public" : "private";
}

// Expects value, last_updated and permission in columns 1 to 3, an order both SELECTs of the read
// keep. The key in column 0 is left to the caller.
UserDataEntry EntryFrom(const SqlRow& row) {
  return UserDataEntry{row.Text(1), FromMs(row.Int(2)),
                       row.Text(3) == "public" ? Permission::Public : Permission::Private};
}

// A player never written to at this level has no row and is at version 0, so the first update
// makes version 1.
DataVersion ReadVersion(RequestContext& ctx, const std::string& playerId,
                        const std::string& level) {
  const auto rows = ctx.tx.Query(
      "SELECT version FROM player_data_versions WHERE title_id = ? AND player_id = ? AND "
      "level = ?",
      {ctx.titleId, playerId, level});
  return rows.empty() ? 0 : rows.front().Int(0);
}

// Moves the caller's version on by one and returns the new one, in one statement that locks
// the row until the write ends: two writers of one player take turns, so each sees the version
// the other left. A refused write rolls the step back with it.
DataVersion NextVersion(RequestContext& ctx, const std::string& level) {
  // With no row the insert gives 1; with version 4 stored the conflict branch gives 5.
  const auto rows = ctx.tx.Query(
      "INSERT INTO player_data_versions (title_id, player_id, level, version) VALUES (?, ?, ?, 1) "
      "ON CONFLICT (title_id, player_id, level) DO UPDATE "
      "SET version = player_data_versions.version + 1 RETURNING version",
      {ctx.titleId, ctx.playerId, level});
  return rows.empty() ? 1 : rows.front().Int(0);
}

}  // namespace

template <DataLevel Level>
Outcome<UserDataResult> Handle(RequestContext& ctx, const GetPlayerDataRequest<Level>& request) {
  const FieldLimits& limits = ctx.settings.limits;
  // Only the length is limited, since an empty playerId is allowed and means the caller.
  if (auto refusal = LimitText("playerId", request.playerId, limits.idBytes)) return *refusal;
  const std::string target = request.playerId.empty() ? ctx.playerId : request.playerId;
  const bool own = target == ctx.playerId;
  // Without this lookup an unknown id would answer like a player who has no data.
  if (!own && !PlayerExists(ctx, target)) return AccountNotFound();
  const std::string level(LevelName(Level));
  std::vector<SqlRow> rows;
  if (request.keys) {
    if (auto refusal = RequireTexts("keys", *request.keys, limits.keyBytes, limits)) {
      return *refusal;
    }
    for (const std::string& key : *request.keys) {
      auto found = ctx.tx.Query(
          "SELECT data_key, value, last_updated, permission FROM player_data "
          "WHERE title_id = ? AND player_id = ? AND level = ? AND data_key = ?",
          {ctx.titleId, target, level, key});
      for (SqlRow& row : found) rows.push_back(std::move(row));
    }
  }
  UserDataResult result;
  if (request.keys) {
    result.dataVersion = ReadVersion(ctx, target, level);
  } else {
    // The version comes with the entries (one row without any when there are none), so a
    // full read is one statement.
    for (SqlRow& row : ctx.tx.Query(
             "SELECT d.data_key, d.value, d.last_updated, d.permission, v.version "
             "FROM (SELECT 1) AS one "
             "LEFT JOIN player_data_versions v "
             "ON v.title_id = ? AND v.player_id = ? AND v.level = ? "
             "LEFT JOIN player_data d ON d.title_id = ? AND d.player_id = ? AND d.level = ?",
             {ctx.titleId, target, level, ctx.titleId, target, level})) {
      // Each joined row repeats the same version, so setting it again changes nothing. It is NULL,
      // read as 0, when the player has no version row yet.
      result.dataVersion = row.OptionalInt(4).value_or(0);
      // A NULL key marks the row that carries only the version. The version is read first because
      // the row is moved away here.
      if (!row.IsNull(0)) rows.push_back(std::move(row));
    }
  }
  for (const SqlRow& row : rows) {
    UserDataEntry entry = EntryFrom(row);
    // Another player's private entry answers as a missing one, so its key stays unknown.
    if (!own && entry.permission == Permission::Private) continue;
    result.data.emplace(row.Text(0), std::move(entry));
  }
  return result;
}

// Checks the whole request, then steps the version, then writes. The version moves by one however
// many keys the request carries: three written and one removed at version 4 give version 5.
template <DataLevel Level>
Outcome<UpdatePlayerDataResult> Handle(RequestContext& ctx,
                                       const UpdatePlayerDataRequest<Level>& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (request.data.size() + request.keysToRemove.size() > limits.keysPerRequest) {
    return Fail(ErrorCode::TooLarge,
                "One update carries at most " + std::to_string(limits.keysPerRequest) + " keys");
  }
  for (const auto& [key, value] : request.data) {
    if (auto refusal = RequireText("data key", key, limits.keyBytes)) return *refusal;
    if (auto refusal = LimitText("data value", value, limits.valueBytes)) return *refusal;
  }
  for (const std::string& key : request.keysToRemove) {
    if (auto refusal = RequireText("keysToRemove", key, limits.keyBytes)) return *refusal;
    // Removals run after the writes, so a key in both lists would be written and then lost.
    if (request.data.contains(key)) {
      return Fail(ErrorCode::InvalidRequest, "The key " + key + " is both written and removed");
    }
  }
  const std::string level(LevelName(Level));
  // The step comes before the comparison because it locks the row: no other writer can move the
  // version between the check and the writes. With version 4 stored, next is 5 and current is 4,
  // so a request based on 3 is refused and the step undone.
  const DataVersion next = NextVersion(ctx, level);
  const DataVersion current = next - 1;
  if (request.basedOnVersion && *request.basedOnVersion != current) {
    return Fail(ErrorCode::Conflict, "The data is at version " + std::to_string(current) +
                                         ", not " + std::to_string(*request.basedOnVersion));
  }
  // The fallback to private matters only for entries that are new: the second statement inserts it
  // but leaves it out of its update list.
  const std::string permission(PermissionName(request.permission.value_or(Permission::Private)));
  // Without a permission in the request an entry that exists keeps its own.
  const std::string_view upsert =
      request.permission
          ? "INSERT INTO player_data (title_id, player_id, level, data_key, value, permission, "
            "last_updated) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (title_id, player_id, level, "
            "data_key) DO UPDATE SET value = excluded.value, permission = excluded.permission, "
            "last_updated = excluded.last_updated"
          : "INSERT INTO player_data (title_id, player_id, level, data_key, value, permission, "
            "last_updated) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (title_id, player_id, level, "
            "data_key) DO UPDATE SET value = excluded.value, last_updated = excluded.last_updated";
  // NowMs is fixed for the request, so all entries of one update get the same last_updated.
  for (const auto& [key, value] : request.data) {
    ctx.tx.Write(upsert, {ctx.titleId, ctx.playerId, level, key, value, permission, ctx.NowMs()});
  }
  // Removing a key that has no entry deletes nothing and is no error; the version has moved on all
  // the same.
  for (const std::string& key : request.keysToRemove) {
    ctx.tx.Write(
        "DELETE FROM player_data WHERE title_id = ? AND player_id = ? AND level = ? AND "
        "data_key = ?",
        {ctx.titleId, ctx.playerId, level, key});
  }
  return UpdatePlayerDataResult{next};
}

// The templates are defined in this source, so a request type needs its instantiation here for
// callers elsewhere to link.
template Outcome<UserDataResult> Handle(RequestContext&, const GetUserDataRequest&);
template Outcome<UserDataResult> Handle(RequestContext&, const GetUserPublisherDataRequest&);
template Outcome<UpdatePlayerDataResult> Handle(RequestContext&, const UpdateUserDataRequest&);
template Outcome<UpdatePlayerDataResult> Handle(RequestContext&,
                                                const UpdateUserPublisherDataRequest&);

}  // namespace service
