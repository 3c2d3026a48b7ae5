#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServiceSettings.h"

namespace service {

// Argon2id password hashes in libsodium's self-describing text form.
class PasswordHasher {
 public:
  explicit PasswordHasher(PasswordCost cost) : cost_(cost) {}
  virtual ~PasswordHasher() = default;

  // Empty when the system is out of memory for the hash.
  virtual std::optional<std::string> Hash(std::string_view password) const;
  virtual bool Matches(std::string_view password, const std::string& hash) const;
  // Spends the time of one check against no account, so an unknown e-mail answers as slowly
  // as a wrong password.
  void CheckAgainstNothing(std::string_view password) const;

 private:
  PasswordCost cost_;
  mutable std::once_flag dummyOnce_;
  mutable std::string dummyHash_;
};

}  // namespace service
