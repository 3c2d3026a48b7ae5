#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "api/OperationTraits.h"

namespace service {

// How costly each password hash is: interactive in service, the least argon2id allows in tests.
enum class PasswordCost { Interactive, Minimum };

// Bounds on what one request may carry; larger fields are refused as too large.
struct FieldLimits {
  std::size_t idBytes = 128;
  std::size_t keyBytes = 256;
  // A hundred thousand saved chains come to about 8 MB in one record.
  std::size_t valueBytes = 16 * 1024 * 1024;
  std::size_t keysPerRequest = 100;
  std::size_t listItems = 100;
  std::size_t textBytes = 1024;
  std::size_t passwordBytes = 128;
  std::size_t minPasswordBytes = 6;
  std::size_t minDisplayNameChars = 3;
  std::size_t maxDisplayNameChars = 25;
};

struct ServiceSettings {
  std::function<Timestamp()> clock = [] {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
  };
  std::chrono::milliseconds ticketLifetime = std::chrono::days(30);
  PasswordCost passwordCost = PasswordCost::Interactive;
  // Wrong passwords for one account that are free; each one after them locks the account's
  // password sign-in for twice as long as the one before, up to the longest lock-out.
  int freeWrongPasswords = 5;
  std::chrono::milliseconds firstLockout = std::chrono::seconds(30);
  std::chrono::milliseconds longestLockout = std::chrono::hours(1);
  // Content files are downloaded from here (and through the delivery network when asked and
  // set); both end in '/'.
  std::string contentBaseUrl;
  std::string cdnBaseUrl;
  // When set, an address is given only for a key that names a file of the title's content.
  std::function<bool(std::string_view titleId, std::string_view key)> contentExists;
  std::int32_t defaultNewsCount = 10;
  FieldLimits limits;
};

}  // namespace service
