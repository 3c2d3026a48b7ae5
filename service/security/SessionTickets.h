#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "api/Outcome.h"
#include "core/ServiceSettings.h"
#include "storage/Storage.h"

namespace service {

struct Session {
  std::string titleId;
  std::string playerId;
};

struct NewSession {
  Session session;
  Timestamp expiresAt;
  // Where the sign-in came from, and its place among the player's sign-ins.
  std::string clientAddress;
  std::int64_t sequence = 0;
};

// A ticket is a session id and a 256-bit secret; only the secret's hash is stored, and it is
// compared in constant time, so a stolen database holds no usable ticket.
class SessionTickets {
 public:
  // Starts a session and returns its ticket.
  static std::string Issue(Transaction& tx, const NewSession& session);
  // The session a ticket belongs to, or NotSignedIn when it is absent, forged or expired.
  static Outcome<Session> Resolve(Transaction& tx, std::string_view ticket, Timestamp now);
};

}  // namespace service
