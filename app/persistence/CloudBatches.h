#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace glint {

// The most keys one upload call carries.
constexpr std::size_t kMaxKeysPerUpload = 10;

// The records of one save as consecutive upload calls of at most kMaxKeysPerUpload keys, taken
// in the order they were saved; no call for no records.
std::vector<std::map<std::string, std::string>> UploadBatches(
    const std::vector<std::pair<std::string, std::string>>& records);

}  // namespace glint
