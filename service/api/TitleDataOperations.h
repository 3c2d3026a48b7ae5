#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"

namespace service {

struct KeyValueResult {
  std::map<std::string, std::string> data;
  static constexpr auto kFields = std::tuple{Field{"data", &KeyValueResult::data}};
};

// Data the operator loads for the whole title; players only read it.
struct GetTitleDataRequest {
  static constexpr std::string_view kOperation = "GetTitleData";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = KeyValueResult;
  std::optional<std::vector<std::string>> keys;
  static constexpr auto kFields = std::tuple{Field{"keys", &GetTitleDataRequest::keys}};
};

// Data the operator loads for every title of the title's publisher.
struct GetPublisherDataRequest {
  static constexpr std::string_view kOperation = "GetPublisherData";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = KeyValueResult;
  std::optional<std::vector<std::string>> keys;
  static constexpr auto kFields = std::tuple{Field{"keys", &GetPublisherDataRequest::keys}};
};

}  // namespace service
