#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "api/Field.h"
#include "api/OperationTraits.h"
#include "api/Outcome.h"

namespace service {

// What every sign-in answers: the player and the ticket that later requests carry.
struct SignInResult {
  std::string playerId;
  std::string ticket;
  // Stays false unless the code that fills the answer sets it.
  bool newlyCreated = false;
  // The previous sign-in, absent on the first.
  std::optional<Timestamp> lastLoginTime;
  // The list stands below the members because the initializer of a static member sees just the
  // names declared above it. A member without an entry here still compiles but is not carried by
  // the codec, so add both together.
  static constexpr auto kFields =
      std::tuple{Field{"playerId", &SignInResult::playerId}, Field{"ticket", &SignInResult::ticket},
                 Field{"newlyCreated", &SignInResult::newlyCreated},
                 Field{"lastLoginTime", &SignInResult::lastLoginTime}};
};

// A sign-in is a write even for an existing account: the next one answers with this one's time as
// lastLoginTime, so that time has to be stored.
struct LoginWithDeviceIdRequest {
  static constexpr std::string_view kOperation = "LoginWithDeviceId";
  static constexpr Access kAccess = Access::Write;
  // The caller has no ticket yet; the answer to this request is what supplies one.
  static constexpr Caller kCaller = Caller::Anyone;
  using Result = SignInResult;
  // The sign-ins name their title; the signed-in requests of this header carry no such field.
  std::string titleId;
  std::string deviceId;
  // Off by default, so a new account has to be asked for.
  bool createAccount = false;
  static constexpr auto kFields =
      std::tuple{Field{"titleId", &LoginWithDeviceIdRequest::titleId},
                 Field{"deviceId", &LoginWithDeviceIdRequest::deviceId},
                 Field{"createAccount", &LoginWithDeviceIdRequest::createAccount}};
};

// Same shape as the device sign-in but a type of its own, because the list of operations tells
// requests apart by type.
struct LoginWithCustomIdRequest {
  static constexpr std::string_view kOperation = "LoginWithCustomId";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::Anyone;
  using Result = SignInResult;
  std::string titleId;
  std::string customId;
  bool createAccount = false;
  static constexpr auto kFields =
      std::tuple{Field{"titleId", &LoginWithCustomIdRequest::titleId},
                 Field{"customId", &LoginWithCustomIdRequest::customId},
                 Field{"createAccount", &LoginWithCustomIdRequest::createAccount}};
};

// Has no createAccount flag. An account gets these credentials through AddUsernamePasswordRequest.
struct LoginWithEmailRequest {
  static constexpr std::string_view kOperation = "LoginWithEmail";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::Anyone;
  using Result = SignInResult;
  std::string titleId;
  std::string email;
  std::string password;
  static constexpr auto kFields = std::tuple{Field{"titleId", &LoginWithEmailRequest::titleId},
                                             Field{"email", &LoginWithEmailRequest::email},
                                             Field{"password", &LoginWithEmailRequest::password}};
};

struct LoginWithUsernameRequest {
  static constexpr std::string_view kOperation = "LoginWithUsername";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::Anyone;
  using Result = SignInResult;
  std::string titleId;
  // The one difference in fields from LoginWithEmailRequest, which has email in this place.
  std::string username;
  std::string password;
  static constexpr auto kFields =
      std::tuple{Field{"titleId", &LoginWithUsernameRequest::titleId},
                 Field{"username", &LoginWithUsernameRequest::username},
                 Field{"password", &LoginWithUsernameRequest::password}};
};

// Lets the device sign in to the signed-in account from now on.
struct LinkDeviceIdRequest {
  static constexpr std::string_view kOperation = "LinkDeviceId";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  // The same id that a later LoginWithDeviceIdRequest sends. The account to link is not a field,
  // since it is the caller's.
  std::string deviceId;
  static constexpr auto kFields = std::tuple{Field{"deviceId", &LinkDeviceIdRequest::deviceId}};
};

struct UpdateDisplayNameRequest {
  static constexpr std::string_view kOperation = "UpdateDisplayName";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  // Nested because no other operation answers with this shape. Inside it, Result names the nested
  // struct, so &Result::displayName is the answer's member and not the request's member of the
  // same name.
  struct Result {
    std::string displayName;
    static constexpr auto kFields = std::tuple{Field{"displayName", &Result::displayName}};
  };
  std::string displayName;
  static constexpr auto kFields =
      std::tuple{Field{"displayName", &UpdateDisplayNameRequest::displayName}};
};

// Adds a user name, password and sign-in e-mail to an account that has none yet.
struct AddUsernamePasswordRequest {
  static constexpr std::string_view kOperation = "AddUsernamePassword";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  // Answers with the user name alone; the password and e-mail are not part of the answer.
  struct Result {
    std::string username;
    static constexpr auto kFields = std::tuple{Field{"username", &Result::username}};
  };
  std::string username;
  std::string password;
  std::string email;
  static constexpr auto kFields =
      std::tuple{Field{"username", &AddUsernamePasswordRequest::username},
                 Field{"password", &AddUsernamePasswordRequest::password},
                 Field{"email", &AddUsernamePasswordRequest::email}};
};

// One request covers both a first address and a replacement, so the caller need not know whether
// one is set.
struct AddOrUpdateContactEmailRequest {
  static constexpr std::string_view kOperation = "AddOrUpdateContactEmail";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  std::string email;
  static constexpr auto kFields =
      std::tuple{Field{"email", &AddOrUpdateContactEmailRequest::email}};
};

struct RemoveContactEmailRequest {
  static constexpr std::string_view kOperation = "RemoveContactEmail";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  // Empty but still declared, so the codec can treat this request like the others and finds no
  // fields to walk.
  static constexpr auto kFields = std::tuple{};
};

struct AccountInfo {
  std::string playerId;
  std::string username;
  std::string displayName;
  // The caller's own account only, as is the user name.
  std::optional<Timestamp> created;
  static constexpr auto kFields = std::tuple{
      Field{"playerId", &AccountInfo::playerId}, Field{"username", &AccountInfo::username},
      Field{"displayName", &AccountInfo::displayName}, Field{"created", &AccountInfo::created}};
};

// The account named by any one of the fields; with none, the caller's own.
struct GetAccountInfoRequest {
  static constexpr std::string_view kOperation = "GetAccountInfo";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = AccountInfo;
  // These three are plain strings, so a field that was not given is an empty string rather than an
  // absent value.
  std::string playerId;
  std::string email;
  std::string username;
  static constexpr auto kFields = std::tuple{Field{"playerId", &GetAccountInfoRequest::playerId},
                                             Field{"email", &GetAccountInfoRequest::email},
                                             Field{"username", &GetAccountInfoRequest::username}};
};

}  // namespace service
