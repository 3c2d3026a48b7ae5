#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace glint {

// The most keys one upload call carries.
constexpr std::size_t kMaxKeysPerUpload = 10;
// A record text longer than this goes in a call of its own, after the others: the services of
// earlier versions refused a value past it, and a refused call takes every record in it along.
constexpr std::size_t kOwnCallBytes = 256 * 1024;

// The records of one save as consecutive upload calls of at most `keysPerCall` keys, taken in
// the order they were saved, with each record longer than kOwnCallBytes alone in a call at the
// end; no call for no records.
std::vector<std::map<std::string, std::string>> UploadBatches(
    const std::vector<std::pair<std::string, std::string>>& records,
    std::size_t keysPerCall = kMaxKeysPerUpload);

}  // namespace glint
