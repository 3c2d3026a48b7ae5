#include "codec/WireParser.h"

#include <simdjson.h>

#include <string>
#include <unordered_set>

namespace service {
namespace {

struct Refusal {
  std::string reason;
};

// Copies the parsed document into the codec's value type. Members are appended as they come,
// never looked up, which keeps the copy linear however many keys an object has.
Json Copy(simdjson::dom::element element, const WireBounds& bounds) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
      const simdjson::dom::object object(element);
      if (object.size() > bounds.maxMembersPerObject) {
        throw Refusal{"An object in the body has more than " +
                      std::to_string(bounds.maxMembersPerObject) + " members"};
      }
      Json json = Json::object();
      auto& members = json.get_ref<Json::object_t&>();
      members.reserve(object.size());
      // Readers disagree on which of two equal keys counts, so neither is taken.
      std::unordered_set<std::string_view> seen;
      for (const auto [key, value] : object) {
        if (!seen.insert(key).second) {
          throw Refusal{"An object in the body repeats the member \"" + std::string(key) + "\""};
        }
        members.emplace_back(std::string(key), Copy(value, bounds));
      }
      return json;
    }
    case simdjson::dom::element_type::ARRAY: {
      Json json = Json::array();
      auto& items = json.get_ref<Json::array_t&>();
      const simdjson::dom::array array(element);
      for (const simdjson::dom::element item : array) {
        items.push_back(Copy(item, bounds));
      }
      return json;
    }
    case simdjson::dom::element_type::STRING:
      return std::string(element.get_string().value_unsafe());
    case simdjson::dom::element_type::INT64:
      return element.get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64:
      return element.get_uint64().value_unsafe();
    case simdjson::dom::element_type::DOUBLE:
      return element.get_double().value_unsafe();
    case simdjson::dom::element_type::BOOL:
      return element.get_bool().value_unsafe();
    case simdjson::dom::element_type::NULL_VALUE:
      break;
  }
  return Json();
}

}  // namespace

Outcome<Json> ParseWire(std::string_view text, const WireBounds& bounds) {
  simdjson::dom::parser parser;
  if (parser.allocate(text.size(), bounds.maxDepth) != simdjson::SUCCESS) {
    return Fail(ErrorCode::StorageFailure, "The service cannot hold the body to read it");
  }
  simdjson::dom::element root;
  const simdjson::error_code error = parser.parse(text.data(), text.size()).get(root);
  if (error == simdjson::DEPTH_ERROR) {
    return Fail(ErrorCode::InvalidRequest,
                "The body nests deeper than " + std::to_string(bounds.maxDepth) + " levels");
  }
  if (error) {
    return Fail(ErrorCode::InvalidRequest,
                std::string("The body is not JSON: ") + simdjson::error_message(error));
  }
  try {
    return Copy(root, bounds);
  } catch (const Refusal& refusal) {
    return Fail(ErrorCode::InvalidRequest, refusal.reason);
  }
}

}  // namespace service
