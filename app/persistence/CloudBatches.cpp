/*
 * Splits the records into consecutive maps, opening a new one at every tenth index, so 23 records
 * give batches of 10, 10 and 3.
 */
#include "persistence/CloudBatches.h"

namespace glint {

std::vector<std::map<std::string, std::string>> UploadBatches(
    const std::vector<std::pair<std::string, std::string>>& records) {
  std::vector<std::map<std::string, std::string>> batches;
  for (std::size_t index = 0; index < records.size(); ++index) {
    if (index % kMaxKeysPerUpload == 0) batches.emplace_back();
    batches.back().insert(records[index]);
  }
  return batches;
}

}  // namespace glint
