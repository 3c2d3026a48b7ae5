#include "codec/JsonCodec.h"

#include <optional>

namespace service {
namespace {

// Walks the alternatives of AnyRequest by compile-time recursion, comparing each kOperation at run
// time. The first match yields a default-built request of that type; running past the last one
// means the name is unknown.
template <std::size_t I = 0>
std::optional<AnyRequest> BlankRequest(std::string_view operation) {
  if constexpr (I == std::variant_size_v<AnyRequest>) {
    return std::nullopt;
  } else {
    using R = std::variant_alternative_t<I, AnyRequest>;
    if (R::kOperation == operation) return AnyRequest(std::in_place_index<I>);
    return BlankRequest<I + 1>(operation);
  }
}

// Turns the run-time index into a compile-time one. For index 2 the calls with I = 0 and I = 1
// pass it on, and I = 2 decodes. The last alternative is taken without a test, so the index must
// be that of a request that holds a value.
template <std::size_t I = 0>
Outcome<AnyResult> DecodeAnswerAt(std::size_t index, std::string_view body) {
  if constexpr (I + 1 < std::variant_size_v<AnyRequest>) {
    if (index != I) return DecodeAnswerAt<I + 1>(index, body);
  }
  // Results of different operations may share a type, so the position is set by index.
  auto typed = DecodeAnswer<std::variant_alternative_t<I, AnyRequest>>(body);
  if (!typed) return typed.error();
  return AnyResult(std::in_place_index<I>, std::move(typed.value()));
}

}  // namespace

std::string_view OperationName(const AnyRequest& request) {
  return std::visit([](const auto& typed) { return std::decay_t<decltype(typed)>::kOperation; },
                    request);
}

std::string EncodeRequest(const AnyRequest& request) {
  return std::visit([](const auto& typed) { return JsonText(ToJson(typed)); }, request);
}

Outcome<AnyRequest> DecodeRequest(std::string_view operation, std::string_view body,
                                  std::size_t maxBodyBytes) {
  if (body.size() > maxBodyBytes) {
    return Fail(ErrorCode::TooLarge,
                "The request body is larger than " + std::to_string(maxBodyBytes) + " bytes");
  }
  std::optional<AnyRequest> request = BlankRequest(operation);
  if (!request) return Fail(ErrorCode::InvalidRequest, "Unknown operation");
  const Outcome<Json> json =
      ParseWire(body.empty() ? std::string_view("{}") : body, kRequestBounds);
  if (!json) return json.error();
  try {
    std::visit([&](auto& typed) { ReadValue(json.value(), typed, "request"); }, *request);
  } catch (const CodecError& error) {
    return Fail(ErrorCode::InvalidRequest, error.what());
  }
  return *std::move(request);
}

std::string EncodeAnswer(const Outcome<AnyResult>& answer) {
  Json json = Json::object();
  if (answer) {
    json["data"] = std::visit([](const auto& result) { return ToJson(result); }, answer.value());
  } else {
    json["error"] =
        Json{{"code", ErrorCodeName(answer.error().code)}, {"message", answer.error().message}};
  }
  return JsonText(json);
}

Outcome<AnyResult> DecodeAnswer(const AnyRequest& request, std::string_view body) {
  return DecodeAnswerAt(request.index(), body);
}

// With no default label, a compiler can warn about a code missing from the switch. InvalidRequest,
// and a value outside the enum, end at 400.
int HttpStatus(ErrorCode code) {
  switch (code) {
    case ErrorCode::NotSignedIn:
    case ErrorCode::InvalidCredentials:
      return 401;
    case ErrorCode::Forbidden:
      return 403;
    case ErrorCode::AccountNotFound:
    case ErrorCode::NotFound:
      return 404;
    case ErrorCode::AlreadyTaken:
    case ErrorCode::Conflict:
    case ErrorCode::InsufficientFunds:
      return 409;
    case ErrorCode::TooLarge:
      return 413;
    case ErrorCode::TooManyAttempts:
      return 429;
    case ErrorCode::StorageFailure:
    case ErrorCode::Unreachable:
      return 503;
    case ErrorCode::InvalidRequest:
      break;
  }
  return 400;
}

int HttpStatus(const Outcome<AnyResult>& answer) {
  return answer ? 200 : HttpStatus(answer.error().code);
}

// Also receives answers that did not parse: a discarded value is not an object, so it ends in the
// generic refusal below.
ServiceError DecodeError(const Json& answer) {
  // The contains test has to come first, as operator[] on a const Json requires the key to exist.
  const Json* error = answer.is_object() && answer.contains("error") ? &answer["error"] : nullptr;
  ErrorCode code = ErrorCode::InvalidRequest;
  // The tests run left to right, each making the next one valid. An unknown code name also lands
  // here, and its message is not passed on.
  if (!error || !error->is_object() || !error->contains("code") || !(*error)["code"].is_string() ||
      !ErrorCodeFromName((*error)["code"].get<std::string>(), code)) {
    return Fail(ErrorCode::InvalidRequest, "The answer is neither data nor a known error");
  }
  // The message is optional: when it is absent or not a text, the code is still returned, with an
  // empty message.
  const auto message = error->find("message");
  return Fail(code, message != error->end() && message->is_string() ? message->get<std::string>()
                                                                    : std::string());
}

}  // namespace service
