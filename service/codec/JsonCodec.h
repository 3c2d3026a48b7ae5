#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "api/Operations.h"
#include "codec/JsonValue.h"
#include "codec/WireParser.h"

// The wire form of the service, one codec for both ends: a request is `POST /v1/<Operation>`
// with its fields as a JSON object; an answer is {"data": result} or
// {"error": {"code": ..., "message": ...}} with the HTTP status of the code.
namespace service {

// Larger bodies are refused before they are parsed. Room for one value of the largest size
// the service takes, written out with every quote escaped.
inline constexpr std::size_t kMaxBodyBytes = 48 * 1024 * 1024;

std::string_view OperationName(const AnyRequest& request);
std::string EncodeRequest(const AnyRequest& request);
// The request of the operation named by the path; refused as InvalidRequest when the name is
// unknown or a field is mistyped, TooLarge when the body passes the limit.
Outcome<AnyRequest> DecodeRequest(std::string_view operation, std::string_view body,
                                  std::size_t maxBodyBytes = kMaxBodyBytes);

std::string EncodeAnswer(const Outcome<AnyResult>& answer);
int HttpStatus(ErrorCode code);
int HttpStatus(const Outcome<AnyResult>& answer);

// The error of an {"error": ...} answer, or of an answer that cannot be read.
ServiceError DecodeError(const Json& answer);

// The client's side: the answer to a request of type R.
template <typename R>
Outcome<typename R::Result> DecodeAnswer(std::string_view body) {
  Outcome<Json> parsed = ParseWire(body, kAnswerBounds);
  const Json answer = parsed ? std::move(parsed.value()) : Json();
  if (!answer.is_object() || !answer.contains("data")) return DecodeError(answer);
  try {
    return FromJson<typename R::Result>(answer["data"], "data");
  } catch (const CodecError& error) {
    return Fail(ErrorCode::InvalidRequest, std::string("Unreadable answer: ") + error.what());
  }
}

// The answer to a request of any operation, its result at the request's position.
Outcome<AnyResult> DecodeAnswer(const AnyRequest& request, std::string_view body);

}  // namespace service
