/*
 * Hashes passwords and checks them through libsodium. Each hash text carries its own salt and cost
 * settings, so a changed cost_ affects new hashes only and older ones still verify.
 */
#include "security/PasswordHasher.h"

#include <sodium.h>

#include <array>

#include "security/Random.h"

namespace service {

std::optional<std::string> PasswordHasher::Hash(std::string_view password) const {
  const bool minimum = cost_ == PasswordCost::Minimum;
  const unsigned long long ops =
      minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t memory =
      minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  std::array<char, crypto_pwhash_STRBYTES> text{};
  if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), ops, memory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  // The text ends at its zero byte, which may come before the end of the array.
  return std::string(text.data());
}

bool PasswordHasher::Matches(std::string_view password, const std::string& hash) const {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::CheckAgainstNothing(std::string_view password) const {
  // The dummy is hashed once, on first use, at this hasher's own cost, so checking against it
  // takes about as long as checking a real hash of that cost.
  std::call_once(dummyOnce_, [this] { dummyHash_ = Hash(RandomHex(16)).value_or(""); });
  if (!dummyHash_.empty()) Matches(password, dummyHash_);
}

}  // namespace service
