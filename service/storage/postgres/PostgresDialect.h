#pragma once

#include <string>
#include <string_view>

#include "storage/Storage.h"

namespace service {

// The shared statement text in PostgreSQL's form: each `?` outside a quoted literal or name
// becomes `$1`, `$2`, ... in order, and a locking read gets its FOR UPDATE clause.
std::string ToPostgresSql(std::string_view sql, RowLock lock = RowLock::None);

// PostgreSQL text cannot hold a NUL byte, which the service stores like any other. Stored
// text spells NUL as \x01\x01 and \x01 as \x01\x02; every other text is left as it is, and
// byte order between stored texts stays that of the originals, so keys sort as on SQLite.
std::string ToStoredText(std::string_view text);
std::string FromStoredText(std::string_view stored);

}  // namespace service
