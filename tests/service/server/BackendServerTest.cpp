#include "BackendServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Conformance.h"
#include "HttpEndpoint.h"
#include "codec/JsonCodec.h"

namespace service::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string kPath = "/v1/" + std::string(UpdateUserDataRequest::kOperation);

// What only the HTTP server adds to the core: the body limit, the bearer header, health and
// its request lines.
class BackendServerTest : public ::testing::Test {
 protected:
  BackendServerTest() {
    auto signedIn = endpoint_.Call(LoginWithDeviceIdRequest{kTitle, "phone", true});
    EXPECT_TRUE(signedIn.ok());
    if (signedIn) ticket_ = signedIn.value().ticket;
  }

  std::map<std::string, std::string> StoredData() {
    const auto read = endpoint_.Call(GetUserDataRequest{}, ticket_);
    EXPECT_TRUE(read.ok());
    std::map<std::string, std::string> values;
    if (read) {
      for (const auto& [key, entry] : read.value().data) values[key] = entry.value;
    }
    return values;
  }

  httplib::Headers Bearer() const { return {{"Authorization", "Bearer " + ticket_}}; }

  HttpEndpoint endpoint_;
  std::string ticket_;
};

// A valid update padded with whitespace to the given size, so only its size can refuse it.
std::string PaddedUpdate(std::size_t size) {
  std::string body = EncodeRequest(UpdateUserDataRequest{{{"k", "v"}}, {}, {}});
  body.insert(body.size() - 1, size - body.size(), ' ');
  return body;
}

TEST_F(BackendServerTest, ABodyOverTheLimitIsRefusedAndNothingKept) {
  const auto over =
      endpoint_.client().Post(kPath, Bearer(), PaddedUpdate(kMaxBodyBytes + 1), "application/json");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  EXPECT_EQ(DecodeError(Json::parse(over->body)).code, ErrorCode::TooLarge);
  EXPECT_THAT(StoredData(), IsEmpty());

  const auto at =
      endpoint_.client().Post(kPath, Bearer(), PaddedUpdate(kMaxBodyBytes), "application/json");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->status, 200);
  EXPECT_EQ(StoredData(), (std::map<std::string, std::string>{{"k", "v"}}));
}

TEST_F(BackendServerTest, OnlyTheBearerTicketSignsARequestIn) {
  const std::string body = EncodeRequest(UpdateUserDataRequest{{{"k", "v"}}, {}, {}});
  const httplib::Headers refused[] = {
      {},
      {{"Authorization", "Bearer "}},
      {{"Authorization", "Bearer forged.0123456789abcdef"}},
      {{"Authorization", "Bearer " + ticket_ + "0"}},
      {{"Authorization", "Basic " + ticket_}},
      {{"Authorization", ticket_}},
      {{"X-Ticket", ticket_}},
  };
  for (const httplib::Headers& headers : refused) {
    const auto answer = endpoint_.client().Post(kPath, headers, body, "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 401) << (headers.empty() ? "" : headers.begin()->second);
    EXPECT_EQ(DecodeError(Json::parse(answer->body)).code, ErrorCode::NotSignedIn);
  }
  EXPECT_THAT(StoredData(), IsEmpty());
}

TEST_F(BackendServerTest, HealthAnswersOnceTheStorageDoes) {
  const auto health = endpoint_.client().Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

TEST_F(BackendServerTest, EachRequestLogsItsOperationAndStatusButNoSecret) {
  ASSERT_THAT(endpoint_.Call(UpdateUserDataRequest{{{"k", "hidden-value"}}, {}, {}}, ticket_),
              Succeeds());
  ASSERT_THAT(endpoint_.Call(GetUserDataRequest{}, "forged"), FailsWith(ErrorCode::NotSignedIn));
  const auto lines = endpoint_.core().LogLines();
  EXPECT_THAT(lines, Contains(HasSubstr("POST UpdateUserData 200 ")));
  EXPECT_THAT(lines, Contains(HasSubstr("POST GetUserData 401 ")));
  const std::string secret = ticket_.substr(ticket_.find('.') + 1);
  EXPECT_THAT(lines, Each(Not(HasSubstr(secret))));
  EXPECT_THAT(lines, Each(Not(HasSubstr("hidden-value"))));
}

}  // namespace
}  // namespace service::test
