/*
 * Converts error codes to their wire names and back through one shared table, so the two
 * directions cannot disagree. Both lookups scan the table from the top, which means a new code
 * needs a row here and a larger array size.
 */
#include "api/ServiceError.h"

#include <array>
#include <utility>

namespace service {
namespace {

constexpr std::array<std::pair<ErrorCode, std::string_view>, 13> kNames{{
    {ErrorCode::NotSignedIn, "NotSignedIn"},
    {ErrorCode::AccountNotFound, "AccountNotFound"},
    {ErrorCode::InvalidCredentials, "InvalidCredentials"},
    {ErrorCode::TooManyAttempts, "TooManyAttempts"},
    {ErrorCode::Forbidden, "Forbidden"},
    {ErrorCode::InvalidRequest, "InvalidRequest"},
    {ErrorCode::TooLarge, "TooLarge"},
    {ErrorCode::NotFound, "NotFound"},
    {ErrorCode::AlreadyTaken, "AlreadyTaken"},
    {ErrorCode::Conflict, "Conflict"},
    {ErrorCode::InsufficientFunds, "InsufficientFunds"},
    {ErrorCode::StorageFailure, "StorageFailure"},
    {ErrorCode::Unreachable, "Unreachable"},
}};

}  // namespace

std::string_view ErrorCodeName(ErrorCode code) {
  for (const auto& [known, name] : kNames) {
    if (known == code) return name;
  }
  // Reached only by a value without a row in the table.
  return "StorageFailure";
}

// The match is exact, including case; on false the caller's code is left as it was.
bool ErrorCodeFromName(std::string_view name, ErrorCode& code) {
  for (const auto& [known, knownName] : kNames) {
    if (knownName == name) {
      code = known;
      return true;
    }
  }
  return false;
}

}  // namespace service
