#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "api/OperationTraits.h"

namespace service {

class PasswordHasher;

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
  // Hashes and checks passwords; empty: argon2id at `passwordCost`.
  std::shared_ptr<const PasswordHasher> passwordHasher;
  // Wrong passwords for one account from one client address that are free; each one after
  // them locks password sign-in to that account from that address for twice as long as the one
  // before, up to the longest lock-out.
  int freeWrongPasswords = 5;
  // The same across every address, so guessing from many stays bounded. This lock turns away
  // only addresses the account holds no live session from: an attacker elsewhere cannot lock
  // the owner out, and the owner's own address is slowed by its own count alone.
  int freeWrongPasswordsPerAccount = 20;
  std::chrono::milliseconds firstLockout = std::chrono::seconds(30);
  std::chrono::milliseconds longestLockout = std::chrono::hours(1);
  // Password hashes that run at once; each takes a core and tens of megabytes. Zero: one per
  // core the machine has.
  std::size_t passwordHashers = 0;
  // Sessions a player keeps live; a new sign-in past this ends the oldest.
  std::int64_t liveSessionsPerPlayer = 25;
  // Accounts one client address may create in each window.
  std::int64_t newAccountsPerAddress = 100;
  std::chrono::milliseconds newAccountWindow = std::chrono::hours(1);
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
