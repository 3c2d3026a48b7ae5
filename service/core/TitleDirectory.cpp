/*
 * Finds a title's publisher in the titles table, so that titles with the same publisher can share
 * data.
 */
#include "core/TitleDirectory.h"

namespace service {

std::string PublisherOf(Transaction& tx, const std::string& titleId) {
  const auto rows = tx.Query("SELECT publisher_id FROM titles WHERE title_id = ?", {titleId});
  return rows.empty() ? titleId : rows.front().Text(0);
}

}  // namespace service
