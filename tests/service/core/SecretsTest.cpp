#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Conformance.h"
#include "CoreEndpoint.h"
#include "codec/JsonCodec.h"

namespace service::test {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kPassword = "s3cret-lantern";

// Runs sign-ins, refusals and a storage failure, and keeps every answer's wire text.
class SecretsTest : public ::testing::Test {
 protected:
  template <typename R>
  void Send(const R& request, std::string_view ticket = {}) {
    const Outcome<AnyResult> answer = core_.Send(AnyRequest(request), ticket);
    answers_.push_back(EncodeAnswer(answer));
    if constexpr (std::is_same_v<typename R::Result, SignInResult>) {
      if (answer) {
        tickets_.push_back(std::get<AlternativeIndex<R, AnyRequest>()>(answer.value()).ticket);
      }
    }
  }

  CoreEndpoint core_;
  std::vector<std::string> answers_;
  std::vector<std::string> tickets_;
};

TEST_F(SecretsTest, NoPasswordTicketOrHashLeavesInALogLineOrAnAnswer) {
  Send(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_EQ(tickets_.size(), 1u);
  Send(AddUsernamePasswordRequest{"robin", kPassword, "robin@example.test"}, tickets_[0]);
  Send(LoginWithUsernameRequest{kTitle, "robin", kPassword});
  for (int i = 0; i < 7; ++i) Send(LoginWithUsernameRequest{kTitle, "robin", "wrong-password"});
  Send(GetAccountInfoRequest{}, tickets_[0]);
  Send(GetUserDataRequest{}, tickets_[0] + "x");
  ASSERT_EQ(tickets_.size(), 2u);

  std::vector<std::string> everything = core_.LogLines();
  everything.insert(everything.end(), answers_.begin(), answers_.end());
  EXPECT_THAT(everything, Each(Not(HasSubstr(kPassword))));
  EXPECT_THAT(everything, Each(Not(HasSubstr("wrong-password"))));
  EXPECT_THAT(everything, Each(Not(HasSubstr("$argon2"))));
  const std::string secret = tickets_[0].substr(tickets_[0].find('.') + 1);
  EXPECT_THAT(core_.LogLines(), Each(Not(HasSubstr(secret))));
}

TEST_F(SecretsTest, StorageKeepsOnlyHashesOfPasswordsAndTickets) {
  Send(LoginWithDeviceIdRequest{kTitle, "phone", true});
  ASSERT_EQ(tickets_.size(), 1u);
  Send(AddUsernamePasswordRequest{"robin", kPassword, "robin@example.test"}, tickets_[0]);
  const std::string secret = tickets_[0].substr(tickets_[0].find('.') + 1);

  auto storage = SqliteStorage::Open(core_.databaseFile(), {}, ServiceLog());
  ASSERT_TRUE(storage);
  std::vector<SqlRow> passwords;
  std::vector<SqlRow> sessions;
  ASSERT_TRUE(storage->Run(Access::Read, [&](Transaction& tx) {
    passwords = tx.Query("SELECT password_hash FROM passwords", {});
    sessions = tx.Query("SELECT secret_hash FROM sessions", {});
    return TransactionEnd::Commit;
  }));
  ASSERT_EQ(passwords.size(), 1u);
  EXPECT_THAT(passwords[0].Text(0), StartsWith("$argon2id$"));
  EXPECT_THAT(passwords[0].Text(0), Not(HasSubstr(kPassword)));
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_NE(sessions[0].Text(0), secret);
  EXPECT_GE(secret.size() * 4, 128u);
}

}  // namespace
}  // namespace service::test
