/*
 * Pins down the JSON that requests and answers travel as. A request is decoded from an operation
 * name and a body into the AnyRequest variant, and encoded back to a body; an answer is written
 * from an outcome and read back by naming its request type. The tests cover round trips, default
 * values, the bounds on hostile or careless input, and the mapping of error codes to names and
 * HTTP statuses. Several compare exact text, so a change in field order or spacing shows up here.
 */
#include "codec/JsonCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace service {
namespace {

using ::testing::HasSubstr;

// Expands over the positions of the variant, so an operation added to AnyRequest is tested without
// touching this file. Each alternative must have a kOperation.
template <std::size_t... I>
std::vector<std::string_view> AllOperationNames(std::index_sequence<I...>) {
  return {std::variant_alternative_t<I, AnyRequest>::kOperation...};
}

TEST(JsonCodecTest, EveryOperationHasItsOwnNameAndRoundTrips) {
  const auto names = AllOperationNames(std::make_index_sequence<std::variant_size_v<AnyRequest>>());
  // A set keeps one copy of equal names, so the sizes differ as soon as two operations share one.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
  for (const std::string_view name : names) {
    // An empty object has to decode for every operation: the codec treats no field as required and
    // fills in defaults.
    const auto blank = DecodeRequest(name, "{}");
    ASSERT_TRUE(blank.ok()) << name;
    EXPECT_EQ(OperationName(blank.value()), name);
    const std::string body = EncodeRequest(blank.value());
    const auto again = DecodeRequest(name, body);
    ASSERT_TRUE(again.ok()) << name;
    // Compares the two encoded texts, which shows that the decoder accepts the defaults as the
    // encoder writes them and reads them back to the same values.
    EXPECT_EQ(EncodeRequest(again.value()), body) << name;
  }
}

TEST(JsonCodecTest, ARequestIsReadFieldByFieldWithMissingFieldsAtTheirDefaults) {
  const auto decoded =
      DecodeRequest("UpdateUserData", R"({"data":{"k":"v"},"permission":"Public","unknown":1})");
  ASSERT_TRUE(decoded.ok());
  const auto& request = std::get<UpdateUserDataRequest>(decoded.value());
  EXPECT_EQ(request.data, (std::map<std::string, std::string>{{"k", "v"}}));
  EXPECT_TRUE(request.keysToRemove.empty());
  EXPECT_EQ(request.permission, Permission::Public);
  EXPECT_EQ(request.basedOnVersion, std::nullopt);
  // Encoding writes out the fields the body lacked, an empty list as [] and an unset version as
  // null, while the unknown member is gone.
  EXPECT_EQ(EncodeRequest(decoded.value()),
            R"({"data":{"k":"v"},"keysToRemove":[],"permission":"Public","basedOnVersion":null})");
}

// An UpdateUserData body whose data object has `members` keys.
std::string ManyKeys(std::size_t members) {
  // ManyKeys(2) gives {"data":{"k0":"v","k1":"v"}}. The numbering keeps the keys distinct, so the
  // bound on members is what refuses a large body and not the rule against repeats.
  std::string body = R"({"data":{)";
  for (std::size_t i = 0; i < members; ++i) {
    body += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
  }
  return body + "}}";
}

// A list nested `levels` deep inside the request object.
std::string Nested(std::size_t levels) {
  // Nested(2) gives {"keys":[[]]}, which is three levels deep with the outer object counted.
  return R"({"keys":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST(JsonCodecTest, ABadRequestIsRefusedWithWhatIsWrong) {
  struct Case {
    std::string_view operation;
    std::string body;
    ErrorCode code;
    // Only a part of the message, enough to pin the path to the bad field, such as
    // request.statistics[0].version, and leave the rest of the wording free.
    std::string_view message;
  };
  // Some rows sit just past a limit: 4294967296 is 2 to the power of 32, one more than 32 unsigned
  // bits hold, and Nested(64) makes 65 levels. The oversized body is all blanks, yet the answer is
  // TooLarge and not a parse error, so size is judged before content. The byte 0xff cannot occur
  // in UTF-8. A repeated member is refused at either level, where many parsers would quietly keep
  // one of the two.
  const Case cases[] = {
      {"NoSuchOperation", "{}", ErrorCode::InvalidRequest, "Unknown operation"},
      {"GetUserData", "{not json", ErrorCode::InvalidRequest, "not JSON"},
      {"GetUserData", "[]", ErrorCode::InvalidRequest, "request must be an object"},
      {"LoginWithDeviceId", R"({"createAccount":"yes"})", ErrorCode::InvalidRequest,
       "request.createAccount"},
      {"GetLeaderboard", R"({"maxResultsCount":4294967296})", ErrorCode::InvalidRequest,
       "request.maxResultsCount"},
      {"UpdatePlayerStatistics", R"({"statistics":[{"version":-1}]})", ErrorCode::InvalidRequest,
       "request.statistics[0].version"},
      {"UpdateUserData", R"({"permission":"Secret"})", ErrorCode::InvalidRequest,
       "request.permission"},
      {"GetUserData", std::string(kMaxBodyBytes + 1, ' '), ErrorCode::TooLarge, "larger"},
      {"UpdateUserData", ManyKeys(kRequestBounds.maxMembersPerObject + 1),
       ErrorCode::InvalidRequest, "more than 10000 members"},
      {"UpdateUserData", ManyKeys(300000), ErrorCode::InvalidRequest, "more than 10000 members"},
      {"GetUserData", Nested(kRequestBounds.maxDepth), ErrorCode::InvalidRequest,
       "nests deeper than 64 levels"},
      {"GetUserData", "{\"keys\":[\"\xff\"]}", ErrorCode::InvalidRequest, "not JSON"},
      {"GetUserData", "{} {}", ErrorCode::InvalidRequest, "not JSON"},
      {"UpdateUserData", R"({"data":{"k":"a"},"data":{"k":"b"}})", ErrorCode::InvalidRequest,
       R"(repeats the member "data")"},
      {"UpdateUserData", R"({"data":{"k":"a","k":"b"}})", ErrorCode::InvalidRequest,
       R"(repeats the member "k")"},
  };
  for (const Case& c : cases) {
    const auto decoded = DecodeRequest(c.operation, c.body);
    ASSERT_FALSE(decoded.ok()) << c.operation;
    EXPECT_EQ(decoded.error().code, c.code) << c.operation;
    EXPECT_THAT(decoded.error().message, HasSubstr(std::string(c.message)));
  }
}

TEST(JsonCodecTest, ABodyWithinTheBoundsIsReadWhole) {
  // Exactly at the bound, one key fewer than the refused case above; the size check shows that no
  // key was dropped.
  const auto many = DecodeRequest("UpdateUserData", ManyKeys(kRequestBounds.maxMembersPerObject));
  ASSERT_TRUE(many.ok()) << many.error().message;
  EXPECT_EQ(std::get<UpdateUserDataRequest>(many.value()).data.size(),
            kRequestBounds.maxMembersPerObject);
  // The outer object is one level, so the list may nest one level less than the bound.
  const auto deep = DecodeRequest("GetUserData", Nested(kRequestBounds.maxDepth - 1));
  // Still refused, but for its type: 63 lists and the object make 64 levels, so the depth check
  // passes and the complaint is that the first key is a list.
  ASSERT_FALSE(deep.ok());
  EXPECT_THAT(deep.error().message, HasSubstr("request.keys[0] must be a text"));

  const auto typed = DecodeRequest("UpdateUserData",
                                   R"({"data":{"a":"x\u00e9\n","b":"1"},"permission":"Private"})");
  ASSERT_TRUE(typed.ok()) << typed.error().message;
  EXPECT_EQ(EncodeRequest(typed.value()),
            R"({"data":{"a":"xé\n","b":"1"},"keysToRemove":[],"permission":"Private",)"
            R"("basedOnVersion":null})");
}

TEST(JsonCodecTest, AnswersCarryDataOrAnError) {
  // 4005 milliseconds past midnight is 4 seconds and 5 milliseconds, written below as
  // 00:00:04.005Z.
  const Timestamp time{std::chrono::sys_days(std::chrono::year(2026) / 2 / 3) +
                       std::chrono::milliseconds(4005)};
  UserDataResult data;
  data.data["k"] = UserDataEntry{"v", time, Permission::Private};
  data.dataVersion = 12;
  // The result is placed by its request's position in AnyRequest, so both variants must list their
  // alternatives in the same order.
  const Outcome<AnyResult> success(
      AnyResult(std::in_place_index<AlternativeIndex<GetUserDataRequest, AnyRequest>()>, data));
  EXPECT_EQ(EncodeAnswer(success),
            R"({"data":{"data":{"k":{"value":"v","lastUpdated":"2026-02-03T00:00:04.005Z",)"
            R"("permission":"Private"}},"dataVersion":12}})");
  const Outcome<AnyResult> failure(Fail(ErrorCode::NotSignedIn, "Sign in first"));
  EXPECT_EQ(EncodeAnswer(failure), R"({"error":{"code":"NotSignedIn","message":"Sign in first"}})");

  // The answer's text does not name its operation, so the caller supplies the request type to say
  // which result to read.
  const auto read = DecodeAnswer<GetUserDataRequest>(EncodeAnswer(success));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value().data.at("k").lastUpdated, time);
  const auto refused = DecodeAnswer<GetUserDataRequest>(EncodeAnswer(failure));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, ErrorCode::NotSignedIn);
  EXPECT_EQ(refused.error().message, "Sign in first");
  // Text that is no JSON at all, such as a web page, must come back as an error too.
  EXPECT_FALSE(DecodeAnswer<GetUserDataRequest>("<html>").ok());
}

TEST(JsonCodecTest, EachErrorHasItsHttpStatus) {
  // Codes share statuses, three of them 409, so a client can tell them apart only by the name in
  // the body.
  const std::pair<ErrorCode, int> statuses[] = {
      {ErrorCode::NotSignedIn, 401},       {ErrorCode::InvalidCredentials, 401},
      {ErrorCode::Forbidden, 403},         {ErrorCode::AccountNotFound, 404},
      {ErrorCode::NotFound, 404},          {ErrorCode::InvalidRequest, 400},
      {ErrorCode::AlreadyTaken, 409},      {ErrorCode::Conflict, 409},
      {ErrorCode::InsufficientFunds, 409}, {ErrorCode::TooLarge, 413},
      {ErrorCode::TooManyAttempts, 429},   {ErrorCode::StorageFailure, 503},
  };
  for (const auto& [code, status] : statuses) {
    EXPECT_EQ(HttpStatus(code), status) << ErrorCodeName(code);
    // This starting value is itself one of the codes in the table; for that row only the returned
    // bool shows that the name was recognised.
    ErrorCode back = ErrorCode::InvalidRequest;
    ASSERT_TRUE(ErrorCodeFromName(ErrorCodeName(code), back));
    EXPECT_EQ(back, code);
  }
}

}  // namespace
}  // namespace service
