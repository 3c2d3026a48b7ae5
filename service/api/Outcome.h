#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "api/ServiceError.h"

namespace service {

// Either the result of an operation or the error that refused it.
template <typename T>
class Outcome {
 public:
  Outcome(T value) : state_(std::move(value)) {}
  Outcome(ServiceError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<T>(state_); }
  T& value() { return std::get<T>(state_); }
  const ServiceError& error() const { return std::get<ServiceError>(state_); }

 private:
  std::variant<T, ServiceError> state_;
};

inline ServiceError Fail(ErrorCode code, std::string message) {
  return ServiceError{code, std::move(message)};
}

// The result of an operation that answers nothing beyond its success.
struct Done {
  static constexpr auto kFields = std::tuple{};
  friend bool operator==(const Done&, const Done&) = default;
};

}  // namespace service
