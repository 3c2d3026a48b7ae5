/*
 * Issues session tickets and resolves them back to a title and player. A ticket is the session id,
 * a dot and the secret; the id finds the row, and the secret's hash must then match the stored one
 * before the expiry is looked at. Each failure gives the same error, so the answer does not tell
 * which check refused.
 */
#include "security/SessionTickets.h"

#include <sodium.h>

#include <array>

#include "security/Random.h"

namespace service {
namespace {

// Hex doubles the lengths: 32 characters of id, the dot and 64 of secret make a ticket of 97.
constexpr std::size_t kSessionIdBytes = 16;
constexpr std::size_t kSecretBytes = 32;
constexpr char kSeparator = '.';

std::string HashSecret(std::string_view secret) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  // sodium_bin2hex also writes a terminating NUL, hence the extra character that is dropped again
  // below.
  std::string hex(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  hex.pop_back();
  return hex;
}

ServiceError NotSignedIn() {
  return Fail(ErrorCode::NotSignedIn, "Sign in first: the ticket is missing, unknown or expired");
}

}  // namespace

std::string SessionTickets::Issue(Transaction& tx, const NewSession& session) {
  const std::string id = RandomHex(kSessionIdBytes);
  const std::string secret = RandomHex(kSecretBytes);
  tx.Write(
      "INSERT INTO sessions (session_id, secret_hash, title_id, player_id, expires_at, "
      "client_address, sequence) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {id, HashSecret(secret), session.session.titleId, session.session.playerId,
       session.expiresAt.time_since_epoch().count(), session.clientAddress, session.sequence});
  return id + kSeparator + secret;
}

Outcome<Session> SessionTickets::Resolve(Transaction& tx, std::string_view ticket, Timestamp now) {
  const std::size_t separator = ticket.find(kSeparator);
  // A ticket without a dot gives npos, which fails the first comparison, so the substrings below
  // stay in range.
  if (separator != kSessionIdBytes * 2 || ticket.size() != separator + 1 + kSecretBytes * 2) {
    return NotSignedIn();
  }
  const auto rows = tx.Query(
      "SELECT secret_hash, title_id, player_id, expires_at FROM sessions WHERE session_id = ?",
      {std::string(ticket.substr(0, separator))});
  if (rows.empty()) return NotSignedIn();
  const SqlRow& row = rows.front();
  const std::string expected = row.Text(0);
  const std::string presented = HashSecret(ticket.substr(separator + 1));
  // sodium_memcmp reads the same number of bytes from both sides, so the lengths must agree first.
  if (presented.size() != expected.size() ||
      sodium_memcmp(presented.data(), expected.data(), expected.size()) != 0) {
    return NotSignedIn();
  }
  if (row.Int(3) <= now.time_since_epoch().count()) return NotSignedIn();
  return Session{row.Text(1), row.Text(2)};
}

}  // namespace service
