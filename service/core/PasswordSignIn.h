#pragma once

#include <string>
#include <vector>

#include "api/Operations.h"
#include "core/RequestContext.h"

namespace service {

// A password sign-in between its two transactions: the attempt is counted as a wrong password,
// the password not yet checked.
struct PasswordAttempt {
  std::string titleId;
  // Empty when no account has the name.
  std::string playerId;
  std::string passwordHash;
  // The wrong-password counts a right password clears.
  std::vector<std::string> counters;
  ServiceError wrongPassword;
};

// Refuses a name locked out for the caller's address, or counts the attempt until the check
// proves it right; its changes are kept.
Outcome<PasswordAttempt> BeginPasswordSignIn(RequestContext& ctx,
                                             const LoginWithEmailRequest& request);
Outcome<PasswordAttempt> BeginPasswordSignIn(RequestContext& ctx,
                                             const LoginWithUsernameRequest& request);
// After a right password: clears the counts and starts the session.
Outcome<SignInResult> FinishPasswordSignIn(RequestContext& ctx, const PasswordAttempt& attempt);

}  // namespace service
