/*
 * Fills shared calls in one pass and holds oversized records back to append them last.
 */
#include "persistence/CloudBatches.h"

namespace glint {

std::vector<std::map<std::string, std::string>> UploadBatches(
    const std::vector<std::pair<std::string, std::string>>& records, std::size_t keysPerCall) {
  std::vector<std::map<std::string, std::string>> batches;
  std::vector<std::map<std::string, std::string>> large;
  // Starting as full makes the first shared record open a call, so back() is not reached on an
  // empty list.
  std::size_t inLast = keysPerCall;
  for (const auto& record : records) {
    if (record.second.size() > kOwnCallBytes) {
      large.push_back({record});
      continue;
    }
    if (inLast >= keysPerCall) {
      batches.emplace_back();
      inLast = 0;
    }
    batches.back().insert(record);
    ++inLast;
  }
  for (auto& batch : large) batches.push_back(std::move(batch));
  return batches;
}

}  // namespace glint
