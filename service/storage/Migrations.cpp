/*
 * Holds the database schema as numbered SQL scripts and hands them out as one list, oldest first.
 * A later script may alter what an earlier one made, so the list is a path from an empty database
 * to the newest layout and its order matters. The tables declare no foreign keys, so the links
 * between them, such as a player's rows in several tables, hold just as far as the statements that
 * write them keep them.
 */
#include "storage/Migrations.h"

#include <array>

namespace service {
namespace {

// Apart from sessions, whose session_id is the whole key, these tables put title_id first in the
// key, so the same player_id or username can exist in two titles. An identity's key leaves out
// player_id: one identifier of a kind leads to one player, while a player may have many. A player
// has at most one passwords row, whose email is unique in the title; contact_email in players is
// not.
constexpr std::string_view kAccounts = R"sql(
CREATE TABLE players (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  display_name TEXT NOT NULL DEFAULT '',
  contact_email TEXT,
  created_at BIGINT NOT NULL,
  last_login_at BIGINT,
  PRIMARY KEY (title_id, player_id)
);
CREATE TABLE identities (
  title_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  identifier TEXT NOT NULL,
  player_id TEXT NOT NULL,
  PRIMARY KEY (title_id, kind, identifier)
);
CREATE TABLE passwords (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  username TEXT NOT NULL,
  email TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  PRIMARY KEY (title_id, player_id),
  UNIQUE (title_id, username),
  UNIQUE (title_id, email)
);
CREATE TABLE sign_in_attempts (
  title_id TEXT NOT NULL,
  identifier TEXT NOT NULL,
  failures BIGINT NOT NULL,
  locked_until BIGINT NOT NULL,
  PRIMARY KEY (title_id, identifier)
);
CREATE TABLE sessions (
  session_id TEXT PRIMARY KEY,
  secret_hash TEXT NOT NULL,
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_player ON sessions (title_id, player_id);
CREATE TABLE player_locations (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  position BIGINT NOT NULL,
  city TEXT NOT NULL,
  continent_code TEXT NOT NULL,
  country_code TEXT NOT NULL,
  PRIMARY KEY (title_id, player_id, position)
);
)sql";

// Key order matters here: statistics ends its key with player_id and the ranking index with value,
// so the rows of one statistic version lie together and can be read in value order. The level is
// part of the player_data key, so a data_key may exist once per level. Titles with the same
// publisher_id reach the same publisher_data rows. A friends row goes one way: A listing B adds no
// row for B.
constexpr std::string_view kPlayerData = R"sql(
CREATE TABLE player_data (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  level TEXT NOT NULL,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  permission TEXT NOT NULL,
  last_updated BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, level, data_key)
);
CREATE TABLE titles (
  title_id TEXT PRIMARY KEY,
  publisher_id TEXT NOT NULL
);
CREATE TABLE title_data (
  title_id TEXT NOT NULL,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (title_id, data_key)
);
CREATE TABLE publisher_data (
  publisher_id TEXT NOT NULL,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (publisher_id, data_key)
);
CREATE TABLE statistics (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  name TEXT NOT NULL,
  version BIGINT NOT NULL,
  value BIGINT NOT NULL,
  PRIMARY KEY (title_id, name, version, player_id)
);
CREATE INDEX statistics_ranking ON statistics (title_id, name, version, value);
CREATE TABLE statistic_versions (
  title_id TEXT NOT NULL,
  name TEXT NOT NULL,
  version BIGINT NOT NULL,
  PRIMARY KEY (title_id, name)
);
CREATE TABLE friends (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  friend_id TEXT NOT NULL,
  tags TEXT NOT NULL,
  PRIMARY KEY (title_id, player_id, friend_id)
);
)sql";

// An inventory row is keyed by instance_id, so a player can hold the same item_id several times,
// while balances keeps one row per currency. A NULL in remaining_uses is distinct from 0, and
// readers must keep the two apart. The position columns are not unique, so the database accepts
// two items with the same position.
constexpr std::string_view kEconomy = R"sql(
CREATE TABLE catalog_items (
  title_id TEXT NOT NULL,
  catalog_version TEXT NOT NULL,
  item_id TEXT NOT NULL,
  position BIGINT NOT NULL,
  item TEXT NOT NULL,
  PRIMARY KEY (title_id, catalog_version, item_id)
);
CREATE TABLE store_items (
  title_id TEXT NOT NULL,
  catalog_version TEXT NOT NULL,
  store_id TEXT NOT NULL,
  item_id TEXT NOT NULL,
  position BIGINT NOT NULL,
  prices TEXT NOT NULL,
  PRIMARY KEY (title_id, catalog_version, store_id, item_id)
);
CREATE TABLE inventory (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  instance_id TEXT NOT NULL,
  item_id TEXT NOT NULL,
  catalog_version TEXT NOT NULL,
  display_name TEXT NOT NULL,
  remaining_uses BIGINT,
  unit_price BIGINT NOT NULL,
  unit_currency TEXT NOT NULL,
  acquired_at BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, instance_id)
);
CREATE TABLE balances (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  currency TEXT NOT NULL,
  amount BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, currency)
);
CREATE TABLE purchase_orders (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  order_id TEXT NOT NULL,
  catalog_version TEXT NOT NULL,
  store_id TEXT NOT NULL,
  lines TEXT NOT NULL,
  currency TEXT,
  state TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, order_id)
);
)sql";

// The push key ends with platform, so a player has at most one registration on each, and a second
// insert for it conflicts. News entries may share a published_at, since news_id alone tells them
// apart within a title.
constexpr std::string_view kContent = R"sql(
CREATE TABLE push_registrations (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  platform TEXT NOT NULL,
  device_token TEXT,
  confirmation_message TEXT,
  registered_at BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, platform)
);
CREATE TABLE news (
  title_id TEXT NOT NULL,
  news_id TEXT NOT NULL,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  published_at BIGINT NOT NULL,
  PRIMARY KEY (title_id, news_id)
);
)sql";

// One row per player and level, made by its first versioned write; data written before this
// step counts as version 0.
constexpr std::string_view kPlayerDataVersions = R"sql(
CREATE TABLE player_data_versions (
  title_id TEXT NOT NULL,
  player_id TEXT NOT NULL,
  level TEXT NOT NULL,
  version BIGINT NOT NULL,
  PRIMARY KEY (title_id, player_id, level)
);
)sql";

// Sessions remember where they were started and their place among the player's, so a player
// keeps a bounded number of them and the owner's address is known; the index covers the expiry
// that every sign-in clears by. A sign-in keeps the time of the one before on the player's row,
// so one statement records it. New accounts are counted per client address.
constexpr std::string_view kAccessRules = R"sql(
ALTER TABLE sessions ADD COLUMN client_address TEXT NOT NULL DEFAULT '';
ALTER TABLE sessions ADD COLUMN sequence BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN sessions_started BIGINT NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN previous_login_at BIGINT;
DROP INDEX sessions_player;
CREATE INDEX sessions_player_expiry ON sessions (title_id, player_id, expires_at);
CREATE TABLE account_creations (
  title_id TEXT NOT NULL,
  client_address TEXT NOT NULL,
  window_started BIGINT NOT NULL,
  created BIGINT NOT NULL,
  PRIMARY KEY (title_id, client_address)
);
)sql";

// Step 6 adds columns to players and sessions and drops the sessions_player index, all made by
// step 1, so it cannot run earlier. A database that has had steps 1 to 4 still lacks 5 and 6. A
// new step goes at the end as 7, with the array size raised to 7: a size too small does not
// compile, and one too large leaves a trailing entry of version 0 with no SQL.
constexpr std::array<Migration, 6> kMigrations{{
    {1, kAccounts},
    {2, kPlayerData},
    {3, kEconomy},
    {4, kContent},
    {5, kPlayerDataVersions},
    {6, kAccessRules},
}};

}  // namespace

// The span and the texts it leads to refer to constants that last as long as the program, so
// callers may keep them without copying.
std::span<const Migration> SchemaMigrations() { return kMigrations; }

}  // namespace service
