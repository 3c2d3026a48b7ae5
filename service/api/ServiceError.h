#pragma once

#include <string>
#include <string_view>

namespace service {

enum class ErrorCode {
  NotSignedIn,
  AccountNotFound,
  InvalidCredentials,
  TooManyAttempts,
  Forbidden,
  InvalidRequest,
  TooLarge,
  NotFound,
  AlreadyTaken,
  Conflict,
  InsufficientFunds,
  StorageFailure,
  // Raised by clients, never by the service: no answer came back.
  Unreachable,
};

// The wire name of a code, such as "NotSignedIn".
std::string_view ErrorCodeName(ErrorCode code);
// False when the name is none of ours.
bool ErrorCodeFromName(std::string_view name, ErrorCode& code);

// Why a request was refused. The message is for people and never carries a secret.
struct ServiceError {
  ErrorCode code = ErrorCode::InvalidRequest;
  std::string message;
};

}  // namespace service
